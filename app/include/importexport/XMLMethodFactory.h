#pragma once
// Makes the add and delete sessions of whole methods read from "method"
// elements. An element without "type" is a method of the default kind (3);
// a "type" text (also an empty one) must be in the map of known words, which
// nothing fills in this system, so only untyped methods are imported.

#include <pugixml.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace resource {
class MethodAddSession;
class MethodDelSession;
} // namespace resource

namespace importexport {

class XMLMethodFactory
{
public:
    static constexpr std::uint16_t kDefaultMethodKind = 3;

    virtual ~XMLMethodFactory();

    static XMLMethodFactory* instance();
    static void destroyInstance();
    static bool exists();

    // New sessions owned by the caller, or null for an unknown type word.
    resource::MethodAddSession* createAddSession(const pugi::xml_node& method) const;
    resource::MethodDelSession* createDelSession(const pugi::xml_node& method,
                                                 const std::string& methodId) const;

private:
    XMLMethodFactory() = default;
    bool methodKind(const pugi::xml_node& method, std::uint16_t& kind) const;

    std::map<std::string, std::uint16_t> m_kinds;
};

} // namespace importexport
