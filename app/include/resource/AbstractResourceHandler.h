#pragma once
// Handler base that holds the handler's own resource type.

#include "resource/IResourceHandler.h"

namespace resource {

class AbstractResourceHandler : public IResourceHandler
{
public:
    AbstractResourceHandler() = default;
    explicit AbstractResourceHandler(const ResourceType& type) : m_type(type) {}

    // True when each field of the query is 0 or equal to the handler's own.
    bool canHandle(const ResourceType& type) const override { return type.matches(m_type); }
    const ResourceType& getResourceType() const { return m_type; }

private:
    ResourceType m_type;
};

} // namespace resource
