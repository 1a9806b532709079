#include "methods/MethodHelper.h"

#include "core/log.h"
#include "device/component/DeviceResource.h"
#include "device/component/EEPROMProxy.h"
#include "device/component/PeripheralUcVDD.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"

#include <QDebug>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <random>
#include <vector>

namespace method_helper_detail {

std::atomic<MethodHelper::BeepOutput> g_beepOutput{nullptr};

constexpr int32_t kApplicationModeRemoteService = 2;

} // namespace method_helper_detail

void MethodHelper::setBeepOutput(BeepOutput output)
{
    method_helper_detail::g_beepOutput.store(output);
}

void MethodHelper::BeepOn(job::JobExecutionContext& ctx, int pattern)
{
    if (pattern < 0 || pattern >= kBeepPatternCount)
        return;
    if (g_ApplicationMode == method_helper_detail::kApplicationModeRemoteService)
        return;
    if (BeepOutput output = method_helper_detail::g_beepOutput.load())
        output(ctx, pattern);
}

namespace method_helper_detail {

// The sample-id generator: seeded once with the time in seconds, drawn under
// its own lock, numbers in the range of rand().
class SampleIdNumbers
{
public:
    int draw()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<int>(m_engine() % (static_cast<unsigned>(RAND_MAX) + 1u));
    }

private:
    std::mutex m_mutex;
    std::mt19937 m_engine{static_cast<std::mt19937::result_type>(std::time(nullptr))};
};

SampleIdNumbers& sampleIdNumbers()
{
    static SampleIdNumbers numbers;
    return numbers;
}

} // namespace method_helper_detail

std::string MethodHelper::generateSampleId()
{
    auto& numbers = method_helper_detail::sampleIdNumbers();
    const core::datetime now;
    const int r1 = numbers.draw();
    const unsigned month = static_cast<unsigned>(now.month()), day = static_cast<unsigned>(now.day());
    const int r2 = numbers.draw();
    const unsigned hour = static_cast<unsigned>(now.hour()), minute = static_cast<unsigned>(now.minute()),
                   second = static_cast<unsigned>(now.second());
    const int r3 = numbers.draw();
    char id[96];
    std::snprintf(id, sizeof id, "SampleID%d%u%u%d%u%u%u%d", r1, month, day, r2, hour, minute, second, r3);
    return id;
}

// EEPROM access

namespace method_helper_detail {

using EepromLease = device::component::DeviceLease<resource::EEPROMProxy_ExecuteSession>;

} // namespace method_helper_detail

errorhandling::ErrInfo MethodHelper::getEepromData(const ResourceServiceProxyPtr& proxy,
                                                   device::component::EepromData& data)
{
    errorhandling::ErrInfo result;
    method_helper_detail::EepromLease lease(proxy.get(), device::component::PeripheralUcVDD::kResourceName);
    if (!lease.isActive()) {
        result.SetErrInfo(errorhandling::errEeprom, 563);
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "MethodHelper::getEepromData eErrorCodeE018_EepromError 564\n");
        return result;
    }
    const auto answer = lease.proxy()->getEepromData().get();
    data = answer.eepromData;
    result = answer.errInfo;
    if (result.isError())
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "MethodHelper::getEepromData eErrorCodeE018_EepromError 558\n");
    return result;
}

errorhandling::ErrInfo MethodHelper::setEepromData(const ResourceServiceProxyPtr& proxy,
                                                   const device::component::EepromData& data)
{
    errorhandling::ErrInfo result;
    method_helper_detail::EepromLease lease(proxy.get(), device::component::PeripheralUcVDD::kResourceName);
    qDebug("--MethodHelper::setEepromData eepromExecSession.isActive()=%s",
           lease.isActive() ? "true" : "false");
    if (!lease.isActive()) {
        result.SetErrInfo(errorhandling::errEeprom, 84);
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "MethodHelper::setEepromData error: eErrorCodeE018_EepromError, 284");
        return result;
    }
    result = lease.proxy()->setEepromData(data).get();
    if (result.isError())
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "MethodHelper::setEepromData error");
    return result;
}

bool MethodHelper::getServiceHistoryEepromData(const ResourceServiceProxyPtr& proxy,
                                               std::list<setup::ServiceHistoryItem>& entries)
{
    method_helper_detail::EepromLease lease(proxy.get(), device::component::PeripheralUcVDD::kResourceName);
    if (!lease.isActive()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "MethodHelper::%s(%d)eepromExecSession is not Active!",
                       "getServiceHistoryEepromData", 660);
        return false;
    }
    std::vector<device::component::ServiceHistoryEntry> read;
    bool ok = false;
    lease.proxy()->readServiceHistory(read, ok);
    if (!ok) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "MethodHelper::%s(%d)read history data error.",
                       "getServiceHistoryEepromData", 668);
        return false;
    }
    entries.clear();
    for (auto& entry : read)
        entries.push_back(setup::ServiceHistoryItem{std::move(entry.text), entry.date});
    return true;
}

bool MethodHelper::getInitialDateEepromData(const ResourceServiceProxyPtr& proxy, core::datetime& date)
{
    method_helper_detail::EepromLease lease(proxy.get(), device::component::PeripheralUcVDD::kResourceName);
    if (!lease.isActive()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "MethodHelper::%s(%d)eepromExecSession is not Active!",
                       "getInitialDateEepromData", 717);
        return false;
    }
    core::datetime read(date);
    bool ok = false;
    lease.proxy()->readInitialDate(read, ok);
    if (!ok) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "MethodHelper::%s(%d)read initial date failed!",
                       "getInitialDateEepromData", 724);
        return false;
    }
    date = read;
    return true;
}
