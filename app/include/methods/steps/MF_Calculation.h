#pragma once
// Method step 4. Turns the measured values of a sample into its results.
//
// It runs in the per-sample block after the measurement steps and evaluates
// by the method's analysis type: quantification (3), colour scales (4),
// coded test kits (5) and the performance tests (6 to 8, 10 to 13); other
// types pass without results. Before each evaluation and each output it asks
// the method's error handler; on an error it tells the starting screen that
// the analysis finished and fails. What an evaluation has for the screen goes
// through the adaptor of the screen of its analysis type.

#include "methods/records/MFCalculationRecord.h"
#include "methods/MFStep.h"
#include "methods/calculation/PerformanceTests.h"
#include "methods/calculation/WavelengthWindows.h"

#include <memory>
#include <string>

namespace context {
class CContext;
class ContextInterfaceMeasurePerformanceTest;
} // namespace context

namespace method {

namespace calculation {
class SampleResults;
struct ScreenReport;
} // namespace calculation

class MF_Calculation : public MFStep<MF_Calculation, MFCalculationRecord, 4>
{
public:
    MF_Calculation();
    ~MF_Calculation() override;

    bool resolveRuntimeResourcesImpl(job::JobExecutionContext& ctx,
                                     resource::SessionContainer& sessions) override;
    bool beforeMethodExecuteImpl(job::JobExecutionContext& ctx) override;
    bool finishesAMeasuredSample() const override { return true; }
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
    bool executeImpl(job::JobExecutionContext& ctx) override;
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;

    // The verdict of the last evaluation that set it; true at first and
    // again before every sample.
    bool passed() const { return m_pass; }
    // The colour scale of the current sample (0 before its evaluation).
    int colourScale() const { return m_colourScale; }
    const calculation::PerformanceTest& performanceTest() const { return m_performanceTest; }

    // Writes the sample's verdict, "PASS", "DONE" or "FAIL", from the pass
    // flag, the analysis type and the colour scale.
    void setResultStatus(job::JobExecutionContext& ctx);

private:
    // False when the method's error handler holds an error or a user abort
    // arrived; the screen of the analysis type is then told, with the flag
    // of the hook asking.
    bool checkErrors(job::JobExecutionContext& ctx, bool inExecute);
    bool calQuantificationResults(job::JobExecutionContext& ctx, calculation::SampleResults& results);
    bool calColourResults(job::JobExecutionContext& ctx, calculation::SampleResults& results);
    bool calTestKitResult(job::JobExecutionContext& ctx, calculation::SampleResults& results);
    void calPerformanceTestResults(int analysisType, calculation::SampleResults& results);
    void outputColourResults(job::JobExecutionContext& ctx, calculation::SampleResults& results);
    // Keeps the stored method, with its calculation record, as the method of
    // the job's rack.
    void storeMethodOnRack(job::JobExecutionContext& ctx);

    std::shared_ptr<context::ContextInterfaceMeasurePerformanceTest> m_performanceTestAdaptor;
    calculation::PerformanceTest m_performanceTest;
    bool m_pass = true;
    int m_colourScale = 0;
};

} // namespace method
