#include "core/string_converter.h"

#include "core/log.h"
#include "core/utf_convert.h"

#include <cstring>
#include <cwchar>

namespace core {

string_converter::string_converter(const char* utf8)
{
    if (utf8 != nullptr)
        fromUtf8(utf8, std::strlen(utf8));
}

string_converter::string_converter(const char* utf8, std::size_t length)
{
    if (utf8 != nullptr)
        fromUtf8(utf8, length);
}

string_converter::string_converter(const wchar_t* wide)
{
    if (wide != nullptr)
        fromWide(wide, std::wcslen(wide));
}

string_converter::string_converter(const wchar_t* wide, std::size_t length)
{
    if (wide != nullptr)
        fromWide(wide, length);
}

void string_converter::fromUtf8(const char* utf8, std::size_t n)
{
    m_narrow.reset(new char[n + 1]);
    std::memcpy(m_narrow.get(), utf8, n);
    m_narrow[n] = '\0';

    // One UTF-8 byte yields at most one character; one more for the terminator.
    m_wide.reset(new wchar_t[n + 1]);
    const auto* in = reinterpret_cast<const std::uint8_t*>(m_narrow.get());
    wchar_t* out = m_wide.get();
    const utf_result result = utf8_to_utf32(&in, in + n, &out, m_wide.get() + n, utf_mode::strict);
    *out = L'\0';
    if (result != utf_result::ok)
        CORE_LOG(CORE, core::log::kLevelWarning, "conversion to UTF16 failed! (%d)", static_cast<int>(n));
}

void string_converter::fromWide(const wchar_t* wide, std::size_t n)
{
    m_wide.reset(new wchar_t[n + 1]);
    std::wmemcpy(m_wide.get(), wide, n);
    m_wide[n] = L'\0';

    // One character yields at most four bytes.
    m_narrow.reset(new char[4 * n + 1]);
    const wchar_t* in = m_wide.get();
    auto* begin = reinterpret_cast<std::uint8_t*>(m_narrow.get());
    std::uint8_t* out = begin;
    utf32_to_utf8(&in, in + n, &out, begin + 4 * n, utf_mode::strict);
    *out = 0;
}

} // namespace core
