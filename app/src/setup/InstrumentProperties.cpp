#include "setup/InstrumentProperties.h"

#include "coreex/RecordDefine.h"

COREEX_DEFINE_RECORD(ModuleProperties, 0, MODULE_PROPERTIES_FIELDS)
COREEX_DEFINE_RECORD(InstrumentProperties, 0, INSTRUMENT_PROPERTIES_FIELDS)
