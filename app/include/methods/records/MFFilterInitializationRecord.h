#pragma once

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_FilterInitialization; 1 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_FILTER_INITIALIZATION_RECORD_FIELDS(F)                                                            \
    F(m_filterInitialState, Enum(EInitializationState), eNotInProcess)
COREEX_RECORD(MFFilterInitializationRecord, MF_FILTER_INITIALIZATION_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFFilterInitializationRecord)
