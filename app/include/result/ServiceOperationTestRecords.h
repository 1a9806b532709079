#pragma once
// Outcomes of the service operation tests of the peripherals, one record per test
// screen. Every field is a 32-bit enumeration defaulting to 0; the blob is the
// fields as little-endian words.

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "result/ResultEnums.h"
#include "result/ServiceRecordEnums.h"

#define SERVICE_OPERATION_TEST_USBA_RECORD_FIELDS(F)                                                         \
    F(USB_A_interface_test, Enum(EUsbaResult), eUsba_None)                                                   \
    F(Front_USB_port, Enum(EUsbaResult), eUsba_None)                                                         \
    F(Rear_USB_port_1, Enum(EUsbaResult), eUsba_None)                                                        \
    F(Rear_USB_port_2, Enum(EUsbaResult), eUsba_None)
COREEX_RECORD(ServiceOperationTest_UsbARecord, SERVICE_OPERATION_TEST_USBA_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ServiceOperationTest_UsbARecord)

#define SERVICE_OPERATION_TEST_USBB_RECORD_FIELDS(F) F(USB_B_interface_test, Enum(EStatus), eStatus_None)
COREEX_RECORD(ServiceOperationTest_UsbBRecord, SERVICE_OPERATION_TEST_USBB_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ServiceOperationTest_UsbBRecord)

#define SERVICE_OPERATION_TEST_QR_READER_RECORD_FIELDS(F) F(QR_reader_test, Enum(EQrResult), eQr_None)
COREEX_RECORD(ServiceOperationTest_QrReaderRecord, SERVICE_OPERATION_TEST_QR_READER_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ServiceOperationTest_QrReaderRecord)

#define SERVICE_OPERATION_TEST_LID_RECORD_FIELDS(F) F(Lid_sensor_test, Enum(ELidResult), eLid_None)
COREEX_RECORD(ServiceOperationTest_LidRecord, SERVICE_OPERATION_TEST_LID_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ServiceOperationTest_LidRecord)

// The test as a whole, then per cell holder its own result and one per cell size.
#define SERVICE_OPERATION_TEST_CUVETTE_RECORD_FIELDS(F)                                                      \
    F(Cuvette_holder_test, Enum(ECuveResult), eCuve_None)                                                    \
    F(Cell_holder_10mm_and_16mm, Enum(ECuveResult), eCuve_None)                                              \
    F(Result_10mm_1, Enum(ECuveResult), eCuve_None)                                                          \
    F(Result_10mm_2, Enum(ECuveResult), eCuve_None)                                                          \
    F(Result_16mm, Enum(ECuveResult), eCuve_None)                                                            \
    F(Cell_holder_20mm_and_30mm, Enum(ECuveResult), eCuve_None)                                              \
    F(Result_20mm, Enum(ECuveResult), eCuve_None)                                                            \
    F(Result_30mm, Enum(ECuveResult), eCuve_None)                                                            \
    F(Cell_holder_40mm_50mm_1inch, Enum(ECuveResult), eCuve_None)                                            \
    F(Result_40mm, Enum(ECuveResult), eCuve_None)                                                            \
    F(Result_50mm, Enum(ECuveResult), eCuve_None)                                                            \
    F(Result_1inch, Enum(ECuveResult), eCuve_None)
COREEX_RECORD(ServiceOperationTest_CuvetteRecord, SERVICE_OPERATION_TEST_CUVETTE_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ServiceOperationTest_CuvetteRecord)

#define SERVICE_OPERATION_TEST_INIT_RECORD_FIELDS(F)                                                         \
    F(Filter_initialization, Enum(EInitResult), eInit_None)                                                  \
    F(Light_source_initialization, Enum(EInitResult), eInit_None)                                            \
    F(Wavelength_motor_initialization, Enum(EInitResult), eInit_None)                                        \
    F(Wavelength_calibration, Enum(EInitResult), eInit_None)
COREEX_RECORD(ServiceOperationTest_InitRecord, SERVICE_OPERATION_TEST_INIT_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ServiceOperationTest_InitRecord)
