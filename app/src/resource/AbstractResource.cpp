#include "resource/AbstractResource.h"

#include "coreex/MetaData.h"
#include "util/KeyTexts.h"

namespace resource {

void AbstractResource::fillMetaData(coreex::MetaData&) const {}

std::string AbstractResource::getPrimaryKey() const
{
    coreex::MetaData metadata;
    fillMetaData(metadata);
    std::string key;
    metadata.getValue(util::kPrimaryKeyMetaKey, key);
    return key;
}

} // namespace resource
