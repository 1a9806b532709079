#include "hmi/IProjectHmiPlugin.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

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
    return QFontDatabase::addApplicationFont(QStringLiteral(":/") + QString::fromLatin1(name));
}

void IProjectHmiPlugin::loadApplicationFont()
{
    if (addResourceFont("NotoSansDisplay-Regular.ttf") == -1)
        qFatal("Failed to load font from resources");
    QGuiApplication::setFont(QFont(QStringLiteral("Noto Sans Display")));
}

} // namespace hmi::component
