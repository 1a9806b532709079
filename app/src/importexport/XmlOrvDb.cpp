#include "importexport/XmlOrvDb.h"

#include "core/log.h"
#include "core/whole_number.h"
#include "coreex/xml_checksum.h"
#include "importexport/FileSafety.h"
#include "importexport/XMLResourceDescFactory.h"

#include <algorithm>
#include <climits>
#include <system_error>

namespace importexport {

XmlOrvDb::XmlOrvDb()
{
    m_parseResult.status = pugi::status_internal_error;
}

XmlOrvDb::XmlOrvDb(const std::string& path) : XmlOrvDb()
{
    load(path);
}

XmlOrvDb::~XmlOrvDb() = default;

bool XmlOrvDb::load(const std::string& path)
{
    m_root = pugi::xml_node();
    m_resources.clear();
    m_textDigest = std::shared_future<std::string>();
    m_document.reset();
    m_parsedText.clear();
    auto text = std::make_shared<FileBytes>();
    pugi::xml_parse_status readStatus = pugi::status_ok;
    if (readBoundedFile(path, *text, readStatus)) {
        try {
            m_textDigest = std::async(std::launch::async, [text] {
                               return coreex::xml_checksum::textDigest(text->view());
                           }).share();
        } catch (const std::system_error&) {
            // No thread to spare: the tree answers for the checksum.
        }
        // The digest reads the text as read while the parser writes into its copy.
        if (!m_parsedText.assign(*text))
            readStatus = pugi::status_out_of_memory;
    }
    if (m_parsedText.data() != nullptr) {
        m_parseResult = m_document.load_buffer_inplace(m_parsedText.data(), m_parsedText.size(),
                                                       pugi::parse_default | pugi::parse_ws_pcdata_single);
    } else {
        m_parseResult = pugi::xml_parse_result();
        m_parseResult.status = readStatus;
    }
    if (!m_parseResult) {
        CORE_LOG(DB_IMPORT, core::log::kLevelEvent, "Could not find root element \"orv-db\"");
        return false;
    }
    m_root = m_document.child("orv-db");
    if (!m_root) {
        CORE_LOG(DB_IMPORT, core::log::kLevelEvent, "Could not find root element \"orv-db\"");
        return true;
    }
    const std::list<std::string> accepted = XMLResourceDescFactory::instance()->getResourceTypes();
    const pugi::xml_node resources = m_root.child("resources");
    for (const pugi::xml_node& node : resources.children()) {
        const std::string name = node.name();
        if (std::find(accepted.begin(), accepted.end(), name) != accepted.end())
            m_resources.push_back(node);
        else
            CORE_LOG(DB_IMPORT, core::log::kLevelWarning,
                     "XmlOrvDb::XmlOrvDb -> Unknown resource type \"%s\"", name.c_str());
    }
    CORE_LOG(DB_IMPORT, core::log::kLevelEvent, "Found %d resources to import.", getResourceCount());
    return true;
}

bool XmlOrvDb::hasError() const
{
    return !m_parseResult;
}

std::string XmlOrvDb::getErrorText() const
{
    return m_parseResult.description();
}

bool XmlOrvDb::checkAppVersion(unsigned int version, int mode) const
{
    if (!m_root)
        return false;
    const char* text = m_root.attribute("app-version").value();
    if (text[0] == '\0')
        return version == 0;
    const auto number = static_cast<unsigned int>(core::leadingInteger(text, INT_MIN, INT_MAX));
    switch (mode) {
    case 0:
        return number == version;
    case 1:
        return number >= version;
    case 2:
        return number <= version;
    case 3:
        return true;
    default:
        return false;
    }
}

int XmlOrvDb::getAppVersion() const
{
    return static_cast<int>(core::leadingInteger(m_root.attribute("app-version").value(), INT_MIN, INT_MAX));
}

resource::Session* XmlOrvDb::createAddSession(int index) const
{
    std::shared_ptr<ResourceDesc> desc = getResource(index);
    return desc ? desc->createAddSession() : nullptr;
}

resource::Session* XmlOrvDb::createDelSession(int index) const
{
    std::shared_ptr<ResourceDesc> desc = getResource(index);
    return desc ? desc->createDelSession() : nullptr;
}

bool XmlOrvDb::verifyChecksum(bool required)
{
    if (!m_root)
        return false;
    pugi::xml_attribute attribute = m_root.attribute("checksum");
    if (!attribute)
        return !required;
    const std::string stored = attribute.value();
    if (m_textDigest.valid() && m_textDigest.get() == stored)
        return true;
    m_root.remove_attribute(attribute);
    coreex::xml_checksum checksum;
    checksum.update(m_document);
    const std::string computed = checksum.hexdigest();
    m_root.append_attribute("checksum") = stored.c_str();
    return computed == stored;
}

std::shared_ptr<ResourceDesc> XmlOrvDb::getResource(int index) const
{
    if (index < 0 || index >= getResourceCount())
        return nullptr;
    return XMLResourceDescFactory::instance()->createResourceDesc(
        m_resources[static_cast<std::size_t>(index)]);
}

std::string XmlOrvDb::getRootAttribute(const std::string& name) const
{
    return m_root.attribute(name.c_str()).value();
}

std::string XmlOrvDb::getResourceElementName(int index) const
{
    if (index < 0 || index >= getResourceCount())
        return std::string();
    return m_resources[static_cast<std::size_t>(index)].name();
}

} // namespace importexport
