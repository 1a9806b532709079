#include "setup/StartupWarmUp.h"

#include "hmi/ProjectHmiPlugin.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

namespace setup {

namespace {

void warmUp()
{
    QFontDatabase().families();
    // The application's fonts, and the fallback lists of the faces the first
    // frame draws in: the font database keeps them for every thread.
    hmi::component::ProjectHmiPlugin::addApplicationFonts();
    QFont bold(QStringLiteral("Noto Sans"));
    bold.setBold(true);
    for (const QFont& font :
         {hmi::component::ProjectHmiPlugin::applicationFont(), QFont(QStringLiteral("Noto Sans")), bold}) {
        const QFontMetrics metrics(font);
        metrics.horizontalAdvance(QStringLiteral("Brelantis"));
    }
    // The image format plugins, which the first image's load looks up.
    QImageReader::supportedImageFormats();
    // The modules the screens import: the first engine to import a module
    // loads its plugin and registers its types for the whole process, so an
    // engine of this thread's own does it here.
    QQmlEngine engine;
    QQmlComponent imports(&engine);
    imports.setData("import QtQuick 2.12\n"
                    "import QtQuick.Window 2.12\n"
                    "import QtQuick.Templates 2.12\n"
                    "import QtQuick.Controls 2.12\n"
                    "import QtQuick.Layouts 1.12\n"
                    "QtObject {}\n",
                    QUrl());
}

} // namespace

StartupWarmUp::StartupWarmUp() : m_thread(warmUp) {}

StartupWarmUp::~StartupWarmUp()
{
    m_thread.join();
}

} // namespace setup
