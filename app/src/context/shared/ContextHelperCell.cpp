// Measuring-cell checks of the screens and the clearing of stored blanks.

#include "context/shared/ContextHelper.h"
#include "core/log.h"
#include "core/thread.h"
#include "device/component/DeviceResource.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "methods/BlankClearing.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/StepCell.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/ScreenSaver.h"

namespace contexthelper_detail {

using CellLease = device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession>;
constexpr const char* kCell = "RES_MEASURECELL";

// Reads the position on a granted lease, asking again while the cell does
// not answer.
bool readCuvette(CellLease& lease, std::uint8_t& position, const char* retryLine)
{
    device::component::MeasureCellProxy& cell = *lease.proxy();
    const bool status = MethodHelper::getCuvette(cell, position);
    return status || MethodHelper::rereadCuvette(cell, position, retryLine);
}

} // namespace contexthelper_detail

bool ContextHelper::getLidCloseStatus(const ResourceServiceProxyPtr& proxy)
{
    contexthelper_detail::CellLease lease(proxy.get(), contexthelper_detail::kCell);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ContextHelper::%s(%d)[%p] getLidCloseStatus start",
             "getLidCloseStatus", __LINE__, static_cast<void*>(&lease));
    bool open = true;
    if (lease.isActive())
        open = method::lid::readOpen(*lease.proxy());
    else
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "ContextHelper::%s(%d) getLidCloseStatus error",
                       "getLidCloseStatus", __LINE__);
    return !open;
}

bool ContextHelper::isRsctResponseCorrectly(const ResourceServiceProxyPtr& proxy)
{
    setup::ScreenSaver* saver = setup::ScreenSaver::instance();
    for (int round = 1; saver->m_jobRunning; ++round) {
        if (round > 11)
            return false;
        core::thread::sleep(1000);
        CORE_LOG(ALWAYS, core::log::kLevelAny, "ContextHelper::%s(%d) job is runing",
                 "isRsctResponseCorrectly", __LINE__);
    }
    std::uint8_t position = 0;
    bool status = false;
    bool granted = false;
    {
        contexthelper_detail::CellLease first(proxy.get(), contexthelper_detail::kCell);
        if ((granted = first.isActive()))
            status = contexthelper_detail::readCuvette(
                first, position, "ContextHelper::isRsctResponseCorrectly re-get status= %d, position= %d\n");
    }
    if (!granted) {
        contexthelper_detail::CellLease second(proxy.get(), contexthelper_detail::kCell);
        if (second.isActive())
            status = contexthelper_detail::readCuvette(
                second, position,
                "ContextHelper::isRsctResponseCorrectly second re-get status= %d, position= %d\n");
        else
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                           "ContextHelper::%s(%d) agin request resource failed", "isRsctResponseCorrectly",
                           __LINE__);
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ContextHelper::%s(%d) cuvette pos:%d is %s\n",
             "isRsctResponseCorrectly", __LINE__, int(position), status ? "valid" : "invalid");
    MethodHelper::setCuvettePosUsedForBlankCheck(status ? position : 0);
    return status;
}

void ContextHelper::isRsctResponseCorrectlyAsync(const ResourceServiceProxyPtr& proxy, QObject* receiver,
                                                 std::function<void(bool)> answer)
{
    answerLater(
        receiver, [proxy] { return isRsctResponseCorrectly(proxy); }, std::move(answer));
}

bool ContextHelper::checkFixedPathlength(const ResourceServiceProxyPtr& proxy, int expectedPosition)
{
    contexthelper_detail::CellLease lease(proxy.get(), contexthelper_detail::kCell);
    if (!lease.isActive()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "ContextHelper::%s(%d) request resource failed",
                       "checkFixedPathlength", __LINE__);
        return false;
    }
    bool ok = false;
    std::uint8_t position = 0;
    lease.proxy()->getCuvettePos(ok, position);
    return ok && position == expectedPosition;
}

std::vector<std::string> ContextHelper::clearAllBlankValueWhenResetLamp(const ResourceServiceProxyPtr& proxy)
{
    return method::BlankClearing::clearAll(proxy);
}

bool ContextHelper::clearCodedTestBlankValues(const ResourceServiceProxyPtr& proxy)
{
    return method::BlankClearing::clearCodedTest(proxy);
}
