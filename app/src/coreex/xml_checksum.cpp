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

// Feeds a text range to a digest without its line feeds.
void feedWithoutLineFeeds(core::md5& sum, const char* p, const char* end)
{
    while (p < end) {
        const auto* feed = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        const char* const stop = feed != nullptr ? feed : end;
        sum.update(p, std::size_t(stop - p));
        p = feed != nullptr ? feed + 1 : end;
    }
}

// Hashes a document's text as the printer would give it (see textDigest).
class text_digest
{
public:
    explicit text_digest(std::string_view text) : m_text(text) {}

    // False when the text is not in the printed form.
    bool run(core::md5& sum)
    {
        std::size_t pos = 0;
        if (m_text.compare(0, 5, "<?xml") == 0) {
            const std::size_t end = m_text.find("?>");
            if (end == std::string_view::npos)
                return false;
            pos = end + 2;
        }
        m_fed = pos;
        bool root = false;
        while ((pos = m_text.find('<', pos)) != std::string_view::npos) {
            if (m_text.compare(pos, 9, "<![CDATA[") == 0) {
                const std::size_t end = m_text.find("]]>", pos + 9);
                if (end == std::string_view::npos)
                    return false;
                pos = end + 3;
                continue;
            }
            if (pos + 1 >= m_text.size() || m_text[pos + 1] == '!' || m_text[pos + 1] == '?')
                return false; // not part of the tree
            const bool rootStart = !root && m_text[pos + 1] != '/';
            pos = tag(sum, pos, rootStart);
            if (pos == std::string_view::npos)
                return false;
            root = root || rootStart;
        }
        feed(sum, m_text.size());
        return root;
    }

private:
    void feed(core::md5& sum, std::size_t to)
    {
        if (to > m_fed)
            feedWithoutLineFeeds(sum, m_text.data() + m_fed, m_text.data() + to);
        m_fed = to;
    }

    // The tag at pos, up to its '>' outside quotes; answers the position after
    // it, or npos when it does not end.
    std::size_t tag(core::md5& sum, std::size_t pos, bool rootStart)
    {
        static constexpr std::string_view kAttribute = " checksum=";
        const char* const text = m_text.data();
        const std::size_t size = m_text.size();
        for (std::size_t i = pos + 1; i < size; ++i) {
            // Skip to the next quote, '>' or (in the root's start tag) blank.
            while (i < size && !isSpecial(text[i], rootStart))
                ++i;
            if (i >= size)
                break;
            const char c = text[i];
            if (c == '"' || c == '\'') {
                const auto* close = static_cast<const char*>(std::memchr(text + i + 1, c, size - i - 1));
                if (close == nullptr)
                    break;
                i = std::size_t(close - text);
            } else if (c == '>') {
                if (text[i - 1] == '/' && text[i - 2] != ' ') {
                    feed(sum, i - 1);
                    sum.update(" ", 1);
                }
                return i + 1;
            } else if (m_text.compare(i, kAttribute.size(), kAttribute) == 0) {
                const std::size_t value = i + kAttribute.size();
                if (value < size && (text[value] == '"' || text[value] == '\'')) {
                    const auto* close =
                        static_cast<const char*>(std::memchr(text + value + 1, text[value], size - value - 1));
                    if (close == nullptr)
                        break;
                    feed(sum, i);
                    m_fed = std::size_t(close - text) + 1;
                    i = m_fed - 1;
                    rootStart = false; // only the first
                }
            }
        }
        return std::string_view::npos;
    }

    static bool isSpecial(char c, bool blanks)
    {
        return c == '"' || c == '\'' || c == '>' || (blanks && c == ' ');
    }

    std::string_view m_text;
    std::size_t m_fed = 0; // the text before this is hashed or left out
};

// Feeds pugixml's output to a digest as it comes, without its line feeds.
class digest_writer : public pugi::xml_writer
{
public:
    explicit digest_writer(core::md5& sum) : m_sum(sum) {}
    void write(const void* data, size_t size) override
    {
        const auto* p = static_cast<const char*>(data);
        feedWithoutLineFeeds(m_sum, p, p + size);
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

std::string xml_checksum::textDigest(std::string_view text)
{
    xml_checksum sum;
    if (!xml_checksum_detail::text_digest(text).run(sum))
        return std::string();
    return sum.hexdigest();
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
