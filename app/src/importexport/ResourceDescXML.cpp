#include "importexport/ResourceDescXML.h"

#include "importexport/MFFactory.h"
#include "importexport/RecordFactory.h"
#include "importexport/XMLMethodFactory.h"
#include "importexport/XMLResourceDescFactory.h"
#include "methods/MFNode.h"
#include "resource/MethodSessions.h"

#include <algorithm>
#include <cstring>

namespace importexport {

// Parameters -----------------------------------------------------------------

pugi::xml_node AbstractXMLResourceDesc::paramContainer() const
{
    const pugi::xml_node first = m_element.first_child();
    if (first && std::strcmp(first.name(), "param-list") == 0)
        return first;
    return m_element;
}

std::list<std::string> AbstractXMLResourceDesc::getParamNames() const
{
    std::list<std::string> names;
    for (const pugi::xml_node& param : paramContainer().children("param")) {
        const pugi::xml_attribute name = param.attribute("name");
        if (name)
            names.emplace_back(name.value());
    }
    return names;
}

const AbstractXMLResourceDesc::ParamIndex& AbstractXMLResourceDesc::paramIndex() const
{
    if (m_indexed)
        return m_paramIndex;
    for (const pugi::xml_node& param : paramContainer().children("param"))
        m_paramIndex.emplace_back(param.attribute("name").value(), param);
    // Stable, so that of equal names the last in the document comes last.
    std::stable_sort(m_paramIndex.begin(), m_paramIndex.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto byName = [](const auto& a, const auto& b) { return a.first == b.first; };
    // Keep the last of each run of equal names.
    auto kept = m_paramIndex.begin();
    for (auto it = m_paramIndex.begin(); it != m_paramIndex.end(); ++it) {
        const auto next = it + 1;
        if (next == m_paramIndex.end() || !byName(*it, *next))
            *kept++ = *it;
    }
    m_paramIndex.erase(kept, m_paramIndex.end());
    m_indexed = true;
    return m_paramIndex;
}

ResourceParam AbstractXMLResourceDesc::getParam(const std::string& name) const
{
    ResourceParam read;
    const ParamIndex& index = paramIndex();
    const auto found =
        std::lower_bound(index.begin(), index.end(), std::string_view(name),
                         [](const auto& entry, std::string_view key) { return entry.first < key; });
    if (found == index.end() || found->first != name)
        return read;
    const pugi::xml_node& param = found->second;
    const std::string type = param.attribute("type").value();
    if (type == "record") {
        if (param.attribute("subtype").value()[0] != '\0')
            read.setRecord(std::make_shared<ResourceDescXMLRecord>(param, true));
        else
            read.setRecord(std::make_shared<ResourceDescXMLRecord>(param.first_child(), false));
    } else if (type == "sequence") {
        const std::string itemType = param.attribute("sequenceType").value();
        ResourceParam::Items items;
        for (const pugi::xml_node& itemElement : param.children("item")) {
            auto item = std::make_shared<ResourceParam>();
            item->setType(itemType);
            if (itemType == "record") {
                const pugi::xml_node record = itemElement.child("record");
                item->setRecord(
                    XMLResourceDescFactory::instance()->createResourceDesc(record ? record : itemElement));
            } else if (itemType != "sequence") {
                item->setValue(itemElement.text().get());
            }
            items.push_back(item);
        }
        read.setItems(items);
    } else {
        read.setSubtype(param.attribute("subtype").value());
        read.setValue(param.text().get());
    }
    read.setName(name);
    read.setType(type);
    return read;
}

// Records --------------------------------------------------------------------

resource::Session* ResourceDescXMLRecord::createAddSession() const
{
    return RecordFactory::instance()->createAddSession(*this);
}

resource::Session* ResourceDescXMLRecord::createDelSession() const
{
    return RecordFactory::instance()->createDelSession(*this);
}

std::string ResourceDescXMLRecord::getType() const
{
    return m_element.attribute(m_nested ? "subtype" : "type").value();
}

// Methods --------------------------------------------------------------------

std::string ResourceDescXMLMethod::getSubtype() const
{
    std::shared_ptr<ResourceDescXMLMF> step = findStep("MAMainRecord");
    if (!step)
        step = findStep("MFTitleRecord");
    if (!step)
        return kNoMethodId;
    const std::string id = step->getParam("method_id").getValueText();
    return id.empty() ? std::string(kNoMethodId) : id;
}

int ResourceDescXMLMethod::getStepCount() const
{
    int count = 0;
    for (auto it = m_element.children("mf").begin(); it != m_element.children("mf").end(); ++it)
        ++count;
    return count;
}

std::shared_ptr<ResourceDescXMLMF> ResourceDescXMLMethod::getStep(int index) const
{
    if (index < 0)
        return nullptr;
    for (const pugi::xml_node& step : m_element.children("mf")) {
        if (index-- == 0)
            return std::make_shared<ResourceDescXMLMF>(step);
    }
    return nullptr;
}

std::shared_ptr<ResourceDescXMLMF> ResourceDescXMLMethod::findStep(const std::string& type) const
{
    for (const pugi::xml_node& step : m_element.children("mf")) {
        if (type == step.attribute("type").value())
            return std::make_shared<ResourceDescXMLMF>(step);
    }
    return nullptr;
}

resource::Session* ResourceDescXMLMethod::createAddSession() const
{
    resource::MethodAddSession* session = XMLMethodFactory::instance()->createAddSession(m_element);
    if (session == nullptr) {
        setErrorText(std::string("Method type \"") + m_element.attribute("type").value() + "\" is unknown");
        return nullptr;
    }
    for (const pugi::xml_node& step : m_element.children("mf")) {
        std::shared_ptr<method::MFNode> node = ResourceDescXMLMF(step).createMF();
        if (node)
            session->getMethod().addChild(node);
    }
    return session;
}

resource::Session* ResourceDescXMLMethod::createDelSession() const
{
    return XMLMethodFactory::instance()->createDelSession(m_element, getSubtype());
}

// Steps ----------------------------------------------------------------------

std::shared_ptr<method::MFNode> ResourceDescXMLMF::createMF(std::uint32_t depth) const
{
    if (depth > method::MFNode::kMaxDepth)
        return nullptr;
    std::shared_ptr<method::MFNode> node = MFFactory::instance()->createMF(*this);
    if (!node)
        return nullptr;
    pugi::xml_node container = m_element.child("sf-list");
    if (!container)
        container = m_element;
    const char* childName = container.child("mf") ? "mf" : "sf";
    for (const pugi::xml_node& child : container.children(childName)) {
        std::shared_ptr<method::MFNode> childNode = ResourceDescXMLMF(child).createMF(depth + 1);
        if (childNode)
            node->addChild(childNode);
    }
    return node;
}

} // namespace importexport
