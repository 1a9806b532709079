#include "methods/MF_Title.h"

#include "coreex/MetaData.h"
#include "util/KeyTexts.h"

namespace method {

void MF_Title::fillMetaData(coreex::MetaData& metadata) const
{
    metadata.setValue(util::kPrimaryKeyMetaKey, m_record.method_id);
    metadata.setValue("method.id", m_record.method_id);
    metadata.setIntValue("method.type", static_cast<std::int32_t>(m_record.m_analysisType));
    metadata.setIntValue("method.resStatus", 2);
}

} // namespace method
