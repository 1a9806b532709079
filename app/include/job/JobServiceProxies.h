#pragma once
// The eight service proxies a running job's steps reach the services
// through. The job service plug-in fills one set from its provider with the
// first job and every job's execution context points to it; it is not
// changed afterwards, so it has no lock.

#include <memory>

namespace resource::component {
class ResourceServiceProxy;
}
namespace timer::component {
class TimerServiceProxy;
}
namespace hmi::component {
class HmiProxy;
}
namespace interaction::component {
class InteractionServiceProxy;
}
namespace result::component {
class ResultServiceProxy;
}
namespace job::component {
class JobServiceProxy;
}
namespace transferhelper::component {
class TransferHelperProxy;
}
namespace protocolservice::component {
class ProtocolServiceProxy;
}

// The slots in set order: stem of the getter and setter, proxy class.
#define JOB_SERVICE_PROXY_SLOTS(X)                                                                           \
    X(ResourceServiceProxy, resource::component::ResourceServiceProxy)                                       \
    X(TimerServiceProxy, timer::component::TimerServiceProxy)                                                \
    X(HmiProxy, hmi::component::HmiProxy)                                                                    \
    X(InteractionServiceProxy, interaction::component::InteractionServiceProxy)                              \
    X(ResultServiceProxy, result::component::ResultServiceProxy)                                             \
    X(JobServiceProxy, job::component::JobServiceProxy)                                                      \
    X(TransferHelperProxy, transferhelper::component::TransferHelperProxy)                                   \
    X(ProtocolServiceProxy, protocolservice::component::ProtocolServiceProxy)

namespace job {

class JobServiceProxies
{
public:
#define JOB_SERVICE_PROXY_ACCESSORS(NAME, TYPE)                                                              \
    std::shared_ptr<TYPE> get##NAME() const                                                                  \
    {                                                                                                        \
        return m_##NAME;                                                                                     \
    }                                                                                                        \
    void set##NAME(const std::shared_ptr<TYPE>& proxy)                                                       \
    {                                                                                                        \
        m_##NAME = proxy;                                                                                    \
    }
    JOB_SERVICE_PROXY_SLOTS(JOB_SERVICE_PROXY_ACCESSORS)
#undef JOB_SERVICE_PROXY_ACCESSORS

    // Every slot holds a proxy.
    bool isComplete() const
    {
        bool complete = true;
#define JOB_SERVICE_PROXY_PRESENT(NAME, TYPE) complete = complete && m_##NAME != nullptr;
        JOB_SERVICE_PROXY_SLOTS(JOB_SERVICE_PROXY_PRESENT)
#undef JOB_SERVICE_PROXY_PRESENT
        return complete;
    }

private:
#define JOB_SERVICE_PROXY_FIELD(NAME, TYPE) std::shared_ptr<TYPE> m_##NAME;
    JOB_SERVICE_PROXY_SLOTS(JOB_SERVICE_PROXY_FIELD)
#undef JOB_SERVICE_PROXY_FIELD
};

} // namespace job
