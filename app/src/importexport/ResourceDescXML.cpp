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

namespace resourcedescxml_detail {

// A cheap hash of a name of that length: the length and the first and last
// eight bytes. Names that share all three only cost a comparison more.
std::uint64_t nameHash(const char* name, std::size_t length)
{
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    std::memcpy(&head, name, length < 8 ? length : 8);
    if (length > 8)
        std::memcpy(&tail, name + length - 8, 8);
    return (head * 0x9e3779b97f4a7c15ull) ^ ((tail + length) * 0xc2b2ae3d27d4eb4full);
}

// text == word, without a library call for these short words.
template <std::size_t N> bool is(const char* text, const char (&word)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        if (text[i] != word[i])
            return false;
    }
    return true;
}

struct NameAndType
{
    const char* name;
    const char* type;
};

// The first "name" and "type" attributes of a "param" element, as
// attribute() finds them; "" where one is missing.
NameAndType nameAndType(const pugi::xml_node& param)
{
    const char* name = nullptr;
    const char* type = nullptr;
    for (pugi::xml_attribute a = param.first_attribute(); a && (!name || !type); a = a.next_attribute()) {
        const char* attributeName = a.name();
        if (!name && is(attributeName, "name"))
            name = a.value();
        else if (!type && is(attributeName, "type"))
            type = a.value();
    }
    return {name ? name : "", type ? type : ""};
}

} // namespace resourcedescxml_detail

const AbstractXMLResourceDesc::ParamIndex& AbstractXMLResourceDesc::paramIndex() const
{
    using resourcedescxml_detail::is;
    if (m_indexed)
        return m_paramIndex;
    std::uint32_t order = 0;
    m_paramIndex.reserve(16);
    for (pugi::xml_node param = paramContainer().first_child(); param; param = param.next_sibling()) {
        if (!is(param.name(), "param"))
            continue;
        const auto [name, type] = resourcedescxml_detail::nameAndType(param);
        const std::size_t length = std::strlen(name);
        m_paramIndex.push_back({resourcedescxml_detail::nameHash(name, length), order++, name, type, param});
    }
    std::sort(m_paramIndex.begin(), m_paramIndex.end(), [](const IndexedParam& a, const IndexedParam& b) {
        return a.hash != b.hash ? a.hash < b.hash : a.order < b.order;
    });
    m_indexed = true;
    return m_paramIndex;
}

const AbstractXMLResourceDesc::IndexedParam* AbstractXMLResourceDesc::findParam(const char* name) const
{
    const ParamIndex& index = paramIndex();
    const std::uint64_t hash = resourcedescxml_detail::nameHash(name, std::strlen(name));
    const auto byHash = [](const IndexedParam& entry, std::uint64_t key) { return entry.hash < key; };
    auto it = std::lower_bound(index.begin(), index.end(), hash, byHash);
    const auto first = it;
    while (it != index.end() && it->hash == hash)
        ++it;
    // Of several with this hash, the last in the document that bears the name.
    while (it != first) {
        --it;
        if (std::strcmp(name, it->name) == 0)
            return &*it;
    }
    return nullptr;
}

bool AbstractXMLResourceDesc::getScalarTexts(const char* name, ScalarTexts& texts) const
{
    using resourcedescxml_detail::is;
    const IndexedParam* found = findParam(name);
    if (found == nullptr || name[0] == '\0' || is(found->type, "record") || is(found->type, "sequence"))
        return false;
    texts.type = found->type;
    texts.value = found->param.text().get();
    return true;
}

void AbstractXMLResourceDesc::getScalarTexts(ScalarLookup lookups[], std::size_t count) const
{
    using resourcedescxml_detail::is;
    for (std::size_t i = 0; i < count; ++i) {
        lookups[i].found = false;
        lookups[i].absent = lookups[i].name != nullptr;
    }
    // A record's parameters mostly stand in the order of its fields, so the
    // name after the last one matched is tried first. A later parameter of a
    // name takes the place of an earlier one.
    std::size_t next = 0;
    const auto matches = [&](std::size_t k, const char* name) {
        return lookups[k].name != nullptr && std::strcmp(lookups[k].name, name) == 0;
    };
    for (pugi::xml_node param = paramContainer().first_child(); param; param = param.next_sibling()) {
        if (!is(param.name(), "param"))
            continue;
        const auto [name, type] = resourcedescxml_detail::nameAndType(param);
        if (name[0] == '\0')
            continue;
        std::size_t k = next;
        if (k >= count || !matches(k, name)) {
            for (k = 0; k < count && !matches(k, name); ++k) {
            }
            if (k == count)
                continue;
        }
        next = k + 1;
        ScalarLookup& lookup = lookups[k];
        lookup.absent = false;
        lookup.found = !is(type, "record") && !is(type, "sequence");
        if (lookup.found)
            lookup.texts = {type, param.text().get()};
    }
}

ResourceParam AbstractXMLResourceDesc::getParam(const std::string& name) const
{
    using resourcedescxml_detail::is;
    ResourceParam read;
    // No attribute value holds a NUL.
    if (name.find('\0') != std::string::npos)
        return read;
    const IndexedParam* found = findParam(name.c_str());
    if (found == nullptr)
        return read;
    const pugi::xml_node& param = found->param;
    const char* type = found->type;
    if (is(type, "record")) {
        if (param.attribute("subtype").value()[0] != '\0')
            read.setRecord(std::make_shared<ResourceDescXMLRecord>(param, true));
        else
            read.setRecord(std::make_shared<ResourceDescXMLRecord>(param.first_child(), false));
    } else if (is(type, "sequence")) {
        const char* itemType = param.attribute("sequenceType").value();
        const bool records = is(itemType, "record");
        const bool values = !records && !is(itemType, "sequence");
        ResourceParam::Items items;
        for (const pugi::xml_node& itemElement : param.children("item")) {
            auto item = std::make_shared<ResourceParam>();
            item->setType(itemType);
            if (records) {
                const pugi::xml_node record = itemElement.child("record");
                item->setRecord(
                    XMLResourceDescFactory::instance()->createResourceDesc(record ? record : itemElement));
            } else if (values) {
                item->setValue(itemElement.text().get());
            }
            items.push_back(std::move(item));
        }
        read.setItems(std::move(items));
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
