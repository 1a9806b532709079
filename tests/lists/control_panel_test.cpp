// The control panel's object: the values it keeps, the engineer file and the
// instrument edition, the limit-test values; its window over the real object.

#include "context/ControlContext.h"
#include "hmi/QmlTypes.h"
#include "setup/SystemInfo.h"
#include "support/qmlrig.h"
#include "support/testsupport.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

const char kEngineer[] = "<?xml version=\"1.0\"?>\n<brelantis-engineer>\n\t<serial>1</serial>\n"
                         "\t<instrument-type>%1</instrument-type>\n</brelantis-engineer>\n";

class ControlPanel : public ::testing::Test
{
protected:
    void TearDown() override
    {
        g_InstrumentType = 0;
        g_instrumentIdentity.wavelengthLowerLimit = 3300;
        g_controlResults.fill("0");
        g_controlResultsEnabled = false;
        g_pathLengthIndex = 1;
    }
    void writeEngineer(const char* word)
    {
        ASSERT_TRUE(testsupport::writeFile(context::ControlContext::engineerFile(),
                                           QString(kEngineer).arg(word).toStdString()));
    }
    testsupport::HostRoots roots;
    context::ControlContext panel{nullptr};
};

} // namespace

TEST_F(ControlPanel, KeptValues)
{
    QSignalSpy path(&panel, &context::ControlContext::pathLengthChanged);
    panel.setPathLength(3);
    EXPECT_EQ(panel.getPathLength(), 1);
    EXPECT_EQ(path.count(), 0);
    panel.setPathLength(4);
    EXPECT_EQ(panel.getPathLength(), 4);
    EXPECT_EQ(path.count(), 1);

    QSignalSpy barcode(&panel, &context::ControlContext::barcodeNumberChanged);
    panel.setBarcodeNumber("E123");
    EXPECT_EQ(panel.barcodeNumber(), "E123");
    EXPECT_EQ(barcode.count(), 0);

    panel.setResult2("");
    panel.setResult3("0.25");
    panel.setResultEn(true);
    EXPECT_EQ(g_controlResults[1], "0");
    EXPECT_EQ(g_controlResults[2], "0.25");
    EXPECT_TRUE(g_controlResultsEnabled);
    panel.setLampReset(false); // nothing to do
}

TEST_F(ControlPanel, TheEditionFollowsTheEngineerFile)
{
    EXPECT_EQ(panel.getInstrumentType(), 0) << "no file";
    writeEngineer("ua01");
    EXPECT_EQ(panel.getInstrumentType(), 0) << "the word in lower case";
    writeEngineer("UA01");
    EXPECT_EQ(panel.getInstrumentType(), 1);

    QSignalSpy changed(&panel, &context::ControlContext::instrumentTypeChanged);
    g_InstrumentType = 2;
    panel.setInstrumentType(1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(g_InstrumentType.load(), 1);
    EXPECT_EQ(g_instrumentIdentity.wavelengthLowerLimit, 3300u);
    EXPECT_NE(testsupport::readFile(context::ControlContext::engineerFile()).find(">VA01<"),
              std::string::npos);
    EXPECT_EQ(panel.getInstrumentType(), 0);

    const std::string before = testsupport::readFile(context::ControlContext::engineerFile());
    panel.setInstrumentType(1);
    EXPECT_EQ(changed.count(), 1) << "the same edition changes nothing";
    EXPECT_EQ(testsupport::readFile(context::ControlContext::engineerFile()), before);

    panel.setInstrumentType(0);
    EXPECT_EQ(g_instrumentIdentity.wavelengthLowerLimit, 1900u);
    EXPECT_EQ(panel.getInstrumentType(), 1) << "an undefined edition writes the UV word";
}

TEST_F(ControlPanel, ItsWindowOverTheRealObject)
{
    testsupport::guiApplication();
    hmi::initQmlResources();
    writeEngineer("UA01");
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.rootContext()->setContextProperty("_control_panel_context", &panel);
    engine.load(QUrl(QStringLiteral("qrc:/maincontrol.qml")));
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(testsupport::findObject(window, "instrumentType")->property("currentIndex").toInt(), 1);
    QObject* result = testsupport::findObject(window, "result5");
    result->setProperty("text", "1.5");
    QMetaObject::invokeMethod(result, "editingFinished");
    EXPECT_EQ(g_controlResults[4], "1.5");
    EXPECT_TRUE(testsupport::saveWindowScreenshot(window, "lists", "maincontrol", window->size()));
}
