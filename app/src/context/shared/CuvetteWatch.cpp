#include "context/shared/CuvetteWatch.h"

#include "core/future_waiter.h"
#include "core/log.h"
#include "device/component/DeviceResource.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "methods/steps/StepCell.h"
#include "resource/component/ResourceServiceProxy.h"

namespace context {

namespace {
using CellLease = device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession>;
// The waiter is woken by the stop request; this only bounds each sleep.
constexpr std::uint32_t kWaitSliceMs = 60000;
} // namespace

CuvetteWatch::CuvetteWatch() : core::runnable("noname"), m_thread(this) {}

CuvetteWatch::~CuvetteWatch()
{
    stop();
}

bool CuvetteWatch::arm(ServicePtr service, std::function<void()> changed, LidReport lid)
{
    if (m_armed || service == nullptr)
        return false;
    // A finished earlier run still has to be joined before the thread starts
    // again.
    join();
    m_changed = std::move(changed);
    m_lid = std::move(lid);
    return start(std::move(service));
}

bool CuvetteWatch::follow(ServicePtr service, PositionReport position)
{
    if (m_armed || service == nullptr)
        return false;
    join();
    m_position = std::move(position);
    return start(std::move(service));
}

bool CuvetteWatch::start(ServicePtr service)
{
    m_service = std::move(service);
    m_stopRequest = core::future<bool>();
    m_armed = true;
    m_running = true;
    if (!m_thread.start(this)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "CuvetteWatch::arm thread not started\n");
        m_armed = false;
        m_running = false;
        m_changed = nullptr;
        m_lid = nullptr;
        m_position = nullptr;
        return false;
    }
    return true;
}

void CuvetteWatch::stop()
{
    if (m_running)
        m_stopRequest.set(true);
    join();
}

void CuvetteWatch::join()
{
    if (!m_running)
        return;
    m_thread.join();
    m_running = false;
    m_service.reset();
    m_changed = nullptr;
    m_lid = nullptr;
    m_position = nullptr;
}

int32_t CuvetteWatch::run()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "UVContextResultBase::run begin\n");
    {
        CellLease lease(m_service.get(), "RES_MEASURECELL");
        if (!lease.isActive()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "UVContextResultBase::run RES_MEASURECELL not leased\n");
            m_armed = false;
        } else {
            device::component::MeasureCellProxy& cell = *lease.proxy();
            core::future_waiter waiter;
            waiter.attach(m_stopRequest);
            core::future<device::component::ScuvettePosChanged> cuvette = cell.cuvettePosChanged();
            waiter.attach(cuvette);
            core::future<device::component::SgetlidStatus> lid;
            bool lidWatched = false;
            if (m_lid) {
                // Detection on first: the cell refuses lid requests without it.
                const bool open = method::lid::detect(cell, true);
                lid = cell.getlidStatus();
                waiter.attach(lid);
                lidWatched = true;
                m_lid(open, true);
            }
            cell.enableCuvetteMonitor(true);
            if (m_position) {
                // The holder as it is once the monitor is on: a change before
                // it is not lost.
                bool ok = false;
                std::uint8_t position = 0;
                cell.getCuvettePos(ok, position);
                m_position(ok ? position : 0);
            }
            while (m_armed) {
                if (!waiter.wait(kWaitSliceMs))
                    continue;
                if (cuvette.readyAndNotRead()) {
                    device::component::ScuvettePosChanged moved;
                    cuvette.get(moved, 0);
                    if (m_position && moved._error.isOK()) {
                        m_position(moved._pos);
                        cuvette = cell.cuvettePosChanged();
                        waiter.attach(cuvette);
                    } else if (moved._error.isOK()) {
                        m_armed = false;
                        if (m_changed)
                            m_changed();
                    } else {
                        m_armed = false;
                        CORE_LOG(ALWAYS, core::log::kLevelAny,
                                 "UVContextResultBase::run cuvette request refused, error %u\n",
                                 moved._error.getGroup());
                    }
                } else if (lidWatched && lid.readyAndNotRead()) {
                    device::component::SgetlidStatus status;
                    lid.get(status, 0);
                    if (!status._error.isOK()) {
                        CORE_LOG(ALWAYS, core::log::kLevelAny, "CuvetteWatch::run lid report with error %u\n",
                                 status._error.getGroup());
                        lidWatched = false;
                    } else if (m_lid(method::lid::isOpen(status), false)) {
                        m_armed = false;
                    } else {
                        lid = cell.getlidStatus();
                        waiter.attach(lid);
                    }
                }
                if (m_armed && m_stopRequest.readyAndNotRead()) {
                    m_stopRequest.get();
                    m_armed = false;
                }
            }
            if (m_lid)
                method::lid::detect(cell, false);
            cell.enableCuvetteMonitor(false);
        }
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "UVContextResultBase::run end\n");
    return 0;
}

} // namespace context
