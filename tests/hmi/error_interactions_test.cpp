#include "core/mfcall_scheduler.h"
#include "errorhandling/ErrorHandler.h"
#include "hmi/ErrorInteractions.h"
#include "hmi/HmiComponent.h"
#include "hmi/HmiProxy.h"
#include "hmi/InteractionController.h"
#include "hmi/ProjectHmiPlugin.h"
#include "job/Job.h"
#include "job/JobExecutionContext.h"
#include "job/JobServiceProxies.h"
#include "job/interaction/IInteractionServicePlugin.h"
#include "job/interaction/InteractionService.h"
#include "job/interaction/InteractionServiceProxy.h"
#include "methods/helper/MethodHelper.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"
#include "setup/component/SetupDelegatePluginProxyProvider.h"
#include "support/logcapture.h"
#include "support/qmlrig.h"
#include "translator/UVTranslator.h"

#include <QSignalSpy>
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

// Starts the HMI component with the application's plug-in as the life-cycle
// walk does.
hmi::InteractionController* startedController(hmi::component::HmiComponent& component,
                                              hmi::component::ProjectHmiPlugin& plugin,
                                              hmi::component::HmiProxy& proxy)
{
    component.addPlugin(&plugin);
    proxy.systemStartInProgress();
    return proxy.getInteractionController().get();
}

// The OK/Cancel popup the normal level shows now.
model::OkCancelPopupInteractionModel* shownPopup(QSignalSpy& normalLevel)
{
    if (normalLevel.isEmpty())
        return nullptr;
    auto* ctx = qobject_cast<context::InteractionContext*>(
        normalLevel.last().at(1).value<QJSValue>().property("context").toQObject());
    return ctx != nullptr ? qobject_cast<model::OkCancelPopupInteractionModel*>(ctx->interactionModel())
                          : nullptr;
}

// A job wired as the job service wires it: the HMI proxy and the interaction
// service proxy on a running call scheduler.
struct WiredJob
{
    WiredJob()
    {
        setup::SystemInfo::instance()->m_errorStop = false;
        service.attachPlugin(&presenter);
        scheduler.start();
        proxies.setHmiProxy(hmi);
        proxies.setInteractionServiceProxy(
            std::make_shared<interaction::component::InteractionServiceProxy>(&scheduler, &service));
        ctx.setServiceProxies(&proxies);
        g_beeps.clear();
        MethodHelper::setBeepOutput(&recordBeep);
        setup::SystemInfo::instance()->m_audioSignal = true;
    }
    ~WiredJob()
    {
        scheduler.stop();
        MethodHelper::setBeepOutput(nullptr);
        hmi->systemShutdown();
        hmiComponent.removePlugin(&plugin);
        setup::SystemInfo::instance()->m_errorStop = false;
        setup::SystemInfo::instance()->m_audioSignal = false;
    }

    QGuiApplication& app = testsupport::guiApplication();
    hmi::component::HmiComponent hmiComponent;
    hmi::component::ProjectHmiPlugin plugin{nullptr};
    std::shared_ptr<hmi::component::HmiProxy> hmi = std::make_shared<hmi::component::HmiProxy>(&hmiComponent);
    hmi::InteractionController& controller = *startedController(hmiComponent, plugin, *hmi);
    QSignalSpy normalLevel{&controller, &hmi::InteractionController::showNormalPrioInteraction};
    // Counts the interaction service's cancels; the controller hears of them
    // from error handling itself.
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
        void hideAllInteractions() override { ++m_owner.cancels; }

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
    translator::UVTranslator ui(false);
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
    EXPECT_FALSE(job.controller.hasInteractions());
    EXPECT_FALSE(ErrorInteractions::errorStopped());
}

TEST(ErrorInteractions, StepErrorClosesPopupsBeepsAndShowsTheErrorPopup)
{
    WiredJob job;
    ErrorInteractions::installErrorReactions();
    // A question of the screen is open when the error comes.
    ErrorInteractions::showPopup(job.hmi, "Question", "Go on?", 20);
    ASSERT_TRUE(testsupport::waitUntil([&job] { return shownPopup(job.normalLevel) != nullptr; }));
    model::OkCancelPopupInteractionModel* question = shownPopup(job.normalLevel);
    QSignalSpy questionAnswer(question, &model::OkCancelPopupInteractionModel::interaction_response);

    errorhandling::ErrorHandler handler;
    EXPECT_EQ(handler.handleError(job.ctx, error(13, 4), true), errorhandling::eErrorType_HARDWARE);
    EXPECT_EQ(g_beeps, std::vector<int>{3});
    EXPECT_TRUE(ErrorInteractions::errorStopped());

    // The question is closed without a decision; the error popup stays.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return shownPopup(job.normalLevel) != question && shownPopup(job.normalLevel) != nullptr; }));
    EXPECT_EQ(questionAnswer.count(), 1);
    EXPECT_EQ(questionAnswer.at(0).at(0).toInt(), 0);
    model::OkCancelPopupInteractionModel* shown = shownPopup(job.normalLevel);
    EXPECT_EQ(shown->kind(), model::OkCancelPopupInteractionModel::kKindErrorNoButton);
    EXPECT_EQ(shown->titleText(), QStringLiteral("Hardware error"));
    EXPECT_EQ(shown->message(),
              QStringLiteral("Hardware error 13. Restart the instrument. If the problem persists, "
                             "contact service."));
    ASSERT_TRUE(testsupport::waitUntil([&job] { return job.cancels.load() == 1; }));
    testsupport::settle();
    EXPECT_TRUE(job.controller.hasInteractions());

    // A user stop from the screen: closed popups, no beep, abort.
    g_beeps.clear();
    ASSERT_TRUE(job.deliver(job::JobMessage(0, 1, job::JobMessage::kUserStop)));
    EXPECT_TRUE(handler.handleStepError(job.ctx));
    EXPECT_TRUE(g_beeps.empty());
    for (int i = 0; i < 500 && job.cancels.load() != 2; ++i)
        core::thread::sleep(10);
    EXPECT_EQ(job.cancels.load(), 2);
}

// The cell's watchdog shows its error and hands it to the step that waited
// for the operation, which handles it too: the popup shows once, and the
// step neither closes it nor beeps. Another error shows as ever.
TEST(ErrorInteractions, AnErrorWhosePopupShowsIsHandledWithoutASecondOne)
{
    WiredJob job;
    ErrorInteractions::installErrorReactions();
    errorhandling::ErrorHandler watchdog;
    watchdog.handleError(job.hmi, error(52, 231), true);
    ASSERT_TRUE(testsupport::waitUntil([&job] { return shownPopup(job.normalLevel) != nullptr; }));
    model::OkCancelPopupInteractionModel* first = shownPopup(job.normalLevel);
    const int shown = job.normalLevel.count();

    errorhandling::ErrorHandler step;
    EXPECT_EQ(step.handleError(job.ctx, error(52, 231), true), errorhandling::eErrorType_HARDWARE);
    EXPECT_TRUE(step.hasError());
    testsupport::settle();
    EXPECT_TRUE(g_beeps.empty());
    EXPECT_EQ(job.cancels.load(), 0);
    EXPECT_EQ(job.normalLevel.count(), shown);
    EXPECT_EQ(shownPopup(job.normalLevel), first);

    step.handleError(job.ctx, error(52, 230), true);
    EXPECT_EQ(g_beeps, std::vector<int>{3});
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto* now = shownPopup(job.normalLevel);
        return now != nullptr && now != first;
    }));
}

// A measurement whose answer the cell's adapter refused (a value that is no
// number, a lost first package) failed alone: each is told as failed with
// the advice to try again and an OK button, and the instrument goes on; a
// hardware error of the same group beside them still stops it.
TEST(ErrorInteractions, ARefusedAnswerIsToldAsAFailedMeasurementToTryAgain)
{
    WiredJob job;
    ErrorInteractions::installErrorReactions();
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    for (const uint16_t sub : {91, 92, 94, 96, 98}) {
        SCOPED_TRACE(sub);
        const int before = job.normalLevel.count();
        errorhandling::ErrorHandler step;
        EXPECT_EQ(step.handleError(job.ctx, error(errorhandling::errCellInvalidCommand, sub), true),
                  errorhandling::eErrorType_HARDWARE);
        ASSERT_TRUE(testsupport::waitUntil([&] { return job.normalLevel.count() > before; }));
        model::OkCancelPopupInteractionModel* shown = shownPopup(job.normalLevel);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->kind(), model::OkCancelPopupInteractionModel::kKindErrorOk);
        EXPECT_EQ(shown->titleText(), tr.getEResultType_FailStr());
        EXPECT_EQ(shown->message(), tr.getAdjustDarkcurrentFailStr());
        EXPECT_FALSE(ErrorInteractions::errorStopped()) << "a failed measurement stops the instrument";
        // Closed, as its OK does, before the next.
        Q_EMIT job.controller.cancelAllInteractions();
        testsupport::settle();
    }
    errorhandling::ErrorHandler other;
    other.handleError(job.ctx, error(errorhandling::errCellInvalidCommand, 1), true);
    EXPECT_TRUE(ErrorInteractions::errorStopped());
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
    EXPECT_FALSE(job.controller.hasInteractions());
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

TEST(ErrorInteractions, TheLogGoesOnAfterTheErrorPopup)
{
    WiredJob job;
    testsupport::ChannelLogCapture capture(core::log::log_channel_ALWAYS(), "errorpopup");
    ErrorInteractions::showErrorPopup(job.hmi, error(7, 3));
    CORE_LOG(ALWAYS, core::log::kLevelAny, "written after the popup");
    core::log::logger_manager::instance()->shutdown(false); // the test waits for the writer
    const std::string text = capture.text();
    EXPECT_NE(text.find("ErrorInteractions::showErrorPopup (LINE: 110), Error code: 7, subCode: 3"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("written after the popup"), std::string::npos) << text;
    EXPECT_TRUE(ErrorInteractions::errorStopped());
}

TEST(ErrorInteractions, OneAssertionPopupPerFileAndLineWhileItIsOpen)
{
    // Before start-up there is no provider: nothing is shown.
    ErrorInteractions::onCoreAssert("early.cpp", 1);

    WiredJob job;
    setup::component::SetupDelegatePluginProxyProvider provider(nullptr);
    provider.setHmiProxy(job.hmi);
    setup::SystemInfo::instance()->setProxyProviderForTesting(&provider);
    EXPECT_FALSE(job.controller.hasInteractions());

    ErrorInteractions::onCoreAssert("a.cpp", 12);
    ErrorInteractions::onCoreAssert("a.cpp", 12); // queued: no second popup
    ErrorInteractions::onCoreAssert("b.cpp", 12);
    ASSERT_TRUE(testsupport::waitUntil([&job] { return shownPopup(job.normalLevel) != nullptr; }));
    model::OkCancelPopupInteractionModel* first = shownPopup(job.normalLevel);
    EXPECT_EQ(first->titleText(), QStringLiteral("ASSERT FAIL"));
    EXPECT_EQ(first->message(), QStringLiteral("a.cpp line: 12"));
    EXPECT_EQ(first->kind(), model::OkCancelPopupInteractionModel::kKindErrorOk);
    ErrorInteractions::onCoreAssert("a.cpp", 12); // shown: no second popup

    // OK closes it; the next one of the level is the other file's.
    auto* firstContext = qobject_cast<context::InteractionContext*>(first->parent());
    firstContext->signal(model::GenericPopupInteractionModel::Button1);
    // Between one popup's closing and the next one's showing none is shown.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto* shown = shownPopup(job.normalLevel);
        return shown != nullptr && shown != first;
    }));
    model::OkCancelPopupInteractionModel* second = shownPopup(job.normalLevel);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->message(), QStringLiteral("b.cpp line: 12"));

    // Once answered, the same place may show its popup again.
    ErrorInteractions::onCoreAssert("a.cpp", 12);
    qobject_cast<context::InteractionContext*>(second->parent())
        ->signal(model::GenericPopupInteractionModel::Escape);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto* shown = shownPopup(job.normalLevel);
        return shown != nullptr && shown != second;
    }));
    ASSERT_NE(shownPopup(job.normalLevel), nullptr);
    EXPECT_EQ(shownPopup(job.normalLevel)->message(), QStringLiteral("a.cpp line: 12"));
    setup::SystemInfo::instance()->setProxyProviderForTesting(nullptr);
}
