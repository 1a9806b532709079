#pragma once
// The instrument's description as the instrument information service keeps it:
// names of the instrument, its family, type and interface, and one entry per
// module (id, name, serial number, software and hardware versions). The texts are
// narrow strings ("string" in the parameter tree).

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"

// A module's id defaults to 0.
#define MODULE_PROPERTIES_FIELDS(F)                                                                          \
    F(module_id, Short, 0)                                                                                   \
    F(module_name, String)                                                                                   \
    F(module_serial_number, String)                                                                          \
    F(module_version_sw, String)                                                                             \
    F(module_version_hw, String)
COREEX_RECORD(ModuleProperties, MODULE_PROPERTIES_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ModuleProperties)

#define INSTRUMENT_PROPERTIES_FIELDS(F)                                                                      \
    F(instrument_name, String)                                                                               \
    F(instrument_family, String)                                                                             \
    F(instrument_type, String)                                                                               \
    F(instrument_interface, String)                                                                          \
    F(modules_properties, Sequence(ModuleProperties))
COREEX_RECORD(InstrumentProperties, INSTRUMENT_PROPERTIES_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(InstrumentProperties)
