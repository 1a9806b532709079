#include "importexport/XMLResourceDescFactory.h"

#include "core/log.h"
#include "importexport/ResourceDescXML.h"

namespace importexport {

namespace xmlresourcedescfactory_detail {
XMLResourceDescFactory* g_xmlResourceDescFactory = nullptr;

struct ArrayName
{
    const char* typeWord;
    const char* elementName;
};
// Element names of scalar sequence items in the schema-annotated form.
constexpr ArrayName kArrayNames[] = {
    {"bool", "ArrayOfBoolean"},
    {"char", "ArrayOfByte"},
    {"octet", "ArrayOfUnsignedByte"},
    {"int8_t", "ArrayOfInt8"},
    {"uint8_t", "ArrayOfUInt8"},
    {"short", "ArrayOfShort"},
    {"wchar", "ArrayOfString"},
    {"ushort", "ArrayOfUnsignedShort"},
    {"int16_t", "ArrayOfInt16"},
    {"uint16_t", "ArrayOfUInt16"},
    {"int", "ArrayOfInt"},
    {"uint", "ArrayOfUnsignedInt"},
    {"datetime", "ArrayOfDateTime"},
    {"int32_t", "ArrayOfInt32"},
    {"uint32_t", "ArrayOfUInt32"},
    {"long", "ArrayOfInt"},
    {"ulong", "ArrayOfUnsignedInt"},
    {"llong", "ArrayOfLong"},
    {"ullong", "ArrayOfUnsignedLong"},
    {"int64_t", "ArrayOfInt64"},
    {"uint64_t", "ArrayOfUInt64"},
    {"float", "ArrayOfFloat"},
    {"double", "ArrayOfDouble"},
    {"string", "ArrayOfString"},
    {"wstring", "ArrayOfString"},
    {"decfloat", "ArrayOfDecfloat"},
};
} // namespace xmlresourcedescfactory_detail
using xmlresourcedescfactory_detail::g_xmlResourceDescFactory;

XMLResourceDescFactory::XMLResourceDescFactory()
{
    for (const auto& entry : xmlresourcedescfactory_detail::kArrayNames)
        m_arrayNames.emplace(entry.typeWord, entry.elementName);
}

XMLResourceDescFactory::~XMLResourceDescFactory()
{
    if (g_xmlResourceDescFactory == this)
        g_xmlResourceDescFactory = nullptr;
}

XMLResourceDescFactory* XMLResourceDescFactory::instance()
{
    // The program makes it during start-up; the first use is single-threaded.
    if (g_xmlResourceDescFactory == nullptr)
        g_xmlResourceDescFactory = new XMLResourceDescFactory();
    return g_xmlResourceDescFactory;
}

std::string XMLResourceDescFactory::arrayName(const std::string& typeWord) const
{
    const auto found = m_arrayNames.find(typeWord);
    return found != m_arrayNames.end() ? found->second : std::string("ArrayOfFubar");
}

bool XMLResourceDescFactory::writeParamList(pugi::xml_node element,
                                            const std::shared_ptr<ResourceDesc>& desc) const
{
    element.append_attribute("type") = desc ? desc->getType().c_str() : "";
    pugi::xml_node list = element.append_child("param-list");
    if (!desc)
        return true;
    for (const std::string& name : desc->getParamNames())
        writeParam(list, desc->getParam(name), false);
    return true;
}

bool XMLResourceDescFactory::writeParam(pugi::xml_node parent, const ResourceParam& param, bool asItem) const
{
    pugi::xml_node element;
    if (asItem) {
        element = parent.append_child("item");
    } else {
        element = parent.append_child("param");
        element.append_attribute("name") = param.getName().c_str();
        element.append_attribute("type") = param.getType().c_str();
    }
    const std::string type = param.getType();
    if (type == "record") {
        // A record parameter without a nested description gets no "record"
        // child; it reads back as a record of no type, which no import takes.
        if (param.getRecord())
            writeParamList(element.append_child("record"), param.getRecord());
        return true;
    }
    if (type == "sequence") {
        const ResourceParam::Items items = param.getItems();
        if (items.empty())
            return true;
        element.append_attribute("sequenceType") = items.front()->getType().c_str();
        for (const auto& item : items)
            writeParam(element, *item, true);
        return true;
    }
    if (!param.getSubtype().empty())
        element.append_attribute("subtype") = param.getSubtype().c_str();
    const std::string value = param.getValueText();
    if (!value.empty())
        element.text().set(value.c_str());
    return true;
}

bool XMLResourceDescFactory::writeObject(pugi::xml_node parent, const std::shared_ptr<ResourceDesc>& desc,
                                         int mode) const
{
    if (!desc)
        return true;
    pugi::xml_node element = parent;
    if (mode == 0)
        element = parent.append_child(desc->getType().c_str());
    else if (mode == 1)
        element = parent.append_child(("ArrayOf" + desc->getType()).c_str());
    for (const std::string& name : desc->getParamNames()) {
        const ResourceParam param = desc->getParam(name);
        pugi::xml_node child = element.append_child(name.c_str());
        const std::string type = param.getType();
        if (type == "record") {
            writeObject(child, param.getRecord(), 2);
        } else if (type == "sequence") {
            for (const auto& item : param.getItems()) {
                if (item->getType() == "record") {
                    writeObject(child, item->getRecord(), 1);
                } else {
                    pugi::xml_node value = child.append_child(arrayName(item->getType()).c_str());
                    const std::string& text =
                        item->getValueName().empty() ? item->getValue() : item->getValueName();
                    if (!text.empty())
                        value.text().set(text.c_str());
                }
            }
        } else {
            const std::string text = param.getValueName().empty() ? param.getValue() : param.getValueName();
            if (!text.empty())
                child.text().set(text.c_str());
        }
    }
    return true;
}

std::shared_ptr<ResourceDesc> XMLResourceDescFactory::createResourceDesc(const pugi::xml_node& element) const
{
    if (!element)
        return nullptr;
    const std::string name = element.name();
    if (name == "record")
        return std::make_shared<ResourceDescXMLRecord>(element, false);
    if (name == "method")
        return std::make_shared<ResourceDescXMLMethod>(element);
    for (const auto& creator : m_creators) {
        if (creator->getName() != name)
            continue;
        std::shared_ptr<ResourceDesc> desc = creator->create(element);
        if (!desc)
            CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError,
                           "XMLResourceDescFactory::createResourceDesc - Error while processing \"%s\"",
                           name.c_str());
        return desc;
    }
    CORE_LOG(DB_IMPORT, core::log::kLevelWarning,
             "XMLResourceDescFactory::createResourceDesc - Unknown resource type \"%s\"", name.c_str());
    return nullptr;
}

std::list<std::string> XMLResourceDescFactory::getResourceTypes() const
{
    std::list<std::string> types{"record", "method"};
    for (const auto& creator : m_creators)
        types.push_back(creator->getName());
    return types;
}

bool XMLResourceDescFactory::registerCreator(const std::shared_ptr<Creator>& creator)
{
    if (creator)
        m_creators.push_back(creator);
    return true;
}

} // namespace importexport
