#include "setup/StartupWarmUp.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

namespace setup {

namespace {

void warmUp()
{
    QFontDatabase().families();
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
