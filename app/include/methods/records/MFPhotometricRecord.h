#pragma once

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_Photometric; 3 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_PHOTOMETRIC_RECORD_FIELDS(F)                                                                      \
    F(m_unit, Enum(EUnit), eUnitid_Unit_absorbance)                                                          \
    F(m_decimalsA, Enum(EDecimals), eDecimals_3)                                                             \
    F(m_decimalsT, Enum(EDecimals), eDecimals_2)
COREEX_RECORD(MFPhotometricRecord, MF_PHOTOMETRIC_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFPhotometricRecord)
