#pragma once
// The shared machinery of proxy operations: one request class per queued
// operation, declared in one line.
//
//   namespace EEPROMProxy_namespace {
//   COREEX_VALUE_REQUEST(getSerialNumber, PeripheralUcDelegate, EEPROMProxy::SgetSerialNumber);
//   COREEX_FUTURE_REQUEST(readBlock, PeripheralUcDelegate, EEPROMProxy::SreadBlock, uint32_t, uint32_t);
//   }
//   core::future<EEPROMProxy::SgetSerialNumber> EEPROMProxy::getSerialNumber()
//   {
//       return coreex::postRequest<EEPROMProxy_namespace::CgetSerialNumberMethodRequest>(scheduler(),
//       delegate());
//   }
//
// declares CgetSerialNumberMethodRequest and CreadBlockMethodRequest.
//
// Value form: executing calls target->opImpl(args..., R& result) with a
// value-initialised result and then sets the future with it.
// Future form: executing calls target->opImpl(core::future<R>, args...);
// the implementation sets the future, at once or later from any thread.
// Call form: executing calls target->opImpl(args...); no result.
//
// A request holds its target (not owned), a counted handle on the caller's
// future and copies of the arguments. Posted to a stopped (or missing)
// scheduler it is deleted unexecuted and the caller's future is never set:
// the caller sees a time-out.

#include "core/future.h"
#include "core/log.h"
#include "core/mfcall_request.h"
#include "core/mfcall_scheduler.h"
#include "errorhandling/ErrInfo.h"

#include <tuple>
#include <utility>

namespace coreex {

namespace detail {
inline void reportMissingTarget()
{
    CORE_LOG_ERROR(COREEX, core::log::kLevelError, "MethodRequest: request without target component dropped");
}
} // namespace detail

template <typename Target, typename R, auto Impl, typename... Args>
class ValueMethodRequest : public core::mfcall_request
{
public:
    using result_type = R;
    using target_type = Target;

    ValueMethodRequest(Target* target, const core::future<R>& result, const Args&... args)
        : m_target(target), m_result(result), m_args(args...)
    {
    }

    bool execute() override
    {
        if (m_target == nullptr) {
            detail::reportMissingTarget();
            return false;
        }
        R value{};
        std::apply([&](Args&... args) { (m_target->*Impl)(args..., value); }, m_args);
        m_result.set(value);
        return false;
    }

protected:
    Target* m_target;
    core::future<R> m_result;
    std::tuple<Args...> m_args;
};

template <typename Target, typename R, auto Impl, typename... Args>
class FutureMethodRequest : public core::mfcall_request
{
public:
    using result_type = R;
    using target_type = Target;

    FutureMethodRequest(Target* target, const core::future<R>& result, const Args&... args)
        : m_target(target), m_result(result), m_args(args...)
    {
    }

    bool execute() override
    {
        if (m_target == nullptr) {
            detail::reportMissingTarget();
            return false;
        }
        std::apply([&](Args&... args) { (m_target->*Impl)(m_result, args...); }, m_args);
        return false;
    }

protected:
    Target* m_target;
    core::future<R> m_result;
    std::tuple<Args...> m_args;
};

template <typename Target, auto Impl, typename... Args> class CallMethodRequest : public core::mfcall_request
{
public:
    using target_type = Target;

    CallMethodRequest(Target* target, const Args&... args) : m_target(target), m_args(args...) {}

    bool execute() override
    {
        if (m_target == nullptr) {
            detail::reportMissingTarget();
            return false;
        }
        std::apply([&](Args&... args) { (m_target->*Impl)(args...); }, m_args);
        return false;
    }

protected:
    Target* m_target;
    std::tuple<Args...> m_args;
};

// An operation whose result is the error record its implementation fills
// through its last argument; the record starts without error.
template <typename Target, auto Impl, typename... Args>
class ErrInfoMethodRequest : public core::mfcall_request
{
public:
    using result_type = errorhandling::ErrInfo;
    using target_type = Target;

    ErrInfoMethodRequest(Target* target, const core::future<result_type>& result, const Args&... args)
        : m_target(target), m_result(result), m_args(args...)
    {
    }

    bool execute() override
    {
        if (m_target == nullptr) {
            detail::reportMissingTarget();
            return false;
        }
        errorhandling::ErrInfo error;
        std::apply([&](Args&... args) { (m_target->*Impl)(args..., error); }, m_args);
        m_result.set(error);
        return false;
    }

protected:
    Target* m_target;
    core::future<result_type> m_result;
    std::tuple<Args...> m_args;
};

namespace detail {
// Posts the request; a missing scheduler deletes it. Whether it was posted.
inline bool post(core::mfcall_scheduler* scheduler, core::mfcall_request* request)
{
    if (scheduler != nullptr)
        return scheduler->post(request); // a refused request is deleted by the scheduler
    delete request;
    return false;
}
} // namespace detail

// The call road of a queued operation: a fresh future, the request with a
// counted copy of it, posted without looking at the outcome.
template <typename Request, typename Target, typename... A>
core::future<typename Request::result_type> postRequest(core::mfcall_scheduler* scheduler, Target* target,
                                                        const A&... args)
{
    core::future<typename Request::result_type> result;
    detail::post(scheduler, new Request(target, result, args...));
    return result;
}

// As postRequest, but a request the scheduler refuses (it has stopped, or
// there is none) answers at once with the refusal value, so that no caller
// waits for ever on a stopped component.
template <typename Request, typename Target, typename... A>
core::future<typename Request::result_type> postRequestOr(core::mfcall_scheduler* scheduler, Target* target,
                                                          const typename Request::result_type& refused,
                                                          const A&... args)
{
    core::future<typename Request::result_type> result;
    if (!detail::post(scheduler, new Request(target, result, args...)))
        result.set(refused);
    return result;
}

// A queued operation without a result.
template <typename Request, typename Target, typename... A>
void postCall(core::mfcall_scheduler* scheduler, Target* target, const A&... args)
{
    detail::post(scheduler, new Request(target, args...));
}

} // namespace coreex

// C<op>MethodRequest for target->opImpl(args..., RESULT&).
#define COREEX_VALUE_REQUEST(OP, TARGET, RESULT, ...)                                                        \
    class C##OP##MethodRequest                                                                               \
        : public ::coreex::ValueMethodRequest<TARGET, RESULT, &TARGET::OP##Impl __VA_OPT__(, ) __VA_ARGS__>  \
    {                                                                                                        \
    public:                                                                                                  \
        using base_type =                                                                                    \
            ::coreex::ValueMethodRequest<TARGET, RESULT, &TARGET::OP##Impl __VA_OPT__(, ) __VA_ARGS__>;      \
        using base_type::base_type;                                                                          \
    }

// C<op>MethodRequest for target->opImpl(core::future<RESULT>, args...).
#define COREEX_FUTURE_REQUEST(OP, TARGET, RESULT, ...)                                                       \
    class C##OP##MethodRequest                                                                               \
        : public ::coreex::FutureMethodRequest<TARGET, RESULT, &TARGET::OP##Impl __VA_OPT__(, ) __VA_ARGS__> \
    {                                                                                                        \
    public:                                                                                                  \
        using base_type =                                                                                    \
            ::coreex::FutureMethodRequest<TARGET, RESULT, &TARGET::OP##Impl __VA_OPT__(, ) __VA_ARGS__>;     \
        using base_type::base_type;                                                                          \
    }

// C<op>MethodRequest for target->opImpl(args...), no result.
#define COREEX_CALL_REQUEST(OP, TARGET, ...)                                                                 \
    class C##OP##MethodRequest                                                                               \
        : public ::coreex::CallMethodRequest<TARGET, &TARGET::OP##Impl __VA_OPT__(, ) __VA_ARGS__>           \
    {                                                                                                        \
    public:                                                                                                  \
        using base_type = ::coreex::CallMethodRequest<TARGET, &TARGET::OP##Impl __VA_OPT__(, ) __VA_ARGS__>; \
        using base_type::base_type;                                                                          \
    }
