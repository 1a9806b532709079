#pragma once
// The source side of a record declaration (see coreex/RecordDeclare.h):
//
//   COREEX_DEFINE_RECORD(LanguageSettingsRecord, 1, LANGUAGE_SETTINGS_RECORD_FIELDS)
//
// builds the record's static descriptor (flag 1: stored as a settings resource
// under its key field; else 0) and its getType(). Include only in sources.

#include "coreex/RecordDeclare.h"

#include <type_traits>

namespace coreex::detail {

// The type name of a possibly qualified class or enumeration name.
constexpr const char* unqualified(const char* name)
{
    const char* last = name;
    for (const char* p = name; *p != '\0'; ++p) {
        if (*p == ':')
            last = p + 1;
    }
    return last;
}

template <typename T> void* fieldAddress(T& field)
{
    if constexpr (std::is_base_of_v<abstractrecord, T>) {
        return static_cast<abstractrecord*>(&field);
    } else {
        static_assert(!std::is_enum_v<T> || sizeof(T) == 4, "record enumerations are 32-bit");
        return &field;
    }
}

template <typename R> abstractrecord* createRecord() { return new R; }

template <typename R> void assignSameRecord(abstractrecord& target, const abstractrecord& source)
{
    static_cast<R&>(target) = static_cast<const R&>(source);
}

} // namespace coreex::detail

// Type codes.
#define COREEX_TC_Bool 2u
#define COREEX_TC_Short 8u
#define COREEX_TC_Long 16u
#define COREEX_TC_Decimal 24u
#define COREEX_TC_String 27u
#define COREEX_TC_WString 28u
#define COREEX_TC_Key 28u
#define COREEX_TC_DateTime 29u
#define COREEX_TC_Enum(E) 32u
#define COREEX_TC_Record(R) 33u
#define COREEX_TC_Sequence(R) 33u
#define COREEX_TC_WStringSequence 28u
#define COREEX_TC_DecimalSequence 24u

// Type names.
#define COREEX_TN_Bool "boolean"
#define COREEX_TN_Short "short"
#define COREEX_TN_Long "long"
#define COREEX_TN_Decimal "decfloat"
#define COREEX_TN_String "string"
#define COREEX_TN_WString "wstring"
#define COREEX_TN_Key "wstring"
#define COREEX_TN_DateTime "datetime"
#define COREEX_TN_Enum(E) ::coreex::detail::unqualified(#E)
#define COREEX_TN_Record(R) ::coreex::detail::unqualified(#R)
#define COREEX_TN_Sequence(R) ::coreex::detail::unqualified(#R)
#define COREEX_TN_WStringSequence "wstring"
#define COREEX_TN_DecimalSequence "decfloat"

// Key flag, sequence flag, enumeration names, nested descriptor, sequence ops.
#define COREEX_FX_Bool 0u, 0u, nullptr, nullptr, nullptr
#define COREEX_FX_Short COREEX_FX_Bool
#define COREEX_FX_Long COREEX_FX_Bool
#define COREEX_FX_Decimal COREEX_FX_Bool
#define COREEX_FX_String COREEX_FX_Bool
#define COREEX_FX_WString COREEX_FX_Bool
#define COREEX_FX_Key 1u, 0u, nullptr, nullptr, nullptr
#define COREEX_FX_DateTime COREEX_FX_Bool
#define COREEX_FX_Enum(E) 0u, 0u, &::coreex::EnumTraits<E>::names, nullptr, nullptr
#define COREEX_FX_Record(R) 0u, 0u, nullptr, &R::descriptor, nullptr
#define COREEX_FX_Sequence(R) 0u, 1u, nullptr, &R::descriptor, &::coreex::detail::sequenceOps<R>()
#define COREEX_FX_WStringSequence 0u, 1u, nullptr, nullptr, nullptr
#define COREEX_FX_DecimalSequence COREEX_FX_WStringSequence

#define COREEX_FIELD_EXTRAS(kind) COREEX_FX_##kind

#define COREEX_RECORD_FIELD(name, kind, ...)                                                                          \
    ::coreex::FieldDescriptor{                                                                                         \
        #name,                                                                                                         \
        COREEX_TC_##kind,                                                                                              \
        COREEX_TN_##kind,                                                                                              \
        COREEX_FIELD_KEY_SEQ(COREEX_FX_##kind),                                                                        \
        [](::coreex::abstractrecord& r) -> void* { return ::coreex::detail::fieldAddress(static_cast<Self&>(r).name); }, \
        COREEX_FIELD_TAIL(COREEX_FX_##kind)},

// Splits the five extras around the field accessor.
#define COREEX_FIELD_KEY_SEQ(...) COREEX_FIELD_KEY_SEQ_(__VA_ARGS__)
#define COREEX_FIELD_KEY_SEQ_(key, seq, en, nested, ops) key, seq
#define COREEX_FIELD_TAIL(...) COREEX_FIELD_TAIL_(__VA_ARGS__)
#define COREEX_FIELD_TAIL_(key, seq, en, nested, ops) en, nested, ops

#define COREEX_DEFINE_RECORD(R, FLAG, FIELDS)                                                                         \
    const ::coreex::RecordTypeDescriptor& R::descriptor()                                                              \
    {                                                                                                                  \
        using Self = R;                                                                                                \
        static const ::coreex::FieldDescriptor kFields[] = {FIELDS(COREEX_RECORD_FIELD)::coreex::FieldDescriptor{}};   \
        static const ::coreex::RecordTypeDescriptor kDescriptor{                                                       \
            ::coreex::detail::unqualified(#R), (FLAG),                                                                 \
            static_cast<std::uint32_t>(sizeof(kFields) / sizeof(kFields[0]) - 1), kFields,                            \
            &::coreex::detail::createRecord<R>, &::coreex::detail::assignSameRecord<R>};                                                                       \
        return kDescriptor;                                                                                            \
    }                                                                                                                  \
    ::coreex::RecordTypeRef R::getType() const { return {&descriptor(), const_cast<R*>(this)}; }
