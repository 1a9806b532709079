#pragma once

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_OperationUsbA; 4 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_OPERATION_USBA_RECORD_FIELDS(F)                                                                   \
    F(m_all_usb_result, WString)                                                                             \
    F(m_side_usb_result, WString)                                                                            \
    F(m_rear_usb_1_result, WString)                                                                          \
    F(m_rear_usb_2_result, WString)
COREEX_RECORD(MFOperationUSBARecord, MF_OPERATION_USBA_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFOperationUSBARecord)
