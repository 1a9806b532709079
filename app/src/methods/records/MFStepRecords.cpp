#include "methods/records/MFStepRecordTypes.h"

#include <cstring>

#include "coreex/RecordDefine.h"

#include "methods/records/MFAdjustmentOldRecord.h"
#include "methods/records/MFAdjustmentRecord.h"
#include "methods/records/MFBlankRecord.h"
#include "methods/records/MFCalculationRecord.h"
#include "methods/records/MFColorRecord.h"
#include "methods/records/MFEndOfMethodRecord.h"
#include "methods/records/MFFilterInitializationRecord.h"
#include "methods/records/MFGratingInitializationRecord.h"
#include "methods/records/MFLightSourceInitializationRecord.h"
#include "methods/records/MFOperationCuvetteRecord.h"
#include "methods/records/MFOperationLidRecord.h"
#include "methods/records/MFOperationQrReaderRecord.h"
#include "methods/records/MFOperationUSBARecord.h"
#include "methods/records/MFOpticalPathRecord.h"
#include "methods/records/MFPeakValleyRecord.h"
#include "methods/records/MFPerformanceTestRecord.h"
#include "methods/records/MFPhotometricRecord.h"
#include "methods/records/MFQuantificationRecord.h"
#include "methods/records/MFReportRecord.h"
#include "methods/records/MFSampleRecord.h"
#include "methods/records/MFScanRecord.h"
#include "methods/records/MFServiceDiagnosisRecord.h"
#include "methods/records/MFServiceInstrumentHistoryRecord.h"
#include "methods/records/MFServiceRecord.h"
#include "methods/records/MFTervalinDiffRecord.h"
#include "methods/records/MFTervalinPhotometricRecord.h"
#include "methods/records/MFTervalinRecord.h"
#include "methods/records/MFTitleRecord.h"
#include "methods/records/MFWavePathRecord.h"
#include "methods/records/MFWavelengthCalibrationRecord.h"

COREEX_DEFINE_RECORD(MFTitleRecord, 0, MF_TITLE_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFSampleRecord, 0, MF_SAMPLE_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFEndOfMethodRecord, 0, MF_END_OF_METHOD_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFCalculationRecord, 0, MF_CALCULATION_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFReportRecord, 0, MF_REPORT_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFOpticalPathRecord, 0, MF_OPTICAL_PATH_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFWavePathRecord, 0, MF_WAVE_PATH_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFPhotometricRecord, 0, MF_PHOTOMETRIC_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFBlankRecord, 0, MF_BLANK_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFScanRecord, 0, MF_SCAN_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFPeakValleyRecord, 0, MF_PEAK_VALLEY_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFColorRecord, 0, MF_COLOR_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFQuantificationRecord, 0, MF_QUANTIFICATION_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFTervalinRecord, 0, MF_TERVALIN_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFTervalinDiffRecord, 0, MF_TERVALIN_DIFF_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFTervalinPhotometricRecord, 0, MF_TERVALIN_PHOTOMETRIC_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFPerformanceTestRecord, 0, MF_PERFORMANCE_TEST_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFServiceRecord, 0, MF_SERVICE_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFFilterInitializationRecord, 0, MF_FILTER_INITIALIZATION_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFGratingInitializationRecord, 0, MF_GRATING_INITIALIZATION_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFWavelengthCalibrationRecord, 0, MF_WAVELENGTH_CALIBRATION_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFLightSourceInitializationRecord, 0, MF_LIGHT_SOURCE_INITIALIZATION_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFAdjustmentRecord, 0, MF_ADJUSTMENT_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFAdjustmentOldRecord, 0, MF_ADJUSTMENT_OLD_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFOperationLidRecord, 0, MF_OPERATION_LID_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFOperationQrReaderRecord, 0, MF_OPERATION_QR_READER_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFOperationUSBARecord, 0, MF_OPERATION_USBA_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFOperationCuvetteRecord, 0, MF_OPERATION_CUVETTE_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFServiceDiagnosisRecord, 0, MF_SERVICE_DIAGNOSIS_RECORD_FIELDS)
COREEX_DEFINE_RECORD(MFServiceInstrumentHistoryRecord, 0, MF_SERVICE_INSTRUMENT_HISTORY_RECORD_FIELDS)

namespace method {

const std::vector<const coreex::RecordTypeDescriptor*>& stepRecordTypes()
{
    static const std::vector<const coreex::RecordTypeDescriptor*> kTypes{
        &MFTitleRecord::descriptor(),
        &MFSampleRecord::descriptor(),
        &MFEndOfMethodRecord::descriptor(),
        &MFCalculationRecord::descriptor(),
        &MFReportRecord::descriptor(),
        &MFOpticalPathRecord::descriptor(),
        &MFWavePathRecord::descriptor(),
        &MFPhotometricRecord::descriptor(),
        &MFBlankRecord::descriptor(),
        &MFScanRecord::descriptor(),
        &MFPeakValleyRecord::descriptor(),
        &MFColorRecord::descriptor(),
        &MFQuantificationRecord::descriptor(),
        &MFTervalinRecord::descriptor(),
        &MFTervalinDiffRecord::descriptor(),
        &MFTervalinPhotometricRecord::descriptor(),
        &MFPerformanceTestRecord::descriptor(),
        &MFServiceRecord::descriptor(),
        &MFFilterInitializationRecord::descriptor(),
        &MFGratingInitializationRecord::descriptor(),
        &MFWavelengthCalibrationRecord::descriptor(),
        &MFLightSourceInitializationRecord::descriptor(),
        &MFAdjustmentRecord::descriptor(),
        &MFAdjustmentOldRecord::descriptor(),
        &MFOperationLidRecord::descriptor(),
        &MFOperationQrReaderRecord::descriptor(),
        &MFOperationUSBARecord::descriptor(),
        &MFOperationCuvetteRecord::descriptor(),
        &MFServiceDiagnosisRecord::descriptor(),
        &MFServiceInstrumentHistoryRecord::descriptor(),
    };
    return kTypes;
}

const coreex::RecordTypeDescriptor* findStepRecordType(const std::string& name)
{
    for (const auto* type : stepRecordTypes()) {
        if (name == type->name)
            return type;
    }
    return nullptr;
}

} // namespace method
