#pragma once
// What the measuring steps share of the measuring cell and the barcode
// reader: the lid as "open" (the one lid reading of the program), the cell's
// stop, the stop sequence, and the switches a step turns on (lid detection,
// cuvette monitor, barcode auto-scan) so that every false exit switches off
// what the step left on.
//
//   method::StepCell cell(proxy, reader);
//   const bool open = cell.detectLid(true);
//   cell.cuvetteMonitor(true);
//   ...
//   cell.stopSequence(ctx, errors);     // monitor off, lid off, stop, 200 ms
//   return cell.falseExit(ctx, errors); // anything still on off, terminate
//
// Errors of the cell's stop go to the method's error handler; answers of the
// devices whose group is 0 or 19 (user abort) count as without error.

#include "core/future.h"
#include "device/component/cell/MeasureCellProxyResults.h"
#include "device/component/peripherals/SerialBarcodeRdProxy.h"
#include "errorhandling/ErrInfo.h"
#include "job/JobMessage.h"

#include <cstdint>
#include <functional>

namespace device::component {
class MeasureCellProxy;
class SerialBarcodeRdProxy;
} // namespace device::component
namespace context {
class CContext;
}
namespace errorhandling {
class ErrorHandler;
}
namespace job {
class JobExecutionContext;
}

namespace method {

class MFNode;
class Method;
class StepWait;

// The lid of the measuring cell as open, from whichever road it is read. The
// cell reports the level of its lid line, which is high while the lid is
// closed.
namespace lid {
bool isOpen(const device::component::SgetlidStatus& status);
// The lid state the cell has (under the lid and job arbitration).
bool readOpen(device::component::MeasureCellProxy& cell);
// Switches the cell's lid detection on or off; the lid state it read.
bool detect(device::component::MeasureCellProxy& cell, bool enable);
} // namespace lid

// A device's answer without error: group 0, or 19 (the user aborted).
bool isIgnorable(const errorhandling::ErrInfo& err);
// An error record of the group and sub code with empty texts.
errorhandling::ErrInfo stepError(std::uint32_t group, std::uint16_t subCode);
// Asks the job service to terminate the step's job and waits until it took
// the request.
void requestTerminate(job::JobExecutionContext& ctx);
// The job's next message through the method's error handler (a user stop
// becomes a user abort there); without handler, or when the handler took
// none, the step wait's own (a Terminate's stop). False when none waits.
bool takeStepMessage(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, StepWait& wait,
                     bool& abort, job::JobMessage& message);

// Reads the stored method of the running method (the title step's
// method_id) under a read session and hands it to take; when take answers
// true, a copy of it becomes the method of the job's own result rack. False,
// nothing taken, when the method cannot be read.
bool withStoredMethod(job::JobExecutionContext& ctx, const MFNode& step,
                      const std::function<bool(const Method&)>& take);

// The lid's changes and the cuvette's moves a measuring step watches.
struct CellEvents
{
    core::future<device::component::SgetlidStatus> lid;
    core::future<device::component::ScuvettePosChanged> cuvette;
};

class StepCell
{
public:
    // Pause after every stop of the cell.
    static constexpr std::uint32_t kStopSettleMs = 200;

    StepCell() = default;
    explicit StepCell(device::component::MeasureCellProxy* cell,
                      device::component::SerialBarcodeRdProxy* reader = nullptr);

    device::component::MeasureCellProxy* cell() const { return m_cell; }
    device::component::SerialBarcodeRdProxy* reader() const { return m_reader; }

    // Lid detection on or off; the lid state the cell read (true: open).
    bool detectLid(bool on);
    bool readLidOpen() const;
    void cuvetteMonitor(bool on);
    // Watches the lid's next change and the cuvette's next move. The cuvette
    // event is asked for before the monitor is switched on, so that a move at
    // switch-on is not missed.
    void watchLidAndCuvette(StepWait& wait, CellEvents& events);
    // Watches the cuvette's next move alone, asked for as above.
    void watchCuvette(StepWait& wait, CellEvents& events);
    // Watches the lid's next change after one was read.
    void watchLid(StepWait& wait, CellEvents& events);
    // The end of a measuring hook that goes on with the method: cuvette
    // monitor and lid detection off; true.
    bool endWithTrue();
    // The reader's automatic scanning; the reader's answer in err. Without a
    // reader nothing happens and err stays without error.
    void startAutoScan(errorhandling::ErrInfo& err);
    void stopAutoScan(errorhandling::ErrInfo& err);
    // Stops the cell, then pauses 200 ms; the stop's answer in err.
    void stop(errorhandling::ErrInfo& err);
    // Cuvette monitor off, lid detection off, stop, 200 ms; an error of the
    // stop goes to the handler (with the popup) and stays in err.
    void stopSequence(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors,
                      errorhandling::ErrInfo& err);
    // Switches off what this step left on: cuvette monitor, lid detection,
    // auto-scan (its errors only logged).
    void switchOff();
    // A false end of the step: switches off what is left on, asks for the
    // job's end and answers false.
    bool falseExit(job::JobExecutionContext& ctx);

    using ScanCode = core::future<device::component::SerialBarcodeRdProxy::SgetScanCode>;
    // Starts the auto-scan and watches the reader's next code; without it
    // (no reader, or the reader refused) nothing is watched. False when the
    // reader refused.
    bool watchScans(StepWait& wait, ScanCode& scan);
    // A code the reader delivered goes to the screen (an empty one does
    // not); the next code is watched.
    void forwardScan(StepWait& wait, ScanCode& scan, context::CContext& screen);

    bool lidDetectionOn() const { return m_lidDetection; }
    bool cuvetteMonitorOn() const { return m_cuvetteMonitor; }
    bool autoScanOn() const { return m_autoScan; }

private:
    device::component::MeasureCellProxy* m_cell = nullptr;
    device::component::SerialBarcodeRdProxy* m_reader = nullptr;
    bool m_lidDetection = false;
    bool m_cuvetteMonitor = false;
    bool m_autoScan = false;
};

} // namespace method
