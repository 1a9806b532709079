// Descriptors of the performance-test, adjustment, service-test, reference and
// service-tool records.

#include "coreex/RecordDefine.h"
#include "result/MFAdjustmentOutputRecords.h"
#include "result/MFBaselineFlatnessOutputRecord.h"
#include "result/MFPhotometricAccuracyOutputRecord.h"
#include "result/MFPhotometricDriftOutputRecord.h"
#include "result/MFPhotometricNoiseOutputRecord.h"
#include "result/MFStrayLightOutputRecord.h"
#include "result/MFWavelengthAccuracyOutputRecord.h"
#include "result/ReferenceRecords.h"
#include "result/ServiceHistoryItem.h"
#include "result/ServiceOperationTestRecords.h"
#include "result/ServiceRecordEnums.h"
#include "result/ServiceToolRecords.h"

COREEX_DEFINE_RECORD(WavelengthAccuracyOutputRecord, 0, WAVELENGTH_ACCURACY_OUTPUT_RECORD_FIELDS)
COREEX_DEFINE_RECORD(WavelengthAccuracyMainResultsRecord, 0, WAVELENGTH_ACCURACY_MAIN_RESULTS_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFWavelengthAccuracyOutputRecord, 0, MF_WAVELENGTH_ACCURACY_OUTPUT_RECORD_FIELDS)

COREEX_DEFINE_RECORD(PhotometricAccuracyOutputRecord, 0, PHOTOMETRIC_ACCURACY_OUTPUT_RECORD_FIELDS)
COREEX_DEFINE_RECORD(PhotometricAccuracyMainResultsRecord, 0, PHOTOMETRIC_ACCURACY_MAIN_RESULTS_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFPhotometricAccuracyOutputRecord, 0, MF_PHOTOMETRIC_ACCURACY_OUTPUT_RECORD_FIELDS)

COREEX_DEFINE_RECORD(PhotometricNoiseMainResultsRecord, 0, PHOTOMETRIC_NOISE_MAIN_RESULTS_RECORD_FIELDS)
COREEX_DEFINE_RECORD(PhotometricNoiseRawResultsRecord, 0, PHOTOMETRIC_NOISE_RAW_RESULTS_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFPhotometricNoiseOutputRecord, 0, MF_PHOTOMETRIC_NOISE_OUTPUT_RECORD_FIELDS)

COREEX_DEFINE_RECORD(PhotometricDriftMainResultsRecord, 0, PHOTOMETRIC_DRIFT_MAIN_RESULTS_RECORD_FIELDS)
COREEX_DEFINE_RECORD(PhotometricDriftRawResultsRecord, 0, PHOTOMETRIC_DRIFT_RAW_RESULTS_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFPhotometricDriftOutputRecord, 0, MF_PHOTOMETRIC_DRIFT_OUTPUT_RECORD_FIELDS)

COREEX_DEFINE_RECORD(BaselineFlatnessMainResultsRecord, 0, BASELINE_FLATNESS_MAIN_RESULTS_RECORD_FIELDS)
COREEX_DEFINE_RECORD(BaselineFlatnessRawResultsRecord, 0, BASELINE_FLATNESS_RAW_RESULTS_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFBaselineFlatnessOutputRecord, 0, MF_BASELINE_FLATNESS_OUTPUT_RECORD_FIELDS)

COREEX_DEFINE_RECORD(StrayLightMainResultsRecord, 0, STRAY_LIGHT_MAIN_RESULTS_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFStrayLightOutputRecord, 0, MF_STRAY_LIGHT_OUTPUT_RECORD_FIELDS)

COREEX_DEFINE_RECORD(ServiceOperationTest_UsbARecord, 0, SERVICE_OPERATION_TEST_USBA_RECORD_FIELDS)
COREEX_DEFINE_RECORD(ServiceOperationTest_UsbBRecord, 0, SERVICE_OPERATION_TEST_USBB_RECORD_FIELDS)
COREEX_DEFINE_RECORD(ServiceOperationTest_QrReaderRecord, 0, SERVICE_OPERATION_TEST_QR_READER_RECORD_FIELDS)
COREEX_DEFINE_RECORD(ServiceOperationTest_LidRecord, 0, SERVICE_OPERATION_TEST_LID_RECORD_FIELDS)
COREEX_DEFINE_RECORD(ServiceOperationTest_CuvetteRecord, 0, SERVICE_OPERATION_TEST_CUVETTE_RECORD_FIELDS)
COREEX_DEFINE_RECORD(ServiceOperationTest_InitRecord, 0, SERVICE_OPERATION_TEST_INIT_RECORD_FIELDS)

COREEX_DEFINE_RECORD(SystembaselineRawResultsRecord, 0, SYSTEMBASELINE_RAW_RESULTS_RECORD_FIELDS)
COREEX_DEFINE_RECORD(SystembaselineResultsRecord, 0, SYSTEMBASELINE_RESULTS_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFAdjustmentSystembaselineOutputRecord, 0, MF_ADJUSTMENT_SYSTEMBASELINE_OUTPUT_RECORD_FIELDS)
COREEX_DEFINE_RECORD(DarkcurrentResultsRecord, 0, DARKCURRENT_RESULTS_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFAdjustmentDarkcurrentOutputRecord, 0, MF_ADJUSTMENT_DARKCURRENT_OUTPUT_RECORD_FIELDS)

COREEX_DEFINE_RECORD(ReferencePhotometricAccuracyValuesRecord, 0, REFERENCE_PHOTOMETRIC_ACCURACY_VALUES_RECORD_FIELDS)
COREEX_DEFINE_RECORD(ReferencePhotometricAccuracyRecord, 0, REFERENCE_PHOTOMETRIC_ACCURACY_RECORD_FIELDS)
COREEX_DEFINE_RECORD(ReferenceWavelengthAccuracyRecord, 0, REFERENCE_WAVELENGTH_ACCURACY_RECORD_FIELDS)
COREEX_DEFINE_RECORD(ReferenceStrayLigthRecord, 0, REFERENCE_STRAY_LIGTH_RECORD_FIELDS)
COREEX_DEFINE_RECORD(ReferenceDiagnosisRecord, 0, REFERENCE_DIAGNOSIS_RECORD_FIELDS)

COREEX_DEFINE_RECORD(ServiceTool_DescriptionRecord, 0, SERVICE_TOOL_DESCRIPTION_RECORD_FIELDS)
COREEX_DEFINE_RECORD(ServiceTool_DescriptionRecord_PA, 0, SERVICE_TOOL_DESCRIPTION_RECORD_PA_FIELDS)
COREEX_DEFINE_RECORD(ServiceTool_PhotometricAccuracyFilterRecord, 0,
                     SERVICE_TOOL_PHOTOMETRIC_ACCURACY_FILTER_RECORD_FIELDS)
COREEX_DEFINE_RECORD(ServiceTool_WavelengthAccuracyFilterRecord, 0,
                     SERVICE_TOOL_WAVELENGTH_ACCURACY_FILTER_RECORD_FIELDS)
COREEX_DEFINE_RECORD(ServiceTool_StrayLightFilterRecord, 0, SERVICE_TOOL_STRAY_LIGHT_FILTER_RECORD_FIELDS)
COREEX_DEFINE_RECORD(ServiceTool_DiagnosisRecord, 0, SERVICE_TOOL_DIAGNOSIS_RECORD_FIELDS)

COREEX_DEFINE_RECORD(ServiceHistoryItem, 0, SERVICE_HISTORY_ITEM_FIELDS)

COREEX_DEFINE_ENUM_NAMES(EUsbaResult, "eUsba_None", "eUsba_Passed", "eUsba_Failed_NotRecog", "eUsba_Failed_RWNotPos",
                         "eUsba_Failed")
COREEX_DEFINE_ENUM_NAMES(EQrResult, "eQr_None", "eQr_Passed", "eQr_Failed_QrNotDet", "eQr_Failed_QrNotMatch",
                         "eQr_Failed_QrNotRecog", "eQr_NA")
COREEX_DEFINE_ENUM_NAMES(ELidResult, "eLid_None", "eLid_Passed", "eLid_Failed_CloseNotDet", "eLid_Failed_OpenNotDet",
                         "eLid_Canceled")
COREEX_DEFINE_ENUM_NAMES(ECuveResult, "eCuve_None", "eCuve_Passed", "eCuve_Failed", "eCuve_Canceled", "eCuve_NA")
COREEX_DEFINE_ENUM_NAMES(EInitResult, "eInit_None", "eInit_Pass", "eInit_Failed", "eInit_low")
COREEX_DEFINE_ENUM_NAMES(EModelCompatibility, "eModelCompatibility_ALL", "eModelCompatibility_KUV",
                         "eModelCompatibility_KVIS", "eModelCompatibility_Max")
COREEX_DEFINE_ENUM_NAMES(EPhotometricNoiseRMSLimit, "ePhotometricNoiseRMSLimit_0A", "ePhotometricNoiseRMSLimit_1A",
                         "ePhotometricNoiseRMSLimit_2A")
COREEX_DEFINE_ENUM_NAMES(EFilterType, "eFilterType_Undefined", "eFilterType_WavelengthAccuracy",
                         "eFilterType_PhotometricAccuracy", "eFilterType_StrayLight")
COREEX_DEFINE_ENUM_NAMES(EPhotometricAccuracyMethod, "ePhotometricAccuracyMethod_Undefined",
                         "ePhotometricAccuracyMethod_1A", "ePhotometricAccuracyMethod_2A",
                         "ePhotometricAccuracyMethod_Alt")
