#pragma once

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_GratingInitialization; 1 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_GRATING_INITIALIZATION_RECORD_FIELDS(F)                                                           \
    F(m_gratingInitialState, Enum(EInitializationState), eNotInProcess)
COREEX_RECORD(MFGratingInitializationRecord, MF_GRATING_INITIALIZATION_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFGratingInitializationRecord)
