#pragma once

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_OperationQrReader; 1 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_OPERATION_QR_READER_RECORD_FIELDS(F) F(m_qrReader_result, WString)
COREEX_RECORD(MFOperationQrReaderRecord, MF_OPERATION_QR_READER_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFOperationQrReaderRecord)
