#include "core/mfcall_scheduler.h"
#include "errorhandling/ErrorHandler.h"
#include "hmi/ErrorInteractions.h"
#include "hmi/HmiComponent.h"
#include "hmi/HmiProxy.h"
#include "hmi/InteractionController.h"
#include "job/Job.h"
#include "job/JobExecutionContext.h"
#include "job/JobServiceProxies.h"
#include "job/interaction/IInteractionServicePlugin.h"
#include "job/interaction/InteractionService.h"
#include "job/interaction/InteractionServiceProxy.h"
#include "methods/MethodHelper.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "setup/RunMode.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

using errorhandling::ErrInfo;

namespace {

ErrInfo error(uint32_t group, uint16_t sub = 0)
{
    ErrInfo e;
    e.SetErrInfo(group, sub);
    return e;
}

std::vector<int> g_beeps;

void recordBeep(job::JobExecutionContext&, int pattern)
{
    g_beeps.push_back(pattern);
}

// Starts the HMI component as the life-cycle walk does.
hmi::InteractionController* startedController(hmi::component::HmiProxy& proxy)
{
    proxy.systemStartInProgress();
    return proxy.getInteractionController();
}

// A job wired as the job service wires it: the HMI proxy and the interaction
// service proxy on a running call scheduler.
struct WiredJob
{
    WiredJob()
    {
        int argc = 0;
        if (QCoreApplication::instance() == nullptr)
            app = std::make_unique<QCoreApplication>(argc, nullptr);
        service.attachPlugin(&presenter);
        scheduler.start();
        proxies.setHmiProxy(hmi);
        proxies.setInteractionServiceProxy(
            std::make_shared<interaction::component::InteractionServiceProxy>(&scheduler, &service));
        ctx.setServiceProxies(&proxies);
        g_beeps.clear();
        MethodHelper::setBeepOutput(&recordBeep);
    }
    ~WiredJob()
    {
        scheduler.stop();
        MethodHelper::setBeepOutput(nullptr);
    }

    std::unique_ptr<QCoreApplication> app;
    hmi::component::HmiComponent hmiComponent;
    std::shared_ptr<hmi::component::HmiProxy> hmi = std::make_shared<hmi::component::HmiProxy>(&hmiComponent);
    hmi::InteractionController& controller = *startedController(*hmi);
    // Closes the screen's popups when the interaction service cancels all.
    class Presenter : public interaction::component::IInteractionServicePlugin
    {
    public:
        explicit Presenter(WiredJob& owner) : m_owner(owner) {}
        void serviceStarted() override {}
        void serviceStopping() override {}
        bool showInteraction(const std::shared_ptr<interaction::AbstractInteraction>&) override
        {
            return false;
        }
        std::int32_t hideInteraction(const std::shared_ptr<interaction::AbstractInteraction>&) override
        {
            return 0;
        }
        void hideAllInteractions() override
        {
            ++m_owner.cancels;
            Q_EMIT m_owner.controller.cancelAllInteractions();
        }

    private:
        WiredJob& m_owner;
    };

    // A message from the screen, as the job service delivers it.
    bool deliver(const job::JobMessage& message)
    {
        core::future<job::JobMessage> in = *runningJob.getJobFutures().messagesIn;
        return in.set(message);
    }

    interaction::component::InteractionService service;
    Presenter presenter{*this};
    core::mfcall_scheduler scheduler{"InteractionService_Scheduler"};
    job::JobServiceProxies proxies;
    job::Job runningJob{1, 0};
    job::JobExecutionContext& ctx = *runningJob.getExecutionContext();
    std::atomic<int> cancels{0};
};

} // namespace

TEST(ErrorInteractions, PopupTextByPopupClass)
{
    struct Case
    {
        uint32_t group;
        const char* title;
    };
    const Case cases[] = {
        {7, "vuviz_popInfo_1103_system_error"},
        {13, "vuviz_popInfo_1000_hardware_error"},
        {39, "vuviz_popInfo_1000_hardware_error"},
        {19, ""}, // user abort
        {12, ""}, // no popup class
        {0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(ErrorInteractions::errorPopupTitle(error(c.group)), QString::fromLatin1(c.title));
    }
    EXPECT_EQ(ErrorInteractions::errorPopupText(error(7)),
              QStringLiteral("vuviz_popInfo_1103_system_error 7.vuviz_popInfo_1104_error_handling_info"));
}

TEST(ErrorInteractions, NoPopupLeavesEverythingAsItWas)
{
    WiredJob job;
    ErrorInteractions::showErrorPopup(job.hmi, error(19));
    ErrorInteractions::showErrorPopup(job.ctx, error(40));
    EXPECT_EQ(job.controller.activeCount(), 0u);
    EXPECT_FALSE(ErrorInteractions::errorStopped());
}

TEST(ErrorInteractions, StepErrorClosesPopupsBeepsAndShowsTheErrorPopup)
{
    WiredJob job;
    ErrorInteractions::installErrorReactions();
    model::OkCancelPopupInteractionModel* shown = nullptr;
    QObject::connect(&job.controller, &hmi::InteractionController::interactionStarted,
                     [&shown](int, model::AbstractInteractionModel* m) {
                         shown = static_cast<model::OkCancelPopupInteractionModel*>(m);
                     });

    errorhandling::ErrorHandler handler;
    EXPECT_EQ(handler.handleError(job.ctx, error(13, 4), true), errorhandling::eErrorType_HARDWARE);
    EXPECT_EQ(g_beeps, std::vector<int>{3});
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->kind(), model::OkCancelPopupInteractionModel::kKindErrorNoButton);
    EXPECT_EQ(shown->titleText(), QStringLiteral("vuviz_popInfo_1000_hardware_error"));
    EXPECT_EQ(job.controller.activeCount(), 1u);
    EXPECT_TRUE(ErrorInteractions::errorStopped());

    // The cancel went to the interaction service's thread and from there,
    // queued, to the controller.
    for (int i = 0; i < 500 && job.controller.activeCount() != 0; ++i) {
        QCoreApplication::processEvents();
        core::thread::sleep(10);
    }
    EXPECT_EQ(job.cancels.load(), 1);
    EXPECT_EQ(job.controller.activeCount(), 0u);

    // A user stop from the screen: closed popups, no beep, abort.
    g_beeps.clear();
    ASSERT_TRUE(job.deliver(job::JobMessage(0, 1, job::JobMessage::kUserStop)));
    EXPECT_TRUE(handler.handleStepError(job.ctx));
    EXPECT_TRUE(g_beeps.empty());
    for (int i = 0; i < 500 && job.cancels.load() != 2; ++i)
        core::thread::sleep(10);
    EXPECT_EQ(job.cancels.load(), 2);
}

TEST(ErrorInteractions, ScreenErrorWithDisabledControllerShowsNothing)
{
    WiredJob job;
    ErrorInteractions::installErrorReactions();
    job.controller.setEnabled(false);
    errorhandling::ErrorHandler handler;
    int cancelSignals = 0;
    QObject::connect(&job.controller, &hmi::InteractionController::cancelAllInteractions,
                     [&cancelSignals] { ++cancelSignals; });
    EXPECT_EQ(handler.handleError(job.hmi, error(7), true), errorhandling::eErrorType_HARDWARE);
    EXPECT_EQ(cancelSignals, 1);
    EXPECT_TRUE(g_beeps.empty());
    EXPECT_EQ(job.controller.activeCount(), 0u);
    EXPECT_TRUE(ErrorInteractions::errorStopped());
}

TEST(MethodHelper, BeepOnStaysSilentInRemoteMode)
{
    WiredJob job;
    MethodHelper::BeepOn(job.ctx, 2);
    MethodHelper::BeepOn(job.ctx, 5);
    MethodHelper::BeepOn(job.ctx, -1);
    const int32_t saved = g_ApplicationMode;
    g_ApplicationMode = 2;
    MethodHelper::BeepOn(job.ctx, 1);
    g_ApplicationMode = saved;
    EXPECT_EQ(g_beeps, std::vector<int>{2});
}
