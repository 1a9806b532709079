#pragma once

#include <vector>

#include "importexport/ResourceDesc.h"

namespace importexport {

// The in-memory description that exporters build: type, subtype and the parameters
// in the order they were added. It makes no sessions.
class ResourceDescExport : public ResourceDesc
{
public:
    explicit ResourceDescExport(const std::string& type, const std::string& subtype = std::string());

    resource::Session* createAddSession() const override;
    resource::Session* createDelSession() const override;
    std::string getType() const override { return m_type; }
    std::string getSubtype() const override { return m_subtype; }
    ResourceParam getParam(const std::string& name) const override;
    std::list<std::string> getParamNames() const override;

    // Appends a copy; neither validity nor duplicate names are checked.
    virtual void addParam(const ResourceParam& param);

    const std::vector<ResourceParam>& params() const { return m_params; }

private:
    std::string m_type;
    std::string m_subtype;
    std::vector<ResourceParam> m_params;
};

} // namespace importexport
