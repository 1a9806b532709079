#include "resource/MethodResourceHandler.h"

#include "core/bytebuffer.h"
#include "methods/Method.h"
#include "resource/MethodResource.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/objectstorage/objectkey.h"

namespace resource {

namespace methodhandler_detail {
bool g_registered = false;
}

bool MethodResourceHandler::serializeMethod(const method::Method& method, core::bytebuffer& buffer)
{
    const std::uint32_t count = method.getChildCount();
    if (!buffer.writeLE(count))
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!method::MFNode::serializeTree(*method.getChild(i), buffer))
            return false;
    }
    return true;
}

bool MethodResourceHandler::deserializeMethod(method::Method& method, core::bytebuffer& buffer)
{
    method.removeChildren();
    std::uint32_t count = 0;
    if (!buffer.readLE(count) || !method::MFNode::childCountFits(count, buffer)) {
        method.removeChildren();
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        std::shared_ptr<method::MFNode> step;
        if (!method::MFNode::deserializeTree(step, buffer)) {
            method.removeChildren();
            return false;
        }
        method.addChild(step);
    }
    return true;
}

bool MethodResourceHandler::serializeResource(AbstractResource& resource, objectstorage::objectblob& blob)
{
    auto* typed = dynamic_cast<MethodResource*>(&resource);
    if (typed == nullptr || !serializeMethod(typed->getMethod(), blob.buffer))
        return false;
    blob.version = 1;
    return true;
}

bool MethodResourceHandler::deserializeResource(AbstractResource& resource, objectstorage::objectblob& blob)
{
    auto* typed = dynamic_cast<MethodResource*>(&resource);
    return typed != nullptr && deserializeMethod(typed->getMethod(), blob.buffer);
}

bool MethodResourceHandler::registerHandler()
{
    methodhandler_detail::g_registered = ResourceHandlerManager::registerHandler(new MethodResourceHandler());
    return methodhandler_detail::g_registered;
}

bool MethodResourceHandler::isRegistered()
{
    return methodhandler_detail::g_registered;
}

} // namespace resource
