#pragma once
// Labels and enumeration names of printouts as UTF-8 texts, in the language
// of the user interface's translator (its English texts before a catalogue is
// loaded). Enumeration names come from the process-wide converter; without
// one (no user interface running) they are empty.
//
//   const std::string label = texts::tr(&translator::UVTranslator::getWavelengthStr) + " [nm]";

#include "translator/UVTranslator.h"

#include <cstdint>
#include <string>

namespace protocolservice::texts {

using Getter = QString (translator::UVTranslator::*)() const;

std::string tr(Getter getter);
// util::EnumStringConverter names.
std::string unitName(std::int32_t unit);
std::string analysisTypeName(std::int32_t type);
std::string instrumentTypeName(std::int32_t type);
std::string yesNo(bool yes);

} // namespace protocolservice::texts
