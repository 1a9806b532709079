#include "importexport/MethodDocument.h"

#include "coreex/xml_checksum.h"
#include "importexport/FileSafety.h"
#include "importexport/XmlMethodReader.h"

namespace importexport {

void takeChecksum(pugi::xml_document& document, std::string& stored, std::string& computed)
{
    pugi::xml_node root = document.child("orv-db");
    stored = root.attribute("checksum").value();
    root.remove_attribute("checksum");
    coreex::xml_checksum checksum;
    checksum.update(document);
    computed = checksum.hexdigest();
}

bool writeSealed(const pugi::xml_document& document, const std::string& path, bool* noRoom)
{
    if (!saveWholeXml(document, path, "\t", pugi::format_indent, noRoom))
        return false;
    pugi::xml_document again;
    if (!loadBoundedXml(again, path, pugi::parse_default) || !coreex::xml_checksum::seal(again))
        return false;
    return saveWholeXml(again, path, "\t", pugi::format_indent, noRoom);
}

pugi::xml_node stepParam(const pugi::xml_node& step, const char* name)
{
    return step.child("param-list").find_child_by_attribute("param", "name", name);
}

void setParamValue(pugi::xml_node param, const std::string& text)
{
    if (!param)
        return;
    pugi::xml_node content = param.first_child();
    if (!content)
        content = param.append_child(pugi::node_pcdata);
    content.set_value(text.c_str());
}

void requestNewBlank(const pugi::xml_node& method)
{
    const pugi::xml_node blank = XmlMethodReader::findStepElement(method, "MFBlankRecord");
    if (!blank)
        return;
    setParamValue(stepParam(blank, "m_remeasureBlank"), "true");
    const pugi::xml_node first = blank.child("param-list").first_child();
    for (pugi::xml_node param = first.next_sibling(); param; param = param.next_sibling())
        if (pugi::xml_node content = param.first_child(); content && content.type() == pugi::node_pcdata)
            content.set_value("");
}

} // namespace importexport
