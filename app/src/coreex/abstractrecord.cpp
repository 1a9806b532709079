#include "coreex/abstractrecord.h"

#include "core/bytebuffer.h"
#include "core/datetime.h"
#include "core/decfloat.h"
#include "core/serialize.h"

#include <cstring>
#include <memory>
#include <vector>

namespace coreex {

namespace record_engine_detail {

bool readRecordInPlace(abstractrecord& record, core::bytebuffer& buffer);

template <typename T> T load(const void* field)
{
    T value;
    std::memcpy(&value, field, sizeof value);
    return value;
}

template <typename T> void store(void* field, T value) { std::memcpy(field, &value, sizeof value); }

bool isValueSequence(const FieldDescriptor& descriptor)
{
    return descriptor.sequenceFlag != 0 && descriptor.typeCode != eRecordTypeRecord;
}

// Sequences of plain values: a uint32 count, then each value in its own encoding.
template <typename T> bool writeValues(const void* field, core::bytebuffer& buffer)
{
    const auto& values = *static_cast<const std::vector<T>*>(field);
    if (values.size() > UINT32_MAX || !buffer.writeLE(static_cast<std::uint32_t>(values.size())))
        return false;
    for (const T& value : values) {
        if (!core::serialize(value, buffer))
            return false;
    }
    return true;
}

template <typename T> bool readValues(void* field, core::bytebuffer& buffer)
{
    auto& values = *static_cast<std::vector<T>*>(field);
    values.clear();
    std::uint32_t count = 0;
    if (!buffer.readLE(count))
        return false;
    // Every value takes at least one byte; a larger count is corrupt.
    if (count > buffer.remaining())
        return false;
    values.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        values.emplace_back();
        if (!core::deserialize(values.back(), buffer))
            return false;
    }
    return true;
}

template <typename T> bool valuesEqual(const void* left, const void* right)
{
    const auto& a = *static_cast<const std::vector<T>*>(left);
    const auto& b = *static_cast<const std::vector<T>*>(right);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!(a[i] == b[i]))
            return false;
    }
    return true;
}

bool writeField(const FieldDescriptor& descriptor, const void* field, core::bytebuffer& buffer)
{
    if (isValueSequence(descriptor)) {
        if (descriptor.typeCode == eRecordTypeDecFloat)
            return writeValues<decfloat>(field, buffer);
        if (descriptor.typeCode == eRecordTypeString || descriptor.typeCode == eRecordTypeWString)
            return writeValues<std::string>(field, buffer);
        return false;
    }
    switch (descriptor.typeCode) {
    case eRecordTypeBoolean:
        return buffer.writeLE(std::uint8_t(*static_cast<const bool*>(field) ? 1 : 0));
    case eRecordTypeShort:
        return buffer.writeLE(load<std::int16_t>(field));
    case eRecordTypeLong:
    case eRecordTypeEnum:
        return buffer.writeLE(load<std::int32_t>(field));
    case eRecordTypeDecFloat:
        return core::serialize(*static_cast<const decfloat*>(field), buffer);
    case eRecordTypeString:
    case eRecordTypeWString:
        return core::serialize(*static_cast<const std::string*>(field), buffer);
    case eRecordTypeDateTime:
        return static_cast<const core::datetime*>(field)->serialize(buffer);
    case eRecordTypeRecord:
        if (descriptor.sequenceFlag != 0)
            return writeSequence(field, *descriptor.sequence, buffer);
        return writeRecord(*static_cast<const abstractrecord*>(field), buffer);
    default:
        return false;
    }
}

bool readField(const FieldDescriptor& descriptor, void* field, core::bytebuffer& buffer)
{
    if (isValueSequence(descriptor)) {
        if (descriptor.typeCode == eRecordTypeDecFloat)
            return readValues<decfloat>(field, buffer);
        if (descriptor.typeCode == eRecordTypeString || descriptor.typeCode == eRecordTypeWString)
            return readValues<std::string>(field, buffer);
        return false;
    }
    switch (descriptor.typeCode) {
    case eRecordTypeBoolean: {
        std::uint8_t byte = 0;
        if (!buffer.readLE(byte))
            return false;
        *static_cast<bool*>(field) = byte != 0;
        return true;
    }
    case eRecordTypeShort: {
        std::int16_t value = 0;
        if (!buffer.readLE(value))
            return false;
        store(field, value);
        return true;
    }
    case eRecordTypeLong:
    case eRecordTypeEnum: {
        std::int32_t value = 0;
        if (!buffer.readLE(value))
            return false;
        store(field, value);
        return true;
    }
    case eRecordTypeDecFloat:
        return core::deserialize(*static_cast<decfloat*>(field), buffer);
    case eRecordTypeString:
    case eRecordTypeWString:
        return core::deserialize(*static_cast<std::string*>(field), buffer);
    case eRecordTypeDateTime:
        return static_cast<core::datetime*>(field)->deserialize(buffer);
    case eRecordTypeRecord:
        if (descriptor.sequenceFlag != 0)
            return readSequence(field, *descriptor.sequence, descriptor.nested(), buffer);
        return readRecordInPlace(*static_cast<abstractrecord*>(field), buffer);
    default:
        return false;
    }
}

bool fieldEquals(const FieldDescriptor& descriptor, const void* left, const void* right)
{
    if (isValueSequence(descriptor)) {
        if (descriptor.typeCode == eRecordTypeDecFloat)
            return valuesEqual<decfloat>(left, right);
        if (descriptor.typeCode == eRecordTypeString || descriptor.typeCode == eRecordTypeWString)
            return valuesEqual<std::string>(left, right);
        return false;
    }
    switch (descriptor.typeCode) {
    case eRecordTypeBoolean:
        return *static_cast<const bool*>(left) == *static_cast<const bool*>(right);
    case eRecordTypeShort:
        return load<std::int16_t>(left) == load<std::int16_t>(right);
    case eRecordTypeLong:
    case eRecordTypeEnum:
        return load<std::int32_t>(left) == load<std::int32_t>(right);
    case eRecordTypeDecFloat:
        return *static_cast<const decfloat*>(left) == *static_cast<const decfloat*>(right);
    case eRecordTypeString:
    case eRecordTypeWString:
        return *static_cast<const std::string*>(left) == *static_cast<const std::string*>(right);
    case eRecordTypeDateTime:
        return *static_cast<const core::datetime*>(left) == *static_cast<const core::datetime*>(right);
    case eRecordTypeRecord: {
        if (descriptor.sequenceFlag == 0)
            return recordEquals(*static_cast<const abstractrecord*>(left),
                                *static_cast<const abstractrecord*>(right));
        const RecordSequenceOps& ops = *descriptor.sequence;
        const std::size_t count = ops.size(left);
        if (count != ops.size(right))
            return false;
        for (std::size_t i = 0; i < count; ++i) {
            if (!recordEquals(*ops.at(const_cast<void*>(left), i), *ops.at(const_cast<void*>(right), i)))
                return false;
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace record_engine_detail

using namespace record_engine_detail;

const FieldDescriptor* RecordTypeDescriptor::keyField() const
{
    for (std::uint32_t i = 0; i < fieldCount; ++i) {
        if (fields[i].keyFlag != 0)
            return &fields[i];
    }
    return nullptr;
}

const FieldDescriptor* RecordTypeDescriptor::findField(const std::string& fieldName) const
{
    for (std::uint32_t i = 0; i < fieldCount; ++i) {
        if (fieldName == fields[i].name)
            return &fields[i];
    }
    return nullptr;
}

bool writeRecord(const abstractrecord& record, core::bytebuffer& buffer)
{
    const RecordTypeRef ref = record.getType();
    for (std::uint32_t i = 0; i < ref.fieldCount(); ++i) {
        if (!writeField(ref.fieldDescriptor(i), ref.field(i), buffer))
            return false;
    }
    return true;
}

bool readRecord(abstractrecord& record, core::bytebuffer& buffer)
{
    // A blob that fails part-way must not leave a half-read record behind.
    const RecordTypeDescriptor& descriptor = *record.getType().descriptor;
    std::unique_ptr<abstractrecord> temporary(descriptor.create());
    if (!readRecordInPlace(*temporary, buffer))
        return false;
    descriptor.assign(record, *temporary);
    return true;
}

bool assignRecord(abstractrecord& target, const abstractrecord& source)
{
    const RecordTypeDescriptor* descriptor = target.getType().descriptor;
    if (descriptor != source.getType().descriptor)
        return false;
    if (&target != &source)
        descriptor->assign(target, source);
    return true;
}

namespace record_engine_detail {

bool readRecordInPlace(abstractrecord& record, core::bytebuffer& buffer)
{
    const RecordTypeRef ref = record.getType();
    for (std::uint32_t i = 0; i < ref.fieldCount(); ++i) {
        if (!readField(ref.fieldDescriptor(i), ref.field(i), buffer))
            return false;
    }
    return true;
}

} // namespace record_engine_detail

bool recordEquals(const abstractrecord& left, const abstractrecord& right)
{
    const RecordTypeRef a = left.getType();
    const RecordTypeRef b = right.getType();
    if (a.descriptor != b.descriptor)
        return false;
    for (std::uint32_t i = 0; i < a.fieldCount(); ++i) {
        if (!fieldEquals(a.fieldDescriptor(i), a.field(i), b.field(i)))
            return false;
    }
    return true;
}

bool writeSequence(const void* sequence, const RecordSequenceOps& ops, core::bytebuffer& buffer)
{
    const std::size_t count = ops.size(sequence);
    if (count > UINT32_MAX || !buffer.writeLE(static_cast<std::uint32_t>(count)))
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!writeRecord(*ops.at(const_cast<void*>(sequence), i), buffer))
            return false;
    }
    return true;
}

bool readSequence(void* sequence, const RecordSequenceOps& ops, const RecordTypeDescriptor& element,
                  core::bytebuffer& buffer)
{
    ops.clear(sequence);
    std::uint32_t count = 0;
    if (!buffer.readLE(count))
        return false;
    // Every element of a real record takes at least one byte, so a
    // count beyond the remaining bytes is corrupt; refusing it here keeps a
    // damaged blob from building millions of default elements.
    if (count > buffer.remaining())
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!readRecordInPlace(*ops.append(sequence), buffer))
            return false;
    }
    return true;
}

bool getRecordKey(const abstractrecord& record, std::string& key)
{
    const RecordTypeRef ref = record.getType();
    for (std::uint32_t i = 0; i < ref.fieldCount(); ++i) {
        const FieldDescriptor& field = ref.fieldDescriptor(i);
        if (field.keyFlag != 0 &&
            (field.typeCode == eRecordTypeString || field.typeCode == eRecordTypeWString)) {
            key = *static_cast<const std::string*>(ref.field(i));
            return true;
        }
    }
    return false;
}

} // namespace coreex
