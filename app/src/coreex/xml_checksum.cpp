#include "coreex/xml_checksum.h"

#include <algorithm>
#include <cstring>

namespace coreex {

void xml_string_writer::write(const void* data, size_t size)
{
    // Removing the line feeds of each chunk gives the same text as removing
    // them from the whole text after every chunk.
    const auto* p = static_cast<const char*>(data);
    m_text.reserve(m_text.size() + size);
    std::copy_if(p, p + size, std::back_inserter(m_text), [](char c) { return c != '\n'; });
}

namespace xml_checksum_detail {

const char* const kChecksumAttribute = "checksum";

// Feeds pugixml's output to a digest as it comes, without its line feeds.
class digest_writer : public pugi::xml_writer
{
public:
    explicit digest_writer(core::md5& sum) : m_sum(sum) {}
    void write(const void* data, size_t size) override
    {
        const auto* p = static_cast<const char*>(data);
        const char* const end = p + size;
        while (p < end) {
            const auto* feed = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
            const char* const stop = feed != nullptr ? feed : end;
            m_sum.update(p, std::size_t(stop - p));
            p = feed != nullptr ? feed + 1 : end;
        }
    }

private:
    core::md5& m_sum;
};

void print(const pugi::xml_node& node, pugi::xml_writer& writer)
{
    node.print(writer, "", pugi::format_no_declaration, pugi::encoding_auto, 0);
}

} // namespace xml_checksum_detail

std::string xml_checksum::printed(const pugi::xml_node& node)
{
    xml_string_writer writer;
    xml_checksum_detail::print(node, writer);
    return writer.text();
}

void xml_checksum::update(const pugi::xml_node& node)
{
    xml_checksum_detail::digest_writer writer(*this);
    xml_checksum_detail::print(node, writer);
}

void xml_checksum::update(const char* text)
{
    if (text != nullptr)
        core::md5::update(text, std::strlen(text));
}

std::string xml_checksum::hexdigest()
{
    finalize();
    return core::md5::hexdigest();
}

bool xml_checksum::seal(pugi::xml_document& document)
{
    pugi::xml_node root = document.document_element();
    if (!root)
        return false;
    root.remove_attribute(xml_checksum_detail::kChecksumAttribute);
    xml_checksum sum;
    sum.update(static_cast<const pugi::xml_node&>(document));
    root.append_attribute(xml_checksum_detail::kChecksumAttribute) = sum.hexdigest().c_str();
    return true;
}

bool xml_checksum::verify(pugi::xml_document& document)
{
    pugi::xml_node root = document.document_element();
    if (!root)
        return false;
    const pugi::xml_attribute attribute = root.attribute(xml_checksum_detail::kChecksumAttribute);
    if (!attribute)
        return false;
    const std::string stored = attribute.value();
    root.remove_attribute(attribute);
    xml_checksum sum;
    sum.update(static_cast<const pugi::xml_node&>(document));
    const bool ok = sum.hexdigest() == stored;
    root.append_attribute(xml_checksum_detail::kChecksumAttribute) = stored.c_str();
    return ok;
}

} // namespace coreex
