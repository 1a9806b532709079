#pragma once
// The seam between method steps and the screen their job reports to.
//
// A step makes its adaptor with makeAdaptor: the receiver is the starting
// screen of the job's user context (job::OmsJobUserContext), or null for a
// job that has none (started by the PC) or whose screen has gone; the adaptor
// is made in either case, so a step reports without checking, and reports to
// nobody when there is no screen.
//
// A screen that also derives from StepScreen is told of every adaptor made
// for it, in the step's thread, before the step first reports through it.
// Screen values that steps read (the flags of the measuring screens) are added
// here as virtual getters with neutral defaults, so that a stand-in screen can
// answer them.

#include "context/shared/ContextBase.h"
#include "qdchart/WorldPort.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace job {
class JobExecutionContext;
}

namespace context {

class CContext;
class ContextInterfaceMeasureColor;
class ContextInterfaceMeasurePerformanceTest;
class ContextInterfaceMeasurePhoto;
class ContextInterfaceMeasureQuantification;
class ContextInterfaceMeasureScan;
class ContextInterfaceMeasureSpectro;

class StepScreen
{
public:
    virtual ~StepScreen() = default;

    // An adaptor for this screen was made by a step of the job.
    virtual void adaptorCreated(CContext& adaptor, std::uint64_t jobId) {}

    // Flags of the measuring screens that adaptors copy when they are made.
    // The quantification screen measures the standards of a curve:
    virtual bool curveParamMeasure() const { return false; }
    // The coded-test screen measures a sample or reagent blank:
    virtual bool blankSRMeasure() const { return false; }
    // The coded-test screen runs the second measurement of a differential kit:
    virtual bool spectroBMeasure() const { return false; }
    // The coded-test screen's tab that started the measurement (2: the lid
    // starts each run):
    virtual int currentIndexTabForStartAMeasurement() const { return 0; }
    // The blank screens: a run that measures the blank only,
    virtual bool onlyBlankMeasure() const { return false; }
    // the user asks for a fresh blank,
    virtual bool isBlankRestart() const { return false; }
    // the screen runs inside the service menus.
    virtual bool isServiceMode() const { return false; }

    // The online screen that takes the reports of the sample steps, when
    // it is not this screen (a blank screen's follow-up); null otherwise.
    // Read in the step's thread.
    virtual ContextBase* followUpScreen() const { return nullptr; }

    // The instrument-history screen exports the history (called in the
    // step's thread; the export is done when it returns).
    virtual void exportInstrumentHistory() {}
    // The performance-test screen's chart: its visible range and its
    // points; false, both untouched, for a screen without one.
    virtual bool spectrumChart(qdchart::WorldPort& port, std::vector<qdchart::WorldPoint>& points) const
    {
        return false;
    }
};

// The screen's flags, or the neutral answers when it has none.
const StepScreen& stepScreenOf(const ContextBase* screen);

// The job's starting screen, or null.
ContextBase* receivingScreen(const job::JobExecutionContext& ctx);
// The screen's follow-up when it has one, else the screen itself.
ContextBase* followUpOf(ContextBase* screen);

// The adaptors of the sample steps report to the starting screen's
// follow-up; the others to the starting screen.
template <typename Adaptor> struct ReportsToFollowUp : std::false_type
{
};
template <> struct ReportsToFollowUp<ContextInterfaceMeasureColor> : std::true_type
{
};
template <> struct ReportsToFollowUp<ContextInterfaceMeasurePerformanceTest> : std::true_type
{
};
template <> struct ReportsToFollowUp<ContextInterfaceMeasurePhoto> : std::true_type
{
};
template <> struct ReportsToFollowUp<ContextInterfaceMeasureQuantification> : std::true_type
{
};
template <> struct ReportsToFollowUp<ContextInterfaceMeasureScan> : std::true_type
{
};
template <> struct ReportsToFollowUp<ContextInterfaceMeasureSpectro> : std::true_type
{
};
// The job's id, 0 without a job.
std::uint64_t jobIdOf(const job::JobExecutionContext& ctx);

// A new adaptor of class Adaptor (constructor: parent, receiving screen, then
// the further arguments) for the job's screen, owned by the shared pointer.
template <typename Adaptor, typename... Args>
std::shared_ptr<Adaptor> makeAdaptor(const job::JobExecutionContext& ctx, Args&&... args)
{
    ContextBase* screen = receivingScreen(ctx);
    if constexpr (ReportsToFollowUp<Adaptor>::value)
        screen = followUpOf(screen);
    std::shared_ptr<Adaptor> adaptor(new Adaptor(nullptr, screen, std::forward<Args>(args)...));
    if (auto* seam = dynamic_cast<StepScreen*>(screen))
        seam->adaptorCreated(*adaptor, jobIdOf(ctx));
    return adaptor;
}

} // namespace context
