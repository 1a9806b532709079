#pragma once
// Declaring a record: the field list is written once, as an X-macro of
// entries F(name, kind, default...), and used twice: by COREEX_RECORD in the
// header (the class with its members) and by COREEX_DEFINE_RECORD in exactly
// one source (the descriptor).
//
//   // LanguageSettingsRecord.h
//   #define LANGUAGE_SETTINGS_RECORD_FIELDS(F)  (lines continued with a backslash)
//       F(m_name, Key, "LanguageSettings")
//       F(m_language, Enum(ELanguage), eLanguageid_Language_English)
//   COREEX_RECORD(LanguageSettingsRecord, LANGUAGE_SETTINGS_RECORD_FIELDS)
//
//   // LanguageSettingsRecord.cpp
//   COREEX_DEFINE_RECORD(LanguageSettingsRecord, 1, LANGUAGE_SETTINGS_RECORD_FIELDS)
//
// Kinds (member type, type code, type name):
//   Bool            bool            2  "boolean"
//   Short           std::int16_t    8  "short"
//   Long            std::int32_t    16 "long"
//   Decimal         decfloat        24 "decfloat"
//   String          std::string     27 "string"
//   WString         std::string     28 "wstring"
//   Key             std::string     28 "wstring", the record's key field
//   DateTime        core::datetime  29 "datetime"
//   Enum(E)         E (32-bit)      32 the enumeration's name; E needs COREEX_ENUM_NAMES
//   Record(R)       R               33 R's name, nested record
//   Sequence(R)     std::vector<R>  33 R's name, sequence of records
//   WStringSequence std::vector<std::string>  28 "wstring", sequence of texts
//   DecimalSequence std::vector<decfloat>     24 "decfloat", sequence of decimals
//
// The default is the member's brace initialiser: empty gives 0, false, the
// empty text, the current time (DateTime) or an empty sequence; a text such as
// "0.0" makes a Decimal (read once per field). The class gets getType(), a static descriptor(),
// == and !=; copy and assignment are the members'. COREEX_RECORD_BODY puts the
// same into a class written by hand, for records with operations of their own.

#include "core/datetime.h"
#include "core/decfloat.h"
#include "coreex/EnumNames.h"
#include "coreex/abstractrecord.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// Member types.
#define COREEX_RT_Bool bool
#define COREEX_RT_Short std::int16_t
#define COREEX_RT_Long std::int32_t
#define COREEX_RT_Decimal decfloat
#define COREEX_RT_String std::string
#define COREEX_RT_WString std::string
#define COREEX_RT_Key std::string
#define COREEX_RT_DateTime ::core::datetime
#define COREEX_RT_Enum(E) E
#define COREEX_RT_Record(R) R
#define COREEX_RT_Sequence(R) std::vector<R>
#define COREEX_RT_WStringSequence std::vector<std::string>
#define COREEX_RT_DecimalSequence std::vector<decfloat>

namespace coreex::detail {

// A field's default: made by make(). A decimal default is read from its text
// once per field and copied after, since records are made often (imports,
// results) and a decimal text costs a parse each time.
template <typename T, typename Make> T fieldDefault(Make make)
{
    if constexpr (std::is_same_v<T, decfloat>) {
        static const T value = make();
        return value;
    } else {
        return make();
    }
}

} // namespace coreex::detail

#define COREEX_RECORD_MEMBER(name, kind, ...)                                                                         \
    COREEX_RT_##kind name = ::coreex::detail::fieldDefault<COREEX_RT_##kind>(                                          \
        []() -> COREEX_RT_##kind { return COREEX_RT_##kind{__VA_ARGS__}; });

#define COREEX_RECORD_BODY(R, FIELDS)                                                                                 \
public:                                                                                                                \
    FIELDS(COREEX_RECORD_MEMBER)                                                                                       \
    static const ::coreex::RecordTypeDescriptor& descriptor();                                                         \
    ::coreex::RecordTypeRef getType() const override;                                                                  \
    bool operator==(const R& other) const { return ::coreex::recordEquals(*this, other); }                             \
    bool operator!=(const R& other) const { return !::coreex::recordEquals(*this, other); }

#define COREEX_RECORD(R, FIELDS)                                                                                      \
    class R : public ::coreex::abstractrecord                                                                          \
    {                                                                                                                  \
        COREEX_RECORD_BODY(R, FIELDS)                                                                                  \
    };

namespace coreex::detail {

template <typename R> const RecordSequenceOps& sequenceOps()
{
    static const RecordSequenceOps ops{
        [](const void* s) -> std::size_t { return static_cast<const std::vector<R>*>(s)->size(); },
        [](void* s, std::size_t i) -> abstractrecord* { return &(*static_cast<std::vector<R>*>(s))[i]; },
        [](void* s) { static_cast<std::vector<R>*>(s)->clear(); },
        [](void* s) -> abstractrecord* {
            auto& sequence = *static_cast<std::vector<R>*>(s);
            sequence.emplace_back();
            return &sequence.back();
        }};
    return ops;
}

} // namespace coreex::detail

namespace core {

template <typename R, std::enable_if_t<std::is_base_of_v<coreex::abstractrecord, R>, int> = 0>
bool serialize(const std::vector<R>& sequence, bytebuffer& buffer)
{
    return coreex::writeSequence(&sequence, coreex::detail::sequenceOps<R>(), buffer);
}

template <typename R, std::enable_if_t<std::is_base_of_v<coreex::abstractrecord, R>, int> = 0>
bool deserialize(std::vector<R>& sequence, bytebuffer& buffer)
{
    return coreex::readSequence(&sequence, coreex::detail::sequenceOps<R>(), R::descriptor(), buffer);
}

} // namespace core
