#include "methods/helper/MethodHelper.h"

#include "core/log.h"
#include "device/component/peripherals/BuzzerProxy.h"
#include "device/component/peripherals/BuzzerVDD.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/EEPROMProxy.h"
#include "device/component/peripherals/LinePrinterVDD.h"
#include "device/component/peripherals/PeripheralUcVDD.h"
#include "job/JobExecutionContext.h"
#include "job/JobServiceProxies.h"
#include "job/component/JobServicePlugin.h"
#include "protocolservice/ProtocolServiceProxy.h"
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
    if (!setup::SystemInfo::instance()->m_audioSignal ||
        g_ApplicationMode == method_helper_detail::kApplicationModeRemoteService)
        return;
    if (BeepOutput output = method_helper_detail::g_beepOutput.load()) {
        if (pattern >= 0 && pattern < kBeepPatternCount)
            output(ctx, pattern);
        return;
    }
    job::JobServiceProxies* proxies = ctx.getServiceProxies();
    const auto resources = proxies != nullptr ? proxies->getResourceServiceProxy() : nullptr;
    device::component::DeviceLease<resource::BuzzerProxy_ExecuteSession> lease(
        resources.get(), device::component::BuzzerVDD::kResourceName);
    if (!lease.isActive()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "MethodHelper::BeepOn request buzzer_session failed");
        return;
    }
    if (const device::component::BeepPattern* beep = device::component::beepPattern(pattern))
        lease.proxy()->beep(beep->onMs, beep->offMs, beep->count,
                            beep->volume); // played on the buzzer's thread
}

errorhandling::ErrInfo MethodHelper::printAnalysisFinalizeMultiDetermination(job::JobExecutionContext& ctx)
{
    errorhandling::ErrInfo result;
    job::JobServiceProxies* proxies = ctx.getServiceProxies();
    const auto resources = proxies != nullptr ? proxies->getResourceServiceProxy() : nullptr;
    const auto protocol = proxies != nullptr ? proxies->getProtocolServiceProxy() : nullptr;
    device::component::DeviceLease<resource::LinePrinterProxy_ExecuteSession> lease(
        resources.get(), device::component::LinePrinterVDD::kResourceName);
    if (!lease.isActive() || !protocol)
        return result;
    const auto printer = lease.proxy();
    printer->open(); // queued ahead of the printout on the printer's thread
    result =
        protocol->printAnalysisFinalizeMultiDetermination(ctx.getResultRack(std::string()), lease.session())
            .get();
    printer->close();
    return result;
}

bool MethodHelper::deleteRedundancyHistory(job::JobExecutionContext& ctx)
{
    if (ctx.getResultRack(std::string()) == nullptr)
        return false;
    job::JobServiceProxies* proxies = ctx.getServiceProxies();
    job::component::JobServicePlugin::pruneResultHistory(
        proxies != nullptr ? proxies->getResourceServiceProxy() : nullptr);
    return true;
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

// Runs the operation on the EEPROM's proxy under a lease of "RES_EEPROM"; false
// (operation not run) when the lease is refused.
template <typename Operation>
bool withEeprom(const MethodHelper::ResourceServiceProxyPtr& proxy, Operation&& operation)
{
    EepromLease lease(proxy.get(), device::component::PeripheralUcVDD::kResourceName);
    if (!lease.isActive())
        return false;
    operation(*lease.proxy());
    return true;
}

// The frame of the history and date functions: the answer of the operation,
// false with "MethodHelper::<function>(<line>)<text>" on ALWAYS when the lease
// is refused (refusedLine) or the operation fails (failedLine).
template <typename Operation>
bool eepromFlag(const MethodHelper::ResourceServiceProxyPtr& proxy, const char* function, int refusedLine,
                int failedLine, const char* failure, Operation&& operation)
{
    bool ok = false;
    if (!withEeprom(proxy, [&](device::component::EEPROMProxy& eeprom) { ok = operation(eeprom); })) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "MethodHelper::%s(%d)eepromExecSession is not Active!",
                       function, refusedLine);
        return false;
    }
    if (!ok)
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "MethodHelper::%s(%d)%s", function, failedLine,
                       failure);
    return ok;
}

// The frame of the functions that answer an error record: the operation's
// record, or group 18 with the sub code when the lease is refused; the error
// lines given (null: none) go to ALWAYS for a refused lease and a failure.
template <typename Operation>
errorhandling::ErrInfo eepromRecord(const MethodHelper::ResourceServiceProxyPtr& proxy,
                                    std::uint16_t refusedSub, const char* refusedLine, const char* failedLine,
                                    Operation&& operation, bool* leased = nullptr)
{
    errorhandling::ErrInfo result;
    const bool active =
        withEeprom(proxy, [&](device::component::EEPROMProxy& eeprom) { result = operation(eeprom); });
    if (leased != nullptr)
        *leased = active;
    if (!active)
        result.SetErrInfo(errorhandling::errEeprom, refusedSub);
    const char* line = !active ? refusedLine : result.isError() ? failedLine : nullptr;
    if (line != nullptr)
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "%s", line);
    return result;
}

} // namespace method_helper_detail

using method_helper_detail::eepromFlag;
using method_helper_detail::eepromRecord;

errorhandling::ErrInfo MethodHelper::getEepromData(const ResourceServiceProxyPtr& proxy,
                                                   device::component::EepromData& data)
{
    return eepromRecord(proxy, 563, "MethodHelper::getEepromData eErrorCodeE018_EepromError 564\n",
                        "MethodHelper::getEepromData eErrorCodeE018_EepromError 558\n",
                        [&](device::component::EEPROMProxy& eeprom) {
                            const auto answer = eeprom.getEepromData().get();
                            data = answer.eepromData;
                            return answer.errInfo;
                        });
}

errorhandling::ErrInfo MethodHelper::setEepromData(const ResourceServiceProxyPtr& proxy,
                                                   const device::component::EepromData& data)
{
    bool leased = false;
    const errorhandling::ErrInfo result = eepromRecord(
        proxy, 84, "MethodHelper::setEepromData error: eErrorCodeE018_EepromError, 284",
        "MethodHelper::setEepromData error",
        [&](device::component::EEPROMProxy& eeprom) { return eeprom.setEepromData(data).get(); }, &leased);
    qDebug("--MethodHelper::setEepromData eepromExecSession.isActive()=%s", leased ? "true" : "false");
    return result;
}

errorhandling::ErrInfo MethodHelper::resetEepromData(const ResourceServiceProxyPtr& proxy)
{
    return eepromRecord(
        proxy, 535, "MethodHelper::resetEepromData eErrorCodeE018_EepromError 535\n",
        "MethodHelper::resetEepromData eErrorCodeE018_EepromError 530\n",
        [](device::component::EEPROMProxy& eeprom) { return eeprom.resetEepromData().get(); });
}

bool MethodHelper::getServiceHistoryEepromData(const ResourceServiceProxyPtr& proxy,
                                               std::list<setup::ServiceHistoryItem>& entries)
{
    std::vector<device::component::ServiceHistoryEntry> read;
    if (!eepromFlag(proxy, "getServiceHistoryEepromData", 660, 668, "read history data error.",
                    [&](device::component::EEPROMProxy& eeprom) {
                        bool ok = false;
                        eeprom.readServiceHistory(read, ok);
                        return ok;
                    }))
        return false;
    entries.clear();
    for (auto& entry : read)
        entries.push_back(setup::ServiceHistoryItem{std::move(entry.text), entry.date});
    return true;
}

bool MethodHelper::setServiceHistoryEepromData(const ResourceServiceProxyPtr& proxy,
                                               const std::list<setup::ServiceHistoryItem>& entries)
{
    std::vector<device::component::ServiceHistoryEntry> written;
    for (const auto& entry : entries)
        written.push_back(device::component::ServiceHistoryEntry{entry.text, entry.date});
    return eepromFlag(
        proxy, "setServiceHistoryEepromData", 678, 687, "write history data error.",
        [&](device::component::EEPROMProxy& eeprom) { return eeprom.writeServiceHistory(written).get(); });
}

bool MethodHelper::resetServiceHistoryEepromData(const ResourceServiceProxyPtr& proxy)
{
    return eepromFlag(
        proxy, "resetServiceHistoryEepromData", 697, 707, "reset history data error.",
        [](device::component::EEPROMProxy& eeprom) { return eeprom.resetServiceHistoryData().get(); });
}

bool MethodHelper::getInitialDateEepromData(const ResourceServiceProxyPtr& proxy, core::datetime& date)
{
    core::datetime read(date);
    if (!eepromFlag(proxy, "getInitialDateEepromData", 717, 724, "read initial date failed!",
                    [&](device::component::EEPROMProxy& eeprom) {
                        bool ok = false;
                        eeprom.readInitialDate(read, ok);
                        return ok;
                    }))
        return false;
    date = read;
    return true;
}

bool MethodHelper::setInitialDateEepromData(const ResourceServiceProxyPtr& proxy, const core::datetime& date)
{
    setup::SystemInfo* info = setup::SystemInfo::instance();
    info->m_initialDate = date;
    info->m_initialDateEnabled = true;
    return eepromFlag(
        proxy, "setInitialDateEepromData", 738, 746, "write initial date failed!",
        [&](device::component::EEPROMProxy& eeprom) { return eeprom.writeInitialDate(date).get(); });
}

bool MethodHelper::resetInitialDateEepromData(const ResourceServiceProxyPtr& proxy)
{
    return eepromFlag(proxy, "resetInitialDateEepromData", 756, 765, "reset initial date failed!",
                      [](device::component::EEPROMProxy& eeprom) { return eeprom.resetInitialDate().get(); });
}

errorhandling::ErrInfo MethodHelper::getEdidEepromData(const ResourceServiceProxyPtr& proxy, EdidBlock& data)
{
    return eepromRecord(proxy, 9, nullptr, nullptr, [&](device::component::EEPROMProxy& eeprom) {
        const auto answer = eeprom.getEdidData().get();
        data = answer.edidData;
        return answer.errInfo;
    });
}

errorhandling::ErrInfo MethodHelper::setEdidEepromData(const ResourceServiceProxyPtr& proxy,
                                                       const EdidBlock& data)
{
    return eepromRecord(proxy, 10, nullptr, nullptr, [&](device::component::EEPROMProxy& eeprom) {
        return eeprom.setEdidData(data).get();
    });
}
