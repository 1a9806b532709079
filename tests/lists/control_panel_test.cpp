// The control panel's object: the values it keeps, the engineer file and the
// instrument edition, the limit-test values; its window over the object the
// application's plug-in makes: the lamp reset over a real store, the printer
// switch over the USB observer and the simulated line printer, both behind
// the waiting popup.

#include "context/lists/ControlContext.h"
#include "device/component/peripherals/USBObserverVDD.h"
#include "device/component/peripherals/UsbEventSource.h"
#include "lists/lists_rig.h"
#include "methods/steps/MF_Blank.h"
#include "methods/helper/MethodHelper.h"
#include "model/WaitingPopupInteractionModel.h"
#include "setup/SystemInfo.h"
#include "support/qmlrig.h"
#include "support/scheduler_hold.h"
#include "support/testsupport.h"
#include "support/edition.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <future>

namespace {

const char kEngineer[] = "<?xml version=\"1.0\"?>\n<brelantis-engineer>\n\t<serial>1</serial>\n"
                         "\t<instrument-type>%1</instrument-type>\n</brelantis-engineer>\n";

class ControlPanel : public ::testing::Test
{
protected:
    void TearDown() override
    {
        g_InstrumentType.restoreForTesting({});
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

using liststest::ListsPages;

// The panel window, loaded beside the main view into the program's engine,
// over the plug-in's own object.
QQuickWindow* openControlPanel(QQmlApplicationEngine& engine, context::ControlContext*& control)
{
    control = qobject_cast<context::ControlContext*>(
        engine.rootContext()->contextProperty("_control_panel_context").value<QObject*>());
    engine.load(QUrl(QStringLiteral("qrc:/maincontrol.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().last());
    if (window != nullptr && window->objectName() == QLatin1String("controlPanel")) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }
    return nullptr;
}

void tapSwitch(QQuickWindow* window, const char* name)
{
    auto* item = testsupport::findObject<QQuickItem>(window, QString::fromLatin1(name));
    ASSERT_NE(item, nullptr) << name;
    const bool before = item->property("checked").toBool();
    ASSERT_TRUE(testsupport::tapWhenReady(window, item)) << name;
    EXPECT_NE(item->property("checked").toBool(), before) << name;
}

// The rows the store rewrites from now on, by name: a trigger in the store's
// own file logs them.
class StoreWrites
{
public:
    explicit StoreWrites(const std::string& file)
    {
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE, "unix-none"), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(m_db,
                               "CREATE TABLE written(name TEXT);"
                               "CREATE TRIGGER log_written AFTER UPDATE ON ObjectStorage "
                               "BEGIN INSERT INTO written VALUES (NEW.name); END;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(m_db);
    }
    ~StoreWrites() { sqlite3_close(m_db); }
    StoreWrites(const StoreWrites&) = delete;
    StoreWrites& operator=(const StoreWrites&) = delete;

    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        sqlite3_stmt* read = nullptr;
        if (sqlite3_prepare_v2(m_db, "SELECT name FROM written ORDER BY rowid", -1, &read, nullptr) == SQLITE_OK)
            while (sqlite3_step(read) == SQLITE_ROW)
                found.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)));
        sqlite3_finalize(read);
        return found;
    }

private:
    sqlite3* m_db = nullptr;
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
    const testsupport::EditionFor uv(2);
    panel.setInstrumentType(1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(g_InstrumentType.type(), 1);
    EXPECT_EQ(g_InstrumentType.wavelengthLowerLimit(), 3300u);
    EXPECT_NE(testsupport::readFile(context::ControlContext::engineerFile()).find(">VA01<"),
              std::string::npos);
    EXPECT_EQ(panel.getInstrumentType(), 0);

    const std::string before = testsupport::readFile(context::ControlContext::engineerFile());
    panel.setInstrumentType(1);
    EXPECT_EQ(changed.count(), 1) << "the same edition changes nothing";
    EXPECT_EQ(testsupport::readFile(context::ControlContext::engineerFile()), before);

    panel.setInstrumentType(0);
    EXPECT_EQ(g_InstrumentType.wavelengthLowerLimit(), 1900u);
    EXPECT_EQ(panel.getInstrumentType(), 1) << "an undefined edition writes the UV word";
}

TEST_F(ListsPages, TheControlPanelOverThePluginsObject)
{
    ASSERT_TRUE(testsupport::writeFile(context::ControlContext::engineerFile(),
                                       "<brelantis-engineer><instrument-type>UA01</instrument-type>"
                                       "</brelantis-engineer>"));
    context::ControlContext* control = nullptr;
    QQuickWindow* panel = openControlPanel(*engine(), control);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(panel->title(), "Control Panel");
    EXPECT_EQ(testsupport::findObject(panel, "instrumentType")->property("currentIndex").toInt(), 1);
    QObject* path = testsupport::findObject(panel, "pathLength");
    QString eighth;
    QMetaObject::invokeMethod(path, "textAt", Q_RETURN_ARG(QString, eighth), Q_ARG(int, 8));
    EXPECT_EQ(eighth, "8");
    QObject* result = testsupport::findObject(panel, "result5");
    result->setProperty("text", "1.5");
    QMetaObject::invokeMethod(result, "editingFinished");
    EXPECT_EQ(g_controlResults[4], "1.5");
    g_controlResults.fill("0");
    EXPECT_TRUE(testsupport::saveWindowScreenshot(panel, "lists", "maincontrol", panel->size()));
}

TEST_F(ListsPages, TheControlPanelsLampResetClearsTheStoredBlanks)
{
    addMethod(testsupport::withMeasuredBlank("101"));
    addMethod(testsupport::makeMethod("102", "Method 102", 1)); // no blank step
    addMethod(testsupport::withMeasuredBlank("201"));
    StoreWrites writes(roots.dataRoot() + "database.sqlite");
    context::ControlContext* control = nullptr;
    QQuickWindow* panel = openControlPanel(*engine(), control);
    ASSERT_NE(panel, nullptr);
    QSignalSpy done(control, &context::ControlContext::lampResetDone);
    // The reset runs behind the waiting popup, which goes with its end.
    int waitingPopups = 0;
    QObject::connect(&rig->controller(), &hmi::InteractionController::startInteractionAsync,
                     [&](model::AbstractInteractionModel* popup, int) {
                         waitingPopups +=
                             qobject_cast<model::WaitingPopupInteractionModel*>(popup) != nullptr;
                     });
    tapSwitch(panel, "lampReset");
    ASSERT_TRUE(testsupport::waitUntil([&] { return done.count() == 1; }, kShownWaitMs));
    EXPECT_EQ(waitingPopups, 1);
    EXPECT_TRUE(popupsGone());
    EXPECT_EQ(writes.names(), (std::vector<std::string>{"101", "201"})) << "only the methods it changed";
    for (const char* id : {"101", "201"}) {
        resource::MethodReadSession read(id);
        serviceProxy->requestSession(read);
        ASSERT_TRUE(read.isActive()) << id;
        std::shared_ptr<method::MFNode> step;
        ASSERT_GE(MethodHelper::findMFByType(read.getMethod(), method::MF_Blank::kTypeId, step), 0);
        const MFBlankRecord& blank = std::static_pointer_cast<method::MF_Blank>(step)->getRecord();
        EXPECT_TRUE(blank.m_remeasureBlank) << id;
        EXPECT_EQ(blank.m_content + blank.m_savedTime + blank.m_content_2 + blank.m_blankValidationVec, "")
            << id;
        serviceProxy->releaseSession(read);
    }

    // Off again does nothing.
    tapSwitch(panel, "lampReset");
    testsupport::settle();
    EXPECT_EQ(done.count(), 1);
}

TEST_F(ListsPages, TheControlPanelsPrinterSwitchConnectsThePrinter)
{
    // The observer of the system in place of the idle one, with the printer
    // component registered on it; the printer is not plugged in.
    observer.reset();
    auto observerProvider = provider<device::component::USBObserverVDDProxyProvider>();
    device::component::USBObserverVDD usbObserver(observerProvider.get(),
                                                  std::make_unique<device::component::InjectedEventSource>());
    usbObserver.attachPlugin(usb.get());
    device::component::USBObserverVDDLifeCycleProxy observerLife(scheduler("USBObserverScheduler"),
                                                                 &usbObserver);
    ASSERT_TRUE(passed(observerLife.systemStartInProgress()));
    ASSERT_NO_FATAL_FAILURE(startPrinter("USB-L17"));
    const auto published = [&] {
        device::component::DeviceLease<resource::LinePrinterProxy_ExecuteSession> lease(
            serviceProxy.get(), device::component::LinePrinterVDD::kResourceName);
        return lease.isActive();
    };
    ASSERT_FALSE(published());

    context::ControlContext* control = nullptr;
    QQuickWindow* panel = openControlPanel(*engine(), control);
    ASSERT_NE(panel, nullptr);
    QSignalSpy done(control, &context::ControlContext::printerConnectionDone);
    {
        // The observer's queue held: the waiting popup shows while the
        // connection waits for it.
        std::promise<void> release;
        ASSERT_TRUE(scheduler("USBObserverScheduler")
                        ->post(new testsupport::HoldingRequest(release.get_future().share())));
        tapSwitch(panel, "printerStatus");
        EXPECT_TRUE(waitShown("waitingPopup"));
        release.set_value();
    }
    EXPECT_TRUE(usb->getLinePrinterStatus());
    ASSERT_TRUE(testsupport::waitUntil([&] { return done.count() == 1; }, kShownWaitMs));
    EXPECT_TRUE(done.at(0).at(0).toBool());
    EXPECT_TRUE(published());
    EXPECT_TRUE(popupsGone());

    tapSwitch(panel, "printerStatus");
    ASSERT_TRUE(testsupport::waitUntil([&] { return done.count() == 2; }, kShownWaitMs));
    EXPECT_TRUE(done.at(1).at(0).toBool());
    EXPECT_FALSE(usb->getLinePrinterStatus());
    EXPECT_FALSE(published());
    EXPECT_TRUE(passed(observerLife.systemShutdown()));
}
