#pragma once
// What the steps that measure a sample share of one measurement run: the
// futures of the running cell operation, the rule that ends a sample after
// three incomplete runs in a row, the refusal of a plan the cell could never
// complete, the end after a cell error, and the value texts of the cell read
// as decimals.
//
//   measuring::RunFutures run;
//   measuring::IncompleteRuns incomplete;
//   ... run end, too few values:
//   if (incomplete.another())
//       return measuring::endOnCellError(ctx, errors, cell, screen, measuring::IncompleteRuns::error());

#include "core/decfloat.h"
#include "core/future.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "errorhandling/ErrInfo.h"
#include "job/JobMessage.h"
#include "methods/steps/StepCell.h"
#include "methods/steps/StepWait.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class MFWavePathRecord;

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
class StepCell;

namespace measuring {

// What the measuring steps hold of a sample's measurement: the plan in
// tenths of a nanometre, the cell's blanks for it, the lease of the cell,
// the result texts, whether the run ended with the cell's error (no measured
// values then) and the step's handle on the cell.
struct SampleMeasurement
{
    std::vector<std::uint32_t> m_wavelengths;
    std::vector<device::component::IOpticalUnit::SwaveBlank> m_blanks;
    resource::MeasureCellProxy_ExecuteSession m_measureCellSession;
    std::vector<std::string> m_results;
    bool m_cellFailed = false;
    StepCell m_cell;
};

// The same with the run state the photometric and scan steps start each
// sample from.
struct SampleRun : SampleMeasurement
{
    std::uint16_t m_measurementCount = 0;
    int m_colorScale = 0;
    bool m_dynamicIntegral = true;
    int m_analysisType = 0;

    // Back to a sample's start: no measurement, no colour scale, dynamic
    // integral on, no cell failure, the step's analysis type and the leased
    // cell. Answers the step's error handler.
    errorhandling::ErrorHandler* startSample(const MFNode& step);
};

// Once a cell operation has ended, the cell answers a request for values at
// once: with the rest it still held, or with an error that says they are
// over. A batch asked for before the end reaches the step after it at times;
// the end is judged only after that batch, waited for within this time.
constexpr std::uint32_t kRestOfValuesMs = 2000;

// The futures of one cell operation: its end and its value batches.
struct RunFutures
{
    core::future<errorhandling::ErrInfo> run;
    core::future<device::component::MeasureCellProxy::SresultObtained> values;
    // A batch is asked for and not yet taken.
    bool valuesDue = false;

    // The error the last batch came with (no batch is asked for after it);
    // once the operation has ended, the cell answers a request for values with
    // an error, which only says that the values are over.
    errorhandling::ErrInfo valuesError;

    // A batch held a value that is no number: the operation's values are
    // refused whole (valuesError says so), and its end with them.
    bool valuesRefused = false;

    // The batch's error only says that the operation has ended (its end tells how).
    bool valuesOver() const { return valuesError.getGroup() == errorhandling::errMeasureCellWrongState; }
    // Watches a new operation's end and values.
    void start(StepWait& wait, core::future<errorhandling::ErrInfo> end,
               core::future<device::component::MeasureCellProxy::SresultObtained> first);
    // Forgets the running operation: its values and end are not looked at.
    void abandon(StepWait& wait);
    // Drops what an abandoned operation still delivered.
    void drain();
    // Hands the values of a delivered batch to take (value text and
    // wavelength) and watches the next batch unless it was the operation's
    // last; false, nothing watched, when the batch came with an error (or
    // did not come within timeoutMs).
    template <typename Take>
    bool takeBatch(StepWait& wait, device::component::MeasureCellProxy& cell, Take take,
                   std::uint32_t timeoutMs = StepWait::kNoLimit)
    {
        device::component::MeasureCellProxy::SresultObtained batch;
        const bool came = values.get(batch, timeoutMs);
        wait.unwatch(values);
        valuesDue = false;
        if (!came)
            return false;
        if (!batch._err.isOK() && batch._err.getGroup() != errorhandling::errUserAborted) {
            valuesError = batch._err;
            return false;
        }
        if (!allMeasured(batch._values)) {
            valuesRefused = true;
            valuesError = refusedValueError();
            return false;
        }
        for (const auto& value : batch._values)
            take(value);
        if (batch._last)
            return true;
        values = cell.resultObtained();
        wait.watch(values);
        valuesDue = true;
        return true;
    }
    // The ended operation's end, read within 2 s (else an error of measure
    // time-out with the sub code), after the values still due to take;
    // nothing of the operation is watched afterwards.
    template <typename Take>
    errorhandling::ErrInfo takeEnd(StepWait& wait, device::component::MeasureCellProxy& cell, Take take,
                                   std::uint16_t lateSubCode)
    {
        constexpr std::uint32_t kEndMs = 2000;
        errorhandling::ErrInfo end;
        if (!run.get(end, kEndMs))
            end.SetErrInfo(errorhandling::errMeasureTimeout, lateSubCode);
        while (valuesDue && takeBatch(wait, cell, take, kRestOfValuesMs)) {
        }
        wait.unwatch(values);
        wait.unwatch(run);
        if (valuesRefused && end.isOK())
            end = valuesError;
        return end;
    }
    // Every value of a batch a number as the cell measures one.
    static bool allMeasured(const std::vector<device::component::MeasureCellProxy::SwaveValue>& values);
    // The error of a refused batch: the cell's answer was broken.
    static errorhandling::ErrInfo refusedValueError();
};

// What a measuring step's execute hook waits on: the step's wait, the run's
// futures and the lid's and the cuvette's events (armed by
// watchFromTheBlanksHolder).
struct HookWait
{
    explicit HookWait(job::JobExecutionContext& ctx);

    StepWait wait;
    RunFutures run;
    CellEvents events;
};

// Drops what an abandoned operation still delivered to the future.
template <typename T> void drain(const core::future<T>& future)
{
    if (future.readyAndNotRead()) {
        T ignored;
        future.get(ignored, 5);
    }
}

// Replaces a watched future by the next one.
template <typename T> void rearm(StepWait& wait, core::future<T>& future, core::future<T> next)
{
    wait.unwatch(future);
    future = std::move(next);
    wait.watch(future);
}

// The value batches of a cell operation, asked for one at a time.
template <typename Batch> struct AskedBatches
{
    core::future<Batch> future;
    // A batch is asked for and not yet taken.
    bool due = false;

    void ask(StepWait& wait, core::future<Batch> next)
    {
        rearm(wait, future, std::move(next));
        due = true;
    }
    // Forgets the batch asked for: it is no longer looked at.
    void abandon(StepWait& wait)
    {
        due = false;
        wait.unwatch(future);
        future = {};
    }
    // Hands the batch asked for to take once it came within timeoutMs; take
    // asks for the next batch when it wants one.
    template <typename Take> void take(StepWait& wait, std::uint32_t timeoutMs, Take take)
    {
        Batch batch;
        wait.unwatch(future);
        due = false;
        if (future.get(batch, timeoutMs))
            take(batch);
    }
    // At the operation's end: the batches still asked for, each within
    // kRestOfValuesMs.
    template <typename Take> void takeRest(StepWait& wait, Take take)
    {
        while (due)
            this->take(wait, kRestOfValuesMs, take);
    }
};

// Runs that ended without all their values, in a row.
class IncompleteRuns
{
public:
    static constexpr int kLimit = 3;

    // One more incomplete run; true when it is the third in a row.
    bool another() { return ++m_count >= kLimit; }
    void reset() { m_count = 0; }
    // The sample fails with it (measure time-out, sub code 34).
    static errorhandling::ErrInfo error();

private:
    int m_count = 0;
};

// A plan the cell could never complete (an analysis type the step does not
// serve, no measurement planned): a job error (43) before the cell is asked,
// the screen told the analysis ended, the job's end; false.
bool refuse(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, context::CContext& screen,
            StepCell& cell, const char* step, int analysisType);

// The run ended with the cell's error: the error to the handler, the full
// stop sequence, and the screen told that the measurement failed and its
// analysis ended (a later step's end is one more the screen takes no more);
// the sample's hook ends with true (later steps see the error).
bool endOnCellError(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, StepCell& cell,
                    context::CContext& screen, const errorhandling::ErrInfo& err);

// A stop: from the screen (8115), or (userStop) a user stop or an error of
// the method, which the screen hears of as a stopped analysis. The stop
// sequence, the job's end; false.
bool endOnStop(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, StepCell& cell,
               context::CContext& screen, bool userStop, const char* step);
// The job messages waiting for a measuring hook: a stop (8115) ends the
// hook as a stop, a user stop or an error of the method as a user stop; take
// gets the other message ids. The hook's answer once it ends.
template <typename Take>
std::optional<bool> serveMessages(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors,
                                  StepWait& wait, StepCell& cell, context::CContext& screen, const char* step,
                                  Take take);

// The screen's 8113 (the sample's identifier is in): the screen is told the
// lid state; with the lid open the cell is stopped (its error to the
// handler). True when the lid is closed.
bool lidClosedOnContinue(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, StepCell& cell,
                         context::CContext& screen, const char* step);

// The check before a run: the cell reads the cuvette holder's position
// (MethodHelper::isRsctResponseCorrectly). When it cannot, the system error
// of the step's sub code goes to the handler, shown; false.
bool holderAnswers(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, StepCell& cell,
                   std::uint16_t subCode);

// The hook starts its first run at once when the sample's identifier was
// entered with the lid open (the preparation waited for the lid to close).
bool startsAtEntry(const MFNode& step, bool lidOpenAtPreparation);

// The cuvette was moved: monitor and lid detection off, the cell stopped, the
// screen told, the job's end; false.
bool endOnCuvetteChange(job::JobExecutionContext& ctx, StepCell& cell, context::CContext& screen,
                        const char* step);

// Nanometres in tenths of a nanometre, rounded half even.
std::uint32_t tenthsOf(const decfloat& nm);

// Wavelength plans of the wave-path step, in tenths of a nanometre, ascending.
// Fixed wavelengths: the first m_wavelengthNum of the five (the first at least).
std::vector<std::uint32_t> fixedWavelengths(const MFWavePathRecord& wavePath);
// A quantification's: the curve's measuring wavelength, or a formula's first
// and active ones; none for another calculation type.
std::vector<std::uint32_t> quantificationWavelengths(const MFWavePathRecord& wavePath, int calculationType);
// Puts the correction wavelength in front of the plan.
void putCorrectionFirst(std::vector<std::uint32_t>& plan, const MFWavePathRecord& wavePath);

// The blank saved for the step's optical path (savedblanks::blankSlot, the
// cell telling the holder in the beam), one per wavelength of the plan,
// found by its wavelength. A wavelength without one ends the preparation:
// the screen told the analysis ended, the job's end, false.
bool loadSavedBlanks(job::JobExecutionContext& ctx, const MFNode& step, StepCell& cell,
                     const std::vector<std::uint32_t>& plan,
                     std::vector<device::component::IOpticalUnit::SwaveBlank>& blanks,
                     context::CContext& screen, const char* stepName);

// Arms the watch of a measuring step's execute hook: the cuvette's next move
// (the monitor on), then, while the cuvette in the beam is the one whose
// blank the step measures against, the lid's next change. False when it is
// another: the step's optical path names a holder (where its blank was
// measured, or the fixed path's cuvette) and the cell reports another; the
// step then ends as on a cuvette change (endOnCuvetteChange), and nothing
// of the lid was asked for, as the change switches lid detection off. An
// optical path without a holder (its blank follows the holder in the beam)
// and a cell that gives no position are not judged. The holder is compared
// once the monitor is on, so that a move before it is not lost.
bool watchFromTheBlanksHolder(const MFNode& step, StepCell& cell, StepWait& wait, CellEvents& events);

// The wait of a preparation for the lid to close (the sample's identifier is
// entered with the lid open): true once it is closed; false, the cell
// stopped and the job's end asked for, on a stop, a user stop or an error of
// the method, a cuvette change or the lid's error. Lid detection and the
// cuvette monitor stay on. The screen may be null.
bool waitForClosedLid(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, StepCell& cell,
                      context::CContext* screen, const char* step);

// The check of the settings steps' execute hooks: false when the method holds
// an error or the user aborted. A pending message is taken only when the
// error handler acts on it (8080, 8082, 8087); the others stay queued for
// the measuring steps.
bool settingsStepGoesOn(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors);

// What an after hook writes of the measurement: "Unit"; unless the run
// ended with the cell's error (cellFailed), the correction values by unit
// (the absorbance's under absorbanceCorrKey, "TransmittanceCorr") and the
// result texts: "AbsorbanceResults" (unit word 1), "TransmittanceResults" (2)
// or "BothResults" (0), nothing for no texts or another unit.
void writeMeasured(job::JobExecutionContext& ctx, int unit, bool cellFailed, const char* absorbanceCorrKey,
                   const decfloat& absorbanceCorr, const decfloat& transmittanceCorr,
                   const std::vector<std::string>& results);

// A value text of the cell as a decimal; not a number (NaN) when it is none.
decfloat valueOf(const std::string& text);

// How a value text of the cell becomes a result text.
struct ValueRules
{
    int unit = 1;      // EUnit: 1 absorbance, 2 transmission in percent, 3 both ("A/T")
    int decimalsA = 3; // places of absorbance texts
    int decimalsT = 2; // places of transmission texts
    // A measuring wavelength of a corrected plan: the absorbance less, the
    // transmission relative to, the correction wavelength's (each rounded first).
    bool correctionStep = false;
    decfloat absorbanceCorr;
    decfloat transmittanceCorr;
};
struct ConvertedValue
{
    std::string absorbance;    // empty for unit 2
    std::string transmittance; // empty for unit 1
    std::string result;        // "A", "T" or "A / T"; another unit: the text as it came
    decfloat value;            // the result of unit 1 or 2 as a decimal; NaN for another unit
};
// Corrected, limited to the unit's range (absorbance -3 to 5, transmission
// 0.001 to 100000) and rounded half even. A text or part that is no number
// gives "NaN"; a transmission relative to a correction of zero (or NaN) is
// 100000.
ConvertedValue convertValue(const ValueRules& rules, const std::string& text);
// Only the result text of convertValue and its value, for a caller that
// keeps no separate absorbance or transmission text (a scan's points).
std::string convertResult(const ValueRules& rules, const std::string& text, decfloat& value);

namespace measuringrun_detail {
bool takeMessage(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, StepWait& wait,
                 std::uint16_t& id, bool& stop, bool& userStop, const char* step);
} // namespace measuringrun_detail

template <typename Take>
std::optional<bool> serveMessages(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors,
                                  StepWait& wait, StepCell& cell, context::CContext& screen, const char* step,
                                  Take take)
{
    std::uint16_t id = 0;
    bool stop = false;
    bool userStop = false;
    while (measuringrun_detail::takeMessage(ctx, errors, wait, id, stop, userStop, step)) {
        if (stop || userStop)
            return endOnStop(ctx, errors, cell, screen, userStop, step);
        take(id);
    }
    return std::nullopt;
}

} // namespace measuring
} // namespace method
