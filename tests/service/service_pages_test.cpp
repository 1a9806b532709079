// Remote service mode on the real home screen and the service test screens,
// driven through the user interface as the program runs it: the HMI
// component with the application's plug-in over a real store, a job service
// whose listening jobs record the messages the screens send, the USB stick
// as a folder of the test. Pages are saved under screenshots/service/.

#include "service_rig.h"
#include "support/started_edition.h"

namespace servicetest {

TEST_F(ServicePages, TheFirstCommandOnTheHomeScreenShowsTheServiceHomeAndTheLeaveReturnsHome)
{
    ASSERT_NO_FATAL_FAILURE(enterServiceMode());
    EXPECT_EQ(g_ApplicationMode, 2);
    EXPECT_EQ(HeskContextManager::instance().findContext("ServiceHome"), top());
    screenshot("ServiceHome");

    // Another start while service mode runs changes nothing.
    g_homeContext->startService();
    EXPECT_EQ(navigator()->getContextStack().size(), 1u);

    // A method's screen, registered under its code; codes without a screen
    // show nothing.
    postServiceEvent(context::ServiceEvent::kExecuteMethod, "O03");
    EXPECT_NE(qobject_cast<context::ServiceLidTestContext*>(top()), nullptr);
    EXPECT_EQ(HeskContextManager::instance().findContext("O03"), top());
    for (const char* code : {"702", "D01", "X01"})
        postServiceEvent(context::ServiceEvent::kExecuteMethod, code);
    EXPECT_EQ(navigator()->getContextStack().size(), 2u);

    // The PC leaves: the screen goes, nothing stored, home again.
    postServiceEvent(context::ServiceEvent::kStopService, "");
    EXPECT_TRUE(serviceModeLeft());
    EXPECT_FALSE(resultWritten("LidTest.xml"));
}

TEST_F(ServicePages, AStartAwayFromTheHomeScreenAsksToReturnThere)
{
    ASSERT_NO_FATAL_FAILURE(startUpComplete());
    g_homeContext->setHomeMainScreenVisible(false);
    g_homeContext->startService();
    EXPECT_FALSE(g_homeContext->getIsServiceStarted());
    EXPECT_EQ(HeskContextManager::instance().findContext("ServiceHome"), nullptr);
    EXPECT_NE(rig->waitFor("okCancelPopup"), nullptr);
    EXPECT_EQ(g_ApplicationMode, 0);
}

TEST_F(ServicePages, APulledCableStopsEveryJobAndEmptiesTheServiceFolders)
{
    ASSERT_NO_FATAL_FAILURE(enterServiceMode());
    const std::uint64_t job = listeningJob();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(resultsFolder())));
    ASSERT_TRUE(testsupport::writeFile(resultsFolder() + "old.xml", "<x/>"));

    g_homeContext->stopService_disconnect_cable(true); // plugged: nothing
    EXPECT_TRUE(g_homeContext->getIsServiceStarted());
    g_homeContext->stopService_disconnect_cable(false);
    EXPECT_TRUE(g_homeContext->getIsServiceStarted()) << "the GUI thread does not wait for the stop";
    // The listening job ends on the user stop; the measurement stop and the
    // termination find it ended.
    EXPECT_TRUE(takes(job, {kUserStop}));
    // The termination follows on a timer of the GUI thread.
    EXPECT_TRUE(testsupport::waitUntil([&] { return jobs.plugin.reached(job, job::eJobStateTerminated); }));
    EXPECT_TRUE(serviceModeLeft());
    EXPECT_FALSE(resultWritten("old.xml"));
}

TEST_F(ServicePages, LeavingDuringTheDarkCurrentAdjustmentOnlyAsksForARestart)
{
    ASSERT_NO_FATAL_FAILURE(enterServiceMode());
    context::ContextBase adjustment;
    HeskContextManager::instance().addContext("Z01", &adjustment);
    setup::ScreenSaver::instance()->m_jobRunning = true;
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(resultsFolder())));
    ASSERT_TRUE(testsupport::writeFile(resultsFolder() + "kept.xml", "<x/>"));

    g_homeContext->stopService_normal_exit();
    EXPECT_TRUE(g_homeContext->getIsServiceStarted()) << "the GUI thread does not wait for the close";
    // The restart popup answers the remote service's close.
    ASSERT_TRUE(waitForPopup(translator::UVTranslator::current().getHeskInterruptRestartPopContentStr()));
    EXPECT_FALSE(g_homeContext->getIsServiceStarted());
    EXPECT_EQ(g_ApplicationMode, 2);
    EXPECT_NE(HeskContextManager::instance().findContext("ServiceHome"), nullptr) << "the screens stay";
    EXPECT_TRUE(resultWritten("kept.xml")) << "the normal exit empties no folder";
}

// Cuvette ------------------------------------------------------------------------------

TEST_F(ServicePages, CuvettePositionsPassTheirOperationsInOrder)
{
    auto* screen = pushTest<context::ServiceCuvetteTestContext>("O04", "serviceCuvetteTestPage");
    const std::uint64_t job = screen->serviceJobId();
    screenshot("Service_CuvetteTest");
    QPointer<context::ServiceCuvetteTestContext> alive(screen);
    for (uint pos : {1u, 1u, 2u, 3u, 4u, 5u, 6u, 8u}) {
        screen->cuvettePosition(pos);
        if (pos == 3u) {
            EXPECT_EQ(screen->current(), 3) << "3 satisfies no operation";
        }
    }
    EXPECT_EQ(screen->current(), 7);
    screen->cuvettePosition(7);
    EXPECT_TRUE(takes(job, {kFinish}));
    EXPECT_TRUE(testsupport::waitUntil([&] { return top() != alive; }));
    EXPECT_EQ(HeskContextManager::instance().findContext("O04"), nullptr);
    ASSERT_TRUE(resultWritten("SampleHolderSensorTest.xml"));
    EXPECT_EQ(resultValues("SampleHolderSensorTest.xml"), repeated(12, "1")); // all passed
}

TEST_F(ServicePages, CuvetteSkipMarksTheShownOperationFailed)
{
    auto* screen = pushTest<context::ServiceCuvetteTestContext>("O04", "serviceCuvetteTestPage");
    screen->cuvettePosition(1);
    tapButton("skip");
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->current() == 2; }));
    EXPECT_EQ(screen->verdicts().mid(0, 2), (QStringList{"Passed", "Failed"}));
    EXPECT_EQ(screen->current(), 2);
    const std::vector<std::string> texts = screen->resultTexts();
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[0], "Failed"); // the whole test
    EXPECT_EQ(texts[1], "Failed"); // the 10 mm and 16 mm holder
    EXPECT_EQ(texts[4], "n/a");    // 16 mm not reached
    EXPECT_EQ(texts[5], "Failed"); // nothing of the 20/30 mm holder passed
}

// Lid ----------------------------------------------------------------------------------

TEST_F(ServicePages, LidOpenedThenClosedPassesAndWritesItsFile)
{
    auto* screen = pushTest<context::ServiceLidTestContext>("O03", "serviceLidTestPage");
    const std::uint64_t job = screen->serviceJobId();
    QPointer<context::ServiceLidTestContext> alive(screen);
    // Open before the first operation: the close popup, gone once closed.
    screen->handleLidStatus(true, true);
    EXPECT_NE(rig->waitFor("okCancelPopup"), nullptr);
    screen->handleLidStatus(false, false);
    EXPECT_EQ(screen->current(), 0);
    screen->handleLidStatus(true, false);
    EXPECT_EQ(screen->current(), 1);
    screenshot("Service_LidTest");
    screen->handleLidStatus(false, false);
    EXPECT_TRUE(takes(job, {kFinish}));
    EXPECT_TRUE(testsupport::waitUntil([&] { return top() != alive; }));
    ASSERT_TRUE(resultWritten("LidTest.xml"));
    EXPECT_EQ(resultValues("LidTest.xml"), QStringList{"1"}); // passed
}

TEST_F(ServicePages, LidSkipFailsByTheOperationShown)
{
    auto* screen = pushTest<context::ServiceLidTestContext>("O03", "serviceLidTestPage");
    const std::uint64_t job = screen->serviceJobId();
    screen->handleLidStatus(true, false);
    tapButton("skip");
    EXPECT_TRUE(takes(job, {kFinish}));
    ASSERT_TRUE(testsupport::waitUntil([&] { return resultWritten("LidTest.xml"); }));
    EXPECT_EQ(resultValues("LidTest.xml"), QStringList{"2"}); // closing not detected
}

// QR reader ----------------------------------------------------------------------------

TEST_F(ServicePages, AMissingQrReaderAsksAndEitherAnswerFinishesTheStep)
{
    for (const char* answer : {"Continue", "Cancel"}) {
        auto* screen = pushTest<context::ServiceQRReaderTestContext>("O02", "serviceQRReaderTestPage");
        const std::uint64_t job = screen->serviceJobId();
        screen->handleIsQrReaderRecognized(false);
        EXPECT_NE(rig->waitFor("okCancelPopup"), nullptr);
        tapPopupButton(QString::fromLatin1(answer));
        EXPECT_TRUE(takes(job, {kFinish})) << answer;
        if (QString::fromLatin1(answer) == "Cancel") {
            ASSERT_TRUE(
                testsupport::waitUntil([&] { return resultWritten("InternalBarcodeReaderTest.xml"); }));
            EXPECT_EQ(resultValues("InternalBarcodeReaderTest.xml"), QStringList{"2"}); // not detected
        } else {
            screenshot("Service_QRReaderTest");
            screen->goServiceHome(true);
        }
        // The queue runs one job at a time.
        jobtest::await(jobs.proxy->terminateJob(job));
        ASSERT_TRUE(jobs.reaches(job, job::eJobStateTerminated));
    }
}

TEST_F(ServicePages, AQrReadShowsItsVerdictThenFinishes)
{
    auto* screen = pushTest<context::ServiceQRReaderTestContext>("O02", "serviceQRReaderTestPage");
    const std::uint64_t job = screen->serviceJobId();
    screen->handleQrReaderResult(true);
    EXPECT_EQ(screen->verdicts().first(), "Passed");
    EXPECT_TRUE(takes(job, {kFinish}));
    ASSERT_TRUE(testsupport::waitUntil([&] { return resultWritten("InternalBarcodeReaderTest.xml"); }));
    EXPECT_EQ(resultValues("InternalBarcodeReaderTest.xml"), QStringList{"1"});
}

// USB-A and USB-B ----------------------------------------------------------------------

TEST_F(ServicePages, UsbAChecksEachPortWithTheStick)
{
    EXPECT_EQ(context::ServiceUSBATestContext::checkStick(), "Passed");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(stickRoot() + "/test.txt")));
    setup::SystemInfo::instance()->setRootPath(stickRoot() + "/gone");
    EXPECT_EQ(context::ServiceUSBATestContext::checkStick(), "Failed - Drive not recognized");
    setup::SystemInfo::instance()->setRootPath(stickRoot());

    auto* screen = pushTest<context::ServiceUSBATestContext>("O01", "serviceUSBATestPage");
    const std::uint64_t job = screen->serviceJobId();
    screenshot("Service_USBATest");
    for (int port = 1; port <= 3; ++port) {
        ASSERT_TRUE(testsupport::waitUntil([&] { return rig->find("serviceTestButton_next") != nullptr; }));
        tapButton("next");
        ASSERT_TRUE(testsupport::waitUntil([&] { return screen->ended() || screen->current() > port; }));
    }
    EXPECT_TRUE(takes(job, {kFinish}));
    ASSERT_TRUE(testsupport::waitUntil([&] { return resultWritten("USBATests.xml"); }));
    EXPECT_EQ(resultValues("USBATests.xml"), repeated(4, "1"));
}

TEST_F(ServicePages, UsbBRecordsItsPassOnTheStepsReport)
{
    auto* screen = pushTest<context::ServiceUSBBTestContext>("O06", "serviceUSBBTestPage");
    screenshot("Service_USBBTest");
    QPointer<context::ServiceUSBBTestContext> alive(screen);
    screen->goServiceHome(false);
    EXPECT_TRUE(alive.isNull() || top() != screen);
    EXPECT_EQ(resultValues("USBBTests.xml").size(), 1);
}

// Initialisation, diagnosis, history ---------------------------------------------------

TEST_F(ServicePages, InitialisationStatesShowAndTheLastWritesTheFile)
{
    auto* screen = pushTest<context::ServiceInitialTestContext>("O05", "serviceInitialTestPage");
    const std::uint64_t job = screen->serviceJobId();
    tapButton("next");
    EXPECT_TRUE(takes(job, {method::JobMessageContextOperGoOn::kMessageId}));
    screen->setFilterInitialState(2);
    screen->setGratingInitialState(2);
    screen->setWavelengthCalibrationState(3);
    screen->setLightSourceInitialState(1);
    EXPECT_EQ(screen->verdicts(), (QStringList{"Pass", "Pass", "Failed", "..."}));
    screenshot("Service_InitialTest");
    screen->setLightSourceInitialState(4);
    screen->lightSourceInitialState_finished(false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return resultWritten("InitializationTest.xml"); }));
    // Filter, light source, wavelength motor, calibration: Pass, low, Pass, Failed.
    EXPECT_EQ(resultValues("InitializationTest.xml"), (QStringList{"1", "3", "1", "2"}));
}

TEST_F(ServicePages, DiagnosisAtItsEndSaysSoAndWritesItsLines)
{
    auto* screen = pushTest<context::ServiceDiagnosisContext>("P01", "serviceDiagnosisPage");
    screen->setDiagnosisPercent(40);
    screen->setDiagResults({"Lamp;OK", "Filter;OK"});
    screen->setDiagnosisPercent(100);
    EXPECT_EQ(screen->prompt(), "Diagnosis is complete.");
    screenshot("Service_Diagnosis");
    screen->goServiceHome(false);
    const QString file = QString::fromStdString(screen->resultFile());
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith("DiagnosisTest_Fix_")) << file.toStdString();
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), "Lamp;OK\nFilter;OK\n");
}

namespace {

InstrumentHistoryOperationRecord historyEntry(EInstrumentHistoryOperationType type, int day,
                                              const std::string& baseline)
{
    InstrumentHistoryOperationRecord e;
    e.m_operation_type = type;
    e.m_operation_datetime = core::datetime(2026, 4, day, 9, 5, 3);
    e.m_instrument_FW = "1.1.04";
    e.m_opticalUnit_FW = "3.4";
    e.m_tervalin_version = "TK2026";
    e.m_instrument_SNR = "S1";
    e.m_opticalUnit_SNR = "O1";
    e.m_old_lampUsage = "10";
    e.m_new_lampUsage = day == 1 ? "10" : "0";
    e.m_baseline_adjust_value = baseline;
    return e;
}

// The lines of a file written with CR LF line ends.
QStringList linesOf(const std::string& path)
{
    QStringList lines = QString::fromStdString(testsupport::readFile(path)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// The stored history, read through the resource service: the head row of
// the edition's columns, then one row per entry, each field in its column.
TEST_F(ServicePages, TheHistoryExportWritesTheStoredHistoryOffTheScreenAndClearsTheExportFolder)
{
    testsupport::StartedEdition uv; // baseline columns from 190 nm
    ASSERT_NO_FATAL_FAILURE(uv.start(*this, "uv"));
    ASSERT_NO_FATAL_FAILURE(fwUpdateRecords());
    {
        resource::InstrumentHistoryRecord_EditSession history("InstrumentHistory");
        serviceProxy->requestSession(history);
        ASSERT_TRUE(history.isActive());
        history.getRecord().OperationList = {
            historyEntry(eInstrumentHistoryOperationType_Initial, 1, "0.01,0.02"),
            historyEntry(eInstrumentHistoryOperationType_General, 2, ""),
            historyEntry(eInstrumentHistoryOperationType_BaselineAdjustment, 3, "0.03,\"x\""),
        };
        EXPECT_TRUE(history.commit());
        serviceProxy->releaseSession(history);
    }
    auto* screen = pushTest<context::ServiceInstrumentHistoryContext>("Q01", "serviceInstrumentHistoryPage");
    screenshot("Service_InstrumentHistory");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(resultsFolder())));
    ASSERT_TRUE(testsupport::writeFile(resultsFolder() + "old.csv", "x"));
    std::thread step([screen] { screen->exportInstrumentHistory(); });
    step.join();
    EXPECT_FALSE(resultWritten("old.csv"));
    QStringList files = QDir(QString::fromStdString(resultsFolder())).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1) << files.join(',').toStdString();
    EXPECT_TRUE(files.first().startsWith("Instrument_history_"));
    const std::string file = resultsFolder() + files.first().toStdString();
    QStringList lines = linesOf(file);
    ASSERT_EQ(lines.size(), 4) << lines.join('|').toStdString();
    const QStringList head = lines[0].split(',');
    ASSERT_EQ(head.size(), 820); // 819 columns, each followed by ","
    EXPECT_EQ(head.mid(0, 9),
              (QStringList{"Date&Time", "Instrument FW", "Optical unit FW", "Tervalin version",
                           "Instrument SNR", "Optical unit SNR", "Lamp usage flashes old",
                           "Lamp usage flashes new", "Baseline adjustment 190 nm"}));
    EXPECT_EQ(head[818], "Baseline adjustment 1000 nm");
    EXPECT_EQ(lines.mid(1),
              (QStringList{"2026-04-01 09:05:03,1.1.04,3.4,TK2026,S1,O1,10,10,0.01,0.02,",
                           "2026-04-02 09:05:03,1.1.04,3.4,TK2026,S1,O1,10,0,",
                           // A field holding a quote stays in its column, quoted.
                           "2026-04-03 09:05:03,1.1.04,3.4,TK2026,S1,O1,10,0,0.03,\"\"\"x\"\"\","}));

    // Closed, its page gone, the screen still exports when its step asks
    // (the step holds it): the file again, nothing shown.
    screen->addReference();
    QPointer<context::ServiceInstrumentHistoryContext> held(screen);
    ASSERT_EQ(top(), screen);
    navigator()->popContext(screen);
    EXPECT_TRUE(waitGone("serviceInstrumentHistoryPage"));
    ASSERT_FALSE(held.isNull());
    ASSERT_TRUE(QFile::remove(QString::fromStdString(file)));
    std::thread closed([screen] { screen->exportInstrumentHistory(); });
    closed.join();
    files = QDir(QString::fromStdString(resultsFolder())).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(linesOf(resultsFolder() + files.first().toStdString()), lines);
    EXPECT_EQ(rig->find("serviceInstrumentHistoryPage"), nullptr);
    screen->releaseReference();
}

} // namespace servicetest
