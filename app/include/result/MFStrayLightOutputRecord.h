#pragma once
// Outcome of one stray-light performance test: the run and its main results (no
// charts, no raw results).

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "result/ResultEnums.h"

// Default blob 98 bytes.
#define STRAY_LIGHT_MAIN_RESULTS_RECORD_FIELDS(F)                                                            \
    F(ref_material_id, WString)                                                                              \
    F(certification_id, WString)                                                                             \
    F(wavelength, Decimal, "340.0")                                                                          \
    F(wavelength_unit, Enum(ECommonUnit), eCommonUnit_nm)                                                    \
    F(stray_light, Decimal, "0.30")                                                                          \
    F(stray_light_unit, Enum(ECommonUnit), eCommonUnit_transmittance)                                        \
    F(limit, Decimal, "0.10")                                                                                \
    F(limit_unit, Enum(ECommonUnit), eCommonUnit_transmittance)                                              \
    F(overall_status, Enum(EStatus), eStatus_Failed)
COREEX_RECORD(StrayLightMainResultsRecord, STRAY_LIGHT_MAIN_RESULTS_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(StrayLightMainResultsRecord)

// Default blob 111 bytes.
#define MF_STRAY_LIGHT_OUTPUT_RECORD_FIELDS(F)                                                               \
    F(method_id, WString)                                                                                    \
    F(finished_date_time, DateTime)                                                                          \
    F(main_results, Record(StrayLightMainResultsRecord))
COREEX_RECORD(MFStrayLightOutputRecord, MF_STRAY_LIGHT_OUTPUT_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFStrayLightOutputRecord)
