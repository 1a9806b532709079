#include "methods/MFStepRecordTypes.h"

#include <cstring>

#include "coreex/RecordDefine.h"

#include "methods/MFAdjustmentOldRecord.h"
#include "methods/MFAdjustmentRecord.h"
#include "methods/MFBlankRecord.h"
#include "methods/MFCalculationRecord.h"
#include "methods/MFColorRecord.h"
#include "methods/MFEndOfMethodRecord.h"
#include "methods/MFFilterInitializationRecord.h"
#include "methods/MFGratingInitializationRecord.h"
#include "methods/MFLightSourceInitializationRecord.h"
#include "methods/MFOperationCuvetteRecord.h"
#include "methods/MFOperationLidRecord.h"
#include "methods/MFOperationQrReaderRecord.h"
#include "methods/MFOperationUSBARecord.h"
#include "methods/MFOpticalPathRecord.h"
#include "methods/MFPeakValleyRecord.h"
#include "methods/MFPerformanceTestRecord.h"
#include "methods/MFPhotometricRecord.h"
#include "methods/MFQuantificationRecord.h"
#include "methods/MFReportRecord.h"
#include "methods/MFSampleRecord.h"
#include "methods/MFScanRecord.h"
#include "methods/MFServiceDiagnosisRecord.h"
#include "methods/MFServiceInstrumentHistoryRecord.h"
#include "methods/MFServiceRecord.h"
#include "methods/MFTervalinDiffRecord.h"
#include "methods/MFTervalinPhotometricRecord.h"
#include "methods/MFTervalinRecord.h"
#include "methods/MFTitleRecord.h"
#include "methods/MFWavePathRecord.h"
#include "methods/MFWavelengthCalibrationRecord.h"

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
