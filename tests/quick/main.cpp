// Runs the Qt Quick tests with the program's QML modules ("qrc:/") and the
// native types of ORV.Core.

#include "hmi/QmlTypes.h"

#include <QQmlEngine>
#include <QtQuickTest>

class QuickTestSetup : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable()
    {
        hmi::initQmlResources();
        hmi::registerCoreQmlTypes();
    }
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
};

QUICK_TEST_MAIN_WITH_SETUP(brelantis, QuickTestSetup)

#include "main.moc"
