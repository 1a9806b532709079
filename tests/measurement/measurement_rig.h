#pragma once
// The measuring screens over a real store and a real job service: the HMI
// component with the application's plug-in, whose project provider holds the
// resource service of a host system with a SQLite store and the job service.
// A listening job stands in for a method's run: it records every message the
// screen sends it until it is stopped. The system is never reported ready,
// so the home screen's start-up waits and shows nothing.

#include "context/home/HomeContext.h"
#include "context/shared/UVContextBase.h"
#include "hmi/ContextManager.h"
#include "hmi/hmi_rig.h"
#include "job/OmsJobUserContext.h"
#include "methods/MFStepClasses.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_Tervalin.h"
#include "methods/Method.h"
#include "methods/helper/MethodHelper.h"
#include "setup/SystemInfo.h"
#include "support/job_rig.h"
#include "support/page_standin.h"
#include "support/qtmessages.h"
#include "support/store_rig.h"
#include "support/titled_method.h"

#include <QQuickItem>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace measurementtest {

// A method with a title step and the further steps given.
inline method::Method methodWith(const std::string& id, const std::string& title, int analysisType,
                                 std::vector<std::shared_ptr<method::MFNode>> steps = {})
{
    method::Method m = testsupport::makeMethod(id, title, analysisType);
    for (auto& step : steps)
        m.addChild(step);
    return m;
}

inline std::shared_ptr<method::MF_OpticalPath> opticalPathStep(int type, int position)
{
    auto step = std::make_shared<method::MF_OpticalPath>();
    step->getRecord().m_pathLengthType = static_cast<EPathLengthType>(type);
    step->getRecord().m_cuvettePosition = static_cast<ECuvettePosition>(position);
    return step;
}

inline std::shared_ptr<method::MF_Tervalin> codedTestStep(const std::string& name, long article, long entity,
                                                          const std::string& lot)
{
    auto step = std::make_shared<method::MF_Tervalin>();
    step->getRecord().m_entityName = name;
    step->getRecord().m_articalNo = article;
    step->getRecord().m_entityNo = entity;
    step->getRecord().m_LotNo = lot;
    return step;
}

using jobtest::MessageLog;

// A measuring screen of the base alone, on the page given.
class BaseScreen : public context::UVContextBase
{
public:
    BaseScreen(hmi::ContextManager* manager, resource::MethodEditSession session,
               const QString& page = testsupport::pageStandInUrl())
        : UVContextBase(page, manager, std::move(session))
    {
    }
    std::vector<std::uint16_t> undelivered;

protected:
    void jobMessageNotDelivered(std::uint16_t id) override { undelivered.push_back(id); }
};

class MeasurementPages : public periphtest::StoreRig
{
protected:
    void SetUp() override
    {
        StoreRig::SetUp();
        project.setResourceServiceProxy(serviceProxy);
        project.setJobServiceProxy(jobs.proxy);
        jobs.start();
        g_UserMode = eExpertMode;
        g_AllClicksDisabled = 0;
        MethodHelper::setCuvettePosUsedForBlankCheck(0);
        rig.emplace(&project);
        ASSERT_NE(g_homeContext, nullptr);
    }
    void TearDown() override
    {
        navigator()->resetContextStack();
        testsupport::settle();
        rig.reset();
        jobs.shutdown();
        g_AllClicksDisabled = 0;
        StoreRig::TearDown();
        // No page may have warned.
        testsupport::expectNoQmlWarnings(messages);
    }

    hmi::ContextManager* navigator() const { return g_homeContext->contextManager(); }
    context::ContextBase* top() const
    {
        const auto stack = navigator()->getContextStack();
        return stack.empty() ? nullptr : stack.back();
    }
    // An edit session on the stored method of that id, not yet requested.
    static resource::MethodEditSession sessionOf(const std::string& id)
    {
        return resource::MethodEditSession(id);
    }

    // A base screen on the stored method, pushed, for the job.
    BaseScreen* pushScreen(const std::string& id, std::uint64_t job = 0)
    {
        auto* screen = new BaseScreen(navigator(), sessionOf(id));
        screen->setJobId(job);
        navigator()->pushContext(screen);
        testsupport::settle();
        return screen;
    }
    // Starts a job that records every message until it is stopped; its id.
    std::uint64_t listeningJob() { return jobs.createListening(); }
    // The ids the job took so far.
    std::vector<std::uint16_t> taken(std::uint64_t job) const { return jobs.taken(job); }
    // Starts a job whose user context names the screen and runs the steps
    // in its thread (with the job's execution context); its id.
    std::uint64_t stepsJob(context::ContextBase* screen, std::function<void(job::JobExecutionContext&)> steps)
    {
        jobs.script = [steps](jobtest::ScriptedJob& job) {
            job.signalStarted();
            {
                job::JobExecutionContext ctx(&job);
                steps(ctx);
            }
            job.signalTerminated();
        };
        auto target = std::make_shared<job::JobExecutionTarget>(method::Method(), sample::SampleList(), true);
        auto user = std::make_shared<job::OmsJobUserContext>(0, "test", 0, coreex::MetaData(), screen, false);
        const auto created =
            jobtest::await(jobs.proxy->createJob(jobtest::ServiceRig::kScripted, target, user));
        EXPECT_EQ(created.status, job::component::eJobServiceStatusOk);
        return created.jobId;
    }
    // Waits until the job took exactly these ids (false after the time).
    bool tookExactly(std::uint64_t job, const std::vector<std::uint16_t>& ids)
    {
        testsupport::waitUntil([&] { return taken(job).size() >= ids.size(); });
        testsupport::settle();
        return taken(job) == ids;
    }
    // Stops the job and waits for its end.
    void endJob(std::uint64_t job)
    {
        jobtest::await(jobs.proxy->terminateJob(job));
        EXPECT_TRUE(jobs.reaches(job, job::eJobStateTerminated));
    }

    void screenshot(const std::string& name) { rig->screenshot(name, "measurement"); }

    // The OK/Cancel popup shows the message.
    bool popupSays(const QString& text)
    {
        return testsupport::waitUntil([&] {
            QObject* message = rig->find("okCancelMessage");
            return message != nullptr && message->property("visible").toBool() &&
                   message->property("text").toString() == text;
        });
    }
    // No OK/Cancel popup is shown (after the scene settled).
    bool noPopup()
    {
        const auto gone = [&] {
            QObject* popup = rig->find("okCancelPopup");
            return popup == nullptr || !popup->property("opened").toBool();
        };
        const bool closed = testsupport::waitUntil(gone);
        // A popup queued behind it would open now.
        QTest::qWait(300);
        testsupport::settle();
        return closed && gone();
    }

    testsupport::QtMessages messages;
    jobtest::ServiceRig jobs;
    hmi::component::ProjectHmiPluginProxyProvider project{&handler};
    std::optional<hmitest::HmiRig> rig;

private:
};

} // namespace measurementtest
