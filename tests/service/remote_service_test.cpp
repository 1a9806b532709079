// Remote service on the real home screen with a PC on a pseudo-terminal: the
// remote protocol's delegate on "ttyHesk3" with the remote-service plug-in,
// the job, resource and result services with the built-in service methods,
// the simulated measuring cell, and the user interface as the program runs
// it. The PC is served from a thread of its own while the GUI thread serves
// the screens.

#include "photometric/walk_rig.h"

#include "context/performanceresults/OnlineScreenPerformanceTestBlankContext.h"
#include "context/service/ServiceHomeContext.h"
#include "context/service/ServiceTestScreens.h"
#include "context/setupmenu/OnlineScreenAdjustmentContext.h"
#include "context/shared/ContextHelper.h"
#include "context/shared/HeskContextManager.h"
#include "context/shared/ServiceEvent.h"
#include "core/platform.h"
#include "core/shutdown_latch.h"
#include "device/SerialDriverLinux.h"
#include "hmi/ContextManager.h"
#include "importexport/FactoryMethods.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Service.h"
#include "remoteservice/CommandSet.h"
#include "remoteservice/certified_tool_files.h"
#include "remoteservice/component/RemoteServiceDelegate.h"
#include "remoteservice/component/RemoteServiceProxy.h"
#include "remoteservice/hesk3/HeskFileTable.h"
#include "remoteservice/hesk3/HeskServiceDelegate.h"
#include "remoteservice/hesk3/HeskServicePlugin.h"
#include "remoteservice/hesk3/HeskServicePluginProxyProvider.h"
#include "remoteservice/hesk3/HeskServiceProxy.h"
#include "remoteservice/hesk3/HeskServiceProxyProvider.h"
#include "resource/MethodSessions.h"
#include "service/home_startup.h"
#include "setup/RunMode.h"
#include "setup/ScreenSaver.h"
#include "support/PtyFixture.h"
#include "support/hesk3_peer.h"
#include "support/logcapture.h"
#include "translator/UVTranslator.h"
#include "util/SharedConstants.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <future>
#include <optional>

namespace remoteservicetest {

using context::HeskContextManager;

constexpr std::uint32_t kPcProof = 0x2468ACE1;

class RemoteServicePty : public photometrictest::WalkRig
{
protected:
    void SetUp() override
    {
        // The PC link is up before the screens, which listen for its first
        // remote-protocol telegram.
        g_CommandSet = &commandSet;
        m_instrumentType = g_InstrumentType.state();
        WalkRig::SetUp();
        if (HasFatalFailure())
            return;
        g_ApplicationMode = 0;
        delegate.emplace(&linkProvider);
        link = std::make_shared<hesk3::component::HeskServiceProxy>(&*delegate);
        for (const auto& m : importexport::serviceMethods())
            ASSERT_TRUE(testsupport::storeMethod(*serviceProxy, *m));
        pluginProvider.setResourceServiceProxy(serviceProxy);
        pluginProvider.setJobServiceProxy(services->jobs.proxy);
        pluginProvider.setHmiProxy(project.getHmiProxy());
        project.setHeskServiceProxy(link);
        project.setRemoteServiceProxy(
            std::make_shared<remoteservice::component::RemoteServiceProxy>(&remote));

        ASSERT_TRUE(
            testsupport::writeFile(roots.dataRoot() + "hesk3.ini", "[Hesk3]\nProofConstant=0x2468ACE1\n"));
        pty = std::make_unique<devicetest::PtyDevice>(roots.devRoot(), "ttyHesk3");
        bool accepted = false;
        registry->registerDriver(accepted, new device::SerialDriverLinux("ttyHesk3"));
        ASSERT_TRUE(accepted);
        linkProvider.setDriverRegistryProxy(registry);
        linkProvider.setJobServiceProxy(services->jobs.proxy);
        linkProvider.setHeskServiceProxy(link);
        delegate->addPlugin(&plugin);
        // A start waits for its screen as every test waits for an event:
        // the bound only tells "never" from "late" on a loaded machine.
        plugin.setScreenWaitMsForTesting(testsupport::kEventWaitMs);
        bool open = false;
        link->open("ttyHesk3", open);
        ASSERT_TRUE(open);
        pc.emplace(testsupport::Hesk3Peer::overPty(*pty, kPcProof));
    }
    void TearDown() override
    {
        // The delegate goes (and lets go of the job's observer) while the job
        // service runs.
        if (delegate) {
            link->close();
            delegate->removePlugin(&plugin);
        }
        project.setHeskServiceProxy(nullptr);
        linkProvider.setHeskServiceProxy(nullptr);
        link.reset();
        delegate.reset();
        project.setRemoteServiceProxy(nullptr);
        if (g_homeContext != nullptr)
            g_homeContext->setIsServiceStarted(false);
        setup::ScreenSaver::instance()->m_jobRunning = false;
        g_InstrumentType.restoreForTesting(m_instrumentType);
        for (const char* code : {"ServiceHome", "B01", "O03", "601", "801", "Z01", "Q01"})
            HeskContextManager::instance().removeContext(code);
        g_ApplicationMode = 0;
        WalkRig::TearDown();
        g_CommandSet = nullptr;
    }

    void startUpComplete() { ASSERT_NO_FATAL_FAILURE(servicetest::completeStartUp(*this)); }
    // The PC opens a session, enters service and starts the method; its
    // handle, 0 when refused.
    std::uint32_t startAsPc(const char* name)
    {
        std::uint32_t handle = 0;
        asPc([&] {
            ASSERT_TRUE(pc->openSession());
            ASSERT_TRUE(pc->enterService("anna"));
            handle = execute(name);
        });
        return handle;
    }
    // The PC link's part when a remote-protocol telegram comes: the first
    // one of a session raises isFirstHeskCommand.
    void telegramOnThePcLink()
    {
        if (commandSet.getFirstHeskCommandFlag() == 0)
            return;
        commandSet.setFirstHeskCommandFlag(0);
        Q_EMIT commandSet.isFirstHeskCommand();
    }
    // Service mode as the PC's first telegram opens it on the home screen.
    void enterServiceMode()
    {
        ASSERT_NO_FATAL_FAILURE(startUpComplete());
        g_homeContext->setHomeMainScreenVisible(true);
        telegramOnThePcLink();
        ASSERT_TRUE(testsupport::waitUntil([] { return g_homeContext->getIsServiceStarted(); }));
        ASSERT_NE(rig->waitFor("serviceHomePage"), nullptr);
    }
    bool serviceModeLeft()
    {
        return testsupport::waitUntil([&] {
            return !g_homeContext->getIsServiceStarted() && HeskContextManager::instance().size() == 0 &&
                   navigator()->getContextStack().empty() && g_ApplicationMode == 0;
        });
    }
    template <typename Screen> Screen* registeredOnTop(const char* code)
    {
        Screen* screen = nullptr;
        testsupport::waitUntil([&] {
            screen = qobject_cast<Screen*>(top());
            return screen != nullptr && HeskContextManager::instance().findContext(code) == screen;
        });
        return screen;
    }
    std::string serviceFolder(const char* folder) const { return core::platform::mapInstrumentPath(folder); }

    // The PC's part, on a thread of its own while this (the GUI) thread serves.
    template <typename Part> void asPc(Part part)
    {
        auto done = std::async(std::launch::async, part);
        while (done.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        done.get();
    }
    // Runs handle on the thread that sends a PC start's event to the
    // screens (the request thread) as it goes out: ahead of the home
    // screen's slot, which opens the method's screen, when ahead is set,
    // else behind it. The connection lives as long as receiver.
    void onStartEvent(QObject& receiver, bool ahead, const std::function<void()>& handle)
    {
        if (ahead)
            QObject::disconnect(navigator(), &hmi::ContextManager::processEvent, g_homeContext,
                                &context::HomeContext::slotProcessEvent);
        QObject::connect(
            navigator(), &hmi::ContextManager::processEvent, &receiver,
            [handle](const std::shared_ptr<context::AbstractEvent>& event) {
                if (event && event->getEventType() == context::ServiceEvent::kExecuteMethod)
                    handle();
            },
            Qt::DirectConnection);
        if (ahead)
            QObject::connect(navigator(), &hmi::ContextManager::processEvent, g_homeContext,
                             &context::HomeContext::slotProcessEvent);
    }
    // The GUI thread serves until the condition holds (bounded).
    bool serveUntil(const std::function<bool()>& condition, int timeoutMs = 60000)
    {
        return testsupport::waitUntil(condition, timeoutMs);
    }

    // PC side ---------------------------------------------------------------
    qdhesk3::MResponse ask(const std::function<void(qdhesk3::MRequest&)>& build)
    {
        qdhesk3::MRequest r;
        build(r);
        return pc->request(r, 60000);
    }
    std::uint32_t execute(const std::string& name)
    {
        const auto response = ask([&](qdhesk3::MRequest& r) {
                                  r.mutable_executemethodrequest()->set_session(pc->proof());
                                  r.mutable_executemethodrequest()->set_method(name);
                              }).executemethodresponse();
        return response.success() ? response.handle() : 0;
    }
    bool awaitDone(std::uint32_t handle, int limitMs)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        const auto done = [handle](const qdhesk3::MTelegram& t) {
            return t.notification().has_methodstate() && t.notification().methodstate().handle() == handle &&
                   t.notification().methodstate().state() == qdhesk3::kDone;
        };
        while (pc->await(done, 2000, true) == nullptr) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            ask([&](qdhesk3::MRequest& r) { r.mutable_getmethodstaterequest()->set_handle(handle); });
        }
        return true;
    }
    bool byHandle(std::uint32_t handle, bool cleanup)
    {
        const auto response = ask([&](qdhesk3::MRequest& r) {
            if (cleanup)
                r.mutable_cleanupmethodrequest()->set_handle(handle);
            else
                r.mutable_cancelmethodrequest()->set_handle(handle);
        });
        return cleanup ? response.cleanupmethodresponse().success()
                       : response.cancelmethodresponse().success();
    }
    // The method states notified for the handle, in order, each once in a row.
    std::vector<int> statesOf(std::uint32_t handle) const
    {
        std::vector<int> states;
        for (const auto& item : pc->received()) {
            const auto& notice = item.telegram.notification();
            if (notice.has_methodstate() && notice.methodstate().handle() == handle &&
                (states.empty() || states.back() != notice.methodstate().state()))
                states.push_back(notice.methodstate().state());
        }
        return states;
    }
    void leave()
    {
        ask([&](qdhesk3::MRequest& r) { r.mutable_leaveservicerequest()->set_session(pc->proof()); });
        ask([](qdhesk3::MRequest& r) { r.mutable_closesessionrequest(); });
    }
    MFServiceRecord storedServiceRecord(const char* code)
    {
        MFServiceRecord record;
        resource::MethodReadSession read(code);
        serviceProxy->requestSession(read);
        if (read.isActive()) {
            std::shared_ptr<method::MFNode> step;
            if (MethodHelper::findMFByType(*read.getMethod().getRoot(), method::MF_Service::kTypeId, step) >=
                0)
                record = std::static_pointer_cast<method::MF_Service>(step)->getRecord();
        }
        serviceProxy->releaseSession(read);
        return record;
    }

    remoteservice::CommandSet commandSet{nullptr};
    remoteservice::component::RemoteServiceDelegate remote{nullptr};
    hesk3::component::HeskServicePluginProxyProvider pluginProvider{nullptr};
    hesk3::component::HeskServicePlugin plugin{&pluginProvider};
    hesk3::component::HeskServiceProxyProvider linkProvider{nullptr};
    std::optional<hesk3::component::HeskServiceDelegate> delegate;
    std::shared_ptr<hesk3::component::HeskServiceProxy> link;
    std::unique_ptr<devicetest::PtyDevice> pty;
    std::optional<testsupport::Hesk3Peer> pc;
    setup::InstrumentEdition::State m_instrumentType;
};

// The service home takes the PC; the baseline-flatness run opens its blank
// screen with the values the plug-in copied; the PC's leave returns home.
TEST_F(RemoteServicePty, ThePcEntersOnTheServiceHomeOpensTheBlankScreenOfB01AndLeavesHome)
{
    // Without the service home the plug-in refuses the PC.
    asPc([&] {
        ASSERT_TRUE(pc->openSession());
        EXPECT_FALSE(pc->enterService("anna"));
    });
    ASSERT_NO_FATAL_FAILURE(enterServiceMode());
    EXPECT_EQ(g_ApplicationMode, 2);
    EXPECT_NE(
        qobject_cast<context::ServiceHomeContext*>(HeskContextManager::instance().findContext("ServiceHome")),
        nullptr);

    std::uint32_t handle = 0;
    asPc([&] {
        ASSERT_TRUE(pc->enterService("anna"));
        handle = execute("VORTLAKPTBF");
    });
    ASSERT_NE(handle, 0u);
    auto* blank = registeredOnTop<context::OnlineScreenPerformanceTestBlankContext>("B01");
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(blank->getIsServiceMode());
    // The plug-in's copy was stored before the screen leased the method.
    const MFServiceRecord copied = storedServiceRecord("B01");
    EXPECT_EQ(copied.m_userName, "anna");
    EXPECT_EQ(copied.m_limitA, decfloat(0.003));

    asPc([&] { leave(); });
    EXPECT_TRUE(serviceModeLeft());
}

// The GUI thread is busy for a second when a start asks for its screen (work
// queued ahead of the home screen's answer, as on a loaded instrument). A
// start whose wait is shorter is refused, and its screen, opening later,
// leaves again with its lease on the method; with a wait that outlasts the
// busy spell the start takes its late screen. Each next start finds a clean
// stack.
TEST_F(RemoteServicePty, AStartWhoseScreenComesLateAgreesWithItsScreen)
{
    ASSERT_NO_FATAL_FAILURE(enterServiceMode());
    const std::size_t home = navigator()->getContextStack().size();
    auto& registry = HeskContextManager::instance();
    // The busy spell is queued from the request thread while the start's
    // event goes out, between the navigator's and the home screen's slots.
    std::atomic<bool> busyNext{false};
    QObject gui;
    onStartEvent(gui, true, [&] {
        if (busyNext.exchange(false))
            QMetaObject::invokeMethod(
                &gui, [] { QThread::msleep(1000); }, Qt::QueuedConnection);
    });
    testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "late-screen");

    plugin.setScreenWaitMsForTesting(300);
    busyNext = true;
    EXPECT_EQ(0u, startAsPc("VORTLAKPTBF")) << "its screen came after the wait";
    ASSERT_TRUE(serveUntil([&] { return log.text().find("screen of B01 withdrawn.") != std::string::npos; }))
        << log.text();
    EXPECT_EQ(registry.findContext("B01"), nullptr);
    EXPECT_EQ(navigator()->getContextStack().size(), home);

    plugin.setScreenWaitMsForTesting(testsupport::kEventWaitMs);
    busyNext = true;
    std::uint32_t handle = 0;
    asPc([&] { handle = execute("VORTLAKPTBF"); });
    ASSERT_NE(0u, handle) << "the late screen takes its start";
    auto* blank = registeredOnTop<context::OnlineScreenPerformanceTestBlankContext>("B01");
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(navigator()->getContextStack().size(), home + 1);
    EXPECT_TRUE(testsupport::waitUntil([&] { return blank->jobId() != 0; }))
        << "the screen shows the PC's job";
    asPc([&] {
        EXPECT_TRUE(byHandle(handle, false));
        EXPECT_TRUE(awaitDone(handle, 60000));
        EXPECT_TRUE(byHandle(handle, true));
    });
}

// The program's end begins (the shutdown latch is raised) as the PC's start
// asks the home screen for its screen, while the GUI thread is held: the
// start's wait for the GUI thread ends at once and the start is refused;
// the screen that opens once the GUI thread is free again is withdrawn.
TEST_F(RemoteServicePty, TheEndOfTheProgramCutsAStartsWaitForTheGuiThreadShort)
{
    ASSERT_NO_FATAL_FAILURE(enterServiceMode());
    const std::size_t home = navigator()->getContextStack().size();
    std::atomic<bool> answered{false};
    QObject gui;
    onStartEvent(gui, true, [&] {
        // Ahead of the home screen's slot: the GUI thread is held until the
        // PC has its answer (bounded, should the wait not end).
        QMetaObject::invokeMethod(
            &gui,
            [&] {
                for (int i = 0; i < testsupport::kEventWaitMs / 10 && !answered; ++i)
                    QThread::msleep(10);
            },
            Qt::QueuedConnection);
        core::shutdown_latch::raise("test");
    });
    testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "end-cuts-start");

    std::uint32_t handle = 1;
    asPc([&] {
        ASSERT_TRUE(pc->openSession());
        ASSERT_TRUE(pc->enterService("anna"));
        handle = execute("VORTLAKPTBF");
        answered = true;
    });
    core::shutdown_latch::lowerForTesting();
    EXPECT_EQ(0u, handle);
    EXPECT_NE(log.text().find("executeMethod the wait for the GUI thread cut short by the shutdown"),
              std::string::npos)
        << log.text();
    EXPECT_EQ(log.text().find("did not take the call"), std::string::npos) << log.text();
    ASSERT_TRUE(serveUntil([&] { return log.text().find("screen of B01 withdrawn.") != std::string::npos; }))
        << log.text();
    EXPECT_EQ(HeskContextManager::instance().findContext("B01"), nullptr);
    EXPECT_EQ(navigator()->getContextStack().size(), home);
}

// The PC runs the baseline-flatness test: after the blank's start its
// screens go on by themselves in service mode; the verdict's file is fetched in chunks and cleaned up. The
// next run waits with the lid open, a second start is refused and the
// cancel ends it.
TEST_F(RemoteServicePty, ThePcRunsTheBaselineFlatnessTestFetchesItsResultsAndCancelsTheNextRun)
{
    ASSERT_TRUE(cell.control("position=1\nlid=1\nsample=air"));
    const std::string service = serviceFolder(util::service::kFolder);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(service + "import/")));
    ASSERT_TRUE(testsupport::writeFile(service + "import/left_PA_.xml", "x"));
    ASSERT_NO_FATAL_FAILURE(enterServiceMode());
    std::optional<testsupport::ChannelLogCapture> stepLog;
    stepLog.emplace(core::log::log_channel_ALWAYS(), "bf-steps");
    std::uint32_t handle = startAsPc("VORTLAKPTBF");
    ASSERT_NE(handle, 0u);
    auto* blank = registeredOnTop<context::OnlineScreenPerformanceTestBlankContext>("B01");
    ASSERT_NE(blank, nullptr);
    // The blank learns its job from the job's step, once the job runs.
    EXPECT_TRUE(testsupport::waitUntil([&] { return blank->jobId() != 0; }))
        << "the job's id reaches the blank";
    // The blank's start, once its step waits for it; the rest goes on by
    // itself in service mode.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            return stepLog->text().find("MF_Blank before initLidStatus") != std::string::npos &&
                   blank->isShowPrompt() && blank->isShowPromptStartButton();
        },
        60000));
    stepLog.reset();
    blank->promptStartButtonEvent();

    std::vector<std::string> results;
    asPc([&] {
        ASSERT_TRUE(awaitDone(handle, 240000));
        EXPECT_EQ((std::vector<int>{qdhesk3::kEnabled, qdhesk3::kRunning, qdhesk3::kDone}), statesOf(handle));
        const auto listed = ask([&](qdhesk3::MRequest& r) {
                                r.mutable_getmethodresultsrequest()->set_handle(handle);
                            }).getmethodresultsresponse();
        ASSERT_TRUE(listed.success());
        results.assign(listed.results().begin(), listed.results().end());

        // The verdict's file, read in chunks.
        const std::string file = testsupport::readFile(service + "results/BaselineFlatness.xml");
        EXPECT_GT(file.size(), hesk3::component::HeskFileTable::kReadChunk);
        EXPECT_NE(std::string::npos, file.find(">VORTLAKPTBF<"));
        const auto opened = ask([&](qdhesk3::MRequest& r) {
                                r.mutable_openfilerequest()->set_session(pc->proof());
                                r.mutable_openfilerequest()->set_filesystem(qdhesk3::kResults);
                                r.mutable_openfilerequest()->set_filename("BaselineFlatness.xml");
                            }).openfileresponse();
        ASSERT_TRUE(opened.success());
        std::string read;
        for (int chunks = 0; chunks < 1000; ++chunks) {
            const auto part = ask([&](qdhesk3::MRequest& r) {
                                  r.mutable_readfilerequest()->set_handle(opened.handle());
                              }).readfileresponse();
            ASSERT_TRUE(part.success());
            if (part.buffer().empty())
                break;
            read += part.buffer();
        }
        EXPECT_EQ(file, read);
        EXPECT_TRUE(
            ask([&](qdhesk3::MRequest& r) { r.mutable_closefilerequest()->set_handle(opened.handle()); })
                .closefileresponse()
                .success());
        EXPECT_TRUE(byHandle(handle, true));
        for (const char* folder : {"results/", "import/"}) {
            std::vector<std::string> left;
            hesk3::component::HeskFileTable::list(service + folder, left);
            EXPECT_TRUE(left.empty()) << folder << " keeps " << left.size() << " files";
        }
    });
    EXPECT_NE(results.end(), std::find(results.begin(), results.end(), "BaselineFlatness.xml"));

    // The next run waits with the lid open.
    ASSERT_TRUE(cell.control("lid=0"));
    std::uint32_t next = 0;
    asPc([&] {
        next = execute("VORTLAKPTBF");
        ASSERT_NE(0u, next);
        EXPECT_EQ(0u, execute("VORTLAKPTBF")) << "one method at a time";
        EXPECT_TRUE(byHandle(next, false));
        ASSERT_TRUE(awaitDone(next, 60000));
        EXPECT_TRUE(byHandle(next, true));
    });
    EXPECT_NE(next, handle);
}

// The lid test's real screen passes with the simulated lid opened and
// closed, and writes its verdict.
TEST_F(RemoteServicePty, TheLidTestPassesWithTheSimulatedLidAndWritesItsFile)
{
    // The cell has read the closed lid before the test starts.
    ASSERT_TRUE(testsupport::waitUntil([&] { return ContextHelper::getLidCloseStatus(serviceProxy); }));
    testsupport::ChannelLogCapture stepLog(core::log::log_channel_ALWAYS(), "lid-test");
    ASSERT_NO_FATAL_FAILURE(enterServiceMode());
    std::uint32_t handle = startAsPc("VORTLAKOTLid");
    ASSERT_NE(handle, 0u);
    auto* lid = registeredOnTop<context::ServiceLidTestContext>("O03");
    ASSERT_NE(lid, nullptr);
    QPointer<context::ServiceLidTestContext> alive(lid);
    // The lid opens once the step has read it closed: opened before that,
    // the test would first ask to close it.
    ASSERT_TRUE(serveUntil([&] {
        return stepLog.text().find("MF_OperationLid::nexecuteImpl initLidStatus: 0") != std::string::npos;
    }));
    ASSERT_TRUE(cell.control("lid=0"));
    ASSERT_TRUE(serveUntil([&] { return alive.isNull() || lid->current() >= 1; }));
    ASSERT_TRUE(cell.control("lid=1"));
    const std::string file = serviceFolder(util::service::kResultsFolder) + "LidTest.xml";
    EXPECT_TRUE(serveUntil([&] { return QFile::exists(QString::fromStdString(file)); }));
    EXPECT_NE(testsupport::readFile(file).find(">1</param>"), std::string::npos)
        << testsupport::readFile(file);
    asPc([&] { EXPECT_TRUE(awaitDone(handle, 60000)); });
    EXPECT_TRUE(serveUntil([&] { return alive.isNull() || top() != alive; }));
}

// On another screen the first telegram only asks to return home, and the
// next telegram may try again; on the home screen it opens service mode.
TEST_F(RemoteServicePty, AFirstTelegramAwayFromHomeAsksToReturnAndTheNextOneMayTryAgain)
{
    ASSERT_NO_FATAL_FAILURE(startUpComplete());
    g_homeContext->settingBtnClicked();
    ASSERT_NE(rig->waitFor("setupPage"), nullptr);
    telegramOnThePcLink();
    ASSERT_TRUE(waitForPopup(translator::UVTranslator::current().getBackHomeScreenPopContentStr()));
    EXPECT_FALSE(g_homeContext->getIsServiceStarted());
    EXPECT_EQ(HeskContextManager::instance().findContext("ServiceHome"), nullptr);
    EXPECT_EQ(g_ApplicationMode, 0);
    EXPECT_TRUE(testsupport::waitUntil([&] { return commandSet.getFirstHeskCommandFlag() == 1; }))
        << "re-armed";
    tapPopupButton();

    navigator()->resetContextStack();
    testsupport::settle();
    g_homeContext->setHomeMainScreenVisible(true);
    telegramOnThePcLink();
    ASSERT_TRUE(testsupport::waitUntil([] { return g_homeContext->getIsServiceStarted(); }));
    EXPECT_EQ(HeskContextManager::instance().findContext("ServiceHome"), top());
    EXPECT_EQ(g_ApplicationMode, 2);
    EXPECT_EQ(commandSet.getFirstHeskCommandFlag(), 0);
}

// The home screen copies nothing itself: the wavelength-accuracy run opens
// "601" on the values the plug-in took from the certified filter file.
TEST_F(RemoteServicePty, VortlakptwaOpens601OnTheCertifiedValuesThePlugInStored)
{
    ServiceTool_WavelengthAccuracyFilterRecord filter;
    filter.description_record.material_id = "Ho2O3";
    filter.description_record.certificate_id = "WA-17";
    filter.description_record.certificate_date = core::datetime(2025, 3, 1, 0, 0, 0);
    filter.description_record.expired_date = core::datetime(2027, 3, 1, 0, 0, 0);
    ReferenceWavelengthAccuracyRecord entry;
    entry.model_compatibility = eModelCompatibility_KUV;
    entry.calibration_uncertainty = decfloat("0.2");
    for (const char* w : {"536.3", "241.1", "279.3"})
        entry.reference_values.emplace_back(w);
    filter.reference_values.push_back(entry);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(certifiedtools::importFolder())));
    certifiedtools::writeToolFile("Ho_WA_.xml", certifiedtools::toolDocument({&filter}));
    const MFServiceRecord before = storedServiceRecord("601");

    ASSERT_NO_FATAL_FAILURE(enterServiceMode());
    std::uint32_t handle = startAsPc("VORTLAKPTWA");
    ASSERT_NE(handle, 0u);
    ASSERT_NE(registeredOnTop<context::OnlineScreenPerformanceTestBlankContext>("601"), nullptr);
    const MFServiceRecord stored = storedServiceRecord("601");
    EXPECT_NE(stored, before);
    EXPECT_EQ(stored.m_wavelengthNum, 3);
    EXPECT_EQ((std::vector<std::string>{stored.m_wavelength1.toString(), stored.m_wavelength2.toString(),
                                        stored.m_wavelength3.toString()}),
              (std::vector<std::string>{"241.1", "279.3", "536.3"}));
    EXPECT_EQ(stored.m_certificateID, "WA-17");
    EXPECT_EQ(stored.m_userName, "anna");
}

// A pulled cable during the photometric-noise run stops its job, empties the
// service folders and returns home.
TEST_F(RemoteServicePty, ACablePullDuring801EndsItsJobEmptiesTheFoldersAndReturnsHome)
{
    testsupport::ChannelLogCapture stepLog(core::log::log_channel_ALWAYS(), "cable-pull");
    ASSERT_NO_FATAL_FAILURE(enterServiceMode());
    std::uint32_t handle = startAsPc("VORTLAKPTPN");
    ASSERT_NE(handle, 0u);
    ASSERT_NE(registeredOnTop<context::OnlineScreenPerformanceTestBlankContext>("801"), nullptr);
    const std::string results = serviceFolder(util::service::kResultsFolder);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(results)));
    ASSERT_TRUE(testsupport::writeFile(results + "old.xml", "<x/>"));

    const std::vector<std::uint64_t> jobs = jobtest::await(services->jobs.proxy->getJobs(0)).jobIds;
    ASSERT_EQ(jobs.size(), 1u);

    g_homeContext->stopService_disconnect_cable(false);
    EXPECT_TRUE(serviceModeLeft());
    EXPECT_EQ(commandSet.getFirstHeskCommandFlag(), 1)
        << "the PC's session went with the cable: awaited anew";
    // Judged once the job is gone: its thread takes the stop at its own pace.
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return jobtest::await(services->jobs.proxy->getJobs(0)).jobIds.empty(); }, 60000));
    // The blank step waiting for its start takes the user stop; the
    // measurement stop follows it to the job (beside the holder's
    // acceptance, which may come before the stop or not at all).
    EXPECT_NE(stepLog.text().find("futureJobMessagesIn 8080"), std::string::npos);
    std::vector<std::uint16_t> sent = services->jobs.service.sentTo(jobs.front());
    sent.erase(std::remove(sent.begin(), sent.end(), std::uint16_t{8111}), sent.end());
    EXPECT_EQ(sent, (std::vector<std::uint16_t>{8080, 8115}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(results + "old.xml")));
}

// The PC cancels the lid test: its screen leaves, the job is told the user
// stopped and ends; the PC lists the results and the cleanup empties the
// service folders once.
TEST_F(RemoteServicePty, ThePcCancelsTheLidTestListsItsResultsAndCleansUpOnce)
{
    ASSERT_NO_FATAL_FAILURE(enterServiceMode());
    std::uint32_t handle = startAsPc("VORTLAKOTLid");
    ASSERT_NE(handle, 0u);
    QPointer<context::ServiceLidTestContext> lid(registeredOnTop<context::ServiceLidTestContext>("O03"));
    ASSERT_FALSE(lid.isNull());
    const std::vector<std::uint64_t> jobs = jobtest::await(services->jobs.proxy->getJobs(0)).jobIds;
    ASSERT_EQ(jobs.size(), 1u);

    asPc([&] {
        EXPECT_TRUE(byHandle(handle, false));
        EXPECT_TRUE(awaitDone(handle, 60000));
    });
    EXPECT_TRUE(serveUntil([&] { return HeskContextManager::instance().findContext("O03") == nullptr; }));
    EXPECT_TRUE(serveUntil([&] { return lid.isNull() || top() != lid; }));
    const std::vector<std::uint16_t> sent = services->jobs.service.sentTo(jobs.front());
    EXPECT_NE(std::find(sent.begin(), sent.end(), 8080), sent.end());

    const std::string service = serviceFolder(util::service::kFolder);
    for (const char* sub : {"results/", "import/"})
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(service + sub)));
    for (const char* file : {"results/r.csv", "import/i_PA_.xml"})
        ASSERT_TRUE(testsupport::writeFile(service + file, "x"));
    asPc([&] {
        const auto listed = ask([&](qdhesk3::MRequest& r) {
                                r.mutable_getmethodresultsrequest()->set_handle(handle);
                            }).getmethodresultsresponse();
        ASSERT_TRUE(listed.success());
        EXPECT_NE(std::find(listed.results().begin(), listed.results().end(), "r.csv"),
                  listed.results().end());
        EXPECT_TRUE(byHandle(handle, true));
        EXPECT_FALSE(byHandle(handle, true)) << "cleaned up already";
    });
    for (const char* file : {"results/r.csv", "import/i_PA_.xml"})
        EXPECT_FALSE(QFile::exists(QString::fromStdString(service + file))) << file;
}

// The history export's screen stands alone above the service home; a run
// that is over at once still tells the PC each state, the end included.
TEST_F(RemoteServicePty, TheHistoryExportShowsItsScreenAloneAndEndsWithDoneForThePc)
{
    ASSERT_NO_FATAL_FAILURE(enterServiceMode());
    const std::size_t home = navigator()->getContextStack().size();
    std::uint32_t handle = startAsPc("VORTLAKEXHis");
    ASSERT_NE(handle, 0u);
    ASSERT_NE(registeredOnTop<context::ServiceInstrumentHistoryContext>("Q01"), nullptr);
    EXPECT_EQ(navigator()->getContextStack().size(), home + 1);
    asPc([&] {
        ASSERT_TRUE(awaitDone(handle, 120000));
        EXPECT_EQ((std::vector<int>{qdhesk3::kEnabled, qdhesk3::kRunning, qdhesk3::kDone}), statesOf(handle));
    });
}

// The instrument shuts down with the lid test's screen shown by a PC: the
// job ends first, as the job service's shutdown ends it, then the user
// interface goes with the screens still on its stack. Each is deleted, top
// first, while their navigator stands, and the lid test gives its method
// back.
TEST_F(RemoteServicePty, AShutdownWithTheLidTestShownDeletesTheScreensWhileTheirNavigatorStands)
{
    ASSERT_NO_FATAL_FAILURE(enterServiceMode());
    ASSERT_NE(startAsPc("VORTLAKOTLid"), 0u);
    ASSERT_NE(registeredOnTop<context::ServiceLidTestContext>("O03"), nullptr);
    // Asked by an owner of its own: an owner never blocks itself.
    const auto methodFree = [&] {
        resource::MethodEditSession session("O03");
        session.setOwner("another editor");
        serviceProxy->requestSession(session);
        const bool granted = session.isActive();
        if (granted)
            serviceProxy->releaseSession(session);
        return granted;
    };
    ASSERT_FALSE(methodFree()) << "the screen holds its method";
    std::vector<std::string> gone;
    QObject::connect(navigator(), &QObject::destroyed, [&gone] { gone.push_back("navigator"); });
    for (context::ContextBase* screen : navigator()->getContextStack())
        QObject::connect(screen, &QObject::destroyed,
                         [&gone, page = screen->qmlPage().toStdString()] { gone.push_back(page); });
    services->jobs.proxy->terminateJobs();
    ASSERT_TRUE(jobtest::eventually(
        [&] { return jobtest::await(services->jobs.proxy->getJobs(0)).jobIds.empty(); }, 60000));

    rig.reset();
    EXPECT_EQ(gone, (std::vector<std::string>{"Service_LidTest.qml", "ServiceHome.qml", "navigator"}));
    EXPECT_TRUE(methodFree()) << "the method given back";
}

// While the dark-current adjustment's job runs the PC cannot cancel it, and
// a pulled cable or the PC's leave shows only the restart popup: the screens
// stay, service mode does not return home, the cable empties the service
// folders.
class RemoteServiceZ01 : public RemoteServicePty
{
protected:
    void SetUp() override
    {
        RemoteServicePty::SetUp();
        if (HasFatalFailure())
            return;
        for (const auto& m : importexport::adjustmentMethods())
            ASSERT_TRUE(testsupport::storeMethod(*serviceProxy, *m));
    }
    void interruptRunningZ01(bool cable)
    {
        g_InstrumentType.restoreForTesting({});
        // The cell holds the adjustment's answers until the interruption
        // has been checked, so the job still runs then on any machine.
        ASSERT_TRUE(cell.control("hold=1"));
        ASSERT_NO_FATAL_FAILURE(enterServiceMode());
        std::uint32_t handle = startAsPc("VORTLAKAdjDC");
        ASSERT_NE(handle, 0u);
        QPointer<context::OnlineScreenAdjustmentContext> adjustment(
            registeredOnTop<context::OnlineScreenAdjustmentContext>("Z01"));
        ASSERT_FALSE(adjustment.isNull());
        std::vector<std::uint64_t> jobs;
        ASSERT_TRUE(serveUntil([&] {
            jobs = jobtest::await(services->jobs.proxy->getJobs(0)).jobIds;
            return jobs.size() == 1 &&
                   jobtest::await(services->jobs.proxy->getJobState(jobs.front())).jobState ==
                       job::eJobStateStarted;
        }));
        // The program's job plug-in marks the running job for the screen saver.
        setup::ScreenSaver::instance()->m_jobRunning = true;
        asPc([&] { EXPECT_FALSE(byHandle(handle, false)) << "the adjustment runs to its end"; });
        const std::string results = serviceFolder(util::service::kResultsFolder);
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(results)));
        ASSERT_TRUE(testsupport::writeFile(results + "old.xml", "<x/>"));
        const std::size_t stack = navigator()->getContextStack().size();

        if (cable)
            g_homeContext->stopService_disconnect_cable(false);
        else
            asPc([&] { leave(); });
        ASSERT_TRUE(waitForPopup(translator::UVTranslator::current().getHeskInterruptRestartPopContentStr()));
        EXPECT_FALSE(g_homeContext->getIsServiceStarted());
        EXPECT_EQ(g_ApplicationMode, 2);
        EXPECT_EQ(commandSet.getFirstHeskCommandFlag(), 0) << "no command starts service mode again";
        EXPECT_EQ(navigator()->getContextStack().size(), stack);
        EXPECT_EQ(HeskContextManager::instance().findContext("Z01"), adjustment.data());
        EXPECT_TRUE(services->jobs.service.sentTo(jobs.front()).empty()) << "the job is left alone";
        if (cable) {
            EXPECT_TRUE(
                serveUntil([&] { return !QFile::exists(QString::fromStdString(results + "old.xml")); }));
        }
        rig->screenshot(cable ? "RemoteService-Z01-cable-restart" : "RemoteService-Z01-leave-restart",
                        "service");
        EXPECT_TRUE(cell.control("hold=0"));
    }
};

TEST_F(RemoteServiceZ01, ACablePullDuringZ01ShowsOnlyTheRestartPopup)
{
    interruptRunningZ01(true);
}

TEST_F(RemoteServiceZ01, ThePcsLeaveDuringZ01ShowsOnlyTheRestartPopup)
{
    interruptRunningZ01(false);
}

// The cable is pulled while the PC's start of the adjustment waits for the
// GUI thread (the home screen has just opened its screen; the job runs).
// The remote service, whose request thread waits for the GUI thread, closes
// off it: the GUI thread goes on serving (an event posted as the pull is
// handled runs before the close has ended), the start gets its answer, and
// the restart popup answers the close.
TEST_F(RemoteServiceZ01, ACablePullWhileAStartWaitsForTheGuiThreadLeavesTheScreenServing)
{
    g_InstrumentType.restoreForTesting({});
    ASSERT_TRUE(cell.control("hold=1"));
    ASSERT_NO_FATAL_FAILURE(enterServiceMode());
    setup::ScreenSaver::instance()->m_jobRunning = true;
    // The pull is queued from the request thread right behind the home
    // screen's slot, which opens the screen, as the start's event goes out.
    QObject gui;
    std::optional<bool> closing;
    onStartEvent(gui, false, [&] {
        QMetaObject::invokeMethod(
            &gui,
            [&] {
                ASSERT_NE(HeskContextManager::instance().findContext("Z01"), nullptr);
                g_homeContext->stopService_disconnect_cable(false);
                QMetaObject::invokeMethod(
                    &gui, [&] { closing = g_homeContext->getIsServiceStarted(); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    });

    const std::uint32_t handle = startAsPc("VORTLAKAdjDC");
    EXPECT_NE(handle, 0u) << "the start got its screen";
    ASSERT_TRUE(waitForPopup(translator::UVTranslator::current().getHeskInterruptRestartPopContentStr()));
    ASSERT_TRUE(closing.has_value());
    EXPECT_TRUE(*closing) << "the GUI thread served only once the close had ended";
    EXPECT_FALSE(g_homeContext->getIsServiceStarted());
    EXPECT_EQ(commandSet.getFirstHeskCommandFlag(), 0) << "no command starts service mode again";
    EXPECT_NE(HeskContextManager::instance().findContext("Z01"), nullptr) << "the screen stays";
    EXPECT_TRUE(cell.control("hold=0"));
}

} // namespace remoteservicetest
