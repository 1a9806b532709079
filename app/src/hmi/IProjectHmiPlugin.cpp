#include "hmi/IProjectHmiPlugin.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

#include <map>
#include <mutex>
#include <string>

// Resources compiled into static libraries are registered by hand.
static void initBrelantisFontResource()
{
    Q_INIT_RESOURCE(brelantis_fonts);
}

namespace hmi::component {

int IProjectHmiPlugin::addResourceFont(const char* name)
{
    static const bool registered = (initBrelantisFontResource(), true);
    (void)registered;
    // Once per font and process: the start-up's warm-up thread may have
    // added it already.
    static std::mutex mutex;
    static std::map<std::string, int> added;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto known = added.find(name);
    if (known != added.end())
        return known->second;
    const QString path = QStringLiteral(":/") + QString::fromLatin1(name);
    // An uncompressed font is read where it lies in the program: only the
    // pages the font engine touches become resident, instead of a heap copy.
    const QResource resource(path);
    const int id =
        resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
            ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                  reinterpret_cast<const char*>(resource.data()), static_cast<int>(resource.size())))
            : QFontDatabase::addApplicationFont(path);
    added.emplace(name, id);
    return id;
}

void IProjectHmiPlugin::loadApplicationFont()
{
    if (addResourceFont("NotoSansDisplay-Regular.ttf") == -1)
        qFatal("Failed to load font from resources");
    QGuiApplication::setFont(QFont(QStringLiteral("Noto Sans Display")));
}

} // namespace hmi::component
