#pragma once

#include "core/decfloat.h"
#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_Quantification; 73 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_QUANTIFICATION_RECORD_FIELDS(F)                                                                   \
    F(m_resultNum, Enum(EResultNum), eResultNum_1)                                                           \
    F(m_result_1_name, WString)                                                                              \
    F(m_result_1_unit, WString)                                                                              \
    F(m_result_1_formula, WString)                                                                           \
    F(m_result_1_limits, Bool, false)                                                                        \
    F(m_result_1_lowerlimit, Decimal, "0.0000")                                                              \
    F(m_result_1_upperlimit, Decimal, "100.0000")                                                            \
    F(m_result_1_decimal, Enum(EDecimals), eDecimals_1)                                                      \
    F(m_result_2_name, WString)                                                                              \
    F(m_result_2_unit, WString)                                                                              \
    F(m_result_2_formula, WString)                                                                           \
    F(m_result_2_limits, Bool, false)                                                                        \
    F(m_result_2_lowerlimit, Decimal, "0.0000")                                                              \
    F(m_result_2_upperlimit, Decimal, "100.0000")                                                            \
    F(m_result_2_decimal, Enum(EDecimals), eDecimals_1)                                                      \
    F(m_result_3_name, WString)                                                                              \
    F(m_result_3_unit, WString)                                                                              \
    F(m_result_3_formula, WString)                                                                           \
    F(m_result_3_limits, Bool, false)                                                                        \
    F(m_result_3_lowerlimit, Decimal, "0.0000")                                                              \
    F(m_result_3_upperlimit, Decimal, "100.0000")                                                            \
    F(m_result_3_decimal, Enum(EDecimals), eDecimals_1)                                                      \
    F(m_result_4_name, WString)                                                                              \
    F(m_result_4_unit, WString)                                                                              \
    F(m_result_4_formula, WString)                                                                           \
    F(m_result_4_limits, Bool, false)                                                                        \
    F(m_result_4_lowerlimit, Decimal, "0.0000")                                                              \
    F(m_result_4_upperlimit, Decimal, "100.0000")                                                            \
    F(m_result_4_decimal, Enum(EDecimals), eDecimals_1)                                                      \
    F(m_auxValue, Enum(EAuxValue), eAuxValue_0)                                                              \
    F(m_aux_x_name, WString, "x")                                                                            \
    F(m_aux_x_value, Decimal, "1.0000")                                                                      \
    F(m_aux_x_active, Bool, true)                                                                            \
    F(m_aux_y_name, WString, "y")                                                                            \
    F(m_aux_y_value, Decimal, "1.0000")                                                                      \
    F(m_aux_y_active, Bool, true)                                                                            \
    F(m_aux_z_name, WString, "z")                                                                            \
    F(m_aux_z_value, Decimal, "1.0000")                                                                      \
    F(m_aux_z_active, Bool, true)                                                                            \
    F(m_result_curve_name, WString)                                                                          \
    F(m_result_curve_unit, WString)                                                                          \
    F(m_result_curve_decimals, Enum(EDecimals), eDecimals_1)                                                 \
    F(m_result_curve_limits, Bool, false)                                                                    \
    F(m_result_curve_lowerlimit, Decimal, "0.0000")                                                          \
    F(m_result_curve_upperlimit, Decimal, "100.0000")                                                        \
    F(m_remeasureDatapointsBlank, Bool, true)                                                                \
    F(m_datapointsBlankContent, WString)                                                                     \
    F(m_datapointsBlankValidationVec, WString)                                                               \
    F(m_datapoint_1, WString)                                                                                \
    F(m_datapoint_2, WString)                                                                                \
    F(m_datapoint_3, WString)                                                                                \
    F(m_datapoint_4, WString)                                                                                \
    F(m_datapoint_5, WString)                                                                                \
    F(m_datapoint_6, WString)                                                                                \
    F(m_datapoint_7, WString)                                                                                \
    F(m_datapoint_8, WString)                                                                                \
    F(m_datapoint_9, WString)                                                                                \
    F(m_datapoint_10, WString)                                                                               \
    F(m_datapoint_11, WString)                                                                               \
    F(m_datapoint_12, WString)                                                                               \
    F(m_datapoint_13, WString)                                                                               \
    F(m_datapoint_14, WString)                                                                               \
    F(m_datapoint_15, WString)                                                                               \
    F(m_datapoint_16, WString)                                                                               \
    F(m_datapoint_17, WString)                                                                               \
    F(m_datapoint_18, WString)                                                                               \
    F(m_datapoint_19, WString)                                                                               \
    F(m_datapoint_20, WString)                                                                               \
    F(m_datapoint_21, WString)                                                                               \
    F(m_datapoint_22, WString)                                                                               \
    F(m_datapoint_23, WString)                                                                               \
    F(m_datapoint_24, WString)                                                                               \
    F(m_datapoint_25, WString)
COREEX_RECORD(MFQuantificationRecord, MF_QUANTIFICATION_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFQuantificationRecord)
