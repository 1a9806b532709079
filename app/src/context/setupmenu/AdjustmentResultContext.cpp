#include "context/setupmenu/AdjustmentResultContext.h"

#include "brelantismodel/VuvizChartModel.h"
#include "context/shared/ContextHelper.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "setup/InstrumentEdition.h"
#include "translator/UVTranslator.h"

namespace context {

namespace adjres {

constexpr int kAnalysisDarkcurrent = 19;
constexpr std::uint32_t kInstrumentVis = 1;

} // namespace adjres

AdjustmentResultContext::AdjustmentResultContext(hmi::ContextManager* manager,
                                                 resource::MethodEditSession methodSession)
    : UVContextBase(QStringLiteral("ResultAdjustmentScreen.qml"), manager, std::move(methodSession))
{
    const double lower =
        g_InstrumentType.type() == adjres::kInstrumentVis ? 330.0 : 190.0;
    m_chartModel = ContextHelper::createBlankChartModel(this, lower, 1000.0);
    releaseMethodSession();
}

AdjustmentResultContext::~AdjustmentResultContext() = default;

model::ChartModel* AdjustmentResultContext::getChartModel() const
{
    return m_chartModel;
}

void AdjustmentResultContext::setAdjustResult(bool passed)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    const bool darkCurrent = m_analysisType == adjres::kAnalysisDarkcurrent;
    if (m_isUserStop) {
        // A stopped baseline shows its stopped chart instead.
        if (darkCurrent) {
            m_adjustResult = tr.getEResultType_STOPPEDStr();
            m_adjustInfo = tr.getAdjustDarkcurrentStopStr();
        }
    } else if (passed) {
        m_adjustResult = tr.getEResultType_OKStr();
        m_adjustInfo = darkCurrent ? tr.getAdjustDarkcurrentOkStr() : tr.getAdjustSystembaselineOkStr();
    } else {
        m_adjustResult = tr.getEResultType_FailStr();
        m_adjustInfo = darkCurrent ? tr.getAdjustDarkcurrentFailStr() : tr.getAdjustSystembaselineFailStr();
    }
    m_bAdjustRes = passed;
    Q_EMIT adjustResultChanged();
    Q_EMIT adjustInfoChanged();
    Q_EMIT bAdjustResChanged();
}

void AdjustmentResultContext::goHomeButtonEvent()
{
    if (getIsServiceMode()) {
        if (contextManager() != nullptr)
            contextManager()->popContext(this);
        Q_EMIT goServiceHome();
        return;
    }
    Q_EMIT goHome();
    CORE_LOG(ALWAYS, core::log::kLevelFlow, "AdjustmentResultContext::goHomeButtonEvent");
}

} // namespace context
