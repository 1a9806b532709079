#pragma once
// Jobs of the system's own job type running test steps: the job service with
// the resource service on a temporary database and the result service.

#include "support/job_rig.h"

#include "core/serialize.h"
#include "job/JobExecutionContext.h"
#include "job/JobStarter.h"
#include "job/OmsJobUserContext.h"
#include "job/component/JobServicePlugin.h"
#include "methods/MFFactory.h"
#include "methods/Method.h"
#include "resource/MethodResourceHandler.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/ResourceMetaDataList.h"
#include "resource/ResultResourceHandler.h"
#include "resource/ResultSessions.h"
#include "resource/SessionContainer.h"
#include "resource/component/ResourceService.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "result/ResultFactory.h"
#include "result/ResultHelper.h"
#include "result/ResultRack.h"
#include "result/component/ResultService.h"
#include "result/component/ResultServiceProxyProvider.h"
#include "result/sample/Sample.h"
#include "result/sample/SampleFactory.h"
#include "support/testsupport.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace jobtest {

// The hooks the test steps went through, in order.
class HookLog
{
public:
    static HookLog& instance()
    {
        static HookLog log;
        return log;
    }
    void add(const std::string& hook)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hooks.push_back(hook);
    }
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_hooks, {});
    }
    bool holds(const std::string& hook)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::find(m_hooks.begin(), m_hooks.end(), hook) != m_hooks.end();
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_hooks;
};

// A test step. Its one parameter says what its execute hook does; it gives
// the method keys of a title step.
class ProbeStep : public method::MFNode, public method::iMFFactoryElement
{
public:
    static constexpr std::int16_t kType = 120;
    enum Action : std::uint32_t
    {
        pass,
        fail,
        waitForMessage,   // for a job message, without limit
        serveInterrupts,  // takes signals until Terminate
        terminateOwnJob,  // asks for the end of its job and fails
        needsMissingRack, // leases a stored rack that does not exist for the run
        prepareUntilTerminated, // its preparation waits for a Terminate, then passes
        passAtTerminate,  // takes signals until Terminate, then passes
        finishMeasured,   // passes, and runs also once its job was terminated
    };

    explicit ProbeStep(Action a = pass) : MFNode(kType), action(a) {}

    bool writeParameters(core::bytebuffer& buffer) const override
    {
        return buffer.writeLE<std::uint32_t>(action);
    }
    bool readParameters(core::bytebuffer& buffer) override
    {
        std::uint32_t value = 0;
        if (!buffer.readLE(value))
            return false;
        action = static_cast<Action>(value);
        return true;
    }
    void assignParameters(const MFNode& other) override
    {
        action = static_cast<const ProbeStep&>(other).action;
    }
    void fillMetaData(coreex::MetaData& metadata) const override
    {
        metadata.setValue("method.id", "M-7");
        metadata.setValue("method.type", "1");
        metadata.setValue("method.resStatus", "0");
    }
    void getFactoryInfo(std::int16_t& type, CreateFn& create) const override
    {
        type = kType;
        create = [](std::shared_ptr<MFNode>& step) { step = std::make_shared<ProbeStep>(); };
    }

    bool resolveRuntimeResourcesImpl(job::JobExecutionContext&, resource::SessionContainer& sessions) override
    {
        if (action == needsMissingRack)
            sessions.add(resource::ResultReadSession("no such rack"), true);
        return true;
    }
    bool beforeMethodExecuteImpl(job::JobExecutionContext& ctx) override
    {
        if (action != prepareUntilTerminated)
            return true;
        record("preparing"); // a test may terminate the job from here on
        ctx.getJob()->waitFor([] { return false; }, job::AbstractJob::kNoLimit);
        return record("prepared");
    }
    bool finishesAMeasuredSample() const override { return action == finishMeasured; }
    bool onSuspend(job::JobExecutionContext&) override { return record("onSuspend"); }
    bool onResume(job::JobExecutionContext&) override { return record("onResume"); }
    bool onTerminate(job::JobExecutionContext&) override { return record("onTerminate"); }
    bool executeImpl(job::JobExecutionContext& ctx) override
    {
        switch (action) {
        case pass:
            return record("execute");
        case fail:
            return false;
        case waitForMessage: {
            record("waiting"); // a test may act on the wait from here on
            job::JobMessage message;
            const bool got = ctx.receiveJobMessage(message, true, job::AbstractJob::kNoLimit);
            record(got ? "message " + std::to_string(message.getMessageId()) : "wait ended");
            return got;
        }
        case serveInterrupts:
            while (ctx.processInterrupts(true) != job::eJobSignalTerminate) {
            }
            return false;
        case terminateOwnJob:
            ctx.getJob()->signalJobService(job::eJobSignalTerminate, true);
            ctx.processInterrupts(false); // its own Terminate comes back
            return false;
        case needsMissingRack: // the job never gets here: its lease fails first
            return false;
        case prepareUntilTerminated:
            return record("execute");
        case passAtTerminate:
            record("serving");
            while (ctx.processInterrupts(true) != job::eJobSignalTerminate) {
            }
            return record("terminated");
        case finishMeasured:
            return record("finish");
        }
        return false;
    }

    Action action;

private:
    static bool record(const std::string& hook)
    {
        HookLog::instance().add(hook);
        return true;
    }
};

inline method::Method methodOf(std::initializer_list<ProbeStep::Action> actions)
{
    method::Method method;
    for (const ProbeStep::Action action : actions)
        method.addChild(std::make_shared<ProbeStep>(action));
    return method;
}

// The main object store on a temporary database file with the method and
// result handlers, for the object's lifetime.
class TemporaryStore
{
public:
    TemporaryStore()
    {
        method::MFFactory::getInstance().registerElement(ProbeStep());
        sample::SampleFactory::getInstance().registerCreator(sample::Sample::kType, &sample::Sample::create);
        resource::ResourceHandlerManager::clear();
        EXPECT_TRUE(objectstorage::objectstoragemanager::registerStorage(
            new objectstorage::objectstorageapp_sqlite(m_dir.file("database.sqlite"), 1)));
        EXPECT_TRUE(resource::MethodResourceHandler::registerHandler());
        EXPECT_TRUE(resource::ResultResourceHandler::registerHandler());
    }
    ~TemporaryStore()
    {
        resource::ResourceHandlerManager::clear();
        objectstorage::objectstoragemanager::destroyInstance();
    }

private:
    testsupport::TempDir m_dir;
};

// A store of result racks described by their metadata.
class HistoryStore
{
public:
    // Stores a rack under the name with status, analysis type and date.
    void add(const std::string& name, int type, const std::string& date, int status = 0)
    {
        resource::ResultAddSession session;
        resources->requestSession(session);
        ASSERT_TRUE(session.isActive());
        result::ResultRack& rack =
            static_cast<resource::ResultResource&>(session.getResource()).getResultRack();
        rack.setName(name);
        rack.getMetaData().setIntValue("method.resStatus", status);
        rack.getMetaData().setIntValue("method.type", type);
        rack.getMetaData().setValue("method.date", date);
        ASSERT_TRUE(session.commit());
        resources->releaseSession(session);
    }
    // n normal (or performance) results, one a minute from 2023-01-09 08:00.
    void addSeries(const std::string& prefix, int type, int n)
    {
        for (int i = 0; i < n; ++i)
            add(prefix + std::to_string(i), type, minute(i));
    }
    static std::string minute(int i)
    {
        char date[32];
        std::snprintf(date, sizeof date, "2023-01-09 %02d:%02d:00", 8 + i / 60, i % 60);
        return date;
    }
    std::set<std::string> names()
    {
        resource::ResourceMetaDataList list;
        resources->getResources(list, resource::ResourceType(4, 4));
        std::set<std::string> names;
        for (const auto& entry : list.entries()) {
            std::string name;
            entry.metadata->getValue("PK", name);
            names.insert(name);
        }
        return names;
    }
    void prune() { job::component::JobServicePlugin::pruneResultHistory(resources); }
    // A lease of someone else on the rack, which a deletion cannot take.
    resource::ResultDelSession hold(const std::string& name)
    {
        resource::ResultDelSession session(name, false);
        session.setOwner("screen");
        resources->requestSession(session);
        return session;
    }

    TemporaryStore store;
    resource::component::ResourceService service;
    std::shared_ptr<resource::component::ResourceServiceProxy> resources =
        std::make_shared<resource::component::ResourceServiceProxy>(&service);
};

// The job service whose jobs get the resource, result and job service
// proxies, with the result service, over the given resource service.
class MethodJobServices
{
public:
    explicit MethodJobServices(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources)
    {
        resultProvider.setResourceServiceProxy(resources);
        resultProvider.setResultServiceInternalProxy(resultInternal);
        result::ResultFactory::destroyInstance(); // the result service registers the creators itself
        resultScheduler.start();
        EXPECT_TRUE(await(resultProxy->systemStartInProgress()));
        jobs.provider.setResourceServiceProxy(resources);
        jobs.provider.setResultServiceProxy(resultProxy);
        proxies.setResourceServiceProxy(resources);
        proxies.setResultServiceProxy(resultProxy);
        proxies.setJobServiceProxy(jobs.proxy);
        jobs.plugin.proxies = &proxies;
        jobs.start();
    }
    ~MethodJobServices()
    {
        jobs.shutdown();
        resultScheduler.stop();
        result::ResultFactory::destroyInstance();
    }

    core::mfcall_scheduler resultScheduler{"ResultServiceScheduler"};
    result::component::ResultServiceProxyProvider resultProvider;
    result::component::ResultService resultService{&resultProvider};
    std::shared_ptr<result::component::ResultServiceProxy> resultProxy =
        std::make_shared<result::component::ResultServiceProxy>(&resultScheduler, &resultService);
    std::shared_ptr<result::component::ResultServiceInternalProxy> resultInternal =
        std::make_shared<result::component::ResultServiceInternalProxy>(&resultScheduler, &resultService);
    ServiceRig jobs;
    // The jobs' proxy set: resource, result and job service.
    job::JobServiceProxies proxies;
};

// The main object store on a temporary database file with its resource
// service.
struct RunStore
{
    TemporaryStore store;
    resource::component::ResourceService resourceService;
    std::shared_ptr<resource::component::ResourceServiceProxy> resources =
        std::make_shared<resource::component::ResourceServiceProxy>(&resourceService);
};

class JobRunRig : public RunStore, public MethodJobServices
{
public:
    JobRunRig() : MethodJobServices(resources) {}

    // Starts the method as a screen does; the job id.
    std::uint64_t start(const method::Method& method, int rackMode, context::ContextBase* screen = nullptr)
    {
        coreex::MetaData metadata;
        return job::JobStarter(jobs.proxy).start(method, 1, metadata, rackMode, screen);
    }

    // Starts the method on n samples S1 ... Sn with the screen (may be null)
    // as the job's user context, in a saved rack; the job id.
    std::uint64_t startOn(const method::Method& method, int n, context::ContextBase* screen)
    {
        sample::SampleList samples;
        for (int i = 1; i <= n; ++i)
            samples.addSample(std::make_unique<sample::Sample>("S" + std::to_string(i)));
        auto target = std::make_shared<job::JobExecutionTarget>(method, samples);
        auto user = std::make_shared<job::OmsJobUserContext>(0, "test", job::JobUserContext::kRackModeSaved,
                                                             coreex::MetaData(), screen, screen == nullptr);
        const auto created = await(jobs.proxy->createJob(0, target, user));
        EXPECT_EQ(created.status, job::component::eJobServiceStatusOk);
        return created.jobId;
    }

    // Opens the stored rack of the job (jobId 0: the only stored rack) for
    // reading and hands it to look; its job status in status. False when
    // there is no such rack or it cannot be read.
    bool withSavedRack(const std::function<void(result::ResultRack&)>& look, std::string* status = nullptr,
                       std::uint64_t jobId = 0)
    {
        auto racks = storedRacks();
        if (jobId != 0)
            racks.erase(std::remove_if(racks.begin(), racks.end(),
                                       [&](const coreex::MetaData& rack) {
                                           std::string id;
                                           return !rack.getValue("job.id", id) || id != std::to_string(jobId);
                                       }),
                        racks.end());
        EXPECT_EQ(racks.size(), 1u);
        std::string name;
        if (racks.size() != 1 || !racks[0].getValue("PK", name))
            return false;
        if (status != nullptr)
            racks[0].getValue("job.status", *status);
        resource::ResultReadSession session(name);
        resources->requestSession(session);
        EXPECT_TRUE(session.isActive());
        if (!session.isActive())
            return false;
        look(session.getResultRack());
        resources->releaseSession(session);
        return true;
    }

    // The saved rack's value texts of the group in each slot (no slots: in
    // the slot of every sample of the rack), and its job status.
    std::vector<std::string> savedValues(std::vector<std::string> slots, const std::string& group,
                                         std::string* status = nullptr, std::uint64_t jobId = 0)
    {
        std::vector<std::string> values;
        withSavedRack(
            [&](result::ResultRack& rack) {
                for (std::uint32_t i = 0; slots.empty() && i < rack.getSamples().getSampleCount(); ++i)
                    slots.push_back(rack.getSamples().getSample(i)->getName());
                result::ResultHelper helper(&rack);
                for (const std::string& slot : slots)
                    values.push_back(helper.getResultText(slot, group));
            },
            status, jobId);
        return values;
    }

    // Metadata of every stored result rack.
    std::vector<coreex::MetaData> storedRacks()
    {
        resource::ResourceMetaDataList list;
        resources->getResources(list, resource::ResourceType(4, 4));
        std::vector<coreex::MetaData> racks;
        for (const auto& entry : list.entries())
            racks.push_back(*entry.metadata);
        return racks;
    }
};

} // namespace jobtest
