#pragma once

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_LightSourceInitialization; 1 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_LIGHT_SOURCE_INITIALIZATION_RECORD_FIELDS(F)                                                      \
    F(m_lightSourceInitialState, Enum(EInitializationState), eNotInProcess)
COREEX_RECORD(MFLightSourceInitializationRecord, MF_LIGHT_SOURCE_INITIALIZATION_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFLightSourceInitializationRecord)
