#include "importexport/SlotListXml.h"

#include "core/util/Process.h"
#include "importexport/FileSafety.h"

namespace slotlist_detail {

// The i-th child element (0 or 1 here), skipping other node kinds.
pugi::xml_node childElement(const pugi::xml_node& slot, int index)
{
    for (pugi::xml_node child = slot.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (index-- == 0)
            return child;
    }
    return {};
}

bool isText(const pugi::xml_node& node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// The element's whole text: its text children one after the other. A comment
// or processing instruction splits a text into two nodes; both count.
std::string readText(const pugi::xml_node& element)
{
    std::string text;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        if (isText(child))
            text += child.value();
    return text;
}

// Puts the text into the element's first child when that is a text node and
// removes its other text children, so that the element reads back as the
// text written.
bool writeText(const pugi::xml_node& element, const std::string& text)
{
    pugi::xml_node value = element.first_child();
    if (!value || !isText(value) || !value.set_value(text.c_str()))
        return false;
    for (pugi::xml_node child = value.next_sibling(); child;) {
        const pugi::xml_node next = child.next_sibling();
        if (isText(child))
            pugi::xml_node(element).remove_child(child);
        child = next;
    }
    return true;
}

} // namespace slotlist_detail

SlotListXml::SlotListXml(std::string path) : m_path(std::move(path)) {}

SlotListXml::~SlotListXml() = default;

bool SlotListXml::load()
{
    return static_cast<bool>(importexport::loadBoundedXml(m_doc, m_path, pugi::parse_default));
}

std::vector<pugi::xml_node> SlotListXml::slots() const
{
    std::vector<pugi::xml_node> out;
    const pugi::xml_node root = m_doc.first_child();
    for (pugi::xml_node slot = root.first_child(); slot; slot = slot.next_sibling())
        if (slot.type() == pugi::node_element)
            out.push_back(slot);
    return out;
}

FavoriteEntry SlotListXml::readSlot(int position) const
{
    const std::vector<pugi::xml_node> all = slots();
    if (position < 0 || position >= static_cast<int>(all.size()))
        return {};
    const pugi::xml_node& slot = all[static_cast<std::size_t>(position)];
    return {slotlist_detail::readText(slotlist_detail::childElement(slot, 0)),
            slotlist_detail::readText(slotlist_detail::childElement(slot, 1))};
}

bool SlotListXml::writeSlot(int position, const std::string& methodId, const std::string& methodName)
{
    const std::vector<pugi::xml_node> all = slots();
    if (position < 0 || position >= static_cast<int>(all.size()))
        return false;
    const pugi::xml_node& slot = all[static_cast<std::size_t>(position)];
    const bool idWritten = slotlist_detail::writeText(slotlist_detail::childElement(slot, 0), methodId);
    const bool nameWritten = slotlist_detail::writeText(slotlist_detail::childElement(slot, 1), methodName);
    return idWritten && nameWritten;
}

void SlotListXml::shiftDown(int position, int last)
{
    for (int i = last - 1; i >= position; --i) {
        const FavoriteEntry entry = readSlot(i);
        writeSlot(i + 1, entry.methodId, entry.methodName);
    }
}

void SlotListXml::shiftUp(int position, int last)
{
    for (int i = position; i < last; ++i) {
        clearSlot(i);
        const FavoriteEntry entry = readSlot(i + 1);
        writeSlot(i, entry.methodId, entry.methodName);
    }
    clearSlot(last);
}

bool SlotListXml::saveDocument()
{
    // Whole or not at all: a list cut short on a full data root would read
    // as damaged.
    return importexport::saveWholeXml(m_doc, m_path, "\t", pugi::format_indent, &m_lastSaveNoRoom);
}

bool SlotListXml::writeDefaultFile(const char* rootName, const char* slotName, const DefaultSlot* defaults,
                                   int count)
{
    m_doc.reset();
    pugi::xml_node declaration = m_doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = m_doc.append_child(rootName);
    for (int i = 0; i < count; ++i) {
        pugi::xml_node slot = root.append_child(slotName);
        slot.append_attribute("id") = defaults[i].id;
        slot.append_child("methodID").text() = defaults[i].methodId;
        slot.append_child("methodName").text() = defaults[i].methodName;
    }
    const bool saved = saveDocument();
    syncFileSystem();
    return saved;
}

void SlotListXml::syncFileSystem()
{
    std::string output;
    core::util::Process::execute("sync", "", output, 40);
}
