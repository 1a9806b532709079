#pragma once

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_TervalinDiff; 12 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_TERVALIN_DIFF_RECORD_FIELDS(F)                                                                    \
    F(m_entityNo, Long, 0)                                                                                   \
    F(m_entityVersion, WString)                                                                              \
    F(m_devices, WString)                                                                                    \
    F(m_articalNo, Long, 0)                                                                                  \
    F(m_pathLengths, WString)                                                                                \
    F(m_Ids, WString)                                                                                        \
    F(m_citations, WString)                                                                                  \
    F(m_resultsExpression, WString)                                                                          \
    F(m_resultsUnit, WString)                                                                                \
    F(m_rangeLows, WString)                                                                                  \
    F(m_rangeHighs, WString)                                                                                 \
    F(m_precisions, WString)
COREEX_RECORD(MFTervalinDiffRecord, MF_TERVALIN_DIFF_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFTervalinDiffRecord)
