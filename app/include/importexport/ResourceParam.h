#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>

#include "core/datetime.h"
#include "core/decfloat.h"

namespace importexport {

class ResourceDesc;

// The typed readings of a parameter's value text, for a parameter and for the
// borrowed texts of a description (ResourceDesc::getScalarTexts). The integer
// readings take the leading base-10 number (optional white space and sign); no
// number, or one outside the signed 32-bit range, gives 0.
namespace paramtext {
bool toBool(std::string_view text);
int32_t toInt(std::string_view text);
int16_t toInt16(std::string_view text);
// Read by the decimal text constructor (NaN for a text that is no number).
decfloat toDecfloat(const char* text);
// Read by the date-time text constructor (unreadable parts count as 0).
core::datetime toDatetime(std::string_view text);
// What isValid() asks of a plain parameter's type word and value: a type word,
// and a value unless the type word is "wstring" or "string" (any letter case).
bool scalarValid(std::string_view type, std::string_view value);
} // namespace paramtext

// One node of the neutral parameter tree between records and XML: a named scalar
// held as text, a nested record (itself a description) or a sequence of items.
//
// Copying a parameter copies its five texts and shares the nested description and
// the items; changing a nested description through one copy shows in every copy.
class ResourceParam
{
public:
    using Items = std::list<std::shared_ptr<ResourceParam>>;

    ResourceParam() = default;
    ResourceParam(const std::string& name, const std::string& type, const std::string& value);

    void setName(const std::string& name) { m_name = name; }
    void setType(const std::string& type) { m_type = type; }
    void setSubtype(const std::string& subtype) { m_subtype = subtype; }
    void setValue(const std::string& value) { m_value = value; }
    void setValueName(const std::string& valueName) { m_valueName = valueName; }

    std::string getName() const { return m_name; }
    std::string getType() const { return m_type; }
    std::string getSubtype() const { return m_subtype; }
    std::string getValue() const { return m_value; }
    const std::string& getValueName() const { return m_valueName; }

    void setRecord(std::shared_ptr<ResourceDesc> record) { m_record = std::move(record); }
    std::shared_ptr<ResourceDesc> getRecord() const { return m_record; }

    // Stores a copy of the list only when every item carries the type word of the
    // first one (an empty list is always taken); otherwise nothing changes.
    void setItems(const Items& items);
    void setItems(Items&& items);
    Items getItems() const { return m_items; }

    // "nested record value" with a nested description, else "nested sequence value"
    // with items, else the value text.
    std::string getValueText() const;
    std::string toString() const { return getValueText(); }

    // Name and type word set, and then a value text, a nested description or items;
    // an empty value counts as present for the type words "wstring" and "string"
    // (any letter case).
    bool isValid() const;

    // Typed readings of the value text. The integer getters take the leading base-10
    // number (optional white space and sign); no number, or one outside the signed
    // 32-bit range, gives 0. Nothing is thrown or logged.
    bool getBool() const { return paramtext::toBool(m_value); }
    int32_t getInt() const { return paramtext::toInt(m_value); }
    int32_t getLong() const { return getInt(); }
    int16_t getInt16() const { return paramtext::toInt16(m_value); }
    // The value text read by the decimal text constructor (NaN for a text that is no number).
    decfloat getDecfloat() const { return paramtext::toDecfloat(m_value.c_str()); }
    // The value text read by the date-time text constructor (unreadable parts count as 0).
    core::datetime getDatetime() const { return paramtext::toDatetime(m_value); }

private:
    static bool oneType(const Items& items);

    std::string m_name;
    std::string m_type;
    std::string m_subtype;
    std::string m_value;
    std::string m_valueName;
    std::shared_ptr<ResourceDesc> m_record;
    Items m_items;
};

} // namespace importexport
