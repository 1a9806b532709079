#pragma once
// Handler of stored methods (resource type 3, 3, 0; storage class id
// 50332416). The blob is the method record, written with version 1 and read
// without looking at the version:
//   u32 number N of top-level steps, then N step subtrees in child order
//   (method::MFNode::serializeTree). A result rack embeds the same record.

#include "resource/AbstractResourceHandler_ObjectStorage.h"

namespace core {
class bytebuffer;
}
namespace method {
class Method;
}

namespace resource {

class MethodResourceHandler : public AbstractResourceHandler_ObjectStorage
{
public:
    MethodResourceHandler() : AbstractResourceHandler_ObjectStorage(3, 3, 0) {}

    bool serializeResource(AbstractResource& resource, objectstorage::objectblob& blob) override;
    bool deserializeResource(AbstractResource& resource, objectstorage::objectblob& blob) override;

    // False at the first step that cannot be written.
    static bool serializeMethod(const method::Method& method, core::bytebuffer& buffer);
    // Empties the method, then reads; on failure the method is left without steps.
    static bool deserializeMethod(method::Method& method, core::bytebuffer& buffer);

    static ResourceType getResourceType() { return ResourceType(3, 3, 0); }
    // Creates the handler and registers it (the static registration calls
    // it once, in the system's handler order); the outcome is kept.
    static bool registerHandler();
    static bool isRegistered();
};

} // namespace resource
