#pragma once
// Base of every record (parameter, result, settings and reference records)
// and the run-time description of its fields.
//
// A record class is declared once with the macros of coreex/RecordDeclare.h:
// its fields in order, each with a kind (type code), a name and a default.
// The descriptor, the blob reader and writer and the equality of every record
// come from that declaration through one generic engine (writeRecord,
// readRecord, recordEquals) that walks the descriptor.
//
// Record blob: the fields in descriptor order, each in the encoding of its type
// code, little-endian, with nothing before, between or after them (no name,
// count, tags or padding):
//
//   2  "boolean"  1 byte, 0 or 1 (read as != 0)
//   8  "short"    2 bytes          16 "long"  4 bytes
//   24 "decfloat" 24 bytes, the decNumber structure of 16 digits, DECDPUN 3
//   27 "string", 28 "wstring"  uint32 length + 1, the UTF-8 bytes, a zero byte
//   29 "datetime" 8 bytes, signed seconds since 1970 (the 32-bit value extended)
//   32 enum       4 bytes, the enumerator's value
//   33 record     the nested record's blob; a sequence: uint32 count, then each
//                 element's blob
//   a sequence of texts (28) or decimals (24): uint32 count, then each value
//
// Readers bound every length and count by the bytes that remain in the buffer,
// so a corrupt blob fails cleanly; numbers past the written end read as zeros
// because buffers are zero-filled.

#include <cstddef>
#include <cstdint>
#include <string>

namespace core {
class bytebuffer;
}

namespace coreex {

struct EnumNames;
class abstractrecord;
struct RecordTypeDescriptor;

enum ERecordTypeCode : std::uint32_t
{
    eRecordTypeBoolean = 2,
    eRecordTypeShort = 8,
    eRecordTypeLong = 16,
    eRecordTypeDecFloat = 24,
    eRecordTypeString = 27,
    eRecordTypeWString = 28,
    eRecordTypeDateTime = 29,
    eRecordTypeEnum = 32,
    eRecordTypeRecord = 33,
};

// How generic code reaches the elements of a sequence field (a std::vector of
// one record class).
struct RecordSequenceOps
{
    std::size_t (*size)(const void* sequence);
    abstractrecord* (*at)(void* sequence, std::size_t index);
    void (*clear)(void* sequence);
    // Appends a default-constructed element and answers it.
    abstractrecord* (*append)(void* sequence);
};

struct FieldDescriptor
{
    const char* name;        // member name, e.g. "m_name"
    std::uint32_t typeCode;  // ERecordTypeCode
    const char* typeName;    // "boolean" ... or the enumeration's or record's type name
    std::uint32_t keyFlag;   // 1 for the field holding the record's key
    std::uint32_t sequenceFlag; // 1 for a field that is a sequence of its type
    // The field inside a record of the descriptor's class: bool, int16_t,
    // int32_t (also enumerations), decfloat, std::string, core::datetime,
    // abstractrecord (nested) or std::vector<R> (sequence); a sequence of
    // texts (code 28) is a std::vector<std::string>, of decimals (code 24) a
    // std::vector<decfloat>.
    void* (*field)(abstractrecord& record);
    const EnumNames& (*enumNames)();          // code 32
    const RecordTypeDescriptor& (*nested)();  // code 33: the element's descriptor
    const RecordSequenceOps* sequence;        // code 33 with sequenceFlag 1
};

struct RecordTypeDescriptor
{
    const char* name;         // record type name, the class name
    std::uint32_t flag;       // 1 for records stored as settings resources under their key
    std::uint32_t fieldCount;
    const FieldDescriptor* fields; // fieldCount entries, then one all-zero entry
    abstractrecord* (*create)();   // a new default record of this class
    // Copies every field of source into target; both must be of this class.
    void (*assign)(abstractrecord& target, const abstractrecord& source);

    const FieldDescriptor* keyField() const;
    const FieldDescriptor* findField(const std::string& fieldName) const;
};

// A record seen through its descriptor.
struct RecordTypeRef
{
    const RecordTypeDescriptor* descriptor = nullptr;
    abstractrecord* record = nullptr;

    std::uint32_t fieldCount() const { return descriptor->fieldCount; }
    const FieldDescriptor& fieldDescriptor(std::uint32_t index) const { return descriptor->fields[index]; }
    void* field(std::uint32_t index) const { return descriptor->fields[index].field(*record); }
};

class abstractrecord
{
public:
    virtual ~abstractrecord() = default;
    virtual RecordTypeRef getType() const = 0;

protected:
    abstractrecord() = default;
    abstractrecord(const abstractrecord&) = default;
    abstractrecord& operator=(const abstractrecord&) = default;
};

// Appends the record blob; false at the first failed write.
bool writeRecord(const abstractrecord& record, core::bytebuffer& buffer);
// Reads the record blob into a new record of the same class and assigns it only
// when every field was read; on false the record is unchanged (the buffer's read
// position has moved past what was read).
bool readRecord(abstractrecord& record, core::bytebuffer& buffer);
// Copies source into target when both are of the same record class; false (target
// unchanged) otherwise.
bool assignRecord(abstractrecord& target, const abstractrecord& source);
// Same record class and every field equal: texts by bytes, decimals and
// date-times by value, sequences by size and element.
bool recordEquals(const abstractrecord& left, const abstractrecord& right);
// uint32 count, then each element's blob.
bool writeSequence(const void* sequence, const RecordSequenceOps& ops, core::bytebuffer& buffer);
// Empties the sequence, then reads count and elements; a count that cannot fit
// in the remaining bytes fails at once.
bool readSequence(void* sequence, const RecordSequenceOps& ops, const RecordTypeDescriptor& element,
                  core::bytebuffer& buffer);
// The text of the record's key field; false when it has none.
bool getRecordKey(const abstractrecord& record, std::string& key);

} // namespace coreex

namespace core {
inline bool serialize(const coreex::abstractrecord& record, bytebuffer& buffer)
{
    return coreex::writeRecord(record, buffer);
}
inline bool deserialize(coreex::abstractrecord& record, bytebuffer& buffer)
{
    return coreex::readRecord(record, buffer);
}
} // namespace core
