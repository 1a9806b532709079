#include "hmi/IProjectHmiPlugin.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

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
    const QString path = QStringLiteral(":/") + QString::fromLatin1(name);
    // An uncompressed font is read where it lies in the program: only the
    // pages the font engine touches become resident, instead of a heap copy.
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(resource.data()), static_cast<int>(resource.size())));
    return QFontDatabase::addApplicationFont(path);
}

void IProjectHmiPlugin::loadApplicationFont()
{
    if (addResourceFont("NotoSansDisplay-Regular.ttf") == -1)
        qFatal("Failed to load font from resources");
    QGuiApplication::setFont(QFont(QStringLiteral("Noto Sans Display")));
}

} // namespace hmi::component
