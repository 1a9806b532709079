#include "context/testkits/SpectroBlankResultContext.h"

#include "context/testkits/OnlineScreenSpectroContext.h"
#include "context/measurement/PreparedContexts.h"
#include "context/shared/ScreenPopups.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "methods/JobMessagePayloads.h"

namespace context {

SpectroBlankResultContext::SpectroBlankResultContext(hmi::ContextManager* manager,
                                                     resource::MethodEditSession session)
    : BlankResultContext(QStringLiteral("ResultSpectroBlankScreen.qml"), manager, std::move(session))
{
    if (!m_methodSession.isActive())
        return;
    m_online = new OnlineScreenSpectroContext(manager, m_methodSession);
    listPreparedContext(m_online);
}

SpectroBlankResultContext::~SpectroBlankResultContext()
{
    releasePreparedContext(m_online);
}

void SpectroBlankResultContext::onContextPush()
{
    BlankResultContext::onContextPush();
    if (!userStop())
        return;
    // A stopped or failed zero waits on view: a code read here starts a test.
    m_reader.lease(projectResources(contextManager()));
    m_reader.listen(this, [this](const QByteArray& code) { setScanBarcodeInfo(code); });
}

void SpectroBlankResultContext::onContextPop()
{
    BlankResultContext::onContextPop();
    m_reader.release(projectResources(contextManager()));
    m_reader.stopListening();
}

void SpectroBlankResultContext::startMeasurementOperation()
{
    hmi::ContextManager* manager = contextManager();
    if (m_online == nullptr || manager == nullptr) {
        // Nothing can take the sample: the run ends.
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SpectroBlankResultContext::startMeasurementOperation no online screen\n");
        sendJobMessage(method::JobMessageUserStop::kMessageId, std::make_shared<method::JobMessageUserStop>());
        Q_EMIT goHome();
        return;
    }
    OnlineScreenSpectroContext* online = m_online;
    if (!m_onlineConnected) {
        m_onlineConnected = true;
        connect(online, &UVContextBase::goHome, this, &UVContextBase::goHome);
        connect(online, qOverload<bool>(&UVContextBase::restart), this,
                qOverload<bool>(&SpectroBlankResultContext::restartButtonEvent));
        connect(online, &OnlineScreenSpectroContext::goBackBlankSR, this,
                &SpectroBlankResultContext::goBackBlankSREvent);
        connect(online, &OnlineScreenSpectroContext::updateBlankSRAbsorbance, this,
                &SpectroBlankResultContext::updateBlankSRAbsorbanceEvent);
        connect(online, &UVContextBase::signal_newBarcodeStart, this, &UVContextBase::newBarcodeStartEvent);
    }
    online->setJobId(jobId());
    online->setBlankSRMeasure(m_blankSR);
    setIsShowPrompt(m_showPrompt);
    online->setIsShowPrompt(isShowPrompt());
    online->initMeasurementTable(m_blankValues);
    manager->pushContext(online);
    if (!m_showPrompt) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SpectroBlankResultContext::startMeasurementOperation JOB_MESSAGE_CONTINUE_METHOD");
        sendJobMessage(method::JobMessageBlankDone::kMessageId, std::make_shared<method::JobMessageBlankDone>());
    }
}

void SpectroBlankResultContext::restartButtonEvent(bool isCuvetteRestart)
{
    if (m_showPrompt)
        disableAllClicks("restartButtonEvent", __LINE__);
    BlankResultContext::restartButtonEvent(isCuvetteRestart);
}

void SpectroBlankResultContext::resultScreenCloseButtonEvent()
{
    pop();
    Q_EMIT spectroBlankClosed();
}

void SpectroBlankResultContext::goBackBlankSREvent()
{
    Q_EMIT goBackBlankSR();
    if (hmi::ContextManager* manager = contextManager())
        manager->popContext(nullptr);
}

} // namespace context
