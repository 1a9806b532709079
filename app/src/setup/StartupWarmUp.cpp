#include "setup/StartupWarmUp.h"

#include <QFontDatabase>
#include <QLibrary>
#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>

namespace setup {

namespace {

// The plugins of the modules imported by the screens, below Qt's QML folder.
constexpr const char* kQmlPlugins[] = {
    "/QtQuick.2/libqtquick2plugin.so",
    "/QtQuick/Window.2/libwindowplugin.so",
    "/QtQuick/Templates.2/libqtquicktemplates2plugin.so",
    "/QtQuick/Controls.2/libqtquickcontrols2plugin.so",
    "/QtQuick/Layouts/libqquicklayoutsplugin.so",
};

void warmUp()
{
    QFontDatabase().families();
    const QString folder = QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath);
    for (const char* plugin : kQmlPlugins) {
        // Stays loaded when the handle goes; a missing one is left to the engine.
        QLibrary library(folder + QLatin1String(plugin));
        library.load();
    }
    // The modules' types are registered once per process, by the first
    // engine that imports them; an engine of this thread's own does it here.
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
