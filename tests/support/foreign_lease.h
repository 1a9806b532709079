#pragma once
// Leases and calls of other threads: runOnThread runs a body on a core thread
// of a name (leases carry the thread's name as their owner, as the remote
// protocol's and the jobs' threads do); ForeignLease holds a lease of
// another owner (a running job) for its lifetime.

#include "core/runnable.h"
#include "core/thread.h"
#include "resource/component/ResourceServiceProxy.h"

#include <functional>
#include <memory>
#include <string>

namespace testsupport {

inline void runOnThread(const std::string& name, const std::function<void()>& body)
{
    struct Body : core::runnable
    {
        Body(const std::string& n, const std::function<void()>& b) : core::runnable(n), body(b) {}
        std::int32_t run() override
        {
            body();
            return 0;
        }
        const std::function<void()>& body;
    } task(name, body);
    core::thread thread(&task);
    thread.start();
    thread.join();
}

template <typename Session> class ForeignLease
{
public:
    ForeignLease(std::shared_ptr<resource::component::ResourceServiceProxy> service, const std::string& name)
        : m_service(std::move(service)), m_session(name)
    {
        runOnThread("JobThread", [&] { m_service->requestSession(m_session); });
    }
    ~ForeignLease()
    {
        runOnThread("JobThread", [&] { m_service->releaseSession(m_session); });
    }
    bool isActive() const { return m_session.isActive(); }

private:
    std::shared_ptr<resource::component::ResourceServiceProxy> m_service;
    Session m_session;
};

} // namespace testsupport
