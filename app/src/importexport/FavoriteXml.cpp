#include "importexport/FavoriteXml.h"

#include "core/log.h"
#include "coreex/xml_checksum.h"
#include "util/TextConversions.h"

namespace favoritexml_detail {

constexpr char kRoot[] = "Favorites";
constexpr char kChecksum[] = "checksum";

} // namespace favoritexml_detail

FavoriteXml::FavoriteXml(std::string path) : SlotListXml(std::move(path)) {}

std::vector<FavoriteEntry> FavoriteXml::getFavoriteList() const
{
    std::vector<FavoriteEntry> list;
    const int count = slotCount();
    for (int i = 0; i < count; ++i) {
        FavoriteEntry entry = readSlot(i);
        if (entry.methodId == kEmptyText)
            continue;
        if (entry.methodName == kEmptyText)
            entry.methodName.clear();
        list.push_back(std::move(entry));
    }
    return list;
}

int FavoriteXml::countFavorites() const
{
    return static_cast<int>(getFavoriteList().size());
}

int FavoriteXml::findFavorite(const std::string& methodId) const
{
    const std::vector<FavoriteEntry> list = getFavoriteList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].methodId == methodId)
            return static_cast<int>(i);
    return -1;
}

FavoriteEntry FavoriteXml::getFavorite(int position) const
{
    return readSlot(position);
}

bool FavoriteXml::setFavorite(int position, const std::string& methodId, const std::string& methodName)
{
    return writeSlot(position, methodId, methodName.empty() ? std::string(kEmptyText) : methodName);
}

bool FavoriteXml::clearFavorite(int position)
{
    return clearSlot(position);
}

bool FavoriteXml::insertFavorite(int position, const std::string& methodId, const std::string& methodName)
{
    const int count = countFavorites();
    if (position < 0 || position > count)
        return false;
    if (position == count)
        return setFavorite(position, methodId, methodName);
    shiftDown(position, count);
    // A slot without its two text nodes (a damaged file) takes nothing.
    return setFavorite(position, methodId, methodName);
}

bool FavoriteXml::removeFavorite(int position)
{
    const int last = countFavorites() - 1;
    if (position < 0 || position > last)
        return false;
    if (position == last)
        return clearFavorite(last);
    shiftUp(position, last);
    return true;
}

bool FavoriteXml::updateFavorite(const std::string& methodId, const std::string& methodName)
{
    const int position = findFavorite(methodId);
    if (position < 0)
        return false;
    return setFavorite(position, methodId, methodName);
}

void FavoriteXml::renameFavorites(const std::map<int, std::string>& names)
{
    const int count = slotCount();
    for (int i = 0; i < count; ++i) {
        const FavoriteEntry entry = readSlot(i);
        if (entry.methodId == kEmptyText)
            continue;
        const auto found = names.find(leadingInt(entry.methodId));
        if (found != names.end())
            writeSlot(i, entry.methodId, found->second);
    }
}

std::string FavoriteXml::addCheckSum()
{
    using namespace favoritexml_detail;
    pugi::xml_node root = m_doc.child(kRoot);
    if (root)
        root.remove_attribute(kChecksum);
    coreex::xml_checksum checksum;
    checksum.update(m_doc);
    const std::string digest = checksum.hexdigest();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "FavoriteXml::addCheckSum................checksum :  %s", digest);
    if (root)
        root.append_attribute(kChecksum) = digest.c_str();
    m_lastSaveOk = saveDocument();
    return digest;
}

bool FavoriteXml::save(bool changed)
{
    if (!changed)
        return true;
    addCheckSum();
    syncFileSystem();
    return m_lastSaveOk;
}

bool FavoriteXml::createDefaultFile()
{
    static const DefaultSlot kSlots[kSlotCount] = {
        {"901", "#", "#"}, {"902", "#", "#"}, {"903", "#", "#"}, {"904", "#", "#"}, {"905", "#", "#"},
        {"906", "#", "#"}, {"907", "#", "#"}, {"908", "#", "#"}, {"909", "#", "#"}, {"910", "#", "#"}};
    return writeDefaultFile(favoritexml_detail::kRoot, "Favorite", kSlots, kSlotCount);
}
