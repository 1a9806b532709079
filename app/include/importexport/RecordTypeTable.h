#pragma once
// The record types that the record factory knows: 85 names in a fixed order, each
// with the converter of its class. The factory's four callbacks find a record type
// here by its exact name and hand the call to that converter; only the settings
// records (places 2 to 9 and 11 to 13) make add and delete sessions.

#include <cstddef>
#include <memory>
#include <string>

namespace coreex {
class abstractrecord;
struct RecordTypeDescriptor;
} // namespace coreex
namespace resource {
class Session;
}

namespace importexport {

class ResourceDesc;

constexpr std::size_t kRecordTypeCount = 85;

// The name at that place of the table (nullptr beyond its end).
const char* recordTypeName(std::size_t index);
// The place of the type name, compared byte for byte; -1 when it is not in the table.
int findRecordType(const std::string& typeName);
// The descriptor of the record class at that place (nullptr beyond the end).
const coreex::RecordTypeDescriptor* recordTypeDescriptor(std::size_t index);

// The four callbacks of the record factory. An unknown type name (and, for the
// sessions, the name of a record that is no settings record) is logged on
// DB_IMPORT as " -> ERROR: Unknown record type "<name>"" and answered with null.
resource::Session* createAddSessionByType(const ResourceDesc& desc);
resource::Session* createDelSessionByType(const ResourceDesc& desc);
coreex::abstractrecord* importRecordByType(const ResourceDesc& desc);
std::shared_ptr<ResourceDesc> exportRecordByType(const coreex::abstractrecord& record);

// The registrar, built during static initialisation, registers the four callbacks
// with the record factory; at program exit it deletes the factory. The program
// refers to it so that the registration is linked in.
const void* recordFactoryRegistrar();

} // namespace importexport
