#pragma once

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_TervalinPhotometric; 3 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_TERVALIN_PHOTOMETRIC_RECORD_FIELDS(F)                                                             \
    F(m_unit, Enum(EUnit), eUnitid_Unit_absorbance)                                                          \
    F(m_decimalsA, Enum(EDecimals), eDecimals_3)                                                             \
    F(m_decimalsT, Enum(EDecimals), eDecimals_2)
COREEX_RECORD(MFTervalinPhotometricRecord, MF_TERVALIN_PHOTOMETRIC_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFTervalinPhotometricRecord)
