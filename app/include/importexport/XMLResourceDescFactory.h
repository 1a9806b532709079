#pragma once
// Turns descriptions into elements of an XML database document and resource
// elements back into descriptions. A process-wide object, created on first
// use and kept for the rest of the run; read-only once made.

#include "importexport/ResourceDesc.h"

#include <pugixml.hpp>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace importexport {

class XMLResourceDescFactory
{
public:
    // A further kind of resource element: its element name and how a
    // description is made from such an element.
    class Creator
    {
    public:
        virtual ~Creator() = default;
        virtual std::string getName() const = 0;
        virtual std::shared_ptr<ResourceDesc> create(const pugi::xml_node& element) const = 0;
    };

    virtual ~XMLResourceDescFactory();

    static XMLResourceDescFactory* instance();

    // Writing. writeParamList: "type" attribute, then a "param-list" with one
    // "param" per parameter name in order.
    bool writeParamList(pugi::xml_node element, const std::shared_ptr<ResourceDesc>& desc) const;
    bool writeParam(pugi::xml_node parent, const ResourceParam& param, bool asItem) const;
    // The schema-annotated form: mode 0 an element named after the type, 1 one
    // named "ArrayOf" + type, 2 the parent itself.
    bool writeObject(pugi::xml_node parent, const std::shared_ptr<ResourceDesc>& desc, int mode) const;

    // Reading: "record" and "method" elements, then those of the registered
    // creators; empty (with a log line) for anything else.
    std::shared_ptr<ResourceDesc> createResourceDesc(const pugi::xml_node& element) const;
    std::list<std::string> getResourceTypes() const;
    bool registerCreator(const std::shared_ptr<Creator>& creator);

    // The element name of a sequence item of a scalar type word in the
    // schema-annotated form ("ArrayOfFubar" for a word not in the table).
    std::string arrayName(const std::string& typeWord) const;

private:
    XMLResourceDescFactory();

    std::vector<std::shared_ptr<Creator>> m_creators;
    std::map<std::string, std::string> m_arrayNames;
};

} // namespace importexport
