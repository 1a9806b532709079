#include "context/SetupTutorialContext.h"

#include "context/OnlineScreenBlankContext.h"
#include "context/PhotometricParametersContext.h"
#include "context/ScreenPopups.h"
#include "core/log.h"
#include "device/component/BuzzerProxy.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/MethodHelper.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

namespace context {

namespace {

using Answer = model::OkCancelPopupInteractionModel::EOkCancelPopupResult;
using translator::UVTranslator;

constexpr std::uint32_t kYesNoPopup = 19;
constexpr std::uint32_t kInfoPopup = 5;
constexpr int kPhotometric = 1;

} // namespace

SetupTutorialContext::SetupTutorialContext(hmi::ContextManager* contextManager)
    : ParameterContext(QString::fromLatin1(kPage), contextManager), m_methodSession(kMethodId)
{
}

SetupTutorialContext::~SetupTutorialContext() = default;

void SetupTutorialContext::onContextPush()
{
    m_savedApplicationMode = g_ApplicationMode;
    setup::SystemInfo::instance()->m_isTutorialActive = true;
}

void SetupTutorialContext::onContextPop()
{
    releaseMethod();
    setup::SystemInfo::instance()->m_isTutorialActive = false;
    g_ApplicationMode = m_savedApplicationMode;
}

QString SetupTutorialContext::measurementText() const
{
    return UVTranslator::current().getTutorialClickStartButtonContentStr();
}

void SetupTutorialContext::showPage(int index)
{
    if (index < 0 || index >= kPageCount || index == m_pageIndex)
        return;
    m_pageIndex = index;
    Q_EMIT pageIndexChanged();
}

void SetupTutorialContext::forwardButtonEvent()
{
    if (m_pageIndex + 1 < kPageCount) {
        int next = m_pageIndex + 1;
        // Without the method there is nothing to measure.
        if (next == kMeasurementPage && !openMethod())
            ++next;
        showPage(next);
        return;
    }
    const UVTranslator& tr = UVTranslator::current();
    popups::show(*this, device::component::eBeepInformation, kInfoPopup, tr.getEndOfKovasetupTutorialPopupTitleStr(),
                 tr.getEndOfKovasetupTutorialPopupContentStr(), this, [this](int) { Q_EMIT goHome(); });
}

void SetupTutorialContext::backButtonEvent()
{
    int previous = m_pageIndex - 1;
    if (previous == kMeasurementPage && !openMethod())
        --previous;
    showPage(previous);
}

void SetupTutorialContext::exitButtonEvent()
{
    const UVTranslator& tr = UVTranslator::current();
    popups::show(*this, device::component::eBeepWarning, kYesNoPopup, tr.getExitTutorialPopupTitleStr(),
                 tr.getExitTutorialContentStr(), this, [this](int result) {
                     if (result == Answer::Yes)
                         Q_EMIT goHome();
                 });
}

bool SetupTutorialContext::openMethod()
{
    if (m_methodSession.isActive())
        return true;
    hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
    const auto resources = provider != nullptr ? provider->getResourceServiceProxy() : nullptr;
    if (!resources)
        return false;
    resources->requestSession(m_methodSession);
    if (!m_methodSession.isActive()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupTutorialContext: method %s is not stored\n", kMethodId);
        return false;
    }
    const method::MFNode& root = *m_methodSession.getMethod().getRoot();
    std::shared_ptr<method::MFNode> step;
    if (MethodHelper::findMFByType(root, method::MF_Blank::kTypeId, step) >= 0)
        m_blankHandle.assign(step);
    if (MethodHelper::findMFByType(root, method::MF_OpticalPath::kTypeId, step) >= 0)
        m_opticalPathHandle.assign(step);
    return true;
}

void SetupTutorialContext::releaseMethod()
{
    hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
    if (provider != nullptr && m_methodSession.isActive())
        provider->getResourceServiceProxy()->releaseSession(m_methodSession);
}

bool SetupTutorialContext::startMeasurementEvent()
{
    if (m_pageIndex != kMeasurementPage || !openMethod())
        return false;
    m_isPhotometricMeasureFinished = false;
    RunStart start;
    start.session = &m_methodSession;
    start.blank = &m_blankHandle;
    start.opticalPath = &m_opticalPathHandle;
    start.save = [this] {
        m_blankHandle.commit();
        m_opticalPathHandle.commit();
        return m_methodSession.commit();
    };
    start.analysisType = kPhotometric;
    start.cellErrorSub = PhotometricParametersContext::kCellErrorSub;
    start.rackMode = 2;
    start.prepareScreen = [this](OnlineScreenBlankContext& screen) {
        screen.setIsTutorialMeasurement(true);
        connect(&screen, &UVContextBase::forwordStep, this, &SetupTutorialContext::forwordStepClicked);
    };
    return startRun(start);
}

void SetupTutorialContext::forwordStepClicked()
{
    m_isPhotometricMeasureFinished = true;
    clearRun();
    if (m_pageIndex + 1 < kPageCount)
        ++m_pageIndex;
    Q_EMIT pageIndexChanged();
}

} // namespace context
