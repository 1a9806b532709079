#pragma once
// Shared machinery of the small XML lists of method slots (favourites,
// performance tests): a root element whose child elements are slots, each
// holding a method id and a method name as its first two child elements.

#include <pugixml.hpp>

#include <string>
#include <vector>

struct FavoriteEntry
{
    std::string methodId;
    std::string methodName;

    bool operator==(const FavoriteEntry& other) const
    {
        return methodId == other.methodId && methodName == other.methodName;
    }
};

class SlotListXml
{
public:
    // Texts of an empty slot.
    static constexpr char kEmptyText[] = "#";

    // Parses the file (default parse options, automatic encoding); true when
    // it parsed. A missing file, or one above the input bound, leaves an empty
    // document.
    bool load();

    const std::string& path() const { return m_path; }
    const pugi::xml_document& document() const { return m_doc; }
    // Whether the last save was refused for want of room (a full medium).
    bool lastSaveNoRoom() const { return m_lastSaveNoRoom; }

protected:
    // Description of a new file: root and slot element names and the slots'
    // ids and texts.
    struct DefaultSlot
    {
        const char* id;
        const char* methodId;
        const char* methodName;
    };

    explicit SlotListXml(std::string path);
    ~SlotListXml();
    SlotListXml(const SlotListXml&) = delete;
    SlotListXml& operator=(const SlotListXml&) = delete;

    // The slot elements in document order (children of the first child).
    std::vector<pugi::xml_node> slots() const;
    int slotCount() const { return static_cast<int>(slots().size()); }

    // The slot's two texts as stored, each the whole text of its element (all
    // its text nodes); empty texts when the position has no slot.
    FavoriteEntry readSlot(int position) const;
    // Writes each text into its element's first text node and drops the
    // element's other text nodes; false when the position has no slot. An
    // element whose first child is no text node takes no text.
    bool writeSlot(int position, const std::string& methodId, const std::string& methodName);
    bool clearSlot(int position) { return writeSlot(position, kEmptyText, kEmptyText); }

    // Insertion and removal that keep the slots up to 'last' packed: insert
    // copies slots last-1 .. p one down (what stood in 'last' is overwritten);
    // remove copies slots p+1 .. last one up and clears 'last'.
    void shiftDown(int position, int last);
    void shiftUp(int position, int last);

    // Saves with one tab per level (automatic encoding).
    bool saveDocument();
    // Builds a new document (declaration "1.0"/"UTF-8", root, slots), saves
    // it to the path and syncs the file system; the save result.
    bool writeDefaultFile(const char* rootName, const char* slotName, const DefaultSlot* slots, int count);
    // Runs "sync" through the process runner.
    static void syncFileSystem();

    pugi::xml_document m_doc;
    std::string m_path;
    bool m_lastSaveNoRoom = false;
};
