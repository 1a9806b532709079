#pragma once
// The checksum that seals XML files: MD5 over pugixml's print of a node
// (no declaration, no indentation, UTF-8) with every line feed removed.
//
// The rule every writer and reader of a file with a "checksum" attribute on
// its root element follows:
//   sealing:   remove the attribute, hash the whole document, append the
//              attribute with the 32-digit digest as the root's last attribute;
//   verifying: take and remove the attribute, hash the whole document, compare
//              as texts (exact, case-sensitive), append the stored value again.
// The checksum therefore covers the parsed tree, not the bytes of the file: a
// line feed in text content does not count, one in an attribute value does.

#include "core/md5.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace coreex {

// Collects pugixml's output into a text without line feeds.
class xml_string_writer : public pugi::xml_writer
{
public:
    void write(const void* data, size_t size) override;
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

class xml_checksum : public core::md5
{
public:
    using core::md5::update;
    // Feeds the node as printed for the checksum.
    void update(const pugi::xml_node& node);
    // Feeds the text's bytes without the terminator.
    void update(const char* text);
    // Finalises, then gives the digest as hexadecimal text.
    std::string hexdigest();

    // The text that update(node) hashes.
    static std::string printed(const pugi::xml_node& node);

    // Seals a document as described above; false when it has no root element.
    static bool seal(pugi::xml_document& document);
    // Verifies a sealed document; false when the root element is missing, has
    // no "checksum" attribute or the digest differs.
    static bool verify(pugi::xml_document& document);

    // The digest that verifying gives for the document parsed from text, read
    // from the text itself where it is printed the way pugixml prints (in raw
    // form or unindented): an XML declaration at most before the root, no
    // comments, processing instructions or document type, nothing between
    // tags that parsing drops. The root's first "checksum" attribute is left
    // out and an empty element's "/>" counts as " />". For a text of another
    // form the answer is empty or a digest the document does not have, so a
    // match verifies the text and anything else is answered by the tree.
    static std::string textDigest(std::string_view text);
};

} // namespace coreex
