#include "resource/ResultResourceHandler.h"

#include "resource/ResourceHandlerManager.h"
#include "resource/ResultResource.h"
#include "resource/ResultSessions.h"
#include "resource/objectstorage/objectkey.h"
#include "util/KeyTexts.h"

namespace resource {

namespace resulthandler_detail {
bool g_registered = false;
}

void ResultResource::fillMetaData(coreex::MetaData& metadata) const
{
    metadata.setValue(util::kPrimaryKeyMetaKey, m_rack.getName());
    metadata.merge(m_rack.getMetaData());
}

bool ResultResourceHandler::serializeResource(AbstractResource& resource, objectstorage::objectblob& blob)
{
    auto* typed = dynamic_cast<ResultResource*>(&resource);
    if (typed == nullptr || !typed->getResultRack().serialize(blob.buffer))
        return false;
    blob.version = 1;
    return true;
}

bool ResultResourceHandler::deserializeResource(AbstractResource& resource, objectstorage::objectblob& blob)
{
    auto* typed = dynamic_cast<ResultResource*>(&resource);
    return typed != nullptr && typed->getResultRack().deserialize(blob.buffer);
}

bool ResultAddSessionRep::commit()
{
    AbstractResource& resource = getResource();
    IResourceHandler* handler = m_stored != 0 ? findHandler() : nullptr;
    if (handler == nullptr || resource.getPrimaryKey() != resource.getKey().name)
        return AddSessionRep::commit();
    if (!handler->write(resource))
        return refused(*handler);
    m_result = eSessionGranted;
    return true;
}

bool ResultResourceHandler::registerHandler()
{
    resulthandler_detail::g_registered = ResourceHandlerManager::registerHandler(new ResultResourceHandler());
    return resulthandler_detail::g_registered;
}

bool ResultResourceHandler::isRegistered()
{
    return resulthandler_detail::g_registered;
}

} // namespace resource
