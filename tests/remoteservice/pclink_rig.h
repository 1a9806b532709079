#pragma once
// The PC link on a desk: the USB device port on a pseudo-terminal
// ("ttyGadget") whose master side plays the PC, the interpreter the port
// builds, a store with the settings and methods, a screen navigator whose
// events are recorded, and a stand-in for the home screen's reaction to the
// connect command (PC-software mode on "CN A", off when the link drops).

#include "support/event_wait.h"
#include "core/platform.h"
#include "core/shutdown_latch.h"
#include "coreex/abstractrecord.h"
#include "device/component/peripherals/UsbgadgetVDD.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "importexport/component/ImportExportDelegate.h"
#include "importexport/component/ImportExportProxy.h"
#include "importexport/component/ImportExportProxyProxyProvider.h"
#include "methods/records/MFEndOfMethodRecord.h"
#include "methods/MFFactory.h"
#include "methods/records/MFTitleRecord.h"
#include "methods/Method.h"
#include "remoteservice/CommandSet.h"
#include "remoteservice/transferhelper/TransferHelperDelegate.h"
#include "remoteservice/transferhelper/TransferHelperProxy.h"
#include "remoteservice/transferhelper/TransferHelperProxyProvider.h"
#include "resource/MethodResourceHandler.h"
#include "resource/MethodSessions.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "resource/settings/ServiceSettingRecord.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"
#include "support/PtyFixture.h"
#include "support/foreign_lease.h"
#include "support/settingshandlers.h"
#include "support/store_rig.h"
#include "support/titled_method.h"

#include <mutex>
#include <vector>

namespace pclinktest {

using testsupport::makeMethod;
using testsupport::StepFactoryScope;

using testsupport::runOnThread;

// The method exchange of the import/export component with outcomes a test
// chooses; off, the component's own operations answer.
class ImportExportStandIn : public importexport::component::ImportExportDelegate
{
public:
    using ImportExportDelegate::ImportExportDelegate;

    void exportKovaDirectAllMethodsImpl(bool& ok) override
    {
        if (!active)
            return ImportExportDelegate::exportKovaDirectAllMethodsImpl(ok);
        ok = exportOk;
        if (ok)
            testsupport::writeFile(core::platform::dataPath("kovadirect/export_all_methods.xml"), exported);
    }
    importexport::ImportResult importKovaDirectAllMethodsImpl() override
    {
        if (!active)
            return ImportExportDelegate::importKovaDirectAllMethodsImpl();
        imported = testsupport::readFile(core::platform::dataPath("kovadirect/export_all_methods.xml"));
        importexport::ImportResult result;
        result.state = importState;
        return result;
    }

    bool active = false;
    bool exportOk = true;
    std::string exported;
    std::int32_t importState = 0;
    std::string imported;
};

// The result-telegram sender on its own scheduler, as the program runs it.
struct TelegramSender
{
    core::mfcall_scheduler scheduler{"TransferHelper_Scheduler"};
    transferhelper::component::TransferHelperProxyProvider provider{nullptr};
    transferhelper::component::TransferHelperDelegate delegate{&provider};
    std::shared_ptr<transferhelper::component::TransferHelperProxy> proxy =
        std::make_shared<transferhelper::component::TransferHelperProxy>(&scheduler, &delegate);

    explicit TelegramSender(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources)
    {
        provider.setResourceServiceProxy(resources);
        scheduler.start();
    }
    ~TelegramSender() { scheduler.stop(); }
};

struct PcLinkRig : periphtest::StoreRig
{
    std::unique_ptr<devicetest::PtyDevice> pc;
    std::unique_ptr<device::component::UsbgadgetVDDProxyProvider> gadgetProvider;
    std::unique_ptr<device::component::UsbgadgetVDD> gadget;
    std::unique_ptr<device::component::UsbgadgetVDDLifeCycleProxy> gadgetLife;
    importexport::component::ImportExportProxyProxyProvider importExportProvider{&handler};
    ImportExportStandIn importExport{&importExportProvider};
    hmi::component::ProjectHmiPluginProxyProvider projectProvider{&handler};
    hmi::ContextManager navigator{nullptr, nullptr, &projectProvider};
    std::mutex eventMutex;
    std::vector<int> postedEvents;
    std::string received;

    void SetUp() override
    {
        StoreRig::SetUp();
        addRecord<resource::GeneralSettingsRecord_AddSession>();
        addRecord<resource::ServiceSettingRecord_AddSession>();
        resetLinkState();

        importExportProvider.setResourceServiceProxy(serviceProxy);
        projectProvider.setResourceServiceProxy(serviceProxy);
        projectProvider.setImportExportProxy(
            std::make_shared<importexport::component::ImportExportProxy>(&importExport));
        QObject::connect(
            &navigator, &hmi::ContextManager::processEvent, &navigator,
            [this](std::shared_ptr<context::AbstractEvent> event) {
                std::lock_guard<std::mutex> lock(eventMutex);
                postedEvents.push_back(event->getEventType());
            },
            Qt::DirectConnection);

        pc = std::make_unique<devicetest::PtyDevice>(roots.devRoot(), "ttyGadget");
        registerDrivers();
        gadgetProvider = provider<device::component::UsbgadgetVDDProxyProvider>();
        gadget = std::make_unique<device::component::UsbgadgetVDD>(gadgetProvider.get());
        gadgetLife = std::make_unique<device::component::UsbgadgetVDDLifeCycleProxy>(
            scheduler("USBgadgetDriverManagerScheduler"), gadget.get());
        ASSERT_TRUE(passed(gadgetLife->systemStartInProgress()));
        ASSERT_TRUE(passed(gadgetLife->systemStarted()));
        link().setContextManager(&navigator);
        // The home screen's answer to the connect command.
        QObject::connect(
            &link().pcKovaDirect(), &remoteservice::PcKovaDirect::updateKovaDirectState, &link(),
            [](int state) { g_ApplicationMode = state == 1 ? 3 : g_ApplicationMode.load(); },
            Qt::DirectConnection);
        // A send before the link is set up is dropped: wait for it, not for the driver.
        ASSERT_TRUE(periphtest::eventually([&] { return gadget->linkOpen(); }));
    }
    void TearDown() override
    {
        if (gadgetLife)
            passed(gadgetLife->systemShutdown());
        gadgetLife.reset();
        gadget.reset();
        resetLinkState();
        StoreRig::TearDown();
    }

    static void resetLinkState()
    {
        setup::SystemInfo& info = *setup::SystemInfo::instance();
        info.m_isStartupPending = 0;
        info.m_isWarmup = 0;
        info.m_isWelcomePopupOpen = 0;
        info.m_isUsbExportRunning = 0;
        info.m_isCriticalError = 0;
        info.m_isKovaDirectConnected = 0;
        info.m_isPcLocked = 0;
        info.m_isFirmwareUpdating = 0;
        info.m_audioSignal = false;
        g_ApplicationMode = 0;
        g_JobActivity = 1;
        g_UserMode = eExpertMode;
        g_HomeMainScreenVisible = 1;
        core::shutdown_latch::lowerForTesting();
    }

    GeneralSettingsRecord generalSettings()
    {
        resource::GeneralSettingsRecord_EditSession edit("GeneralSettings");
        serviceProxy->requestSession(edit);
        EXPECT_TRUE(edit.isActive());
        GeneralSettingsRecord record = edit.getRecord();
        serviceProxy->releaseSession(edit);
        return record;
    }

    remoteservice::CommandSet& link() { return *gadget->commandSet(); }

    std::vector<int> events()
    {
        std::lock_guard<std::mutex> lock(eventMutex);
        return postedEvents;
    }

    // The next reply line from the instrument, its CR LF included; empty when
    // none comes in time.
    std::string readLine(int timeoutMs = testsupport::kEventWaitMs)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const auto end = received.find("\r\n");
            if (end != std::string::npos) {
                std::string line = received.substr(0, end + 2);
                received.erase(0, end + 2);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0)
                return std::string();
            received += pc->receive(1 << 16, static_cast<int>(std::min<long>(left, 200)));
        }
    }
    // Sends one command line and returns its reply without CR LF ("<none>"
    // when no line came).
    std::string ask(const std::string& line)
    {
        pc->send(line + "\r\n");
        const std::string reply = readLine();
        return reply.size() >= 2 ? reply.substr(0, reply.size() - 2) : "<none>";
    }
    // The line gets no reply: the next one the PC sees is that of M23, which
    // is always answered with an empty line, behind it.
    bool unanswered(const std::string& line)
    {
        pc->send(line + "\r\n" + "M23\r\n");
        return readLine() == "\r\n";
    }

    void connectPc() { ASSERT_EQ(ask("CN"), "CN A"); }
    void lockPc()
    {
        connectPc();
        ASSERT_EQ(ask("LK"), "LK A");
    }
};

} // namespace pclinktest
