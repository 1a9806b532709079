#pragma once
// The favourites file: ten slots of favourite methods, the occupied ones kept
// together from the first slot, sealed with a checksum on the root element.

#include "importexport/SlotListXml.h"

#include <map>
#include <string>
#include <vector>

class FavoriteXml : public SlotListXml
{
public:
    static constexpr int kSlotCount = 10;

    // Binds an empty document to the file; nothing is read yet.
    explicit FavoriteXml(std::string path);

    // Occupied slots (method id not "#") in slot order; a name "#" is given
    // as the empty text.
    std::vector<FavoriteEntry> getFavoriteList() const;
    int countFavorites() const;
    // Position in getFavoriteList() of the first entry with this method id,
    // or -1.
    int findFavorite(const std::string& methodId) const;
    // The slot's two texts as they stand ("#" included).
    FavoriteEntry getFavorite(int position) const;
    // An empty name is written as "#". False when the position has no slot.
    bool setFavorite(int position, const std::string& methodId, const std::string& methodName);
    bool clearFavorite(int position);
    // Inserts at a position up to the number of favourites, moving the later
    // ones down; with ten favourites the last one is dropped.
    bool insertFavorite(int position, const std::string& methodId, const std::string& methodName);
    // Removes a favourite and moves the later ones up.
    bool removeFavorite(int position);
    // Rewrites the favourite of this method id; false when it is not listed.
    bool updateFavorite(const std::string& methodId, const std::string& methodName);
    // Renames each favourite whose method id (as a number; not a number: 0)
    // is a key of the map.
    void renameFavorites(const std::map<int, std::string>& names);

    // Recomputes the "checksum" attribute of the root and writes the file;
    // returns the checksum.
    std::string addCheckSum();
    // changed false: writes nothing, true. changed true: seals and writes
    // the file, then syncs; true when the file was written.
    bool save(bool changed);
    // Writes the default file (ten empty slots "901" to "910", no checksum)
    // and syncs; the save result.
    bool createDefaultFile();

private:
    bool m_lastSaveOk = false;
};
