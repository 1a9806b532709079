#pragma once

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_Blank; 21 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_BLANK_RECORD_FIELDS(F)                                                                            \
    F(m_remeasureBlank, Bool, true)                                                                          \
    F(m_zeroBlanksSaveTime, WString, "1970-01-01 01:01:01")                                                  \
    F(m_content, WString)                                                                                    \
    F(m_savedTime, WString)                                                                                  \
    F(m_content_1, WString)                                                                                  \
    F(m_savedTime_1, WString)                                                                                \
    F(m_content_2, WString)                                                                                  \
    F(m_savedTime_2, WString)                                                                                \
    F(m_content_3, WString)                                                                                  \
    F(m_savedTime_3, WString)                                                                                \
    F(m_content_4, WString)                                                                                  \
    F(m_savedTime_4, WString)                                                                                \
    F(m_content_5, WString)                                                                                  \
    F(m_savedTime_5, WString)                                                                                \
    F(m_content_6, WString)                                                                                  \
    F(m_savedTime_6, WString)                                                                                \
    F(m_content_7, WString)                                                                                  \
    F(m_savedTime_7, WString)                                                                                \
    F(m_content_8, WString)                                                                                  \
    F(m_savedTime_8, WString)                                                                                \
    F(m_blankValidationVec, WString)
COREEX_RECORD(MFBlankRecord, MF_BLANK_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFBlankRecord)
