#pragma once
// One text held both as UTF-8 and as wide characters (UTF-32).
//
// Made from UTF-8, the wide form ends before the first ill-formed or
// incomplete sequence and a warning goes to the "CORE" channel. Made from
// wide text, the UTF-8 form ends before the first surrogate code point and a
// value above U+10FFFF becomes U+FFFD. A null text leaves both forms null.

#include <cstddef>
#include <memory>

namespace core {

class string_converter
{
public:
    explicit string_converter(const char* utf8);
    string_converter(const char* utf8, std::size_t length);
    explicit string_converter(const wchar_t* wide);
    string_converter(const wchar_t* wide, std::size_t length);

    string_converter(const string_converter&) = delete;
    string_converter& operator=(const string_converter&) = delete;

    // Null when made from a null text.
    const char* c_str() const { return m_narrow.get(); }
    const wchar_t* wc_str() const { return m_wide.get(); }

private:
    void fromUtf8(const char* utf8, std::size_t length);
    void fromWide(const wchar_t* wide, std::size_t length);

    std::unique_ptr<char[]> m_narrow;
    std::unique_ptr<wchar_t[]> m_wide;
};

} // namespace core
