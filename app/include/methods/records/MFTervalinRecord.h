#pragma once

#include "core/decfloat.h"
#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"

// Parameters of the method step method::MF_Tervalin; 46 fields, declaration order is blob and
// export order, field names are the export parameter names.
#define MF_TERVALIN_RECORD_FIELDS(F)                                                                         \
    F(m_spec_db_name, WString)                                                                               \
    F(m_LotNo, WString)                                                                                      \
    F(m_entityName, WString)                                                                                 \
    F(m_entityNo, Long, 0)                                                                                   \
    F(m_entityVersion, WString)                                                                              \
    F(m_devices, WString)                                                                                    \
    F(m_articalNo, Long, 0)                                                                                  \
    F(m_categories, WString)                                                                                 \
    F(m_bundleCode, WString)                                                                                 \
    F(m_hidden, WString)                                                                                     \
    F(m_isExpired, Bool, false)                                                                              \
    F(m_expiredDate, WString)                                                                                \
    F(m_pathLengths, WString)                                                                                \
    F(m_checkWaveLengths, WString)                                                                           \
    F(m_rbValue, Decimal, "0.0")                                                                             \
    F(m_useDefaultRB, Bool, true)                                                                            \
    F(m_reagentBlanks, WString)                                                                              \
    F(m_reagentBlanksSaveTime, WString)                                                                      \
    F(m_reagentAllBlanks, WString)                                                                           \
    F(m_useSampleBlank, Bool, false)                                                                         \
    F(m_sampleBlanks, WString)                                                                               \
    F(m_sampleAllBlanks, WString)                                                                            \
    F(m_calDegree, Short, 0)                                                                                 \
    F(m_calCoeffs, WString)                                                                                  \
    F(m_citations, WString)                                                                                  \
    F(m_resultsUnit, WString)                                                                                \
    F(m_resultsValue, WString)                                                                               \
    F(m_rangeLows, WString)                                                                                  \
    F(m_rangeHighs, WString)                                                                                 \
    F(m_displayLows, WString)                                                                                \
    F(m_displayHighs, WString)                                                                               \
    F(m_precisions, WString)                                                                                 \
    F(m_allowUserRB, Bool, false)                                                                            \
    F(m_allowSipper, Bool, false)                                                                            \
    F(m_allowDifferential, Bool, false)                                                                      \
    F(m_dilution, Bool, true)                                                                                \
    F(m_dilutionfactor, Decimal, "1.000")                                                                    \
    F(m_differentiation, Bool, true)                                                                         \
    F(m_allTurbidityCorr, Bool, true)                                                                        \
    F(m_selectedCitation, WString)                                                                           \
    F(m_currentEntityNoSelectedCitation, WString)                                                            \
    F(m_selectedUnit, WString)                                                                               \
    F(m_currentEntityNoSelectedUnit, WString, "mg/l")                                                        \
    F(m_turbidityCorr, WString)                                                                              \
    F(m_spectroPrintoutType, WString)                                                                        \
    F(m_spectroExportToUSB, WString)
COREEX_RECORD(MFTervalinRecord, MF_TERVALIN_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(MFTervalinRecord)
