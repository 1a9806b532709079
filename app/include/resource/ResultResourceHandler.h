#pragma once
// Handler of stored result racks (resource type 4, 4, 0; storage class id
// 67108864 + 4 * 256 = 67109888). The blob is the rack record, written with
// version 1 and read without looking at the version.

#include "resource/AbstractResourceHandler_ObjectStorage.h"

namespace resource {

class ResultResourceHandler : public AbstractResourceHandler_ObjectStorage
{
public:
    ResultResourceHandler() : AbstractResourceHandler_ObjectStorage(4, 4, 0) {}

    bool serializeResource(AbstractResource& resource, objectstorage::objectblob& blob) override;
    bool deserializeResource(AbstractResource& resource, objectstorage::objectblob& blob) override;

    // Creates the handler and registers it (the static registration calls
    // it once, in the system's handler order); the outcome is kept.
    static bool registerHandler();
    static bool isRegistered();
};

} // namespace resource
