#pragma once

#include <cstdint>

namespace coreex {

// The export names of one enumeration: its type name and one name per value, in
// value order. The export writes a value's name next to its number only while the
// value, read as unsigned, is below the count; a larger or negative value has none.
struct EnumNames
{
    const char* typeName;
    const char* const* names;
    uint32_t count;

    const char* nameOf(int32_t value) const
    {
        const uint32_t index = static_cast<uint32_t>(value);
        return index < count ? names[index] : nullptr;
    }
};

// Specialised for every enumeration that records hold (COREEX_ENUM_NAMES below);
// generic record code finds an enumeration field's type name and export names here.
template <typename E>
struct EnumTraits;

} // namespace coreex

// Declares the export names of the enumeration E (defined with COREEX_DEFINE_ENUM_NAMES
// in exactly one source). Use at global scope.
#define COREEX_ENUM_NAMES(E)                                                                                          \
    template <>                                                                                                         \
    struct coreex::EnumTraits<E>                                                                                        \
    {                                                                                                                   \
        static const coreex::EnumNames& names();                                                                        \
    };

#define COREEX_DEFINE_ENUM_NAMES(E, ...)                                                                              \
    const coreex::EnumNames& coreex::EnumTraits<E>::names()                                                            \
    {                                                                                                                   \
        static const char* const kNames[] = {__VA_ARGS__};                                                              \
        static const coreex::EnumNames kTable{#E, kNames, sizeof(kNames) / sizeof(kNames[0])};                          \
        return kTable;                                                                                                  \
    }
