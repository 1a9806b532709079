// The favourites file as the start-up and the favourites screen read it: the
// slot list, the look-ups and the edits, then the sealed save. The saved
// file reads back into the same favourites.

#include "support/fuzz_support.h"

#include "importexport/FavoriteXml.h"

#include <map>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzzsupport::SavedFile file(data, size);
    FavoriteXml favorites(file.path());
    if (!favorites.load())
        return 0;
    const auto list = favorites.getFavoriteList();
    FUZZ_CHECK(favorites.countFavorites() == static_cast<int>(list.size()));
    if (!list.empty()) {
        FUZZ_CHECK(favorites.findFavorite(list.front().methodId) == 0);
        favorites.getFavorite(0);
    }
    favorites.renameFavorites({{1, "renamed"}, {901, "#"}});
    favorites.updateFavorite("901", "updated");
    if (favorites.insertFavorite(0, "4711", "inserted"))
        FUZZ_CHECK(favorites.getFavoriteList().front().methodId == "4711");
    favorites.removeFavorite(0);
    favorites.removeFavorite(favorites.countFavorites() - 1);

    const auto edited = favorites.getFavoriteList();
    favorites.addCheckSum();
    FavoriteXml saved(file.path());
    FUZZ_CHECK(saved.load());
    FUZZ_CHECK(saved.getFavoriteList() == edited);
    return 0;
}
