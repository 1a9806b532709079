// The report step in running jobs: a test step leaves a run's results, the
// report step stamps, prints, exports and writes the service result files,
// and reports to the recording stand-in screen; the print service is the
// program's, on its own scheduler.

#include "core/shutdown_latch.h"
#include "device/component/DeviceProxyHandlers.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "errorhandling/ErrorHandler.h"
#include "methods/MFStepClasses.h"
#include "methods/calculation/SampleResults.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Title.h"
#include "protocolservice/ProtocolService.h"
#include "protocolservice/ProtocolServiceProxy.h"
#include "resource/ResultSessions.h"
#include "result/sample/Sample.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"
#include "support/device_standins.h"
#include "support/job_run_rig.h"
#include "support/pulled_stick.h"
#include "support/read_only_folders.h"
#include "support/screen_standin.h"
#include "support/screenshots.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>

using namespace jobtest;
using method::calculation::SampleResults;

namespace {

// What the steps before the report left in the sample's results.
std::function<void(SampleResults&)> g_results;
// An error the steps before the report handed to the method's handler.
bool g_failBefore = false;

class RunResultsStep : public method::MFNode, public method::iMFFactoryElement
{
public:
    static constexpr std::int16_t kType = 126;

    RunResultsStep() : MFNode(kType) {}

    void getFactoryInfo(std::int16_t& type, CreateFn& create) const override
    {
        type = kType;
        create = [](std::shared_ptr<MFNode>& step) { step = std::make_shared<RunResultsStep>(); };
    }
    bool executeImpl(job::JobExecutionContext& ctx) override
    {
        SampleResults results(*ctx.getResultRack(std::string()), ctx.getResultSlot(std::string())->getName());
        results.setInt("ApplicationCatalog", MethodHelper::getAnalysisType(*this));
        if (g_results)
            g_results(results);
        if (g_failBefore) {
            errorhandling::ErrInfo err;
            err.SetErrInfo(13, 1);
            MethodHelper::getErrorHandler(*this)->handleError(ctx, err, false);
        }
        return true;
    }
};

struct Popup
{
    std::uint32_t kind;
    QString title;
    QString message;
    std::int32_t priority;
};

std::mutex g_mutex;
std::vector<Popup> g_popups;
std::vector<int> g_beeps;

std::vector<Popup> popups()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_popups;
}
std::vector<int> beeps()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_beeps;
}

method::Method reportMethod(int analysisType, EPrintoutType printout = ePrintoutTypeid_PrintoutType_No,
                            EExportToUSBType exportToUsb = eExportToUSBTypeid_ExportToUSBType_No,
                            bool toPc = false)
{
    method::Method method;
    auto title = std::make_shared<method::MF_Title>();
    title->getRecord().method_id = "R-1";
    title->getRecord().m_analysisType = static_cast<EAnalysisType>(analysisType);
    method.addChild(title);
    method.addChild(std::make_shared<RunResultsStep>());
    auto report = std::make_shared<method::MF_Report>();
    report->getRecord().m_printoutType = printout;
    report->getRecord().m_exportToUSB = exportToUsb;
    report->getRecord().m_exportToKD = toPc;
    method.addChild(report);
    return method;
}

// A wavelength-accuracy run as the calculation step leaves it.
void wavelengthAccuracyRun(SampleResults& r, const char* overall)
{
    r.setText("ReferenceMaterialID", "HO-1");
    r.setText("CertificationID", "C-77");
    r.setText("OverAllStatus", overall);
    r.setText("PerformanceWavelengthNum", "2");
    r.setText("RefWavelength1", "241.15");
    r.setText("RefWavelength2", "536.4");
    r.setText("WavelengthAccuracyLimit", "1.0");
    r.setTexts("PerformanceResultValue", {"0.1234 [OK]", ">2.50 [Not OK]"});
    r.setTexts("IndivStatus", {"OK", "Not OK"});
}

class ReportStep : public ::testing::Test
{
protected:
    void SetUp() override
    {
        method::MFFactory::destroyInstance();
        method::registerStepClasses();
        method::MFFactory::getInstance().registerElement(RunResultsStep());
        ASSERT_TRUE(device::component::registerAllDeviceProxyHandlers());
        g_results = nullptr;
        g_failBefore = false;
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            g_popups.clear();
            g_beeps.clear();
        }
        MethodHelper::setPopupOutput([](job::JobExecutionContext&, std::uint32_t kind, const QString& title,
                                        const QString& message, std::int32_t priority) {
            std::lock_guard<std::mutex> lock(g_mutex);
            g_popups.push_back({kind, title, message, priority});
        });
        MethodHelper::setBeepOutput([](job::JobExecutionContext&, int pattern) {
            std::lock_guard<std::mutex> lock(g_mutex);
            g_beeps.push_back(pattern);
        });
        info.m_audioSignal = true;
        ASSERT_TRUE(protocolScheduler.start());
        rig.proxies.setProtocolServiceProxy(
            std::make_shared<protocolservice::component::ProtocolServiceProxy>(&protocolScheduler,
                                                                               &protocol));
    }
    void TearDown() override
    {
        info.m_audioSignal = false;
        info.m_isTutorialActive = false;
        g_ApplicationMode = 0;
        MethodHelper::setPopupOutput(nullptr);
        MethodHelper::setBeepOutput(nullptr);
        g_results = nullptr;
        g_failBefore = false;
        protocolScheduler.stop();
        method::MFFactory::destroyInstance();
    }

    // Runs the method on one sample to its end; the job status.
    std::string run(const method::Method& method)
    {
        m_job = rig.startOn(method, 1, &screen);
        EXPECT_TRUE(rig.jobs.reaches(m_job, job::eJobStateRemoved));
        std::string status;
        rig.withSavedRack([](result::ResultRack&) {}, &status, m_job);
        return status;
    }
    std::string saved(const std::string& group)
    {
        const auto values = rig.savedValues({"S1"}, group, nullptr, m_job);
        return values.empty() ? std::string() : values.front();
    }
    std::string savedMeta(const std::string& key)
    {
        std::string value;
        rig.withSavedRack([&](result::ResultRack& rack) { rack.getMetaData().getValue(key, value); }, nullptr,
                          m_job);
        return value;
    }
    std::vector<QVariantList> finished() const
    {
        std::vector<QVariantList> args;
        for (const auto& raised : screen.raised())
            if (raised.signal == "signal_analysis_finished")
                args.push_back(raised.args);
        return args;
    }

    // A stored result rack whose first sample is of the analysis type.
    void storeRack(const std::string& name, int analysisType)
    {
        resource::ResultAddSession session;
        rig.resources->requestSession(session);
        ASSERT_TRUE(session.isActive());
        result::ResultRack& rack = session.getResultRack();
        rack.setName(name);
        rack.getSamples().addSample(std::make_unique<sample::Sample>("S1"));
        SampleResults(rack, "S1").setInt("ApplicationCatalog", analysisType);
        ASSERT_TRUE(session.commit());
        rig.resources->releaseSession(session);
    }

    std::string serviceFile(const std::string& name) const
    {
        return testsupport::readFile(roots.dataRoot() + "service/results/" + name);
    }

    // The service charts draw their texts with the application's fonts.
    const bool gui = (testsupport::guiApplication(), true);
    testsupport::HostRoots roots;
    setup::SystemInfo& info = *setup::SystemInfo::instance();
    JobRunRig rig;
    core::mfcall_scheduler protocolScheduler{"ProtocolServiceScheduler"};
    protocolservice::component::ProtocolService protocol{nullptr};
    testsupport::ScreenStandIn screen{rig.jobs.proxy};
    std::uint64_t m_job = 0;
};

} // namespace

TEST_F(ReportStep, StampsTheAnalysisAndTellsTheScreen)
{
    ASSERT_EQ(run(reportMethod(1)), "0");
    const std::string stamp("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d");
    EXPECT_TRUE(testsupport::regexMatch(saved("StandardDateTimeAnalysis"), stamp))
        << saved("StandardDateTimeAnalysis");
    EXPECT_EQ(saved("DateTimeAnalysis"), saved("StandardDateTimeAnalysis"));
    EXPECT_EQ(savedMeta("method.date"), saved("StandardDateTimeAnalysis"));
    EXPECT_EQ(savedMeta("method.resStatus"), "0");
    EXPECT_EQ(saved("SampResStat"), "0");
    ASSERT_EQ(finished().size(), 1u);
    EXPECT_EQ(finished()[0], QVariantList{false});
    EXPECT_TRUE(popups().empty());
}

TEST_F(ReportStep, CodedTestKitDatesAreCopiedWithHyphens)
{
    g_results = [](SampleResults& r) {
        r.setText("StandardTestKitExpiredTime", "2023/01/31");
        r.setText("StandardBlankSaveTime", "2023-01-09 10:00:00");
    };
    ASSERT_EQ(run(reportMethod(5)), "0");
    EXPECT_EQ(saved("TestKitExpiredTime"), "2023-01-31");
    EXPECT_EQ(saved("BlankSaveTime"), "2023-01-09 10:00:00");
}

// The tutorial's demonstration, and a result measured as the instrument is
// switched off: stored, but neither printed, exported nor sent (no stick is
// there: an export would beep and tell it).
TEST_F(ReportStep, TheTutorialsAndTheSwitchedOffMeasurementAreNeitherPrintedExportedNorSent)
{
    for (const bool switchingOff : {false, true}) {
        SCOPED_TRACE(switchingOff ? "switching off" : "tutorial");
        testsupport::StandInLinePrinter printer(*rig.resources, "Line_Printer");
        info.m_isTutorialActive = !switchingOff;
        g_ApplicationMode = 3;
        // The shutdown begins while the run's steps before the report run.
        if (switchingOff)
            g_results = [](SampleResults&) { core::shutdown_latch::raise("test"); };
        ASSERT_EQ(run(reportMethod(1, ePrintoutTypeid_PrintoutType_Short, eExportToUSBTypeid_ExportToUSBType_Long,
                                   true)),
                  "0");
        core::shutdown_latch::lowerForTesting();
        EXPECT_FALSE(saved("StandardDateTimeAnalysis").empty());
        EXPECT_TRUE(printer.slot.calls().empty());
        EXPECT_TRUE(beeps().empty());
        EXPECT_TRUE(popups().empty());
    }
}

TEST_F(ReportStep, WithoutThePcSoftwareTheHomeScreenReminds)
{
    std::atomic<int> reminders{0};
    const QMetaObject::Connection reminder =
        QObject::connect(&info, &setup::SystemInfo::signalPopupKovaDirectWarning, [&] { ++reminders; });
    const struct
    {
        int mode;
        bool warning;
        int reminders;
    } cases[] = {{0, true, 1}, {0, false, 0}, {3, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        reminders = 0;
        g_ApplicationMode = c.mode;
        info.m_kdWarning = c.warning;
        ASSERT_EQ(run(reportMethod(1, ePrintoutTypeid_PrintoutType_No, eExportToUSBTypeid_ExportToUSBType_No,
                                   true)),
                  "0");
        EXPECT_EQ(reminders.load(), c.reminders);
    }
    info.m_kdWarning = false;
    QObject::disconnect(reminder);
}

TEST_F(ReportStep, PrinterAndStickProblemsAreShownAndTheStepGoesOn)
{
    // No stick: beep 1 and one popup, nothing exported.
    ASSERT_EQ(run(reportMethod(1, ePrintoutTypeid_PrintoutType_No, eExportToUSBTypeid_ExportToUSBType_Long)),
              "0");
    EXPECT_EQ(beeps(), std::vector<int>{1});
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(popups()[0].kind, 17u);
    EXPECT_EQ(popups()[0].title, "Export error");
    EXPECT_EQ(popups()[0].message, "The USB flash drive could not be found.");

    // A stick, but the USB observer cannot be leased: shown, no beep.
    {
        device::component::USBObserverPluginTfw plugin;
        plugin.setUsbMemoryStickStatus(true);
        ASSERT_EQ(
            run(reportMethod(1, ePrintoutTypeid_PrintoutType_No, eExportToUSBTypeid_ExportToUSBType_Short)),
            "0");
        plugin.setUsbMemoryStickStatus(false);
    }
    EXPECT_EQ(beeps(), std::vector<int>{1});
    ASSERT_EQ(popups().size(), 2u);
    EXPECT_EQ(
        popups()[1].message,
        "Result export to USB failed. Check the connection and the USB flash drive (e.g. storage full).");

    // No printer to lease: shown, the analysis still ends.
    ASSERT_EQ(run(reportMethod(1, ePrintoutTypeid_PrintoutType_Short)), "0");
    ASSERT_EQ(popups().size(), 3u);
    EXPECT_EQ(popups()[2].kind, 17u);
    EXPECT_EQ(finished().size(), 3u);

    // A printer of another model is opened and closed, nothing printed.
    testsupport::StandInLinePrinter printer(*rig.resources, "Line_Printer");
    ASSERT_EQ(run(reportMethod(1, ePrintoutTypeid_PrintoutType_Short)), "0");
    EXPECT_EQ(printer.slot.calls(), (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(popups().size(), 3u);
}

// The measurement's own export meets a link on the stick (its export
// folder leads elsewhere) or a stick that takes no writes: the popup says
// so, instead of asking to check the stick's room; nothing is written
// through the link.
TEST_F(ReportStep, AStickThatRefusesTheExportIsNamedForWhatItIs)
{
    testsupport::TempDir stick;
    testsupport::TempDir outside;
    ASSERT_EQ(::symlink(outside.path().c_str(), stick.file("KovaPlusVUVIZ").c_str()), 0);
    info.setRootPath(stick.path().substr(0, stick.path().size() - 1));
    testsupport::StandInUsbObserver observer(*rig.resources, "USBObserver");
    device::component::USBObserverPluginTfw plugin;
    plugin.setUsbMemoryStickStatus(true);
    ASSERT_EQ(run(reportMethod(1, ePrintoutTypeid_PrintoutType_No, eExportToUSBTypeid_ExportToUSBType_Short)),
              "0");
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(popups()[0].title, "Export error");
    EXPECT_EQ(popups()[0].message,
              "A folder or file on the USB flash drive is a link. Nothing was read or written through it.");
    EXPECT_TRUE(testsupport::treeOf(outside.path()).empty());

    testsupport::TempDir protectedStick;
    info.setRootPath(protectedStick.path().substr(0, protectedStick.path().size() - 1));
    {
        const testsupport::ReadOnlyFolders readOnly({protectedStick.path()});
        ASSERT_TRUE(readOnly.done());
        ASSERT_EQ(
            run(reportMethod(1, ePrintoutTypeid_PrintoutType_No, eExportToUSBTypeid_ExportToUSBType_Short)),
            "0");
    }
    ASSERT_EQ(popups().size(), 2u);
    EXPECT_EQ(popups()[1].message, "The USB flash drive is write-protected. Nothing was written to it.");
    info.setRootPath("");
}

TEST_F(ReportStep, WarnsWhenTheStoredMeasurementsReachFifty)
{
    for (int i = 0; i < 50; ++i)
        storeRack("M" + std::to_string(i), 1 + i % 5);
    for (int i = 0; i < 3; ++i)
        storeRack("P" + std::to_string(i), 6 + i); // performance tests do not count

    ASSERT_EQ(run(reportMethod(1)), "0");
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(popups()[0].kind, 18u);
    EXPECT_EQ(popups()[0].priority, 700);
    EXPECT_NE(popups()[0].message.indexOf("50"), -1) << popups()[0].message.toStdString();
    EXPECT_EQ(beeps(), std::vector<int>{2});

    // 51 with the first run's rack: nothing; a performance test counts nothing.
    ASSERT_EQ(run(reportMethod(1)), "0");
    ASSERT_EQ(run(reportMethod(8)), "0");
    EXPECT_EQ(popups().size(), 1u);
}

TEST_F(ReportStep, AFailedRunReportsTheStopAndKeepsTheLastServiceFile)
{
    screen.setServiceMode(true);
    g_results = [](SampleResults& r) { wavelengthAccuracyRun(r, "Passed"); };
    ASSERT_EQ(run(reportMethod(6)), "0");
    const std::string good = serviceFile("WavelengthAccuracy.xml");
    ASSERT_FALSE(good.empty());

    g_results = [](SampleResults& r) { wavelengthAccuracyRun(r, "Failed"); };
    g_failBefore = true;
    EXPECT_EQ(run(reportMethod(6)), "1");
    ASSERT_FALSE(finished().empty());
    EXPECT_EQ(finished().back(), QVariantList{true});
    EXPECT_TRUE(saved("StandardDateTimeAnalysis") == "-");
    EXPECT_EQ(serviceFile("WavelengthAccuracy.xml"), good);
}

TEST_F(ReportStep, ServiceRunsWriteSealedResultFiles)
{
    testsupport::StandInLinePrinter printer(*rig.resources, "Line_Printer");
    screen.setServiceMode(true);
    g_results = [](SampleResults& r) { wavelengthAccuracyRun(r, "Passed"); };
    ASSERT_EQ(
        run(reportMethod(6, ePrintoutTypeid_PrintoutType_Short, eExportToUSBTypeid_ExportToUSBType_Long)),
        "0");
    const std::string file = serviceFile("WavelengthAccuracy.xml");
    EXPECT_TRUE(
        testsupport::regexSearch(file, "^<\\?xml version=\"1.0\"\\?><orv-db checksum=\"[0-9a-f]{32}\">"))
        << file;
    EXPECT_EQ(file.find("app-version"), std::string::npos);
    EXPECT_NE(file.find(">VORTLAKPTWA<"), std::string::npos);
    EXPECT_NE(file.find("chart-wavelengthaccuracy-spectrum.svg"), std::string::npos);
    EXPECT_NE(file.find("chart-wavelengthaccuracy-result.svg"), std::string::npos);
    EXPECT_NE(file.find("name=\"overall_status\" type=\"enum\" subtype=\"EStatus\">1<"), std::string::npos);
    EXPECT_NE(file.find("name=\"deviation\" type=\"decfloat\">0.12<"), std::string::npos);
    EXPECT_NE(file.find("name=\"deviation\" type=\"decfloat\">NaN<"), std::string::npos);
    // Printing and export are off in service mode.
    EXPECT_TRUE(printer.slot.calls().empty());
    EXPECT_TRUE(popups().empty());

    // A second run replaces the first.
    g_results = [](SampleResults& r) { wavelengthAccuracyRun(r, "Failed"); };
    ASSERT_EQ(run(reportMethod(6)), "0");
    const std::string second = serviceFile("WavelengthAccuracy.xml");
    EXPECT_NE(second.find("name=\"overall_status\" type=\"enum\" subtype=\"EStatus\">2<"), std::string::npos);

    // Every other kind its own file with its code; outside the service menu none.
    const struct
    {
        int type;
        const char* file;
        const char* code;
    } kinds[] = {{7, "PhotometricAccuracy.xml", "VORTLAKPTPA"}, {8, "PhotometricNoise.xml", "VORTLAKPTPN"},
                 {10, "PhotometricDrift.xml", "VORTLAKPTDF"},   {11, "BaselineFlatness.xml", "VORTLAKPTBF"},
                 {12, "StrayLight.xml", "VORTLAKPTSL"},         {18, "Systembaseline.xml", "VORTLAKAdjBL"},
                 {19, "Darkcurrent.xml", "VORTLAKAdjDC"}};
    g_results = [](SampleResults& r) {
        r.setText("Darkcurrent", ",12,,34,");
        r.setTexts("AdjustmentWVs", {"190", "191"});
        r.setTexts("Systembaseline", {"0.1", "0.2"});
        r.setInt("AdjustMainResult", 1);
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.file);
        ASSERT_EQ(run(reportMethod(kind.type)), "0");
        EXPECT_NE(serviceFile(kind.file).find(std::string(">") + kind.code + "<"), std::string::npos);
    }
    EXPECT_NE(serviceFile("Darkcurrent.xml").find("<item>12</item><item>34</item>"), std::string::npos)
        << serviceFile("Darkcurrent.xml");

    screen.setServiceMode(false);
    std::remove((roots.dataRoot() + "service/results/Darkcurrent.xml").c_str());
    ASSERT_EQ(run(reportMethod(19)), "0");
    EXPECT_TRUE(serviceFile("Darkcurrent.xml").empty());
}
