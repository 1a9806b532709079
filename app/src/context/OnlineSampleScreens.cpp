#include "context/OnlineSampleScreens.h"

#include "context/PreparedContexts.h"
#include "core/log.h"
#include "methods/JobMessagePayloads.h"

#include <memory>

namespace context {

OnlineScreenPhotometricContext::OnlineScreenPhotometricContext(hmi::ContextManager* manager,
                                                               resource::MethodEditSession methodSession)
    : UVContextBase(QStringLiteral("OnlineScreen.qml"), manager, std::move(methodSession))
{
}

void OnlineScreenPhotometricContext::onContextPush()
{
    unlistPreparedContext(this);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenPhotometricContext::%s(%d) enable all clicks.",
             "onContextPush", __LINE__);
    enableAllClicks();
}

void OnlineScreenPhotometricContext::promptStartButtonEvent()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenPhotometricContext::promptStartButtonEvent JOB_MESSAGE_CONTINUE_METHOD m_jobId=%llu",
             static_cast<unsigned long long>(jobId()));
    setIsShowPrompt(false);
    sendJobMessage(method::JobMessageBlankDone::kMessageId, std::make_shared<method::JobMessageBlankDone>());
}

void OnlineScreenQuantificationContext::setDataPointAbsorbances(const QStringList& absorbances)
{
    if (absorbances != m_dataPointAbsorbances)
        m_dataPointAbsorbances = absorbances;
}

} // namespace context
