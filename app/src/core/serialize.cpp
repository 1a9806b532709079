#include "core/serialize.h"

namespace core {

bool serialize(const std::string& text, bytebuffer& buffer)
{
    const auto n = static_cast<std::uint32_t>(text.size() + 1);
    buffer.writeLE(n);
    buffer.write(text.c_str(), n);
    return true;
}

bool deserialize(std::string& text, bytebuffer& buffer)
{
    std::uint32_t n = 0;
    if (!buffer.readLE(n))
        return false;
    text.clear();
    if (n == 0 || n > buffer.remaining())
        return false;
    std::string bytes(n, '\0');
    if (!buffer.read(bytes.data(), n))
        return false;
    bytes.resize(n - 1);
    text = std::move(bytes);
    return true;
}

bool serialize(const bytebuffer& nested, bytebuffer& buffer)
{
    const std::uint32_t n = nested.size();
    buffer.writeLE(n);
    buffer.write(nested.data(), n);
    return true;
}

bool deserialize(bytebuffer& nested, bytebuffer& buffer)
{
    std::uint32_t n = 0;
    if (!buffer.readLE(n))
        return false;
    if (n > buffer.remaining())
        return false;
    nested.reserve(n + 1);
    if (!buffer.read(nested.data(), n))
        return false;
    nested.setSize(n);
    return true;
}

bool deserialize(std::wstring& text, bytebuffer& buffer)
{
    std::uint32_t n = 0;
    if (!buffer.readLE(n))
        return false;
    text.clear();
    if (n == 0 || std::uint64_t(n) * 2 > buffer.remaining())
        return false;
    std::wstring out;
    out.reserve(n - 1);
    std::uint16_t pendingHigh = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        std::uint16_t unit = 0;
        if (!buffer.readLE(unit))
            return false;
        if (i == n - 1)
            break; // the terminator, whatever its value
        if (pendingHigh != 0) {
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                out.push_back(
                    static_cast<wchar_t>(0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00)));
                pendingHigh = 0;
                continue;
            }
            out.push_back(static_cast<wchar_t>(pendingHigh));
            pendingHigh = 0;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF)
            pendingHigh = unit;
        else
            out.push_back(static_cast<wchar_t>(unit));
    }
    if (pendingHigh != 0)
        out.push_back(static_cast<wchar_t>(pendingHigh));
    text = std::move(out);
    return true;
}

} // namespace core
