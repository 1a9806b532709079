#pragma once
// Outcome of one wavelength-accuracy performance test: the run, its main results
// and, inside those, one test point per reference wavelength.

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "result/ChartSectionRecord.h"
#include "result/ResultEnums.h"

// One test point: reference wavelength, the deviation found there and its verdict.
// Blob 60 bytes. The default wavelength is NaN.
#define WAVELENGTH_ACCURACY_OUTPUT_RECORD_FIELDS(F)                                                          \
    F(wavelength, Decimal, "")                                                                               \
    F(wavelength_unit, Enum(ECommonUnit), eCommonUnit_nm)                                                    \
    F(deviation, Decimal, "0.1")                                                                             \
    F(deviation_unit, Enum(ECommonUnit), eCommonUnit_nm)                                                     \
    F(indiv_status, Enum(EStatus), eStatus_Failed)
COREEX_RECORD(WavelengthAccuracyOutputRecord, WAVELENGTH_ACCURACY_OUTPUT_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(WavelengthAccuracyOutputRecord)

// Reference material, certificate, uncertainty, instrument tolerance, limit, verdict and
// the test points. Default blob 102 bytes.
#define WAVELENGTH_ACCURACY_MAIN_RESULTS_RECORD_FIELDS(F)                                                    \
    F(ref_material_id, WString)                                                                              \
    F(certification_id, WString)                                                                             \
    F(calib_uncertainty, Decimal, "0.0100")                                                                  \
    F(calib_uncertainty_unit, Enum(ECommonUnit), eCommonUnit_nm)                                             \
    F(ins_specification, Decimal, "1.5")                                                                     \
    F(ins_specification_unit, Enum(ECommonUnit), eCommonUnit_nm)                                             \
    F(limit, Decimal, "1.64")                                                                                \
    F(limitPlusMinus_unit, Enum(ECommonUnit), eCommonUnit_nm)                                                \
    F(overall_status, Enum(EStatus), eStatus_Failed)                                                         \
    F(output_list, Sequence(WavelengthAccuracyOutputRecord))
COREEX_RECORD(WavelengthAccuracyMainResultsRecord, WAVELENGTH_ACCURACY_MAIN_RESULTS_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(WavelengthAccuracyMainResultsRecord)

// One test run. Default blob 119 bytes.
#define MF_WAVELENGTH_ACCURACY_OUTPUT_RECORD_FIELDS(F)                                                       \
    F(method_id, WString)                                                                                    \
    F(finished_date_time, DateTime)                                                                          \
    F(chart_section_list, Sequence(ChartSectionRecord))                                                      \
    F(main_results, Record(WavelengthAccuracyMainResultsRecord))
COREEX_RECORD(MFWavelengthAccuracyOutputRecord, MF_WAVELENGTH_ACCURACY_OUTPUT_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFWavelengthAccuracyOutputRecord)
