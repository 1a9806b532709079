#pragma once

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_Report; 3 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_REPORT_RECORD_FIELDS(F)                                                                           \
    F(m_printoutType, Enum(EPrintoutType), ePrintoutTypeid_PrintoutType_No)                                  \
    F(m_exportToUSB, Enum(EExportToUSBType), eExportToUSBTypeid_ExportToUSBType_No)                          \
    F(m_exportToKD, Bool, true)
COREEX_RECORD(MFReportRecord, MF_REPORT_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFReportRecord)
