#include "resource/settings/USBStickRecord.h"

#include "coreex/RecordDefine.h"

COREEX_DEFINE_RECORD(USBStickRecord, 1, USB_STICK_RECORD_FIELDS)
RESOURCE_DEFINE_RECORD_FAMILY(USBStickRecord)
