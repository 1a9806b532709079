#include "importexport/XmlMethodReader.h"

#include "core/whole_number.h"
#include "importexport/FileSafety.h"

#include <cstdint>
#include <cstring>

namespace importexport {

namespace xmlmethodreader_detail {

bool named(const pugi::xml_node& node, const char* name)
{
    return std::strcmp(node.name(), name) == 0;
}

// The first candidate after node: the first entry of its "param-list", or
// its next sibling.
pugi::xml_node firstParamCandidate(const pugi::xml_node& node)
{
    const pugi::xml_node first = node.first_child();
    if (first && named(first, "param-list"))
        return first.first_child();
    return node.next_sibling();
}

// The "param" of that name from node on (null when the walk meets something
// else first).
pugi::xml_node findParam(const pugi::xml_node& step, const std::string& name)
{
    pugi::xml_node candidate = firstParamCandidate(step);
    while (candidate && named(candidate, "param")) {
        if (name == candidate.attribute("name").value())
            return candidate;
        candidate = firstParamCandidate(candidate);
    }
    return {};
}

// A step's parameter text from the file.
bool readFromFile(const std::string& path, const std::string& type, const std::string& name,
                  std::string& text)
{
    pugi::xml_document document;
    if (!loadBoundedXml(document, path, pugi::parse_default))
        return false;
    const pugi::xml_node step = XmlMethodReader::findStepElement(document.first_child(), type);
    return step && XmlMethodReader::findParamText(step, name, text);
}

} // namespace xmlmethodreader_detail

using xmlmethodreader_detail::named;

pugi::xml_node XmlMethodReader::findStepElement(const pugi::xml_node& start, const std::string& type)
{
    pugi::xml_node from = start;
    for (;;) {
        if (!from)
            return {};
        const pugi::xml_node first = from.first_child();
        pugi::xml_node candidate;
        if (first && named(first, "resources"))
            candidate = first.first_child().first_child();
        else if (first && named(first, "method"))
            candidate = first.first_child();
        else if (named(from, "method"))
            candidate = first;
        else
            candidate = from.next_sibling();
        if (!candidate || !named(candidate, "mf"))
            return candidate;
        if (type == candidate.attribute("type").value())
            return candidate;
        from = candidate;
    }
}

bool XmlMethodReader::findParamText(const pugi::xml_node& step, const std::string& name, std::string& text)
{
    const pugi::xml_node param = xmlmethodreader_detail::findParam(step, name);
    if (!param || !param.first_child())
        return false;
    text = param.first_child().value();
    return true;
}

bool XmlMethodReader::setParamText(const pugi::xml_node& step, const std::string& name,
                                   const std::string& text)
{
    const pugi::xml_node param = xmlmethodreader_detail::firstParamCandidate(step);
    if (!param || !named(param, "param") || name != param.attribute("name").value())
        return false;
    pugi::xml_node value = param.first_child();
    return value && value.set_value(text.c_str());
}

bool XmlMethodReader::readStepParam(const std::string& path, const std::string& type, const std::string& name,
                                    std::string& text)
{
    return xmlmethodreader_detail::readFromFile(path, type, name, text);
}

bool XmlMethodReader::readStepParam(const std::string& path, const std::string& type, const std::string& name,
                                    int& value)
{
    std::string text;
    if (!xmlmethodreader_detail::readFromFile(path, type, name, text))
        return false;
    value = static_cast<int>(core::leadingInteger(text, INT32_MIN, INT32_MAX));
    return true;
}

bool XmlMethodReader::readStepParam(const std::string& path, const std::string& type, const std::string& name,
                                    decfloat& value)
{
    std::string text;
    if (!xmlmethodreader_detail::readFromFile(path, type, name, text))
        return false;
    value = decfloat(text.c_str());
    return true;
}

} // namespace importexport
