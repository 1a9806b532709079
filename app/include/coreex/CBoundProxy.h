#pragma once
// Base of a device's operation proxy: bound to the device's delegate, its
// resource name and the call scheduler that serves the device.
//
//   class EEPROMProxy : public ideviceproxy, public coreex::CBoundProxy<PeripheralUcDelegate>
//   {
//   public:
//       struct SgetSerialNumber { std::string serial; errorhandling::ErrInfo err; };
//       core::future<SgetSerialNumber> getSerialNumber()
//       {
//           return queue<EEPROMProxy_namespace::CgetSerialNumberMethodRequest>();
//       }
//   };
//
// A queued operation copies its arguments into the request and returns at
// once; a direct operation calls the delegate in the caller's thread. Only a
// bound proxy may be used; the proxy never waits or times out.

#include "core/scheduler_ref.h"
#include "coreex/MethodRequest.h"

#include <string>

namespace coreex {

template <typename Delegate>
class CBoundProxy : public core::proxy_base
{
public:
    CBoundProxy() = default;
    ~CBoundProxy() { m_delegate = nullptr; }

    CBoundProxy(const CBoundProxy&) = delete;
    CBoundProxy& operator=(const CBoundProxy&) = delete;

    Delegate* getDelegate() const { return m_delegate; }
    void setDelegate(Delegate* delegate) { m_delegate = delegate; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    core::mfcall_scheduler* scheduler() const { return m_schedulerRef.get(); }
    void setScheduler(core::mfcall_scheduler* scheduler) { m_schedulerRef.set(scheduler); }

    // Binds the proxy (the delegate's initProxy and the resource handler's lease).
    void bind(const std::string& name, Delegate* delegate, core::mfcall_scheduler* scheduler)
    {
        m_name = name;
        m_delegate = delegate;
        m_schedulerRef.set(scheduler);
    }
    void unbind()
    {
        m_delegate = nullptr;
        m_name.clear();
    }
    bool isBound() const { return m_delegate != nullptr; }

protected:
    // A queued operation with a result.
    template <typename Request, typename... A>
    core::future<typename Request::result_type> queue(const A&... args) const
    {
        return postRequest<Request>(scheduler(), m_delegate, args...);
    }
    // A queued operation without a result.
    template <typename Request, typename... A>
    void queueCall(const A&... args) const
    {
        postCall<Request>(scheduler(), m_delegate, args...);
    }

    Delegate* m_delegate = nullptr; // not owned
    std::string m_name;
};

} // namespace coreex
