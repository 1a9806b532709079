#pragma once
// Outcome of one photometric-drift performance test: the run, its main results and
// the readings taken at each interval.

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "result/ChartSectionRecord.h"
#include "result/ResultEnums.h"

// Blob 72 bytes.
#define PHOTOMETRIC_DRIFT_MAIN_RESULTS_RECORD_FIELDS(F)                                                      \
    F(photometric_drift, Decimal, "0.0012")                                                                  \
    F(photometric_drift_unit, Enum(ECommonUnit), eCommonUnit_absorbance)                                     \
    F(duration, Short, 0)                                                                                    \
    F(duration_unit, Enum(ECommonUnit), eCommonUnit_Second)                                                  \
    F(interval, Short, 0)                                                                                    \
    F(interval_unit, Enum(ECommonUnit), eCommonUnit_Second)                                                  \
    F(limit, Decimal, "0.0010")                                                                              \
    F(limit_unit, Enum(ECommonUnit), eCommonUnit_absorbance)                                                 \
    F(overall_status, Enum(EStatus), eStatus_Failed)
COREEX_RECORD(PhotometricDriftMainResultsRecord, PHOTOMETRIC_DRIFT_MAIN_RESULTS_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(PhotometricDriftMainResultsRecord)

// One reading; blob 28 bytes.
#define PHOTOMETRIC_DRIFT_RAW_RESULTS_RECORD_FIELDS(F)                                                       \
    F(measured_value, Decimal, "0.1000")                                                                     \
    F(measured_value_unit, Enum(ECommonUnit), eCommonUnit_absorbance)
COREEX_RECORD(PhotometricDriftRawResultsRecord, PHOTOMETRIC_DRIFT_RAW_RESULTS_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(PhotometricDriftRawResultsRecord)

// One test run.
#define MF_PHOTOMETRIC_DRIFT_OUTPUT_RECORD_FIELDS(F)                                                         \
    F(method_id, WString)                                                                                    \
    F(finished_date_time, DateTime)                                                                          \
    F(chart_section_list, Sequence(ChartSectionRecord))                                                      \
    F(main_results, Record(PhotometricDriftMainResultsRecord))                                               \
    F(raw_results, Sequence(PhotometricDriftRawResultsRecord))
COREEX_RECORD(MFPhotometricDriftOutputRecord, MF_PHOTOMETRIC_DRIFT_OUTPUT_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFPhotometricDriftOutputRecord)
