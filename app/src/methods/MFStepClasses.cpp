#include "methods/MFStepClasses.h"

#include "core/log.h"
#include "importexport/MFFactory.h"
#include "methods/steps/MF_Adjustment.h"
#include "methods/steps/MF_AdjustmentOld.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_EndOfMethod.h"
#include "methods/steps/MF_FilterInitialization.h"
#include "methods/steps/MF_GratingInitialization.h"
#include "methods/steps/MF_LightSourceInitialization.h"
#include "methods/steps/MF_OperationCuvette.h"
#include "methods/steps/MF_OperationLid.h"
#include "methods/steps/MF_OperationQrReader.h"
#include "methods/steps/MF_OperationUsbA.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_PeakValley.h"
#include "methods/steps/MF_PerformanceTest.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Quantification.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Scan.h"
#include "methods/steps/MF_Service.h"
#include "methods/steps/MF_ServiceInstrumentHistory.h"
#include "methods/steps/MF_Service_Diagnosis.h"
#include "methods/steps/MF_Tervalin.h"
#include "methods/steps/MF_TervalinDiff.h"
#include "methods/steps/MF_TervalinPhotometric.h"
#include "methods/steps/MF_Title.h"
#include "methods/steps/MF_WavePath.h"
#include "methods/steps/MF_WavelengthCalibration.h"
#include "util/NameIndex.h"

#include <string>

namespace method {

namespace mfstepclasses_detail {

// Every step class in the order of registration at start.
#define METHOD_STEP_CLASSES(X)                                                                               \
    X(MF_Sample)                                                                                             \
    X(MF_EndOfMethod)                                                                                        \
    X(MF_Calculation)                                                                                        \
    X(MF_Title)                                                                                              \
    X(MF_Report)                                                                                             \
    X(MF_Photometric)                                                                                        \
    X(MF_TervalinPhotometric)                                                                                \
    X(MF_Scan)                                                                                               \
    X(MF_Quantification)                                                                                     \
    X(MF_Color)                                                                                              \
    X(MF_Tervalin)                                                                                           \
    X(MF_PeakValley)                                                                                         \
    X(MF_WavePath)                                                                                           \
    X(MF_PerformanceTest)                                                                                    \
    X(MF_Service)                                                                                            \
    X(MF_OpticalPath)                                                                                        \
    X(MF_Blank)                                                                                              \
    X(MF_TervalinDiff)                                                                                       \
    X(MF_FilterInitialization)                                                                               \
    X(MF_GratingInitialization)                                                                              \
    X(MF_WavelengthCalibration)                                                                              \
    X(MF_LightSourceInitialization)                                                                          \
    X(MF_OperationUsbA)                                                                                      \
    X(MF_OperationQrReader)                                                                                  \
    X(MF_OperationLid)                                                                                       \
    X(MF_OperationCuvette)                                                                                   \
    X(MF_Adjustment)                                                                                         \
    X(MF_Service_Diagnosis)                                                                                  \
    X(MF_ServiceInstrumentHistory)                                                                           \
    X(MF_AdjustmentOld)

// One class's entry of the exchange table.
struct StepClass
{
    std::int16_t typeId;
    const coreex::RecordTypeDescriptor& (*recordType)();
    std::shared_ptr<MFNode> (*fromDesc)(const importexport::ResourceDesc&);
    std::shared_ptr<importexport::ResourceDesc> (*toDesc)(const std::shared_ptr<MFNode>&);
};

#define METHOD_STEP_CLASS_ENTRY(STEP)                                                                        \
    StepClass{STEP::kTypeId, &STEP::RecordType::descriptor, &STEP::createFromResourceDesc,                   \
              &STEP::createResourceDesc},
const StepClass kStepClasses[] = {METHOD_STEP_CLASSES(METHOD_STEP_CLASS_ENTRY)};
#undef METHOD_STEP_CLASS_ENTRY

bool importLogOn()
{
    return core::log::log_channel_DB_IMPORT().passes(core::log::kLevelEvent);
}

class StepExchangeRegistrar
{
public:
    StepExchangeRegistrar()
    {
        importexport::MFFactory::instance()->registerCreators(&createMFFromResourceDesc,
                                                              &createResourceDescFromMF);
    }
    ~StepExchangeRegistrar() { importexport::MFFactory::destroyInstance(); }
};

const StepExchangeRegistrar g_stepExchangeRegistrar;

} // namespace mfstepclasses_detail

using mfstepclasses_detail::kStepClasses;

int registerStepClasses()
{
    int accepted = 0;
    MFFactory& factory = MFFactory::getInstance();
#define METHOD_STEP_CLASS_REGISTER(STEP)                                                                     \
    {                                                                                                        \
        const STEP element;                                                                                  \
        accepted += factory.registerElement(element) ? 1 : 0;                                                \
    }
    METHOD_STEP_CLASSES(METHOD_STEP_CLASS_REGISTER)
#undef METHOD_STEP_CLASS_REGISTER
    return accepted;
}

std::shared_ptr<MFNode> createMFFromResourceDesc(const importexport::ResourceDesc& desc)
{
    const std::string name = desc.getType();
    importexport::RecordFactory::instance();
    const bool log = mfstepclasses_detail::importLogOn();
    if (log)
        CORE_LOG(DB_IMPORT, core::log::kLevelEvent, "create %s", name.c_str());
    static const util::NameIndex index(kStepClasses, [](const auto& step) { return step.recordType().name; });
    const int found = index.find(name);
    if (found >= 0)
        return kStepClasses[found].fromDesc(desc);
    if (log)
        CORE_LOG(DB_IMPORT, core::log::kLevelEvent, "-- ERROR: Unknown MF \"%s\"\r\n", name.c_str());
    return {};
}

std::shared_ptr<importexport::ResourceDesc> createResourceDescFromMF(const std::shared_ptr<MFNode>& step)
{
    if (!step)
        return {};
    importexport::RecordFactory::instance();
    for (const auto& entry : kStepClasses) {
        if (entry.typeId == step->getType())
            return entry.toDesc(step);
    }
    if (mfstepclasses_detail::importLogOn())
        CORE_LOG(DB_IMPORT, core::log::kLevelEvent, "-- ERROR: Unknown MF \"%d\"\r\n", int(step->getType()));
    return {};
}

const void* stepExchangeRegistrar()
{
    return &mfstepclasses_detail::g_stepExchangeRegistrar;
}

} // namespace method
