#pragma once
// The client side shared by every device proxy:
//
//   namespace BuzzerProxy_namespace {
//   DEVICE_PROXY_STANDARD_REQUESTS(BuzzerDelegate);
//   COREEX_VALUE_REQUEST(click, BuzzerDelegate, bool);
//   }
//   class BuzzerProxy : public DeviceProxy<BuzzerDelegate, BuzzerProxy_namespace::Requests> { ... };
//
// A device proxy is bound to its delegate, resource name and scheduler by the
// delegate's initProxy. A queued operation on a proxy without a delegate (never
// bound, or its device withdrawn) answers at once with its failure value
// instead of a future that would never be set; a direct operation answers with
// its failure values too. Device futures are waited for with a bounded time by
// every component here (kDeviceWaitMs).

#include "core/future.h"
#include "core/log.h"
#include "coreex/CBoundProxy.h"
#include "device/component/AbstractDeviceDelegate.h"
#include "errorhandling/ErrInfo.h"

#include <type_traits>
#include <utility>

namespace device::component {

// How long a component waits for another device's future: longer than the
// longest buzzer pattern (10 x (2000 + 2000) ms) that may hold the shared
// driver-manager scheduler.
constexpr std::uint32_t kDeviceWaitMs = 45000;

// Sub code of the error record with which an operation on an unbound proxy
// answers (group errUnexpected).
constexpr std::uint16_t kUnboundProxySubCode = 1;

namespace deviceproxy_detail {
void logUnbound(const std::string& proxy, const char* operation);

template <typename R, typename = void> struct has_errinfo : std::false_type
{
};
template <typename R>
struct has_errinfo<R, std::void_t<decltype(std::declval<R&>().errInfo)>> : std::true_type
{
};

// The failure value of a result type: false, or a record whose error is set.
template <typename R> R unboundValue()
{
    R value{};
    if constexpr (std::is_same_v<R, errorhandling::ErrInfo>) {
        value.SetErrInfo(errorhandling::errUnexpected, kUnboundProxySubCode);
    } else if constexpr (std::is_class_v<R>) {
        if constexpr (has_errinfo<R>::value)
            value.errInfo.SetErrInfo(errorhandling::errUnexpected, kUnboundProxySubCode);
    }
    return value;
}
} // namespace deviceproxy_detail

class ideviceproxy
{
public:
    virtual ~ideviceproxy() = default;
    virtual core::future<bool> reset() = 0;
    virtual core::future<bool> suspend() = 0;
    virtual core::future<bool> resume() = 0;
};

template <typename Delegate> class BoundDeviceProxy : public coreex::CBoundProxy<Delegate>
{
public:
    // Binds the proxy the way a delegate's initProxy does.
    bool initFrom(Delegate* delegate, const std::string& name, core::mfcall_scheduler* scheduler)
    {
        this->bind(name, delegate, scheduler);
        return true;
    }

protected:
    // A queued operation; without a delegate an already set failure value.
    template <typename Request, typename... A>
    core::future<typename Request::result_type> call(const char* operation, const A&... args) const
    {
        using R = typename Request::result_type;
        if (this->m_delegate == nullptr) {
            deviceproxy_detail::logUnbound(this->m_name, operation);
            core::future<R> answer;
            answer.set(deviceproxy_detail::unboundValue<R>());
            return answer;
        }
        return this->template queue<Request>(args...);
    }
    // True when a direct operation may reach the delegate; logs otherwise.
    bool direct(const char* operation) const
    {
        if (this->m_delegate != nullptr)
            return true;
        deviceproxy_detail::logUnbound(this->m_name, operation);
        return false;
    }
};

// The proxies with reset, suspend and resume.
template <typename Delegate, typename ResetRequest, typename SuspendRequest, typename ResumeRequest>
class DeviceProxy : public BoundDeviceProxy<Delegate>, public ideviceproxy
{
public:
    core::future<bool> reset() override { return this->template call<ResetRequest>("reset"); }
    core::future<bool> suspend() override { return this->template call<SuspendRequest>("suspend"); }
    core::future<bool> resume() override { return this->template call<ResumeRequest>("resume"); }
};

} // namespace device::component

// CresetMethodRequest, CsuspendMethodRequest and CresumeMethodRequest of a
// family (value form on the delegate's resetImpl, suspendImpl, resumeImpl).
#define DEVICE_PROXY_STANDARD_REQUESTS(DELEGATE)                                                             \
    COREEX_VALUE_REQUEST(reset, DELEGATE, bool);                                                             \
    COREEX_VALUE_REQUEST(suspend, DELEGATE, bool);                                                           \
    COREEX_VALUE_REQUEST(resume, DELEGATE, bool)

// The proxy base of a family whose request namespace holds the standard requests.
#define DEVICE_PROXY_BASE(DELEGATE, NS)                                                                      \
    ::device::component::DeviceProxy<DELEGATE, NS::CresetMethodRequest, NS::CsuspendMethodRequest,           \
                                     NS::CresumeMethodRequest>
