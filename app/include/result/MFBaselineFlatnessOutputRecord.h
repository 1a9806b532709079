#pragma once
// Outcome of one baseline-flatness performance test: the run, its main results and
// one measured value per wavelength.

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "result/ChartSectionRecord.h"
#include "result/ResultEnums.h"

// Blob 60 bytes.
#define BASELINE_FLATNESS_MAIN_RESULTS_RECORD_FIELDS(F)                                                      \
    F(max_deviation, Decimal, "0.010")                                                                       \
    F(max_deviation_unit, Enum(ECommonUnit), eCommonUnit_absorbance)                                         \
    F(limit, Decimal, "0.0100")                                                                              \
    F(limit_unit, Enum(ECommonUnit), eCommonUnit_absorbance)                                                 \
    F(overall_status, Enum(EStatus), eStatus_Failed)
COREEX_RECORD(BaselineFlatnessMainResultsRecord, BASELINE_FLATNESS_MAIN_RESULTS_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(BaselineFlatnessMainResultsRecord)

// One wavelength and the absorbance measured there; blob 56 bytes, both decimals
// NaN by default. The last field is the unit of measured_value.
#define BASELINE_FLATNESS_RAW_RESULTS_RECORD_FIELDS(F)                                                       \
    F(wavelength, Decimal, "")                                                                               \
    F(wavelength_unit, Enum(ECommonUnit), eCommonUnit_nm)                                                    \
    F(measured_value, Decimal, "")                                                                           \
    F(limit_unit, Enum(ECommonUnit), eCommonUnit_absorbance)
COREEX_RECORD(BaselineFlatnessRawResultsRecord, BASELINE_FLATNESS_RAW_RESULTS_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(BaselineFlatnessRawResultsRecord)

// One test run. Default blob 81 bytes.
#define MF_BASELINE_FLATNESS_OUTPUT_RECORD_FIELDS(F)                                                         \
    F(method_id, WString)                                                                                    \
    F(finished_date_time, DateTime)                                                                          \
    F(chart_section_list, Sequence(ChartSectionRecord))                                                      \
    F(main_results, Record(BaselineFlatnessMainResultsRecord))                                               \
    F(raw_results, Sequence(BaselineFlatnessRawResultsRecord))
COREEX_RECORD(MFBaselineFlatnessOutputRecord, MF_BASELINE_FLATNESS_OUTPUT_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFBaselineFlatnessOutputRecord)
