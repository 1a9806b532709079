#include "importexport/XMLMethodFactory.h"

#include "resource/MethodSessions.h"

namespace importexport {

namespace xmlmethodfactory_detail {
XMLMethodFactory* g_xmlMethodFactory = nullptr;
}

XMLMethodFactory::~XMLMethodFactory()
{
    if (xmlmethodfactory_detail::g_xmlMethodFactory == this)
        xmlmethodfactory_detail::g_xmlMethodFactory = nullptr;
}

XMLMethodFactory* XMLMethodFactory::instance()
{
    if (xmlmethodfactory_detail::g_xmlMethodFactory == nullptr)
        xmlmethodfactory_detail::g_xmlMethodFactory = new XMLMethodFactory();
    return xmlmethodfactory_detail::g_xmlMethodFactory;
}

void XMLMethodFactory::destroyInstance()
{
    delete xmlmethodfactory_detail::g_xmlMethodFactory;
}

bool XMLMethodFactory::exists()
{
    return xmlmethodfactory_detail::g_xmlMethodFactory != nullptr;
}

bool XMLMethodFactory::methodKind(const pugi::xml_node& method, std::uint16_t& kind) const
{
    const pugi::xml_attribute type = method.attribute("type");
    if (!type) {
        kind = kDefaultMethodKind;
        return true;
    }
    const auto found = m_kinds.find(type.value());
    if (found == m_kinds.end())
        return false;
    kind = found->second;
    return true;
}

resource::MethodAddSession* XMLMethodFactory::createAddSession(const pugi::xml_node& method) const
{
    std::uint16_t kind = 0;
    if (!methodKind(method, kind))
        return nullptr;
    return new resource::MethodAddSession(kind);
}

resource::MethodDelSession* XMLMethodFactory::createDelSession(const pugi::xml_node& method,
                                                               const std::string& methodId) const
{
    std::uint16_t kind = 0;
    if (!methodKind(method, kind))
        return nullptr;
    return new resource::MethodDelSession(methodId, kind);
}

} // namespace importexport
