#pragma once
// How a screen starts a method as a job in queue 0:
//
//   job::JobStarter starter(provider->getJobServiceProxy());
//   const std::uint64_t jobId = starter.start(method, 1, metadata, 2, this);
//
// start() sets "analysis.type" in the caller's metadata, builds one sample
// with a generated id, the execution target and the user context naming the
// screen (and the state observer, when given, which the service registers
// with the job before it can start), asks the job service for a job of type 0
// and waits for its answer, at most 10 s. It answers the new job's id, or 0 when no job was created;
// after the 10 s the request is withdrawn, so that the service does not
// create the job later.

#include "coreex/MetaData.h"

#include <cstdint>
#include <memory>

namespace context {
class ContextBase;
}
namespace method {
class Method;
}
namespace job::component {
class JobServiceProxy;
}

namespace job {

class IJobStateObserver;

class JobStarter
{
public:
    static constexpr std::uint32_t kStartWaitMs = 10000;

    explicit JobStarter(const std::shared_ptr<component::JobServiceProxy>& proxy) : m_proxy(proxy) {}
    virtual ~JobStarter() = default;

    std::uint64_t start(const method::Method& method, int analysisType, coreex::MetaData& metadata,
                        int rackMode, context::ContextBase* screen, IJobStateObserver* observer = nullptr);

private:
    std::shared_ptr<component::JobServiceProxy> m_proxy;
};

} // namespace job
