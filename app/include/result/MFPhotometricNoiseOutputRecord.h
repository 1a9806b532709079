#pragma once
// Outcome of one photometric-noise performance test: the run, its main results and
// the single measured values.

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "result/ChartSectionRecord.h"
#include "result/ResultEnums.h"

// Blob 99 bytes plus the length of test_media.
#define PHOTOMETRIC_NOISE_MAIN_RESULTS_RECORD_FIELDS(F)                                                      \
    F(test_media, WString)                                                                                   \
    F(duration, Short, 0)                                                                                    \
    F(duration_unit, Enum(ECommonUnit), eCommonUnit_Second)                                                  \
    F(wavelength, Decimal, "340.0")                                                                          \
    F(wavelength_unit, Enum(ECommonUnit), eCommonUnit_nm)                                                    \
    F(photometric_noise, Decimal, "0.0012")                                                                  \
    F(photometric_noise_unit, Enum(ECommonUnit), eCommonUnit_absorbance)                                     \
    F(limit, Decimal, "0.0010")                                                                              \
    F(limit_unit, Enum(ECommonUnit), eCommonUnit_absorbance)                                                 \
    F(overall_status, Enum(EStatus), eStatus_Failed)
COREEX_RECORD(PhotometricNoiseMainResultsRecord, PHOTOMETRIC_NOISE_MAIN_RESULTS_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(PhotometricNoiseMainResultsRecord)

// One measured value; blob 28 bytes.
#define PHOTOMETRIC_NOISE_RAW_RESULTS_RECORD_FIELDS(F)                                                       \
    F(measured_value, Decimal, "0.100")                                                                      \
    F(measured_value_unit, Enum(ECommonUnit), eCommonUnit_absorbance)
COREEX_RECORD(PhotometricNoiseRawResultsRecord, PHOTOMETRIC_NOISE_RAW_RESULTS_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(PhotometricNoiseRawResultsRecord)

// One test run. Default blob 120 bytes.
#define MF_PHOTOMETRIC_NOISE_OUTPUT_RECORD_FIELDS(F)                                                         \
    F(method_id, WString)                                                                                    \
    F(finished_date_time, DateTime)                                                                          \
    F(chart_section_list, Sequence(ChartSectionRecord))                                                      \
    F(main_results, Record(PhotometricNoiseMainResultsRecord))                                               \
    F(raw_results, Sequence(PhotometricNoiseRawResultsRecord))
COREEX_RECORD(MFPhotometricNoiseOutputRecord, MF_PHOTOMETRIC_NOISE_OUTPUT_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFPhotometricNoiseOutputRecord)
