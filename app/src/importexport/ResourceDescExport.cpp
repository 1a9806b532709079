#include "importexport/ResourceDescExport.h"

namespace importexport {

ResourceDescExport::ResourceDescExport(const std::string& type, const std::string& subtype)
    : m_type(type), m_subtype(subtype)
{
}

resource::Session* ResourceDescExport::createAddSession() const
{
    return nullptr;
}

resource::Session* ResourceDescExport::createDelSession() const
{
    return nullptr;
}

ResourceParam ResourceDescExport::getParam(const std::string& name) const
{
    for (const auto& param : m_params) {
        if (param.getName() == name)
            return param;
    }
    return ResourceParam();
}

std::list<std::string> ResourceDescExport::getParamNames() const
{
    std::list<std::string> names;
    for (const auto& param : m_params)
        names.push_back(param.getName());
    return names;
}

void ResourceDescExport::addParam(const ResourceParam& param)
{
    m_params.push_back(param);
}

} // namespace importexport
