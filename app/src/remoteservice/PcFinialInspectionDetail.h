#pragma once
// What the parts of PcFinialInspection share: reaching the measuring cell,
// waiting for queued results, and the answer texts.

#include "core/future.h"
#include "core/future_waiter.h"
#include "core/shutdown_latch.h"
#include "device/component/DeviceResource.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "errorhandling/ErrInfo.h"
#include "methods/MeasuringRun.h"
#include "remoteservice/PcFinialInspection.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"

#include <cstdint>
#include <string>

namespace remoteservice::pcfinialinspection_detail {

using CellLease = device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession>;
using Cell = device::component::MeasureCellProxy;

inline constexpr const char* kCellResource = "RES_MEASURECELL";
// Slice of the waits for a device: each slice looks whether the program is
// going down (a power-off), which ends the wait; the shutdown latch ends it
// at once.
inline constexpr std::uint32_t kWaitSliceMs = 1000;

inline const char* flag(bool ok)
{
    return ok ? "<1>" : "<-1>";
}

inline bool inFinalInspectionMode()
{
    return g_ApplicationMode == PcFinialInspection::kModeFinalInspection;
}

inline bool goingDown()
{
    return core::shutdown_latch::raised();
}

// Waits until the waiter is signalled; false when the program goes down.
inline bool awaitSignal(core::future_waiter& waiter)
{
    const core::shutdown_latch::watch cut([&waiter] { waiter.notify(); });
    while (!waiter.wait(kWaitSliceMs))
        if (goingDown())
            return false;
    return !goingDown();
}

// Waits for the future's value, at most limitMs (counted in slices); false
// when the time is up or the program goes down first.
template <typename T>
bool awaitValue(const core::future<T>& future, T& value, std::uint32_t limitMs = core::future<T>::kNoLimit)
{
    core::future_waiter waiter;
    waiter.attach(future);
    const core::shutdown_latch::watch cut([&waiter] { waiter.notify(); });
    for (std::uint32_t waited = 0; !future.get(value, 0); waited += kWaitSliceMs)
        if (goingDown() || waited >= limitMs || (!waiter.wait(kWaitSliceMs) && goingDown()))
            return false;
    return true;
}

// An event record that ends a run: any error but a user abort.
inline bool endsRun(const errorhandling::ErrInfo& err)
{
    return err.isError() && err.getGroup() != errorhandling::errUserAborted;
}

// Once a cell operation has ended, the batch of values asked for before its
// end still comes: the rest the cell held, or an error that says they are
// over. take handles each batch and answers whether it asked for another.
template <typename Delivery, typename Take> void takeRest(const core::future<Delivery>& values, Take take)
{
    Delivery delivery;
    while (!values.rep()->isRead() && values.get(delivery, method::measuring::kRestOfValuesMs) &&
           take(delivery)) {
    }
}

// A queued cell operation's outcome.
inline bool succeeded(const core::future<bool>& future)
{
    bool ok = false;
    return awaitValue(future, ok) && ok;
}
inline bool succeeded(const core::future<errorhandling::ErrInfo>& future)
{
    errorhandling::ErrInfo err;
    return awaitValue(future, err) && err.isOK();
}
inline bool initialised(const core::future<device::component::EInitialState>& future)
{
    auto state = device::component::eInitialStateUnknown;
    return awaitValue(future, state) && state == device::component::eInitialStateSuccess;
}

} // namespace remoteservice::pcfinialinspection_detail

namespace remoteservice {

template <typename Op> bool PcFinialInspection::withCell(Op op)
{
    return pcfinialinspection_detail::inFinalInspectionMode() && onCell(op);
}

template <typename Op> bool PcFinialInspection::onCell(Op op)
{
    const auto resources = resourceService();
    pcfinialinspection_detail::CellLease lease(resources.get(), pcfinialinspection_detail::kCellResource);
    if (!lease.isActive())
        return false;
    const auto cell = lease.proxy();
    return cell && op(*cell);
}

} // namespace remoteservice
