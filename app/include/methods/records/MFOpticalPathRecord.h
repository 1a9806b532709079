#pragma once

#include "core/decfloat.h"
#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_OpticalPath; 6 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_OPTICAL_PATH_RECORD_FIELDS(F)                                                                     \
    F(m_pathLengthType, Enum(EPathLengthType), ePathLengthType_Auto)                                         \
    F(m_cuvettePosition, Enum(ECuvettePosition), eCuvettePosition_none)                                      \
    F(m_currentPathLength, Decimal, "10.00")                                                                 \
    F(m_referencePathLength, Decimal, "1.00")                                                                \
    F(m_opticalPathUnit, Enum(EUnit), eUnitid_Unit_mm)                                                       \
    F(m_normOpticalPath, Bool, false)
COREEX_RECORD(MFOpticalPathRecord, MF_OPTICAL_PATH_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFOpticalPathRecord)
