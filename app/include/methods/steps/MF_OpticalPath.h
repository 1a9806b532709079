#pragma once
// Method step 16. Checks with the online blank screen that the cuvette in
// the holder fits the method's optical path: it reads the holder position,
// tells the screen, and waits for the screen's verdict (8111 accepted, 8112
// wrong path: it then watches the holder until the cuvette is changed, 8126
// re-check passed). On acceptance it takes the optical-path record of the
// stored method. Writes the path length into each sample's results.

#include "device/component/cell/MeasureCellProxy.h"
#include "methods/records/MFOpticalPathRecord.h"
#include "methods/MFStep.h"

#include <cstdint>
#include <memory>

namespace context {
class ContextInterfaceMeasureBlank;
}

namespace method {

class MF_OpticalPath : public MFStep<MF_OpticalPath, MFOpticalPathRecord, 16>
{
public:
    MF_OpticalPath();
    ~MF_OpticalPath() override;

    bool resolveRuntimeResourcesImpl(job::JobExecutionContext& ctx,
                                     resource::SessionContainer& sessions) override;
    bool beforeMethodExecuteImpl(job::JobExecutionContext& ctx) override;
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;
    bool executeImpl(job::JobExecutionContext& ctx) override;
    // "OpticalPath" (one decimal, the record's unit), "OpticalPath_Cal" (in
    // mm) and "NormPathLength".
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override;

    bool isServiceMode() const { return m_isServiceMode; }

private:
    std::shared_ptr<context::ContextInterfaceMeasureBlank> m_context;
    resource::MeasureCellProxy_ExecuteSession m_measureCellSession;
    bool m_isServiceMode = false;
    std::uint8_t m_nCuvettePos = 0;
};

} // namespace method
