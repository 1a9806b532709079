#pragma once
// One entry of a service history: who did it and when. Default blob 13 bytes.

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"

#define SERVICE_HISTORY_ITEM_FIELDS(F)                                                                       \
    F(m_user, WString)                                                                                       \
    F(m_date, DateTime)
COREEX_RECORD(ServiceHistoryItem, SERVICE_HISTORY_ITEM_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ServiceHistoryItem)
