#pragma once
// The rig of the service pages: remote service mode on the real home
// screen and the setup and service screens, driven through the user
// interface as the program runs it: the HMI component with the application's
// plug-in over a real store, a job service whose listening jobs record the
// messages the screens send, the USB stick as a folder of the test. Pages
// are saved under screenshots/service/.

#include "core/reboot_request.h"
#include "lists/lists_rig.h"

#include "context/home/HomeContext.h"
#include "context/service/ServiceHomeContext.h"
#include "context/service/ServiceTestScreens.h"
#include "context/setupmenu/SetupFWUpdateContext.h"
#include "context/shared/HeskContextManager.h"
#include "context/shared/ServiceEvent.h"
#include "core/platform.h"
#include "core/shutdown_latch.h"
#include "methods/JobMessagePayloads.h"
#include "remoteservice/component/RemoteServiceDelegate.h"
#include "remoteservice/component/RemoteServiceProxy.h"
#include "resource/settings/FWUpdateRecord.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "service/home_startup.h"
#include "setup/RunMode.h"
#include "setup/ScreenSaver.h"
#include "support/job_rig.h"
#include "util/SharedConstants.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>

#include <cstdlib>
#include <thread>
#include <vector>

namespace servicetest {

using context::HeskContextManager;

constexpr std::uint16_t kUserStop = method::JobMessageUserStop::kMessageId;
constexpr std::uint16_t kFinish = method::JobMessageContextOperFinish::kMessageId;

class ServicePages : public liststest::ListsPages
{
protected:
    void SetUp() override
    {
        ListsPages::SetUp();
        jobs.start();
        project.setJobServiceProxy(jobs.proxy);
        project.setRemoteServiceProxy(
            std::make_shared<remoteservice::component::RemoteServiceProxy>(&remote));
        g_ApplicationMode = 0;
    }
    void TearDown() override
    {
        // A firmware update may have left the instrument updating.
        setup::SystemInfo::instance()->setPowerOffIgnored(0);
        setup::SystemInfo::instance()->m_isFirmwareUpdating = 0;
        core::shutdown_latch::lowerForTesting();
        core::reboot_request::withdrawForTesting();
        setup::ScreenSaver::instance()->m_jobRunning = false;
        if (g_homeContext != nullptr) {
            g_homeContext->setIsServiceStarted(false);
            navigator()->resetContextStack();
        }
        testsupport::settle();
        for (const char* code : {"ServiceHome", "Z01", "O03"})
            HeskContextManager::instance().removeContext(code);
        g_ApplicationMode = 0;
        ListsPages::TearDown();
        jobs.shutdown();
    }

    void screenshot(const std::string& name)
    {
        testsupport::settle();
        rig->screenshot(name, "service");
    }
    std::string resultsFolder() const
    {
        return core::platform::mapInstrumentPath(util::service::kResultsFolder);
    }
    bool resultWritten(const char* file) const
    {
        return QFile::exists(QString::fromStdString(resultsFolder() + file));
    }
    static QStringList repeated(int n, const QString& text)
    {
        QStringList list;
        for (int i = 0; i < n; ++i)
            list << text;
        return list;
    }
    // The record's field values in the result file, in field order.
    QStringList resultValues(const char* file) const
    {
        QFile in(QString::fromStdString(resultsFolder() + file));
        QStringList values;
        if (!in.open(QIODevice::ReadOnly))
            return values;
        const QRegularExpression param(QStringLiteral(">(\\d+)</param>"));
        for (auto it = param.globalMatch(QString::fromUtf8(in.readAll())); it.hasNext();)
            values << it.next().captured(1);
        return values;
    }

    // A job that records the messages it takes until it is stopped.
    std::uint64_t listeningJob()
    {
        const std::uint64_t id = jobs.createListening();
        EXPECT_TRUE(jobs.reaches(id, job::eJobStateStarted));
        return id;
    }
    std::vector<std::uint16_t> taken(std::uint64_t job) const { return jobs.taken(job); }
    ::testing::AssertionResult takes(std::uint64_t job, std::vector<std::uint16_t> ids)
    {
        if (testsupport::waitUntil([&] { return taken(job) == ids; }))
            return ::testing::AssertionSuccess();
        auto failure = ::testing::AssertionFailure() << "taken:";
        for (std::uint16_t id : taken(job))
            failure << " " << id;
        return failure;
    }

    // The test screen of the code on top, its job a listening one.
    template <typename Screen> Screen* pushTest(const std::string& code, const char* pageName)
    {
        auto* screen = new Screen(navigator(), code);
        HeskContextManager::instance().addContext(code, screen);
        navigator()->pushContext(screen);
        screen->setServiceJobId(listeningJob());
        EXPECT_NE(rig->waitFor(pageName), nullptr) << pageName;
        return screen;
    }
    void tapButton(const char* key)
    {
        rig->tap((std::string("serviceTestButton_") + key).c_str());
        testsupport::settle();
    }

    void startUpComplete() { ASSERT_NO_FATAL_FAILURE(servicetest::completeStartUp(*this)); }
    // Service mode entered as the first remote command enters it.
    void enterServiceMode()
    {
        ASSERT_NO_FATAL_FAILURE(startUpComplete());
        g_homeContext->setHomeMainScreenVisible(true);
        g_homeContext->startService();
        ASSERT_TRUE(g_homeContext->getIsServiceStarted());
        ASSERT_NE(qobject_cast<context::ServiceHomeContext*>(top()), nullptr);
        rig->waitFor("serviceHomePage");
    }
    void postServiceEvent(std::int32_t type, const std::string& code)
    {
        Q_EMIT navigator()->processEvent(std::make_shared<context::ServiceEvent>(type, code));
        testsupport::settle();
    }
    bool serviceModeLeft()
    {
        return testsupport::waitUntil([&] {
            return !g_homeContext->getIsServiceStarted() && HeskContextManager::instance().size() == 0 &&
                   navigator()->getContextStack().empty() && g_ApplicationMode == 0;
        });
    }

    // The firmware update screen: its settings record and the history it
    // writes to, stored as at a first start.
    void fwUpdateRecords()
    {
        resource::FWUpdateRecord_AddSession add;
        serviceProxy->requestSession(add);
        ASSERT_TRUE(add.isActive());
        EXPECT_TRUE(add.commit());
        serviceProxy->releaseSession(add);
        resource::InstrumentHistoryRecord_AddSession history;
        serviceProxy->requestSession(history);
        ASSERT_TRUE(history.isActive());
        history.getRecord().m_name = "InstrumentHistory";
        EXPECT_TRUE(history.commit());
        serviceProxy->releaseSession(history);
    }
    context::SetupFWUpdateContext* openFwUpdate(EFirmwareUpdateType type)
    {
        auto* screen = new context::SetupFWUpdateContext(navigator());
        const translator::UVTranslator& tr = translator::UVTranslator::current();
        screen->setfwSelection(type == eFirmwareUpdateTypeid_FirmwareUpdateType_OpticalUnit
                                   ? tr.getEFirmwareUpdateType_OpticalUnitStr()
                               : type == eFirmwareUpdateTypeid_FirmwareUpdateType_Tervalin
                                   ? tr.getEFirmwareUpdateType_TervalinStr()
                                   : tr.getEFirmwareUpdateType_InstrumentStr());
        navigator()->pushContext(screen);
        page = rig->waitFor("setupFWUpdatePage");
        EXPECT_NE(page, nullptr);
        return screen;
    }
    void fwUpdateStart()
    {
        ASSERT_TRUE(waitShown("startButton"));
        ASSERT_TRUE(testsupport::waitUntil([&] { return find("startButton")->property("enabled").toBool(); }));
        tap("startButton");
        testsupport::settle();
    }
    // Answers the one-button popup on top and waits until it has gone.
    void fwUpdateDismiss()
    {
        tapPopupButton();
        EXPECT_TRUE(waitGone("okCancelMessage"));
    }
    void fwUpdateStickFile(const std::string& name, const std::string& contents = "x")
    {
        ASSERT_TRUE(testsupport::writeFile(stickRoot() + "/" + name, contents)) << name;
    }
    std::string fwUpdateDataFile(const std::string& relative) const { return roots.dataRoot() + relative; }
    // The update over: power-off acted on again, the PC link no longer told
    // the instrument is busy.
    bool fwUpdateEnded()
    {
        return testsupport::waitUntil([] {
            setup::SystemInfo* info = setup::SystemInfo::instance();
            return info->m_isFirmwareUpdating == 0 && info->getPowerOffIgnored() == 0;
        });
    }
    std::vector<InstrumentHistoryOperationRecord> fwUpdateHistory()
    {
        resource::InstrumentHistoryRecord_ReadSession read("InstrumentHistory");
        serviceProxy->requestSession(read);
        std::vector<InstrumentHistoryOperationRecord> entries;
        if (read.isActive()) {
            for (const auto& entry : read.getRecord().OperationList)
                entries.push_back(entry);
            serviceProxy->releaseSession(read);
        }
        return entries;
    }
    testsupport::TempDir fwUpdateBus;

    remoteservice::component::RemoteServiceDelegate remote{nullptr};
    jobtest::ServiceRig jobs;

private:
};

} // namespace servicetest
