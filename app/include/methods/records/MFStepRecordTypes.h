#pragma once

#include <string>
#include <vector>

#include "coreex/abstractrecord.h"

namespace method {

// The descriptors of the 30 method-step record classes (MFTitleRecord ... MFServiceInstrumentHistoryRecord),
// for code that makes or converts step records by their type name.
const std::vector<const coreex::RecordTypeDescriptor*>& stepRecordTypes();
// The step record class of that exact type name, or null.
const coreex::RecordTypeDescriptor* findStepRecordType(const std::string& name);

} // namespace method
