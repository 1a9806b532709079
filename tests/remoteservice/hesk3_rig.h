#pragma once
// The remote service's delegate with stand-ins around it: a plug-in that
// records its hooks and answers from fields, a job service that records
// observer registrations on its own scheduler thread, and an instrument
// information service whose plug-in lists two modules.

#include "core/mfcall_scheduler.h"
#include "job/component/JobService.h"
#include "job/component/JobServiceProxy.h"
#include "remoteservice/hesk3/HeskServiceDelegate.h"
#include "remoteservice/hesk3/HeskServiceProxy.h"
#include "remoteservice/hesk3/HeskServiceProxyProvider.h"
#include "remoteservice/hesk3/IHeskServicePlugin.h"
#include "setup/component/InstrumentInfoService.h"
#include "setup/instrument/InstrumentInfoServiceProxy.h"
#include "support/hesk3_doubles.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hesk3test {

constexpr std::uint32_t kProof = 0x2468ACE1;

// Hooks are recorded as "hook arguments" lines.
class StandInPlugin : public hesk3::IHeskServicePlugin, public testsupport::CallRecorder
{
public:
    std::uint64_t jobId = 7;
    // Set by a test while the service's thread asks for it.
    std::atomic<std::int32_t> methodState{2};
    std::string progress = "step 1";
    std::vector<std::string> results = {"r1.csv"};
    std::vector<std::uint32_t> queued = {7};
    std::vector<std::string> properties = {"Setup.Device.InstrumentSNR"};
    qdhesk3::PropertyValue property = std::string("SN-1");
    std::map<int, std::string> folders; // by file system

    void onStateChanged(std::int32_t oldState, std::int32_t newState) override
    {
        record("onStateChanged", std::to_string(oldState) + " " + std::to_string(newState));
    }
    bool onEnterService(const std::string& userName) override { return record("onEnterService", userName); }
    void onLeaveService() override { record("onLeaveService", ""); }
    // Starts no job: the observer is not the plug-in's to register.
    bool executeMethod(const std::string& method, const std::string& comment, const job::JobStateObserverPtr&,
                       std::uint64_t& id) override
    {
        id = jobId;
        return record("executeMethod", method + " " + comment);
    }
    bool cancelMethod(std::uint64_t id) override { return record("cancelMethod", std::to_string(id)); }
    bool getMethodProgress(std::uint64_t id, std::string& message) override
    {
        message = progress;
        return record("getMethodProgress", std::to_string(id));
    }
    bool getMethodState(std::uint64_t id, std::int32_t& state) override
    {
        state = methodState;
        return record("getMethodState", std::to_string(id));
    }
    bool getMethodResults(std::uint64_t id, std::vector<std::string>& out) override
    {
        out = results;
        return record("getMethodResults", std::to_string(id));
    }
    bool getMethodError() override { return record("getMethodError", ""); }
    bool cleanupMethod(std::uint64_t id) override { return record("cleanupMethod", std::to_string(id)); }
    bool getQueuedMethods(std::vector<std::uint32_t>& ids) override
    {
        ids.insert(ids.end(), queued.begin(), queued.end());
        return record("getQueuedMethods", "");
    }
    bool getFilesystemPath(qdhesk3::EFilesystem filesystem, std::string& folder) override
    {
        const auto found = folders.find(filesystem);
        if (found == folders.end())
            return false;
        folder = found->second;
        return true;
    }
    bool onFileTransfer(const std::string& name, std::uint32_t size, std::uint32_t transferred) override
    {
        return record("onFileTransfer",
                      name + " " + std::to_string(size) + " " + std::to_string(transferred));
    }
    bool setProperty(const std::string& path, const qdhesk3::PropertyValue& value) override
    {
        return record("setProperty", path + " " + std::to_string(value.index()));
    }
    bool getProperty(const std::string& path, qdhesk3::PropertyValue& value) override
    {
        value = property;
        return record("getProperty", path);
    }
    bool getListOfProperties(std::vector<std::string>& names) override
    {
        names.insert(names.end(), properties.begin(), properties.end());
        return record("getListOfProperties", "");
    }
};

// Records observer registrations, confirms them on its scheduler thread and
// lets the test report job states to the registered observers, whose shares
// it holds as the job service does.
class StandInJobService : public job::component::JobService
{
public:
    StandInJobService() : JobService(nullptr) {}

    void registerJobStateObserverImpl(const job::JobStateObserverPtr& observer, const std::uint64_t& jobId,
                                      job::component::EJobServiceStatus& status) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_observers.emplace_back(observer, jobId);
        m_log.push_back("register " + std::to_string(jobId));
        status = job::component::eJobServiceStatusOk;
    }
    // Runs at the start of every deregistration, on the scheduler thread.
    std::function<void()> beforeDeregister;

    void deregisterJobStateObserverImpl(const job::JobStateObserverPtr& observer, const std::uint64_t& jobId,
                                        job::component::EJobServiceStatus& status) override
    {
        if (beforeDeregister)
            beforeDeregister();
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = std::find(m_observers.begin(), m_observers.end(), std::make_pair(observer, jobId));
        if (found != m_observers.end())
            m_observers.erase(found);
        m_log.push_back("deregister " + std::to_string(jobId));
        status = job::component::eJobServiceStatusOk;
    }

    // Tells every observer of the job the state, as the job service does.
    void report(std::uint64_t jobId, job::EJobState state)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& entry : m_observers)
            if (entry.second == jobId)
                entry.first->onJobStateChanged(state);
    }
    std::vector<std::string> log() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_log;
    }
    std::size_t observerCount() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_observers.size();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<job::JobStateObserverPtr, std::uint64_t>>
        m_observers; // shared, as the service holds them
    std::vector<std::string> m_log;
};

class TwoModules : public instrument::component::IInstrumentInfoServicePlugin
{
public:
    void queryInstrumentProperties(InstrumentProperties& out) override
    {
        out.instrument_name = std::string("UV 1\0tail", 9);
        out.instrument_family = "Brelantis";
        out.instrument_type = "UV";
        out.instrument_interface = "ignored";
        out.modules_properties.clear();
        for (short id : {0, -3}) {
            ModuleProperties module;
            module.module_id = id;
            module.module_name = id == 0 ? "MODULE_INSTRUMENT" : "MODULE_CELL";
            module.module_serial_number = "SN" + std::to_string(id);
            module.module_version_sw = "1.1.04";
            module.module_version_hw = "B";
            out.modules_properties.push_back(module);
        }
    }
};

// The delegate, its proxy and provider, a stand-in plug-in whose folders lie
// in a temporary folder, and the stand-in job service on a running scheduler.
struct DelegateRig
{
    testsupport::TempDir dir;
    // The job service outlives its scheduler: a deregistration the delegate
    // posts as it goes may still run while the scheduler stops.
    StandInJobService jobService;
    core::mfcall_scheduler jobScheduler{"JobServiceScheduler"};
    std::shared_ptr<job::component::JobServiceProxy> jobProxy =
        std::make_shared<job::component::JobServiceProxy>(&jobScheduler, &jobService);
    instrument::component::InstrumentInfoService infoService;
    TwoModules modules;
    hesk3::component::HeskServiceProxyProvider provider{nullptr};
    hesk3::component::HeskServiceDelegate delegate{&provider};
    std::shared_ptr<hesk3::component::HeskServiceProxy> proxy =
        std::make_shared<hesk3::component::HeskServiceProxy>(&delegate);
    StandInPlugin plugin;

    DelegateRig()
    {
        jobScheduler.start();
        infoService.addPlugin(&modules);
        provider.setInstrumentInfoServiceProxy(
            std::make_shared<instrument::component::InstrumentInfoServiceProxy>(&infoService));
        provider.setHeskServiceProxy(proxy);
        provider.setJobServiceProxy(jobProxy);
        delegate.addPlugin(&plugin);
        const char* names[] = {"root/", "export/", "import/", "log/", "results/"};
        for (int fs = 0; fs < 5; ++fs) {
            plugin.folders[fs] = dir.file(names[fs]);
            ::mkdir(plugin.folders[fs].c_str(), 0755);
        }
    }
    // Registrations and deregistrations reach the job service as requests,
    // which it runs in the order they were posted: once a request posted
    // later is answered, every one the delegate posted before has run.
    bool jobServiceCaughtUp()
    {
        job::component::JobServiceProxy::SgetJobs jobs;
        return jobProxy->getJobs(0).get(jobs, testsupport::kEventWaitMs);
    }

    // The delegate goes before the job scheduler (declared first), so that it
    // can still post the deregistration of an observer.
    ~DelegateRig()
    {
        delegate.closeImpl();
        delegate.removePlugin(&plugin);
    }
};

} // namespace hesk3test
