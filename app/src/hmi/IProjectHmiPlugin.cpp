#include "hmi/IProjectHmiPlugin.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace hmi::component {

void IProjectHmiPlugin::loadApplicationFont()
{
    if (QFontDatabase::addApplicationFont(QStringLiteral(":/NotoSansDisplay-Regular.ttf")) == -1)
        qFatal("Failed to load font from resources");
    QGuiApplication::setFont(QFont(QStringLiteral("Noto Sans Display")));
}

} // namespace hmi::component
