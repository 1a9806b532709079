#include "importexport/ExporterToXML.h"

#include "coreex/xml_checksum.h"
#include "importexport/FileSafety.h"
#include "importexport/MFFactory.h"
#include "importexport/RecordFactory.h"
#include "importexport/XMLResourceDescFactory.h"
#include "methods/MFNode.h"

#include <cstdio>
#include <unistd.h>

namespace importexport {

void XMLStringWriter::write(const void* data, size_t size)
{
    m_text.append(static_cast<const char*>(data), size);
}

ExporterToXML::ExporterToXML(std::uint32_t appVersion)
{
    m_root = m_document.append_child("orv-db");
    if (appVersion != 0)
        m_root.append_attribute("app-version") = std::to_string(appVersion).c_str();
    m_resources = m_root.append_child("resources");
}

ExporterToXML::~ExporterToXML() = default;

bool ExporterToXML::addElement(const coreex::abstractrecord& record, const std::string& elementName)
{
    std::shared_ptr<ResourceDesc> desc = RecordFactory::instance()->exportRecord(record);
    if (!desc)
        return false;
    XMLResourceDescFactory::instance()->writeParamList(m_resources.append_child(elementName.c_str()), desc);
    return true;
}

bool ExporterToXML::addMethod(const method::MFNode& method, const std::string& methodType)
{
    pugi::xml_node element = m_resources.append_child("method");
    if (!methodType.empty())
        element.append_attribute("type") = methodType.c_str();
    if (writeSteps(method, element, "mf") > 0)
        return true;
    m_resources.remove_child(element);
    m_resources.append_child(pugi::node_comment).set_value(m_errorText.c_str());
    return true;
}

int ExporterToXML::writeSteps(const method::MFNode& node, pugi::xml_node parent, const char* elementName)
{
    const std::uint32_t count = node.getChildCount();
    if (count == 0)
        return 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::shared_ptr<method::MFNode> child = node.getChild(i);
        std::shared_ptr<ResourceDesc> desc = MFFactory::instance()->createResourceDesc(child);
        if (!desc) {
            char text[128];
            std::snprintf(
                text, sizeof text,
                "Could not create ResourceDesc in MFFactory::createResourceDesc from MF-Class \"%d\"",
                child ? static_cast<int>(child->getType()) : 0);
            m_errorText = text;
            return -1;
        }
        pugi::xml_node element = parent.append_child(elementName);
        XMLResourceDescFactory::instance()->writeParamList(element, desc);
        pugi::xml_node list = element.append_child("sf-list");
        const int written = writeSteps(*child, list, "sf");
        if (written <= 0)
            element.remove_child(list);
        if (written < 0)
            return -1;
    }
    return static_cast<int>(count);
}

bool ExporterToXML::addRootAttribute(const std::string& name, const std::string& value)
{
    m_root.append_attribute(name.c_str()) = value.c_str();
    return true;
}

bool ExporterToXML::finish(bool withChecksum)
{
    if (!withChecksum)
        return true;
    coreex::xml_checksum checksum;
    checksum.update(m_document);
    const std::string digest = checksum.hexdigest();
    m_root.append_attribute("checksum") = digest.c_str();
    return true;
}

bool ExporterToXML::toString(std::string& out) const
{
    XMLStringWriter writer;
    m_document.print(writer, "  ", pugi::format_raw, pugi::encoding_auto, 0);
    out = writer.text();
    return true;
}

Exporter::Exporter(const std::string& path, std::uint32_t appVersion)
    : ExporterToXML(appVersion), m_path(path)
{
}

Exporter::Exporter(const core::io::pinned_dir& folder, const std::string& name, std::uint32_t appVersion)
    : ExporterToXML(appVersion), m_path(name)
{
    if (folder.duplicate(m_folder) != core::io::pinned_dir::result::ok)
        m_failure = core::io::whole_file::failure::gone;
}

bool Exporter::finish(bool withChecksum)
{
    ExporterToXML::finish(withChecksum);
    if (m_failure != core::io::whole_file::failure::none)
        return false;
    // Without a declaration node pugixml writes the default one, version
    // "1.0" and nothing else.
    if (m_folder.is_open())
        return saveWholeXml(m_document, m_folder, m_path, " ", pugi::format_raw, &m_failure);
    bool noRoom = false;
    const bool saved = saveWholeXml(m_document, m_path, " ", pugi::format_raw, &noRoom);
    if (!saved)
        m_failure = noRoom ? core::io::whole_file::failure::no_room : core::io::whole_file::failure::other;
    return saved;
}

bool recordToXmlString(const std::string& defaultNamespace, const std::string& schemaNamespace,
                       const std::string& instanceNamespace, std::string& out,
                       const coreex::abstractrecord& record)
{
    std::shared_ptr<ResourceDesc> desc = RecordFactory::instance()->exportRecord(record);
    if (!desc)
        return false;
    pugi::xml_document document;
    XMLResourceDescFactory::instance()->writeObject(document, desc, 0);
    pugi::xml_node element = document.last_child();
    element.append_attribute("xmlns:xsd") = schemaNamespace.c_str();
    element.append_attribute("xmlns:xsi") = instanceNamespace.c_str();
    element.append_attribute("xmlns") = defaultNamespace.c_str();
    XMLStringWriter writer;
    document.print(writer, "  ", pugi::format_raw, pugi::encoding_auto, 0);
    out = writer.text();
    return true;
}

} // namespace importexport
