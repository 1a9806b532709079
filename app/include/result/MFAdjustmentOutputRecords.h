#pragma once
// Outcomes of the two service adjustments of the optics, system baseline and dark
// current: an output record naming the method and its finishing time, holding the
// results. A results record reads as failed until its writer says otherwise.

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "result/ResultEnums.h"

// One baseline point: the wavelength in nanometres and the baseline value, as texts.
#define SYSTEMBASELINE_RAW_RESULTS_RECORD_FIELDS(F)                                                          \
    F(wavelength, WString)                                                                                   \
    F(systembaseline, WString)
COREEX_RECORD(SystembaselineRawResultsRecord, SYSTEMBASELINE_RAW_RESULTS_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(SystembaselineRawResultsRecord)

#define SYSTEMBASELINE_RESULTS_RECORD_FIELDS(F)                                                              \
    F(overall_status, Enum(EStatus), eStatus_Failed)                                                         \
    F(output_list, Sequence(SystembaselineRawResultsRecord))
COREEX_RECORD(SystembaselineResultsRecord, SYSTEMBASELINE_RESULTS_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(SystembaselineResultsRecord)

#define MF_ADJUSTMENT_SYSTEMBASELINE_OUTPUT_RECORD_FIELDS(F)                                                 \
    F(method_id, WString)                                                                                    \
    F(finished_date_time, DateTime)                                                                          \
    F(main_results, Record(SystembaselineResultsRecord))
COREEX_RECORD(MFAdjustmentSystembaselineOutputRecord, MF_ADJUSTMENT_SYSTEMBASELINE_OUTPUT_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFAdjustmentSystembaselineOutputRecord)

// The dark-current values are a sequence of texts.
#define DARKCURRENT_RESULTS_RECORD_FIELDS(F)                                                                 \
    F(overall_status, Enum(EStatus), eStatus_Failed)                                                         \
    F(darkcurrent_values, WStringSequence)
COREEX_RECORD(DarkcurrentResultsRecord, DARKCURRENT_RESULTS_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(DarkcurrentResultsRecord)

#define MF_ADJUSTMENT_DARKCURRENT_OUTPUT_RECORD_FIELDS(F)                                                    \
    F(method_id, WString)                                                                                    \
    F(finished_date_time, DateTime)                                                                          \
    F(main_results, Record(DarkcurrentResultsRecord))
COREEX_RECORD(MFAdjustmentDarkcurrentOutputRecord, MF_ADJUSTMENT_DARKCURRENT_OUTPUT_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFAdjustmentDarkcurrentOutputRecord)
