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
#include <optional>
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
    // The session is made on the thread, as a job makes its own: it takes the
    // thread's name as its owner (made here, it would be "MAIN-THR", the owner
    // of every screen and worker thread, and refuse none of them).
    ForeignLease(std::shared_ptr<resource::component::ResourceServiceProxy> service, const std::string& name)
        : m_service(std::move(service))
    {
        runOnThread("JobThread", [&] {
            m_session.emplace(name);
            m_service->requestSession(*m_session);
        });
    }
    ~ForeignLease()
    {
        runOnThread("JobThread", [&] { m_service->releaseSession(*m_session); });
    }
    bool isActive() const { return m_session->isActive(); }

private:
    std::shared_ptr<resource::component::ResourceServiceProxy> m_service;
    std::optional<Session> m_session;
};

} // namespace testsupport
