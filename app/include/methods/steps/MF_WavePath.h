#pragma once
// Method step 15. Holds the wavelengths of the method, which the measuring
// steps read before each sample: up to five measuring wavelengths, the
// correction wavelength, the curve's wavelength and a spectral range. A
// performance test in service mode takes its wavelengths from the service
// step. Each sample's results get the wavelength settings.

#include "methods/MFStep.h"
#include "methods/records/MFWavePathRecord.h"

namespace method {

class MF_WavePath : public MFStep<MF_WavePath, MFWavePathRecord, 15>
{
public:
    bool resolveRuntimeResourcesImpl(job::JobExecutionContext& ctx,
                                     resource::SessionContainer& sessions) override;
    bool beforeMethodExecuteImpl(job::JobExecutionContext& ctx) override;
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
    bool executeImpl(job::JobExecutionContext& ctx) override;
    // "WavelengthNum", "Wavelength1" ... (the analysis type's wavelengths,
    // ascending, one decimal), "ScanStep", "BackGroundCorr", "LamdaCorr",
    // "LamdaMeas".
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
};

} // namespace method
