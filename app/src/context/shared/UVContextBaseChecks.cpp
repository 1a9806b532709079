// UVContextBase: the optical path, the cuvette and the lid as the running
// method reports them.

#include "context/shared/UVContextBase.h"

#include "context/shared/ContextHelper.h"
#include "context/shared/ScreenPopups.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxyProvider.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/helper/MethodHelper.h"
#include "methods/SavedBlanks.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "setup/ScreenSaver.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"
#include "util/EnumStringConverter.h"

#include <QPointer>
#include <QTimer>

namespace context {

namespace uvcontextbase_checks_detail {

// The pause before a cuvette report is acted on.
constexpr int kCuvettePauseMs = 100;
// How often the end of a coded test's job is looked for.
constexpr int kJobEndPollMs = 500;
// A wrong-cuvette popup of some measuring screen is open.
bool g_wrongCuvettePopupOpen = false;
constexpr std::uint32_t kCancelMeasurementKind = 8;
constexpr std::int32_t kCheckPopupPriority = 300;

int holderOf(int position)
{
    return position >= 9 && position <= 14 ? 1 : position;
}

std::shared_ptr<method::MFNode> opticalPathNode(resource::MethodEditSession& session)
{
    std::shared_ptr<method::MFNode> step;
    if (session.isActive())
        MethodHelper::findMFByType(session.getMethod(), method::MF_OpticalPath::kTypeId, step);
    return step;
}

} // namespace uvcontextbase_checks_detail

using namespace uvcontextbase_checks_detail;

namespace {

using CloseSignal = void (UVContextBase::*)(bool);

// A popup with the one button "cancel measurement"; its answer goes to
// handler while the screen lives, close takes it down.
void openCheckPopup(UVContextBase* screen, const QString& title, const QString& message, std::int32_t beep,
                    std::int32_t priority, CloseSignal close, std::function<void(int)> handler)
{
    if (beep > 0)
        popups::beep(*screen, beep);
    auto popup =
        std::make_unique<model::OkCancelPopupInteractionModel>(kCancelMeasurementKind, title, message);
    if (priority > 0)
        popup->setPriority(priority);
    QObject::connect(screen, close, popup.get(), &model::ClosablePopupInteractionModel::setBclosePopUp);
    QObject::connect(popup.get(), &model::OkCancelPopupInteractionModel::interaction_response, screen,
                     std::move(handler));
    popups::start(*screen, std::move(popup));
}

} // namespace

void UVContextBase::setOpticalPath(int cp, bool init)
{
    const int remembered = MethodHelper::getCuvettePosUsedForBlankCheck();
    CORE_LOG(ALWAYS, core::log::kLevelEvent,
             "UVContextBase::setOpticalPath cp=%d,MethodHelper::getCuvettePos=%d\n", cp, remembered);
    if (init && !m_serviceMode && cp != remembered) {
        if (isCodedTest()) {
            sendJobMessage(kSpectroOpticalPathError);
            return;
        }
        if (remembered != 0 || cp == 0) {
            sendJobMessage(kOpticalPathError);
            const translator::UVTranslator& tr = translator::UVTranslator::current();
            auto handler = [this](int result) { userStopHandler(result, nullptr); };
            if (m_pathType == 1) {
                int required = 0;
                method::MFStepHandle<method::MF_OpticalPath> path(opticalPathNode(m_methodSession));
                if (path.getCopy())
                    required = path.getCopy()->getRecord().m_cuvettePosition;
                openCheckPopup(this, tr.getPopupwrongcuvettesizetitleStr(),
                               tr.getPopupwrongcuvettesizecontentStr().arg(util::EnumStringConverter::text(
                                   &util::EnumStringConverter::getECuvettePositionHolderStr, required)),
                               2, kCheckPopupPriority, &UVContextBase::closeInvalidHolderPopUp, handler);
            } else {
                openCheckPopup(this, tr.getPopupInvalidholderposTitleStr(),
                               tr.getPopupInvalidholderposContentStr(), 2, kCheckPopupPriority,
                               &UVContextBase::closeInvalidHolderPopUp, handler);
            }
            return;
        }
        if (m_pathType == 0) {
            MethodHelper::setCuvettePosUsedForBlankCheck(cp);
            Q_EMIT closeInvalidHolderPopUp(true);
            decfloat pathLength;
            int unit = 0;
            ContextHelper::getPathLengthByCuvetteType(cp, pathLength, unit);
            updateOpticalPath(cp, pathLength, unit);
            sendJobMessage(kOpticalPathRecheckPass);
        } else if (!checkOpticalPath(cp)) {
            CORE_LOG(ALWAYS, core::log::kLevelEvent,
                     "UVContextBase::setOpticalPath init fix JOB_MESSAGE_OPTICALPATH_ERRO\n");
            sendJobMessage(kOpticalPathError);
        } else {
            CORE_LOG(ALWAYS, core::log::kLevelEvent,
                     "UVContextBase::setOpticalPath init fix JOB_MESSAGE_OPL_RECHECK_PASS\n");
            sendJobMessage(kOpticalPathRecheckPass);
        }
        return;
    }
    Q_EMIT closeInvalidHolderPopUp(true);
    decfloat pathLength;
    int unit = 0;
    ContextHelper::getPathLengthByCuvetteType(cp, pathLength, unit);
    CORE_LOG(ALWAYS, core::log::kLevelEvent,
             "UVContextBase::setOpticalPath m_pathType=%d cuvettepos=%d value=%d unit=%d\n", m_pathType, cp,
             decfloat(pathLength).toInt(), unit);
    // The report is acted on after a short pause, without holding the GUI
    // thread; later reports queue behind it.
    QTimer::singleShot(kCuvettePauseMs, this, [this, cp]() { applyOpticalPathReport(cp); });
}

void UVContextBase::applyOpticalPathReport(int cp)
{
    decfloat pathLength;
    int unit = 0;
    ContextHelper::getPathLengthByCuvetteType(cp, pathLength, unit);
    if (m_pathType == 0 && cp == 0) {
        sendJobMessage(kOpticalPathError);
        const translator::UVTranslator& tr = translator::UVTranslator::current();
        openCheckPopup(this, tr.getPopupInvalidholderposTitleStr(), tr.getPopupInvalidholderposContentStr(),
                       1, kCheckPopupPriority, &UVContextBase::closeInvalidHolderPopUp,
                       [this](int result) { userStopHandler(result, nullptr); });
    } else if (m_pathType == 0) {
        Q_EMIT closeInvalidHolderPopUp(true);
        updateOpticalPath(cp, pathLength, unit);
        m_cuvettePos =
            util::EnumStringConverter::text(&util::EnumStringConverter::getECuvettePositionStr, cp);
        sendJobMessage(kOpticalPathContinue);
    } else if (!checkOpticalPath(cp)) {
        if (isCodedTest()) {
            CORE_LOG(ALWAYS, core::log::kLevelEvent,
                     "UVContextBase::setOpticalPath: spectro fix JOB_MESSAGE_SPECTRO_OPTICALPATH_ERRO\n");
            sendJobMessage(kSpectroOpticalPathError);
        } else {
            CORE_LOG(ALWAYS, core::log::kLevelEvent,
                     "UVContextBase::setOpticalPath: fix JOB_MESSAGE_OPTICALPATH_ERRO\n");
            sendJobMessage(kOpticalPathError);
        }
    } else {
        CORE_LOG(ALWAYS, core::log::kLevelEvent,
                 "UVContextBase::setOpticalPath: fix JOB_MESSAGE_OPTICALPATH_CONTINUE\n");
        sendJobMessage(kOpticalPathContinue);
    }
    CORE_LOG(ALWAYS, core::log::kLevelEvent, "UVContextBase::setOpticalPath end\n");
}

bool UVContextBase::checkOpticalPath(int cp)
{
    method::MFStepHandle<method::MF_OpticalPath> path(opticalPathNode(m_methodSession));
    if (!path.getCopy())
        return false;
    const int required = holderOf(path.getCopy()->getRecord().m_cuvettePosition);
    if (cp != 0 && cp == required) {
        Q_EMIT closeCurveErrorPopUp(true);
        return true;
    }
    if (isCodedTest() || g_wrongCuvettePopupOpen)
        return false;
    g_wrongCuvettePopupOpen = true;
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    openCheckPopup(this, tr.getPopupwrongcuvettesizetitleStr(),
                   tr.getPopupwrongcuvettesizecontentStr().arg(util::EnumStringConverter::text(
                       &util::EnumStringConverter::getECuvettePositionHolderStr,
                       path.getCopy()->getRecord().m_cuvettePosition)),
                   1, kCheckPopupPriority, &UVContextBase::closeCurveErrorPopUp, [this](int result) {
                       g_wrongCuvettePopupOpen = false;
                       userStopHandler(result, "UVContextBase::checkOpticalPath: JOB_MESSAGE_USERSTOP\n");
                   });
    return false;
}

void UVContextBase::userStopHandler(int result, const char* logLine)
{
    if (result != model::OkCancelPopupInteractionModel::CancelMeasurement)
        return;
    if (!g_HomeMainScreenVisible)
        disableAllClicks(__func__, __LINE__);
    if (m_lidPopupShown)
        Q_EMIT closeLidPopUp(true);
    if (logLine != nullptr)
        CORE_LOG(ALWAYS, core::log::kLevelEvent, "%s", logLine);
    stopByUser();
}

void UVContextBase::updateOpticalPath(int cp, const decfloat& pathLength, int unit)
{
    if (!m_methodSession.isActive())
        return;
    method::MFStepHandle<method::MF_OpticalPath> path(opticalPathNode(m_methodSession));
    if (path.getCopy()) {
        MFOpticalPathRecord& record = path.getCopy()->getRecord();
        // The position counts too: cuvettes of one length sit in several
        // positions, and the stored blank belongs to the one in use.
        if (!(record.m_currentPathLength == pathLength && record.m_opticalPathUnit == unit &&
              static_cast<int>(record.m_cuvettePosition) == cp)) {
            record.m_currentPathLength = pathLength;
            record.m_opticalPathUnit = static_cast<EUnit>(unit);
            record.m_cuvettePosition = static_cast<ECuvettePosition>(cp);
            path.commit();
        }
    }
    std::shared_ptr<method::MFNode> blankNode;
    MethodHelper::findMFByType(m_methodSession.getMethod(), method::MF_Blank::kTypeId, blankNode);
    method::MFStepHandle<method::MF_Blank> blank(blankNode);
    const int slot = method::savedblanks::slotOfCuvettePosition(cp);
    if (blank.getCopy() && cp >= 1 && cp <= 8 &&
        method::savedblanks::content(blank.getCopy()->getRecord(), slot).empty()) {
        blank.getCopy()->getRecord().m_remeasureBlank = true;
        blank.commit();
    }
    if (!m_serviceMode)
        m_methodSession.commit();
}

void UVContextBase::opticalPathChanged()
{
    QTimer::singleShot(kCuvettePauseMs, this, [this]() {
        hmi::component::HmiProxyProvider* provider = getHmiProxyProvider();
        ContextHelper::cancelAllInteractions(provider != nullptr ? provider->getHmiProxy() : nullptr);
        if (!isCodedTest()) {
            const auto stack = contextManager() != nullptr ? contextManager()->getContextStack()
                                                           : std::vector<ContextBase*>();
            for (ContextBase* screen : stack) {
                if (screen->qmlPage() == QLatin1String("OnlineBlankScreen.qml") ||
                    screen->qmlPage() == QLatin1String("OnlinePerformanceBlankScreen.qml")) {
                    CORE_LOG(ALWAYS, core::log::kLevelEvent, "UVContextBase::opticalPathChanged() pop\n");
                    pop();
                    break;
                }
            }
            Q_EMIT restart(true);
            return;
        }
        setup::SystemInfo* info = setup::SystemInfo::instance();
        if (info->m_jobState == 15) {
            CORE_LOG(ALWAYS, core::log::kLevelEvent,
                     "UVContextBase::opticalPathChanged runningJob=%d, jobstatus=%d\n",
                     int(setup::ScreenSaver::instance()->m_jobRunning.load()), int(info->m_jobState.load()));
            disableAllClicks(__func__, __LINE__);
            popAfterCodedTestJob();
            return;
        }
        finishOpticalPathChanged();
    });
}

void UVContextBase::popAfterCodedTestJob()
{
    if (setup::ScreenSaver::instance()->m_jobRunning) {
        g_AllClicksDisabled = 1;
        QTimer::singleShot(kJobEndPollMs, this, &UVContextBase::popAfterCodedTestJob);
        return;
    }
    CORE_LOG(ALWAYS, core::log::kLevelEvent, "UVContextBase::opticalPathChanged job terminate complete\n");
    enableAllClicks();
    finishOpticalPathChanged();
}

void UVContextBase::finishOpticalPathChanged()
{
    if (contextManager() != nullptr && contextManager()->getContextStack().size() > 1)
        pop();
    Q_EMIT restart(true);
}

void UVContextBase::beforeBlankOpticalPathRecheck(int cuvettepos)
{
    CORE_LOG(ALWAYS, core::log::kLevelEvent, "UVContextBase::beforeBlankOpticalPathRecheck() cuvettepos=%d\n",
             cuvettepos);
}

void UVContextBase::beforeBlankOpticalPathChanged(int)
{
    CORE_LOG(ALWAYS, core::log::kLevelEvent, "UVContextBase::beforeBlankOpticalPathChanged()\n");
}

// Lid ----------------------------------------------------------------------------

void UVContextBase::setLidCloseStatus(bool status, bool beforeMeasure)
{
    m_lidClosed = status;
    if (beforeMeasure) {
        const bool remeasure = m_blankStep.getCopy() && m_blankStep.getCopy()->getRecord().m_remeasureBlank;
        m_showPrompt = remeasure || !status || m_promptForBlank;
        m_showPromptStartButton = status;
        Q_EMIT isShowPromptChanged();
        return;
    }
    if (m_showPrompt) {
        if (status)
            m_showPrompt = false;
        m_showPromptStartButton = false;
        Q_EMIT isShowPromptChanged();
        return;
    }
    if (!status && !m_lidPopupShown) {
        showLidPopup();
    } else if (status && m_lidPopupShown) {
        Q_EMIT closeLidPopUp(true);
    }
}

void UVContextBase::showLidPopup()
{
    m_lidPopupShown = true;
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    openCheckPopup(this, tr.getLidIsOpenStr(), tr.getPopuplidisopencontentStr(), 1, 0,
                   &UVContextBase::closeLidPopUp, [this](int result) {
                       m_lidPopupShown = false;
                       if (result == model::OkCancelPopupInteractionModel::CancelMeasurement)
                           stopByUser();
                   });
}

void UVContextBase::onlySetLidCloseStatus(bool status)
{
    m_lidClosed = status;
    if (m_showPrompt)
        m_showPromptStartButton = status;
}

void UVContextBase::lidCloseStatusChanged(bool status)
{
    m_lidClosed = status;
    Q_EMIT isShowPromptChanged();
}

} // namespace context
