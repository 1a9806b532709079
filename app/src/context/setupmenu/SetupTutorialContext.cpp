#include "context/setupmenu/SetupTutorialContext.h"

#include "context/shared/ContextHelper.h"
#include "context/measurement/OnlineScreenBlankContext.h"
#include "context/photometric/PhotometricParametersContext.h"
#include "context/shared/ScreenPopups.h"
#include "core/log.h"
#include "device/component/peripherals/BuzzerProxy.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/helper/MethodHelper.h"
#include "model/BrelantisKeyboardModel.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/settings/GeneralSettingsRecord.h"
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
    m_entry.take(core::datetime());
    m_shownEntry = m_entry;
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
    if (index == kDateTimePage) {
        m_entry.take(core::datetime());
        m_shownEntry = m_entry;
        Q_EMIT dateTimeEntryChanged();
    }
    Q_EMIT pageIndexChanged();
}

void SetupTutorialContext::forwardButtonEvent()
{
    if (m_pageIndex == kDateTimePage) {
        leaveDateTimePage();
        return;
    }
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
    if (m_dateTimeSaving)
        return;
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
        const bool stored = m_methodSession.commit();
        setSaveRefusedForRoom(!stored && m_methodSession.getResult() == resource::eSessionNoRoom);
        return stored;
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

// Date and time ------------------------------------------------------------------

void SetupTutorialContext::showStringKeyboardInteraction(const QString& rowName, const QString& rowValue)
{
    const DateTimeEntry::Row* row = DateTimeEntry::rowOf(rowName);
    if (row == nullptr || m_pageIndex != kDateTimePage || m_dateTimeSaving)
        return;
    m_keyboardField = row->field;
    bool ok = false;
    const int number = rowValue.trimmed().toInt(&ok);
    m_keyboardNumber = decfloat(ok ? number : 0);
    if (model::BrelantisKeyboardModel* previous = currentKeyboard())
        previous->deleteLater();
    model::BrelantisKeyboardModel* keyboard = createNumericKeyboard(
        rowName, &m_keyboardNumber, decfloat(row->minimum), decfloat(row->maximum), 0, false, QString());
    connect(keyboard, &model::BrelantisKeyboardModel::keyboardResponse, this,
            &SetupTutorialContext::keyboardResponse);
    keyboard->showNumericKeyboard();
}

void SetupTutorialContext::keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result)
{
    if (result.result != model::KeyboardInteractionModel::KeyboardResult_Ok || m_dateTimeSaving)
        return;
    if (m_entry.set(m_keyboardField, result.value))
        Q_EMIT dateTimeEntryChanged();
}

void SetupTutorialContext::leaveDateTimePage()
{
    if (m_dateTimeSaving)
        return;
    if (!m_entry.dayFits()) {
        const UVTranslator& tr = UVTranslator::current();
        popups::show(*this, device::component::eBeepInformation, kInfoPopup, tr.getEGUIDEPopupType_InfoStr(),
                     tr.getPopInfo242DatecheckStr());
        return;
    }
    const bool setClock = m_entry != m_shownEntry;
    // The initial date is kept once: the flag is set at the first attempt.
    const bool keepInitialDate = !setup::SystemInfo::instance()->m_initialDateEnabled;
    if (!setClock && !keepInitialDate) {
        showPage(kDateTimePage + 1);
        return;
    }
    hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
    const auto resources = provider != nullptr ? provider->getResourceServiceProxy() : nullptr;
    const core::datetime entered = m_entry.entered();
    m_dateTimeSaving = true;
    ContextHelper::answerLater(
        this,
        [resources, entered, setClock, keepInitialDate] {
            if (setClock) {
                DateTimeEntry::setClock(entered);
                if (resources) {
                    resource::GeneralSettingsRecord_EditSession settings("GeneralSettings");
                    resources->requestSession(settings);
                    if (settings.isActive()) {
                        settings.getRecord().m_datetime = entered;
                        settings.commit();
                    }
                    resources->releaseSession(settings);
                }
            }
            if (keepInitialDate && !MethodHelper::setInitialDateEepromData(resources, core::datetime()))
                CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupTutorialContext::%s(%d) save initial date error.",
                         "leaveDateTimePage", __LINE__);
            return true;
        },
        [this, setClock](bool) {
            m_dateTimeSaving = false;
            // Date-dependent reminders are checked at once.
            if (setClock)
                setup::SystemInfo::instance()->restartTimer();
            m_shownEntry = m_entry;
            showPage(kDateTimePage + 1);
        });
}

} // namespace context
