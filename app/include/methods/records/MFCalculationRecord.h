#pragma once

#include "core/decfloat.h"
#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_Calculation; 19 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_CALCULATION_RECORD_FIELDS(F)                                                                      \
    F(m_calculationType, Enum(ECalculationType), eCalculationType_formula)                                   \
    F(m_curveType, Enum(ECurveType), eCurveType_linear)                                                      \
    F(m_forceZero, Bool, false)                                                                              \
    F(m_curveFormula, WString)                                                                               \
    F(m_curveFormulaP0, Decimal, "1.0000")                                                                   \
    F(m_curveFormulaP1, Decimal, "1.0000")                                                                   \
    F(m_curveFormulaP2, Decimal, "1.0000")                                                                   \
    F(m_curveFormulaP3, Decimal, "1.0000")                                                                   \
    F(m_curveR2, Decimal, "1.00000000")                                                                      \
    F(m_a, Decimal, "1.0000")                                                                                \
    F(m_b, Decimal, "0.0000")                                                                                \
    F(m_c, Decimal, "0.0000")                                                                                \
    F(m_d, Decimal, "0.0000")                                                                                \
    F(m_e, Decimal, "0.0000")                                                                                \
    F(m_f, Decimal, "0.0000")                                                                                \
    F(m_g, Decimal, "0.0000")                                                                                \
    F(m_h, Decimal, "0.0000")                                                                                \
    F(m_i, Decimal, "0.0000")                                                                                \
    F(m_j, Decimal, "0.0000")
COREEX_RECORD(MFCalculationRecord, MF_CALCULATION_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFCalculationRecord)
