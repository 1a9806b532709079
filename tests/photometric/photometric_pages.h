#pragma once
// The fixture of the photometric pages: the rig with the favourites file, the
// OK/Cancel popup's buttons and the parameter screen's modification stamp.

#include "photometric/photometric_rig.h"

#include "core/platform.h"
#include "importexport/FavoriteXml.h"
#include "methods/steps/MF_Title.h"

#include <QDir>

namespace photometrictest {

class PhotometricPages : public PhotometricRig
{
protected:
    FavoriteXml favorites() { return FavoriteXml(core::platform::dataPath("favorites/favorites.xml")); }
    // The favourites file with these methods in slots 1, 2, ...
    void storeFavorites(const std::vector<std::pair<std::string, std::string>>& methods)
    {
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(core::platform::dataPath("favorites/"))));
        FavoriteXml file = favorites();
        ASSERT_TRUE(file.createDefaultFile());
        ASSERT_TRUE(file.load());
        for (size_t i = 0; i < methods.size(); ++i)
            file.setFavorite(static_cast<int>(i), methods[i].first, methods[i].second);
        ASSERT_TRUE(file.save(true));
    }
    std::vector<std::string> favoriteIds()
    {
        FavoriteXml file = favorites();
        std::vector<std::string> ids;
        if (file.load())
            for (const FavoriteEntry& entry : file.getFavoriteList())
                ids.push_back(entry.methodId);
        return ids;
    }
    core::datetime stampOf(const context::PhotometricParametersContext& screen) const
    {
        return screen.titleHandle().getCopy()->getRecord().m_methodModifiedTime;
    }
    void setStamp(context::PhotometricParametersContext& screen, const char* text)
    {
        screen.titleHandle().getCopy()->getRecord().m_methodModifiedTime = core::datetime(std::string(text));
    }
};

} // namespace photometrictest
