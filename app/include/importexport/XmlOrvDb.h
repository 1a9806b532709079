#pragma once
// Reads an XML database document from a file: root "orv-db", its version and
// checksum, and the resource elements below "resources" ("record", "method"
// and the kinds of registered creators; anything else is logged and skipped).
//
// The document stays in memory for the reader's lifetime; descriptions made
// from it must not outlive the reader. Call verifyChecksum() before making
// descriptions: it may move the "checksum" attribute to the root's last place.
//
// While the text is parsed, another thread takes the digest of the text as it
// stands (coreex::xml_checksum::textDigest), so that a file this program
// wrote verifies without printing the tree again.

#include "importexport/FileSafety.h"
#include "importexport/OrvDb.h"
#include "importexport/ResourceDesc.h"

#include <pugixml.hpp>

#include <future>
#include <memory>
#include <string>
#include <vector>

namespace importexport {

class XmlOrvDb : public OrvDb
{
public:
    XmlOrvDb();
    explicit XmlOrvDb(const std::string& path);
    ~XmlOrvDb();

    XmlOrvDb(const XmlOrvDb&) = delete;
    XmlOrvDb& operator=(const XmlOrvDb&) = delete;

    // True when the file parsed, also when it has no "orv-db" root. A file
    // above kMaxInputFileBytes is not parsed (FileSafety.h).
    bool load(const std::string& path);

    bool hasError() const override;
    std::string getErrorText() const override;
    bool checkAppVersion(unsigned int version, int mode) const override;
    int getResourceCount() const override { return static_cast<int>(m_resources.size()); }
    resource::Session* createAddSession(int index) const override;
    resource::Session* createDelSession(int index) const override;

    // A document without "checksum" passes only when none is required.
    bool verifyChecksum(bool required);
    std::shared_ptr<ResourceDesc> getResource(int index) const;
    std::string getRootAttribute(const std::string& name) const;
    // "app-version" as a number; 0 when missing or no number.
    int getAppVersion() const;
    std::string getResourceElementName(int index) const;

private:
    // The text the document is parsed in: it holds the document's strings,
    // so it outlives the document.
    FileBytes m_parsedText;
    pugi::xml_document m_document;
    std::shared_future<std::string> m_textDigest;
    pugi::xml_node m_root;
    std::vector<pugi::xml_node> m_resources;
    pugi::xml_parse_result m_parseResult;
};

} // namespace importexport
