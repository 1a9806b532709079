#pragma once
// Outcome of one photometric-accuracy performance test: the run, its main results
// and one entry per reference wavelength.

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "result/ChartSectionRecord.h"
#include "result/ResultEnums.h"

// One reference wavelength: reference and measured absorbance, deviation,
// uncertainty, instrument tolerance and limit with their units, and the verdict. Blob 200
// bytes. The default wavelength is NaN.
#define PHOTOMETRIC_ACCURACY_OUTPUT_RECORD_FIELDS(F)                                                         \
    F(wavelength, Decimal, "")                                                                               \
    F(wavelength_unit, Enum(ECommonUnit), eCommonUnit_nm)                                                    \
    F(ref_abs, Decimal, "0.1000")                                                                            \
    F(ref_abs_unit, Enum(ECommonUnit), eCommonUnit_absorbance)                                               \
    F(meas_abs, Decimal, "0.1000")                                                                           \
    F(meas_abs_unit, Enum(ECommonUnit), eCommonUnit_absorbance)                                              \
    F(deviation, Decimal, "0.1000")                                                                          \
    F(deviation_unit, Enum(ECommonUnit), eCommonUnit_absorbance)                                             \
    F(indiv_status, Enum(EStatus), eStatus_Failed)                                                           \
    F(calib_uncertainty, Decimal, "0.0100")                                                                  \
    F(calib_uncertainty_unit, Enum(ECommonUnit), eCommonUnit_absorbance)                                     \
    F(ins_specification, Decimal, "0.0050")                                                                  \
    F(ins_specification_unit, Enum(ECommonUnit), eCommonUnit_absorbance)                                    \
    F(limit, Decimal, "0.0084")                                                                              \
    F(limitPlusMinus_unit, Enum(ECommonUnit), eCommonUnit_absorbance)
COREEX_RECORD(PhotometricAccuracyOutputRecord, PHOTOMETRIC_ACCURACY_OUTPUT_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(PhotometricAccuracyOutputRecord)

// Default blob 18 bytes.
#define PHOTOMETRIC_ACCURACY_MAIN_RESULTS_RECORD_FIELDS(F)                                                   \
    F(ref_material_id, WString)                                                                              \
    F(certification_id, WString)                                                                             \
    F(overall_status, Enum(EStatus), eStatus_Failed)                                                         \
    F(output_list, Sequence(PhotometricAccuracyOutputRecord))
COREEX_RECORD(PhotometricAccuracyMainResultsRecord, PHOTOMETRIC_ACCURACY_MAIN_RESULTS_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(PhotometricAccuracyMainResultsRecord)

// One test run; no raw results. Default blob 35 bytes.
#define MF_PHOTOMETRIC_ACCURACY_OUTPUT_RECORD_FIELDS(F)                                                      \
    F(method_id, WString)                                                                                    \
    F(finished_date_time, DateTime)                                                                          \
    F(chart_section_list, Sequence(ChartSectionRecord))                                                      \
    F(main_results, Record(PhotometricAccuracyMainResultsRecord))
COREEX_RECORD(MFPhotometricAccuracyOutputRecord, MF_PHOTOMETRIC_ACCURACY_OUTPUT_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFPhotometricAccuracyOutputRecord)
