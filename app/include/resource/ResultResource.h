#pragma once
// A stored result rack as a resource (class 4, type 4, subtype 0). Its
// metadata is "PK" = the rack's name plus every entry of the rack's own
// metadata, so the rack's name is the stored name.

#include "resource/AbstractResource.h"
#include "result/ResultRack.h"

namespace resource {

class ResultResource : public AbstractResource
{
public:
    explicit ResultResource(const std::string& name) : AbstractResource(4, 4, 0, name) {}

    void fillMetaData(coreex::MetaData& metadata) const override;

    result::ResultRack& getResultRack() { return m_rack; }
    const result::ResultRack& getResultRack() const { return m_rack; }
    static ResourceType getResourceType() { return ResourceType(4, 4, 0); }

private:
    result::ResultRack m_rack;
};

} // namespace resource
