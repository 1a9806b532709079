#include "coreex/CServiceHandler.h"

#include "core/future.h"
#include "core/log.h"
#include "core/mfcall_scheduler.h"
#include "core/thread.h"
#include "coreex/CProxyComp.h"
#include "coreex/CServiceHandlerImpl.h"

#include <typeinfo>

namespace coreex {

namespace detail_service_handler {

// The proxy's dynamic type name as the platform gives it.
std::string proxyTypeName(const CProxyComp* proxy)
{
    const char* name = typeid(*proxy).name();
    if (*name == '*')
        ++name;
    return name;
}

enum class StepResult { ok, failed, timeout };

StepResult awaitStep(core::future<bool> step, uint32_t timeoutMs)
{
    bool ok = false;
    if (!step.get(ok, timeoutMs))
        return StepResult::timeout;
    return ok ? StepResult::ok : StepResult::failed;
}

void logStep(const CProxyComp* proxy, StepResult result, const char* step)
{
    const std::string type = proxyTypeName(proxy);
    if (result == StepResult::timeout)
        CORE_LOG_ERROR(COREEX, core::log::kLevelError, "CServiceHandler: Proxy %s timeout in %s!", type, step);
    else if (result == StepResult::failed)
        CORE_LOG_ERROR(COREEX, core::log::kLevelError, "CServiceHandler: Proxy %s failed in %s!", type, step);
}

} // namespace detail_service_handler

using detail_service_handler::StepResult;

CServiceHandler::~CServiceHandler() { m_impl = nullptr; }

void CServiceHandler::addScheduler(core::mfcall_scheduler* scheduler, const std::string& name,
                                   const std::string& description)
{
    m_schedulers.push_back({name, description, scheduler});
}

core::mfcall_scheduler* CServiceHandler::getScheduler(const std::string& name) const
{
    for (const auto& entry : m_schedulers)
        if (entry.name == name)
            return entry.scheduler;
    return nullptr;
}

void CServiceHandler::registerStartProxy(CProxyComp* proxy, uint32_t position)
{
    m_startList.push_back({proxy, position});
}

void CServiceHandler::registerShutdownProxy(CProxyComp* proxy, uint32_t position)
{
    m_shutdownList.push_back({proxy, position});
}

bool CServiceHandler::startSchedulers()
{
    for (const auto& entry : m_schedulers)
        if (entry.scheduler == nullptr || !entry.scheduler->start())
            return false;
    return true;
}

void CServiceHandler::stopSchedulers()
{
    for (const auto& entry : m_schedulers)
        if (entry.scheduler != nullptr)
            entry.scheduler->stop();
}

bool CServiceHandler::start(bool continueOnFailure)
{
    m_continueOnFailure = continueOnFailure;
    m_schedulers.clear();
    m_startList.clear();
    m_shutdownList.clear();
    if (m_impl == nullptr)
        return false;
    m_impl->createSchedulers();
    m_impl->registerProxies();
    if (!m_connected) {
        m_impl->connectComponents();
        m_connected = true;
    }
    startSchedulers();
    core::thread::sleep(100);
    if (m_startList.empty())
        return true;

    bool result = true;
    std::vector<bool> startedOk(m_startList.size(), false);
    for (size_t i = 0; i < m_startList.size(); ++i) {
        CProxyComp* proxy = m_startList[i].proxy;
        const StepResult r = detail_service_handler::awaitStep(proxy->systemStartInProgress(), m_stepTimeoutMs);
        detail_service_handler::logStep(proxy, r, "systemStartInProgress");
        if (r == StepResult::ok) {
            startedOk[i] = true;
            continue;
        }
        if (!continueOnFailure)
            return false;
        if (r == StepResult::timeout) {
            result = false;
            break;
        }
    }
    for (size_t i = 0; i < m_startList.size(); ++i) {
        if (!startedOk[i])
            continue;
        CProxyComp* proxy = m_startList[i].proxy;
        const StepResult r = detail_service_handler::awaitStep(proxy->systemStarted(), m_stepTimeoutMs);
        detail_service_handler::logStep(proxy, r, "systemStarted");
        if (r == StepResult::timeout)
            return false;
        if (r == StepResult::failed && !continueOnFailure)
            return false;
    }
    return result;
}

bool CServiceHandler::shutdown()
{
    if (m_impl == nullptr)
        return false;
    bool ok = true;
    for (const auto& entry : m_shutdownList) {
        const StepResult r =
            detail_service_handler::awaitStep(entry.proxy->systemShutdownInProgress(), m_stepTimeoutMs);
        detail_service_handler::logStep(entry.proxy, r, "systemShutdownInProgress");
        ok = ok && r == StepResult::ok;
    }
    for (const auto& entry : m_shutdownList) {
        const StepResult r = detail_service_handler::awaitStep(entry.proxy->systemShutdown(), m_stepTimeoutMs);
        detail_service_handler::logStep(entry.proxy, r, "systemShutdown");
        ok = ok && r == StepResult::ok;
    }
    stopSchedulers();
    m_impl->disconnectComponents();
    return ok;
}

bool CServiceHandler::eventLoopFinished()
{
    if (m_impl == nullptr)
        return false;
    m_impl->eventLoopFinished();
    return true;
}

} // namespace coreex
