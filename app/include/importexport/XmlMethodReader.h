#pragma once
// One parameter of one method step, read or set straight in the element tree
// of an XML database document (root "orv-db", "resources", a resource
// element, "method", steps "mf" with a "type", each with a "param-list" of
// "param" elements named by "name"), without importing the document.
//
// The searches walk siblings in loops, so a document of any length or depth
// costs no stack. Nothing is logged and nothing throws; every failure is a
// false result or a null node.

#include "core/decfloat.h"

#include <pugixml.hpp>

#include <string>

namespace importexport {

class XmlMethodReader
{
public:
    // The next step of the type after start. From the root (or an element
    // whose first child is "resources") the steps of the first resource's
    // method; from an element whose first child is "method", or a "method",
    // that method's steps; from an "mf", its later siblings. A candidate that
    // is no "mf" ends the search and is answered as it is; null when none.
    static pugi::xml_node findStepElement(const pugi::xml_node& start, const std::string& type);
    // The text of the step's parameter of that name; false when the step has
    // no such "param" or the "param" is empty (a nested record reads empty).
    static bool findParamText(const pugi::xml_node& step, const std::string& name, std::string& text);
    // Sets the text of the step's first parameter when it has that name and
    // a child node; false, nothing changed, otherwise.
    static bool setParamText(const pugi::xml_node& step, const std::string& name, const std::string& text);

    // The parameter of the first step of the type in the file (bounded like
    // every input file). The integer form reads like std::stoi and stores 0
    // for a text that is no 32-bit number; the decimal form stores the
    // decimal of the text.
    static bool readStepParam(const std::string& path, const std::string& type, const std::string& name,
                              std::string& text);
    static bool readStepParam(const std::string& path, const std::string& type, const std::string& name,
                              int& value);
    static bool readStepParam(const std::string& path, const std::string& type, const std::string& name,
                              decfloat& value);
};

} // namespace importexport
