#pragma once

#include "core/decfloat.h"
#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_Color; 41 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_COLOR_RECORD_FIELDS(F)                                                                            \
    F(m_colorScale, Enum(EColorScale), eColorScale_av)                                                       \
    F(m_dilutionfactor, Decimal, "1.000")                                                                    \
    F(m_rds, Decimal, "0")                                                                                   \
    F(m_illuminant, Enum(EIlluminant), eIlluminant_A)                                                        \
    F(m_observer, Enum(EObserver), eObserver_2)                                                              \
    F(m_normalization, Bool, false)                                                                          \
    F(m_a, Decimal, "0.000054")                                                                              \
    F(m_result_name, WString)                                                                                \
    F(m_result_unit, WString)                                                                                \
    F(m_result_norm, WString)                                                                                \
    F(m_result_limits, Bool, false)                                                                          \
    F(m_result_1_value, Decimal, "0.0000")                                                                   \
    F(m_result_1_decimal, Enum(EDecimals), eDecimals_1)                                                      \
    F(m_result_1_lowerlimit_name, WString)                                                                   \
    F(m_result_1_upperlimit_name, WString)                                                                   \
    F(m_result_1_lowerlimit, Decimal, "0.0000")                                                              \
    F(m_result_1_upperlimit, Decimal, "100.0000")                                                            \
    F(m_result_2_value, Decimal, "0.0000")                                                                   \
    F(m_result_2_decimal, Enum(EDecimals), eDecimals_1)                                                      \
    F(m_result_2_lowerlimit_name, WString)                                                                   \
    F(m_result_2_upperlimit_name, WString)                                                                   \
    F(m_result_2_lowerlimit, Decimal, "0.0000")                                                              \
    F(m_result_2_upperlimit, Decimal, "100.0000")                                                            \
    F(m_result_3_value, Decimal, "0.0000")                                                                   \
    F(m_result_3_decimal, Enum(EDecimals), eDecimals_1)                                                      \
    F(m_result_3_lowerlimit_name, WString)                                                                   \
    F(m_result_3_upperlimit_name, WString)                                                                   \
    F(m_result_3_lowerlimit, Decimal, "0.0000")                                                              \
    F(m_result_3_upperlimit, Decimal, "100.0000")                                                            \
    F(m_result_4_value, Decimal, "0.0000")                                                                   \
    F(m_result_4_decimal, Enum(EDecimals), eDecimals_1)                                                      \
    F(m_result_4_lowerlimit_name, WString)                                                                   \
    F(m_result_4_upperlimit_name, WString)                                                                   \
    F(m_result_4_lowerlimit, Decimal, "0.0000")                                                              \
    F(m_result_4_upperlimit, Decimal, "100.0000")                                                            \
    F(m_result_5_value, Decimal, "0.0000")                                                                   \
    F(m_result_5_decimal, Enum(EDecimals), eDecimals_1)                                                      \
    F(m_result_5_lowerlimit_name, WString)                                                                   \
    F(m_result_5_upperlimit_name, WString)                                                                   \
    F(m_result_5_lowerlimit, Decimal, "0.0000")                                                              \
    F(m_result_5_upperlimit, Decimal, "100.0000")
COREEX_RECORD(MFColorRecord, MF_COLOR_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFColorRecord)
