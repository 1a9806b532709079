#pragma once
// Encoders from Unicode code points to the bytes of the line printer's
// character tables (Windows-1251, Windows-1252, IBM437).
//
// Each code page is one ordered map from code point to byte with 256 entries,
// one for every byte value 0x00 to 0xFF. The maps are built once during static
// initialisation and only read afterwards, so any thread may use them.

#include <cstdint>
#include <map>

namespace device {

namespace codepage_detail {
using CodePageMap = std::map<std::uint32_t, std::uint8_t>;
}

class unicode_conv
{
public:
    virtual ~unicode_conv() = default;
    // True when the code point has a byte in this code page.
    virtual bool canConvert(std::uint32_t codePoint) const = 0;
    // The byte of the code point; false, leaving byte untouched, when there is none.
    virtual bool convert(std::uint32_t codePoint, std::uint8_t& byte) const = 0;
};

// Shared machinery of the three code pages: a lookup in one static map.
class CodePageConverter : public unicode_conv
{
public:
    bool canConvert(std::uint32_t codePoint) const override;
    bool convert(std::uint32_t codePoint, std::uint8_t& byte) const override;

protected:
    explicit CodePageConverter(const codepage_detail::CodePageMap& map) : m_map(map) {}

private:
    const codepage_detail::CodePageMap& m_map;
};

class unicode_1251 : public CodePageConverter
{
public:
    unicode_1251() : CodePageConverter(map()) {}
    static const codepage_detail::CodePageMap& map();
};

class unicode_1252 : public CodePageConverter
{
public:
    unicode_1252() : CodePageConverter(map()) {}
    static const codepage_detail::CodePageMap& map();
};

class unicode_ibm437 : public CodePageConverter
{
public:
    unicode_ibm437() : CodePageConverter(map()) {}
    static const codepage_detail::CodePageMap& map();
};

} // namespace device
