#include "importexport/RecordConverter.h"

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/datetime.h"
#include "core/decfloat.h"
#include "core/log.h"
#include "coreex/EnumNames.h"
#include "importexport/RecordFactory.h"

namespace importexport {

namespace recordtree_detail {

using coreex::FieldDescriptor;

template <typename T> T loadField(const void* field)
{
    T value;
    std::memcpy(&value, field, sizeof value);
    return value;
}

template <typename T> void storeField(void* field, T value)
{
    std::memcpy(field, &value, sizeof value);
}

const char* typeWordOf(const FieldDescriptor& field)
{
    if (field.sequenceFlag != 0)
        return "sequence";
    switch (field.typeCode) {
    case coreex::eRecordTypeEnum:
        return "enum";
    case coreex::eRecordTypeRecord:
        return field.sequenceFlag != 0 ? "sequence" : "record";
    default:
        return field.typeName;
    }
}

std::shared_ptr<ResourceDesc> describeNested(const coreex::abstractrecord& nested)
{
    return RecordFactory::instance()->exportRecord(nested);
}

// A sequence of texts or decimals: one unnamed item per value, typed like the values.
template <typename T> ResourceParam::Items exportValueItems(const FieldDescriptor& field, const void* value)
{
    ResourceParam::Items items;
    for (const T& element : *static_cast<const std::vector<T>*>(value)) {
        std::string text;
        if constexpr (std::is_same_v<T, decfloat>)
            text = element.toString();
        else
            text = element;
        items.push_back(std::make_shared<ResourceParam>(std::string(), field.typeName, text));
    }
    return items;
}

bool isValueSequence(const FieldDescriptor& field)
{
    return field.sequenceFlag != 0 && field.typeCode != coreex::eRecordTypeRecord;
}

ResourceParam exportField(const FieldDescriptor& field, const void* value)
{
    ResourceParam param(field.name, typeWordOf(field), std::string());
    if (isValueSequence(field)) {
        param.setItems(field.typeCode == coreex::eRecordTypeDecFloat
                           ? exportValueItems<decfloat>(field, value)
                           : exportValueItems<std::string>(field, value));
        return param;
    }
    switch (field.typeCode) {
    case coreex::eRecordTypeBoolean:
        param.setValue(*static_cast<const bool*>(value) ? "true" : "false");
        break;
    case coreex::eRecordTypeShort:
        param.setValue(std::to_string(loadField<int16_t>(value)));
        break;
    case coreex::eRecordTypeLong:
        param.setValue(std::to_string(loadField<int32_t>(value)));
        break;
    case coreex::eRecordTypeDecFloat:
        param.setValue(static_cast<const decfloat*>(value)->toString());
        break;
    case coreex::eRecordTypeString:
    case coreex::eRecordTypeWString:
        param.setValue(*static_cast<const std::string*>(value));
        break;
    case coreex::eRecordTypeDateTime:
        param.setValue(static_cast<const core::datetime*>(value)->toIsoString());
        break;
    case coreex::eRecordTypeEnum: {
        const int32_t number = loadField<int32_t>(value);
        param.setSubtype(field.typeName);
        param.setValue(std::to_string(number));
        if (field.enumNames) {
            if (const char* name = field.enumNames().nameOf(number))
                param.setValueName(name);
        }
        break;
    }
    case coreex::eRecordTypeRecord:
        if (field.sequenceFlag == 0) {
            param.setRecord(describeNested(*static_cast<const coreex::abstractrecord*>(value)));
        } else {
            ResourceParam::Items items;
            const coreex::RecordSequenceOps& ops = *field.sequence;
            void* sequence = const_cast<void*>(value);
            for (size_t i = 0; i < ops.size(sequence); ++i) {
                auto item = std::make_shared<ResourceParam>(std::string(), "record", std::string());
                item->setRecord(describeNested(*ops.at(sequence, i)));
                items.push_back(item);
            }
            param.setItems(items);
        }
        break;
    default:
        break;
    }
    return param;
}

// The record that a nested description stands for, when it is one of the field's
// element type; logged and refused otherwise.
std::unique_ptr<coreex::abstractrecord> importNested(const FieldDescriptor& field,
                                                     const std::shared_ptr<ResourceDesc>& nested)
{
    if (!nested) {
        CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError, " -> ERROR: inner_record is null pointer");
        return nullptr;
    }
    std::unique_ptr<coreex::abstractrecord> record(RecordFactory::instance()->importRecord(*nested));
    if (!record) {
        CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError, " -> ERROR: inner_record is null pointer");
        return nullptr;
    }
    const coreex::RecordTypeDescriptor& expected = field.nested();
    if (record->getType().descriptor != &expected) {
        CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError,
                       " -> ERROR: inner_record of type %s where field %s holds %s",
                       record->getType().descriptor->name, field.name, expected.name);
        return nullptr;
    }
    return record;
}

bool isScalar(const FieldDescriptor& field)
{
    return field.sequenceFlag == 0 && field.typeCode != coreex::eRecordTypeRecord;
}

// A plain field from its value text (whose data ends in a NUL, as the texts
// of a std::string or of an XML document do).
void importScalar(const FieldDescriptor& field, void* value, std::string_view text)
{
    switch (field.typeCode) {
    case coreex::eRecordTypeBoolean:
        *static_cast<bool*>(value) = paramtext::toBool(text);
        break;
    case coreex::eRecordTypeShort:
        storeField(value, paramtext::toInt16(text));
        break;
    case coreex::eRecordTypeLong:
    case coreex::eRecordTypeEnum:
        storeField(value, paramtext::toInt(text));
        break;
    case coreex::eRecordTypeDecFloat:
        *static_cast<decfloat*>(value) = paramtext::toDecfloat(text.data());
        break;
    case coreex::eRecordTypeString:
    case coreex::eRecordTypeWString:
        *static_cast<std::string*>(value) = text;
        break;
    case coreex::eRecordTypeDateTime: {
        // The text form carries the years 1 to 9999: a text that reads as
        // another year is no date-time, and the field keeps its value.
        const core::datetime date = paramtext::toDatetime(text);
        if (date.year() < 1 || date.year() > 9999) {
            CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError, " -> ERROR: %s: '%s' is no date and time",
                           field.name, std::string(text).c_str());
            break;
        }
        *static_cast<core::datetime*>(value) = date;
        break;
    }
    default:
        break;
    }
}

void importField(const FieldDescriptor& field, void* value, const ResourceParam& param)
{
    if (isValueSequence(field)) {
        // Every item adds a value, whatever its type word; a decimal text that is no
        // number gives NaN.
        if (field.typeCode == coreex::eRecordTypeDecFloat) {
            auto& values = *static_cast<std::vector<decfloat>*>(value);
            values.clear();
            for (const auto& item : param.getItems())
                values.push_back(item ? item->getDecfloat() : decfloat("NaN"));
        } else {
            auto& values = *static_cast<std::vector<std::string>*>(value);
            values.clear();
            for (const auto& item : param.getItems())
                values.push_back(item ? item->getValue() : std::string());
        }
        return;
    }
    if (field.typeCode != coreex::eRecordTypeRecord) {
        // A string field of a parameter holding a record or items reads its stand-in text.
        const std::string text =
            field.typeCode == coreex::eRecordTypeString ? param.getValueText() : param.getValue();
        importScalar(field, value, text);
        return;
    }
    if (field.sequenceFlag == 0) {
        if (auto nested = importNested(field, param.getRecord()))
            coreex::assignRecord(*static_cast<coreex::abstractrecord*>(value), *nested);
        return;
    }
    const coreex::RecordSequenceOps& ops = *field.sequence;
    ops.clear(value);
    for (const auto& item : param.getItems()) {
        if (auto nested = importNested(field, item ? item->getRecord() : nullptr))
            coreex::assignRecord(*ops.append(value), *nested);
    }
}

} // namespace recordtree_detail

std::shared_ptr<ResourceDescExport> exportRecordTree(const coreex::abstractrecord& record)
{
    const coreex::RecordTypeRef ref = record.getType();
    std::string subtype;
    if (ref.descriptor->flag == 1)
        coreex::getRecordKey(record, subtype);
    auto desc = std::make_shared<ResourceDescExport>(ref.descriptor->name, subtype);
    for (uint32_t i = 0; i < ref.fieldCount(); ++i)
        desc->addParam(recordtree_detail::exportField(ref.fieldDescriptor(i), ref.field(i)));
    return desc;
}

void importRecordTree(coreex::abstractrecord& record, const ResourceDesc& desc)
{
    const coreex::RecordTypeRef ref = record.getType();
    const uint32_t count = ref.fieldCount();
    // Plain values are read from the description's own texts where it lends
    // them, looked up for all fields at once.
    std::vector<ResourceDesc::ScalarLookup> lookups(count);
    for (uint32_t i = 0; i < count; ++i) {
        const coreex::FieldDescriptor& field = ref.fieldDescriptor(i);
        lookups[i].name = recordtree_detail::isScalar(field) ? field.name : nullptr;
    }
    desc.getScalarTexts(lookups.data(), count);

    for (uint32_t i = 0; i < count; ++i) {
        const coreex::FieldDescriptor& field = ref.fieldDescriptor(i);
        if (lookups[i].found) {
            const ResourceDesc::ScalarTexts& texts = lookups[i].texts;
            if (paramtext::scalarValid(texts.type, texts.value))
                recordtree_detail::importScalar(field, ref.field(i), texts.value);
            continue;
        }
        if (lookups[i].absent)
            continue;
        const ResourceParam param = desc.getParam(field.name);
        if (param.isValid())
            recordtree_detail::importField(field, ref.field(i), param);
    }
}

std::unique_ptr<coreex::abstractrecord> importRecordTree(const coreex::RecordTypeDescriptor& type,
                                                         const ResourceDesc& desc)
{
    std::unique_ptr<coreex::abstractrecord> record(type.create());
    importRecordTree(*record, desc);
    return record;
}

} // namespace importexport
