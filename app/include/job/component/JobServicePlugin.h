#pragma once
// The application's job-service plug-in. Before a job is queued it hands the
// job the shared set of eight service proxies (filled once from its provider;
// a job is refused while a slot stays empty). On every job state change it
// records the state for the screens and keeps the screen saver quiet while a
// job runs; after every terminated job (outside service mode) it prunes the
// stored result history.
//
// Result-history pruning: at most 100 results of normal analyses and 20 of
// performance tests are kept, newest by "method.date"; results whose stored
// status is not 0 and results of service types are removed. Every unwanted
// result met is deleted (a refused or failed deletion is logged and skipped)
// and both histories are trimmed in the same pass. Deletions go through
// result delete sessions, one at a time.

#include "job/JobServiceProxies.h"
#include "job/component/IJobServicePlugin.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace resource {
class ResourceMetaDataList;
}
namespace resource::component {
class ResourceServiceProxy;
}

namespace job::component {

class JobServicePluginProxyProvider;

class JobServicePlugin : public IJobServicePlugin
{
public:
    static constexpr std::uint16_t kNormalHistoryLimit = 100;
    static constexpr std::uint16_t kPerformanceHistoryLimit = 20;

    explicit JobServicePlugin(JobServicePluginProxyProvider* provider) : m_provider(provider) {}
    ~JobServicePlugin() override = default;

    bool prepareJob(job::AbstractJob& job) override;
    void onJobStatusChanged(const JobStatusEvent& event) override;
    void onJobQueueStatusChanged(const JobQueueStatusEvent&) override {}
    void onJobMovedInQueue(std::uint16_t, std::uint64_t, std::uint64_t) override {}
    void onJobQueuesInterrupted(std::uint32_t) override {}
    void onBeginEditJobQueueEntry(std::uint16_t, std::uint64_t, job::EJobState,
                                  std::shared_ptr<job::AbstractJob>&) override
    {
    }

    JobServicePluginProxyProvider* proxyProvider() const { return m_provider; }
    const job::JobServiceProxies& proxySet() const { return m_proxies; }

    // Result-history pruning, also used by the method steps.
    using ResourceServiceProxyPtr = std::shared_ptr<resource::component::ResourceServiceProxy>;
    struct HistoryRow
    {
        std::string date; // "yyyy-MM-dd hh:mm:ss"
        std::string name; // the result's resource name
    };
    using HistoryList = std::vector<HistoryRow>;

    // One pass over every stored result rack.
    static void pruneResultHistory(const ResourceServiceProxyPtr& resources);
    // One pass over the given result metadata.
    static void checkNumberOfResult(const ResourceServiceProxyPtr& resources,
                                    const resource::ResourceMetaDataList& results);
    // Delete up to count results of a list sorted newest first, oldest first;
    // the newest is never deleted, a failure is made up by a newer one.
    static void deleteRedundancyPerformanceHistory(const ResourceServiceProxyPtr& resources,
                                                   const HistoryList& rows, const std::uint16_t& count);
    static void deleteRedundancyNormalHistory(const ResourceServiceProxyPtr& resources,
                                              const HistoryList& rows, const std::uint16_t& count);
    // Newest first; equal times keep their order; dates that cannot be read
    // count as the newest.
    static void sortHistoryByDate(HistoryList& rows);

private:
    JobServicePluginProxyProvider* m_provider; // not owned
    job::JobServiceProxies m_proxies;
};

} // namespace job::component
