#pragma once

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_Scan; 2 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_SCAN_RECORD_FIELDS(F)                                                                             \
    F(m_scanSpeed, Enum(EScanSpeed), eScanSpeed_Medium)                                                      \
    F(m_unit, Enum(EUnit), eUnitid_Unit_absorbance)
COREEX_RECORD(MFScanRecord, MF_SCAN_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFScanRecord)
