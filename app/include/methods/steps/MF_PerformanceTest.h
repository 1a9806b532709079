#pragma once
// Method step 17. Carries the reference data and limits of an instrument
// performance test (wavelength accuracy 6, photometric accuracy 7, noise 8,
// drift 10, baseline flatness 11, stray light 12, coded check standard 13)
// and writes them as named results of the current sample, where the
// calculation step judges the test. Started from the service menu it first
// takes over the parameters of the method's service step; a method without
// one keeps its own (logged). Measures nothing.

#include "core/decfloat.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "methods/records/MFPerformanceTestRecord.h"
#include "methods/records/MFServiceRecord.h"
#include "methods/steps/ServiceStep.h"

namespace method {

class MF_PerformanceTest : public ServiceStep<MF_PerformanceTest, MFPerformanceTestRecord, 17,
                                              resource::MeasureCellProxy_ExecuteSession>
{
    using Base = ServiceStep<MF_PerformanceTest, MFPerformanceTestRecord, 17,
                             resource::MeasureCellProxy_ExecuteSession>;

public:
    static constexpr const char* kClassName = "MF_PerformanceTest";
    static constexpr const char* kResourceName = "RES_MEASURECELL";
    static constexpr ResourceLog kResourceLog = ResourceLog::None;

    // Names the session; in service mode takes over the service step's values.
    bool resolveRuntimeResourcesImpl(job::JobExecutionContext& ctx,
                                     resource::SessionContainer& sessions) override;
    bool executeImpl(job::JobExecutionContext& ctx) override;
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext&) override { return true; }

    // The tolerance of the instrument's photometric accuracy at a reference
    // absorbance (rounded to 4 decimals): 0.0020 below 0.6, 0.0050 below 2.1,
    // 0.0100 up to 2.5999, above it 0 with a debug message.
    static decfloat getInstrumentSpecification(const decfloat& refAbsorbance);

    // Takes over the fields of the analysis type from the service record.
    void takeOverServiceRecord(int analysisType, const MFServiceRecord& service);
};

} // namespace method
