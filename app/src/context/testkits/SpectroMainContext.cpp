#include "context/testkits/SpectroMainContext.h"

#include "context/shared/ContextHelper.h"
#include "context/home/HomeContext.h"
#include "context/shared/ScreenPopups.h"
#include "context/testkits/SpectroMeasureContext.h"
#include "core/datetime.h"
#include "core/log.h"
#include "core/platform.h"
#include "device/component/DeviceResource.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "device/component/peripherals/ReaderSwitches.h"
#include "device/component/peripherals/SerialBarcodeRdProxy.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxyProvider.h"
#include "importexport/WatertestMethodLookup.h"
#include "methods/steps/BlankDataText.h"
#include "methods/helper/MethodHelper.h"
#include "methods/SavedBlanks.h"
#include "methods/steps/TextList.h"
#include "model/BrelantisKeyboardModel.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "resource/settings/SpectroSettingRecord.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"
#include "util/EnumStringConverter.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

namespace context {

namespace spectromain_detail {

using CellLease = device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession>;
using ReaderLease = device::component::DeviceLease<resource::SerialBarcodeRdProxy_ExecuteSession>;
using Popup = model::OkCancelPopupInteractionModel;

constexpr char kMethodId[] = "501";
constexpr char kCell[] = "RES_MEASURECELL";
constexpr char kReader[] = "RES_SERIALBARCODERD";
constexpr char kGroupedKey[] = "86/87/88";
constexpr char kDifferentiationFolder[] = "uvspec/watertest_differetiation/";

// Popup kinds.
constexpr std::uint32_t kKindInfoOk = 5;
constexpr std::uint32_t kKindCancelMeasurement = 8;
constexpr std::uint32_t kKindNoYes = 19;
constexpr std::uint32_t kKindRangeChoice = 24;

template <typename Step> void take(method::MFStepHandle<Step>& handle, const method::MFNode& root)
{
    std::shared_ptr<method::MFNode> step;
    if (MethodHelper::findMFByType(root, Step::kTypeId, step) >= 0)
        handle.assign(step);
}

// The path lengths the kit allows, normalised ("10.0").
QStringList allowedLengths(const MFTervalinRecord& kit)
{
    QStringList lengths;
    for (const std::string& length : method::textlist::split(kit.m_pathLengths)) {
        QString text = QString::fromStdString(length);
        ContextHelper::normalizePathLengthText(text);
        lengths << text;
    }
    return lengths;
}

} // namespace spectromain_detail

using namespace spectromain_detail;

SpectroMainContext::SpectroMainContext(hmi::ContextManager* contextManager)
    : ParameterContext(QStringLiteral("SpectroMainScreen.qml"), contextManager),
      m_resources(projectResources(contextManager)), m_methodSession(kMethodId)
{
    if (m_resources)
        m_resources->requestSession(m_methodSession);
}

SpectroMainContext::~SpectroMainContext()
{
    m_cuvetteWatch.stop();
    // The reader is switched back without waiting for it.
    if (m_shown)
        onScreenPageHide();
    m_reader->wanted = false;
    followReaderWish();
    if (m_methodSession.isActive() && m_resources)
        m_resources->releaseSession(m_methodSession);
}

void SpectroMainContext::onContextPush()
{
    m_onStack = true;
    if (!m_methodSession.isActive() && m_resources)
        m_resources->requestSession(m_methodSession);
}

void SpectroMainContext::onContextPop()
{
    m_onStack = false;
    // A screen that has gone takes no more codes.
    if (g_homeContext != nullptr)
        disconnect(g_homeContext, &HomeContext::internalBarcodeDataReceivedForSpectroMain, this, nullptr);
    if (m_methodSession.isActive() && m_resources)
        m_resources->releaseSession(m_methodSession);
    releaseOnceGone();
}

void SpectroMainContext::pageMade()
{
    ++m_pages;
}

void SpectroMainContext::pageGone()
{
    if (m_pages > 0)
        --m_pages;
    releaseOnceGone();
}

void SpectroMainContext::releaseOnceGone()
{
    // Off the stack, no page shows it and no work answers it: nothing uses it
    // any more, so it goes now rather than at the QML engine's next collection.
    if (m_onStack || m_pages > 0 || m_released || m_worker.busy())
        return;
    m_released = true;
    deleteLater();
}

void SpectroMainContext::parametersInit()
{
    if (!m_methodSession.isActive())
        return;
    const method::MFNode& root = m_methodSession.getMethod();
    take(m_titleStep, root);
    take(m_sampleStep, root);
    take(m_opticalPathStep, root);
    take(m_wavePathStep, root);
    take(m_blankStep, root);
    take(m_tervalinPhotometricStep, root);
    take(m_tervalinStep, root);
    take(m_tervalinDiffStep, root);
    take(m_calculationStep, root);
    take(m_reportStep, root);

    resource::SpectroSettingRecord_ReadSession settings("SpectroSetting");
    if (m_resources)
        m_resources->requestSession(settings);
    if (!settings.isActive()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SpectroMainContext::%s(%d) request resource failed",
                 "parametersInit", __LINE__);
        return;
    }
    if (m_reportStep.getCopy())
        m_reportStep.getCopy()->getRecord().m_exportToKD = settings.getRecord().m_exportKovaDirect;
    m_noRapidMeasure = !settings.getRecord().m_rapidMeasure;
    m_resources->releaseSession(settings);
}

void SpectroMainContext::saveStepParameters()
{
    if (!m_methodSession.isActive())
        return;
    m_titleStep.commit();
    m_wavePathStep.commit();
    m_tervalinStep.commit();
    m_tervalinDiffStep.commit();
    m_opticalPathStep.commit();
    m_tervalinPhotometricStep.commit();
    m_sampleStep.commit();
    m_reportStep.commit();
    m_blankStep.commit();
    m_methodSession.commit();
}

void SpectroMainContext::commitKitStep()
{
    if (!m_methodSession.isActive())
        return;
    m_tervalinStep.commit();
    m_methodSession.commit();
}

void SpectroMainContext::onScreenPageShow()
{
    m_shown = true;
    parametersInit();
    armStart();
    if (!m_resources)
        return;
    m_reader->wanted = true;
    followReaderWish();
}

void SpectroMainContext::armStart()
{
    connect(this, &SpectroMainContext::signalStartSpectroMeasurement, this,
            &SpectroMainContext::startSpectroMeasurement, Qt::UniqueConnection);
}

void SpectroMainContext::followReaderWish()
{
    if (m_resources)
        device::component::readerswitches::post(
            [reader = m_reader, resources = m_resources] { switchReader(*reader, resources); });
}

void SpectroMainContext::switchReader(ReaderWish& reader, const ResourcesPtr& resources)
{
    errorhandling::ErrInfo err;
    if (!reader.wanted) {
        if (!reader.scanning)
            return;
        reader.scanning = false;
        ReaderLease lease(resources.get(), kReader);
        if (lease.isActive())
            lease.proxy()->stopAutoScan(err);
        return;
    }
    if (reader.scanning)
        return;
    // Scanning starts only on a granted lease.
    resource::SerialBarcodeRdProxy_ExecuteSession session(kReader);
    resources->requestSession(session);
    if (!session.isActive()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SpectroMainContext::%s(%d) barcode reader not leased",
                 "onScreenPageShow", __LINE__);
        return;
    }
    session.getProxy()->startAutoScan(err);
    resources->releaseSession(session);
    reader.scanning = true;
}

void SpectroMainContext::onScreenPageHide()
{
    m_shown = false;
    m_cuvetteWatch.stop();
    saveStepParameters();
    disconnect(this, &SpectroMainContext::signalStartSpectroMeasurement, this,
               &SpectroMainContext::startSpectroMeasurement);
    m_reader->wanted = false;
    followReaderWish();
}

void SpectroMainContext::startWaiting()
{
    popups::cancel(*this, m_waitingPopup);
    m_waitingPopup = popups::showWaiting(*this);
}

void SpectroMainContext::stopWaiting()
{
    popups::cancel(*this, m_waitingPopup);
    m_waitingPopup = -1;
    Q_EMIT closeWaitingPopUp(true);
}

void SpectroMainContext::reportUserActivity()
{
    if (g_homeContext != nullptr)
        g_homeContext->slotUserOperation();
}

void SpectroMainContext::lookUp(const QString& key, bool byEntityNo, std::function<void(bool)> answer)
{
    auto found = std::make_shared<std::tuple<QString, bool, QMap<QString, QString>>>();
    const bool started = m_worker.start(
        [key, byEntityNo, found] {
            WatertestMethodLookup lookup;
            std::get<2>(*found) = lookup.findRanges(key, std::get<0>(*found), std::get<1>(*found), byEntityNo);
        },
        [this, found, answer = std::move(answer)] {
            const bool known = !std::get<2>(*found).isEmpty();
            if (known) {
                m_testFileName = std::get<0>(*found);
                m_isCombined = std::get<1>(*found);
                m_rangeMatches = std::get<2>(*found);
            } else {
                m_rangeMatches.clear();
            }
            answer(known);
        });
    if (!started)
        answer(false);
}

void SpectroMainContext::markExpiry(const testkit::KitCode& code)
{
    m_lotText = code.lot;
    m_expiryMonth = code.expiryMonth;
    m_expiryYear = code.expiryYear;
    if (auto& kit = m_tervalinStep.getCopy()) {
        kit->getRecord().m_isExpired = testkit::isReagentExpired(m_expiryYear, m_expiryMonth, QDate::currentDate());
        kit->getRecord().m_expiredDate = testkit::expiryDateText(m_expiryYear, m_expiryMonth);
    }
    commitKitStep();
}

void SpectroMainContext::internalBarcodeReaderDataReceivedEvent(const QByteArray& values)
{
    const std::optional<testkit::KitCode> code = testkit::parseKitCode(values);
    if (!code)
        return;
    m_lastCode = values;
    if ((code->testNumber == m_testNumber && code->lot == m_lotText) || values == m_pendingCode)
        return;
    if (m_worker.busy())
        return;
    const std::uint32_t started = core::tick_count_ms();
    endRestart();
    m_cuvetteWatch.stop();
    popups::cancel(*this, m_cuvettePopup);
    m_cuvettePopup = -1;
    m_pendingCode = values;
    closePopup();
    m_waitingPopup = -1;
    startWaiting();
    lookUp(QString::number(code->testNumber), true, [this, code = *code, started](bool known) {
        m_pendingCode.clear();
        if (!known) {
            stopWaiting();
            showUnknownTestPopup();
            return;
        }
        m_testNumber = code.testNumber;
        if (m_keyboardShown) {
            Q_EMIT closeKeybordInput();
            m_keyboardShown = false;
        }
        markExpiry(code);
        const bool expired = m_tervalinStep.getCopy() && m_tervalinStep.getCopy()->getRecord().m_isExpired;
        CORE_LOG(ALWAYS, core::log::kLevelAny, ">>>>>>>>>find barcodeInfo time=%d",
                 int(core::tick_count_ms() - started));
        stopWaiting();
        if (expired)
            showReagentExpiredPopup();
        else
            Q_EMIT signalStartSpectroMeasurement();
    });
}

void SpectroMainContext::newBarcodeStart(QByteArray barcodeInfo, QString fileName, bool isCombine)
{
    const std::optional<testkit::KitCode> code = testkit::parseKitCode(barcodeInfo);
    if (!code)
        return;
    endRestart();
    m_testFileName = std::move(fileName);
    m_isCombined = isCombine;
    markExpiry(*code);
    const bool expired = m_tervalinStep.getCopy() && m_tervalinStep.getCopy()->getRecord().m_isExpired;
    m_sameTestRescanned = code->testNumber == m_testNumber && !expired;
    m_testNumber = code->testNumber;
    if (expired)
        showReagentExpiredPopup();
    else
        startSpectroMeasurement();
}

void SpectroMainContext::keyboardInputButtonEvent()
{
    m_keyedValue = decfloat(static_cast<std::int64_t>(m_keyedArticleNumber));
    if (model::BrelantisKeyboardModel* previous = currentKeyboard())
        previous->deleteLater();
    model::BrelantisKeyboardModel* keyboard =
        createNumericKeyboard(translator::UVTranslator::current().getArticleNumberTitleStr(), &m_keyedValue,
                              decfloat("0"), decfloat("999999"), 0, false, QString());
    keyboard->m_articleNumber = true;
    connect(this, &SpectroMainContext::closeKeybordInput, keyboard, &model::BrelantisKeyboardModel::closeKeyboard);
    connect(keyboard, &model::BrelantisKeyboardModel::keyboardResponse, this, &SpectroMainContext::keyboardAnswer,
            Qt::DirectConnection);
    m_keyboardShown = true;
    keyboard->showNumericKeyboard();
}

void SpectroMainContext::keyboardAnswer(model::KeyboardInteractionModel::KeyboardResult& result)
{
    m_keyboardShown = false;
    if (result.result != model::KeyboardInteractionModel::KeyboardResult_Ok || result.value.trimmed().isEmpty())
        return;
    bool ok = false;
    const std::uint32_t number = result.value.trimmed().toUInt(&ok);
    if (!ok)
        return;
    m_keyedArticleNumber = number;
    const std::uint32_t grouped = testkit::groupedArticleNumber();
    const QString key = grouped != 0 && number == grouped ? QString::fromLatin1(kGroupedKey) : QString::number(number);
    lookUp(key, false, [this](bool known) {
        if (!known) {
            showNoMatchingNumberPopup();
            return;
        }
        // A code's lot and expiry are its kit's: an article keyed that does
        // not offer that kit's test has neither.
        if (std::find(m_rangeMatches.cbegin(), m_rangeMatches.cend(), QString::number(m_testNumber)) ==
            m_rangeMatches.cend()) {
            m_lotText.clear();
            if (auto& kit = m_tervalinStep.getCopy())
                kit->getRecord().m_expiredDate.clear();
        }
        if (auto& kit = m_tervalinStep.getCopy())
            kit->getRecord().m_isExpired = false;
        if (m_rangeMatches.size() == 1) {
            m_testNumber = m_rangeMatches.first().toUInt();
            Q_EMIT signalStartSpectroMeasurement();
        } else {
            showRangeSelectionPopup();
        }
    });
}

void SpectroMainContext::forgetKit()
{
    m_lotText.clear();
    m_testNumber = 0;
}

void SpectroMainContext::showReagentExpiredPopup()
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    popups::show(*this, 2, kKindNoYes, tr.getReagentExpiredTitleStr(), tr.getReagentExpiredContentStr(), this,
                 [this](int answer) {
                     enableTouch();
                     if (answer == Popup::Yes)
                         Q_EMIT signalStartSpectroMeasurement();
                     else if (answer == Popup::No)
                         forgetKit();
                 });
}

void SpectroMainContext::showNoMatchingNumberPopup()
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    popups::show(*this, 2, kKindInfoOk, tr.getEGUIDEPopupType_InfoStr(),
                 tr.getSpectroNomatchingInputnumberContentStr(), this, [this](int answer) {
                     enableTouch();
                     if (answer == Popup::Ok)
                         keyboardInputButtonEvent();
                 });
}

void SpectroMainContext::showUnknownTestPopup()
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    popups::show(*this, 2, kKindInfoOk, tr.getEGUIDEPopupType_InfoStr(),
                 tr.getSpectroNomatchingInputnumberContentStr(), this, [this](int) { enableTouch(); });
}

void SpectroMainContext::showRangeSelectionPopup()
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    popups::beep(*this, 1);
    auto popup = std::make_unique<Popup>(kKindRangeChoice, tr.getSpectroPopUpTitleStr(), tr.getSpectroPopUpContentStr());
    const QStringList keys = m_rangeMatches.keys();
    popup->setSpectroCRange1Text(testkit::convertCitation(keys.value(0)));
    popup->setSpectroCRange2Text(testkit::convertCitation(keys.value(1)));
    const QStringList numbers = m_rangeMatches.values();
    connect(popup.get(), &Popup::interaction_response, this,
            [this, numbers](int answer) {
                enableTouch();
                if (answer != Popup::Selection1 && answer != Popup::Selection2)
                    return;
                m_testNumber = numbers.value(answer == Popup::Selection1 ? 0 : 1).toUInt();
                Q_EMIT signalStartSpectroMeasurement();
            },
            Qt::DirectConnection);
    popups::start(*this, std::move(popup));
}

void SpectroMainContext::goHomeButtonEvent()
{
    endRestart();
    m_cuvetteWatch.stop();
    if (m_methodSession.isActive() && m_resources)
        m_resources->releaseSession(m_methodSession);
    Q_EMIT goHome();
}

void SpectroMainContext::cuvetteRestart(bool isCuvetteRestart)
{
    m_isRestart = isCuvetteRestart;
    if (!isCuvetteRestart)
        m_holderTurned = false;
    startSpectroMeasurement();
}

void SpectroMainContext::endRestart()
{
    m_isRestart = false;
    m_holderTurned = false;
}

void SpectroMainContext::readCell(const ResourcesPtr& resources, StartRead& read)
{
    CellLease cell(resources.get(), kCell);
    if (!cell.isActive()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SpectroMainContext::%s(%d) request resource failed",
                 "startSpectroMeasurement", __LINE__);
        return;
    }
    bool ok = false;
    std::uint8_t position = 0;
    cell.proxy()->getCuvettePos(ok, position);
    read.position = ok ? position : 0;
    bool closed = false;
    cell.proxy()->readLidStatus(closed);
    read.lidClosed = closed;
}

void SpectroMainContext::startSpectroMeasurement()
{
    m_cuvetteWatch.stop();
    if (m_worker.busy())
        return;
    disconnect(this, &SpectroMainContext::signalStartSpectroMeasurement, this,
               &SpectroMainContext::startSpectroMeasurement);
    if (!m_tervalinStep.getCopy())
        parametersInit();
    auto read = std::make_shared<StartRead>();
    const auto copy = [](const auto& handle, auto& record) {
        if (handle.getCopy())
            record = handle.getCopy()->getRecord();
    };
    copy(m_tervalinStep, read->steps.kit);
    copy(m_tervalinDiffStep, read->steps.diff);
    copy(m_opticalPathStep, read->steps.opticalPath);
    copy(m_wavePathStep, read->steps.wavePath);
    copy(m_blankStep, read->steps.blank);
    copy(m_reportStep, read->steps.report);
    testkit::FillRequest request;
    request.testFile = m_testFileName.toStdString();
    request.differentiationFolder = core::platform::dataPath(kDifferentiationFolder);
    request.testNumber = m_testNumber;
    request.keyedArticleNumber = m_keyedArticleNumber;
    request.lot = m_lotText;
    request.restart = m_isRestart;
    request.combined = m_isCombined;
    startWaiting();
    const bool started = m_worker.start(
        [read, request, resources = m_resources] {
            read->defined = testkit::fillFromDefinitions(request, read->steps);
            readCell(resources, *read);
        },
        [this, read] {
            stopWaiting();
            continueStart(*read);
        });
    if (!started)
        stopWaiting();
}

void SpectroMainContext::continueStart(const StartRead& read)
{
    if (!read.defined || !m_tervalinStep.getCopy() || !m_methodSession.isActive()) {
        // Nothing to measure with: the previous test's values must not be used.
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "SpectroMainContext::%s(%d) test %u not defined in %s",
                       "startSpectroMeasurement", __LINE__, unsigned(m_testNumber),
                       m_testFileName.toStdString().c_str());
        // The kit is forgotten, and with it the restart and a turn of the
        // carousel: the next kit starts anew.
        forgetKit();
        endRestart();
        showUnknownTestPopup();
        armStart();
        return;
    }
    const auto apply = [](auto& handle, const auto& record) {
        if (handle.getCopy())
            handle.getCopy()->getRecord() = record;
    };
    apply(m_tervalinStep, read.steps.kit);
    apply(m_tervalinDiffStep, read.steps.diff);
    apply(m_opticalPathStep, read.steps.opticalPath);
    apply(m_wavePathStep, read.steps.wavePath);
    apply(m_blankStep, read.steps.blank);
    apply(m_reportStep, read.steps.report);

    if (!m_isRestart) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SpectroMainContext::%s(%d) clear RB/SB\n", "startSpectroMeasurement",
                 __LINE__);
        ContextHelper::setSharedSpectroText1(std::string());
        ContextHelper::setCurrentTestInfo(std::string());
        ContextHelper::setSharedSpectroText3(std::string());
        ContextHelper::setSharedSpectroText4(std::string());
    }

    if (!checkCuvetteFits(read.position)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SpectroMainContext::%s(%d) enable all clicks.",
                 "startSpectroMeasurement", __LINE__);
        g_AllClicksDisabled = 0;
        watchCuvette();
        // The next code or keyed number starts again, also after a cancel.
        armStart();
        return;
    }
    MFOpticalPathRecord& path = m_opticalPathStep.getCopy()->getRecord();
    MFWavePathRecord& wavePath = m_wavePathStep.getCopy()->getRecord();
    MFTervalinRecord& kit = m_tervalinStep.getCopy()->getRecord();
    MethodHelper::setCuvettePosUsedForBlankCheck(path.m_cuvettePosition);
    const bool holderTurned = std::exchange(m_holderTurned, false) && m_isRestart;

    bool known = false;
    bool valid = false;
    const QString measuring = QString::number(wavePath.m_wavelength1.toDouble(), 'f', 1);
    if (!wavePath.m_lamdaCorrect.isZero()) {
        const std::optional<std::string> stored = method::textlist::perTestValue(kit.m_turbidityCorr, kit.m_entityNo);
        if (kit.m_turbidityCorr.empty()) {
            kit.m_turbidityCorr = std::to_string(kit.m_entityNo) + "," + (wavePath.m_backgroundCorrect ? "1" : "0");
        } else {
            if (stored) {
                wavePath.m_backgroundCorrect = std::strtol(stored->c_str(), nullptr, 10) != 0;
                known = true;
            } else {
                kit.m_turbidityCorr = method::textlist::setPerTestValue(kit.m_turbidityCorr, kit.m_entityNo,
                                                                        wavePath.m_backgroundCorrect ? "1" : "0");
            }
            valid = hasValidZeroBlank(QString::number(wavePath.m_lamdaCorrect.toDouble(), 'f', 1)) &&
                    hasValidZeroBlank(measuring);
        }
    } else {
        valid = hasValidZeroBlank(measuring);
    }
    if (m_blankStep.getCopy())
        m_blankStep.getCopy()->getRecord().m_remeasureBlank = !valid;
    saveStepParameters();

    hmi::ContextManager* manager = contextManager();
    auto* screen = new SpectroMeasureContext(manager, m_methodSession);
    connect(screen, &UVContextBase::goHome, this, &SpectroMainContext::goHomeButtonEvent);
    connect(screen, &UVContextBase::signal_newBarcodeStart, this, &SpectroMainContext::newBarcodeStart);
    connect(screen, &SpectroMeasureContext::holderTurned, this, [this] { m_holderTurned = true; });
    connect(screen, &UVContextBase::restart, this, qOverload<bool>(&SpectroMainContext::cuvetteRestart));
    if (!known) {
        screen->setUnitValue(QStringLiteral("mg/l"));
        screen->setCitationValue(screen->citationValue());
        screen->setPrintOutValue(translator::UVTranslator::current().getEPrintoutType_ShortStr());
        screen->setExportToUsbValue(0);
    }
    if (manager == nullptr) {
        delete screen;
        return;
    }
    manager->pushContext(screen);
    if (!valid) {
        if (!wavePath.m_backgroundCorrect)
            screen->setLamdaMeasureNotShow(true);
        screen->setHolderTurned(holderTurned);
        screen->startZeroButtonEvent(true);
    } else if (!m_noRapidMeasure && read.lidClosed) {
        screen->startButtonEvent();
    } else {
        screen->setSpectroTab(2);
        screen->startBarcodeAutoScan();
    }
    screen->setSpectroTab(m_sameTestRescanned ? 1 : 2);
    m_sameTestRescanned = false;
}

bool SpectroMainContext::cuvetteFits(int position)
{
    if (!m_tervalinStep.getCopy() || !m_opticalPathStep.getCopy())
        return false;
    const QString shown =
        util::EnumStringConverter::text(&util::EnumStringConverter::getECuvettePositionStr, position);
    for (const QString& length : allowedLengths(m_tervalinStep.getCopy()->getRecord())) {
        if (position == 0 || !shown.contains(length))
            continue;
        MFOpticalPathRecord& path = m_opticalPathStep.getCopy()->getRecord();
        path.m_cuvettePosition = static_cast<ECuvettePosition>(position);
        int unit = path.m_opticalPathUnit;
        ContextHelper::getPathLengthByCuvetteType(position, path.m_currentPathLength, unit);
        path.m_opticalPathUnit = static_cast<EUnit>(unit);
        return true;
    }
    return false;
}

bool SpectroMainContext::checkCuvetteFits(int position)
{
    if (cuvetteFits(position))
        return true;
    QStringList sizes;
    if (m_tervalinStep.getCopy())
        for (const QString& length : allowedLengths(m_tervalinStep.getCopy()->getRecord()))
            sizes << length + QStringLiteral(" mm");
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    popups::cancel(*this, m_cuvettePopup);
    // A popup closed from code answers too: only the one up counts.
    auto shown = std::make_shared<std::int32_t>(-1);
    m_cuvettePopup = popups::show(*this, 1, kKindCancelMeasurement, tr.getPopupwrongcuvettesizetitleStr(),
                                  tr.getPopupwrongcuvettesizecontentStr().arg(sizes.join(QStringLiteral(", "))),
                                  this, [this, shown](int answer) {
                                      if (*shown != m_cuvettePopup)
                                          return;
                                      enableTouch();
                                      m_cuvettePopup = -1;
                                      if (answer != Popup::CancelMeasurement)
                                          return;
                                      forgetKit();
                                      endRestart();
                                      m_cuvetteWatch.stop();
                                  });
    *shown = m_cuvettePopup;
    return false;
}

void SpectroMainContext::watchCuvette()
{
    m_cuvetteWatch.stop();
    const std::uint32_t round = ++m_cuvetteWatchRound;
    QPointer<SpectroMainContext> self(this);
    m_cuvetteWatch.follow(m_resources, [self, round](std::uint8_t position) {
        ContextHelper::queueWhileAlive(self,
                                       [self, round, position] { self->cuvetteChanged(round, position); });
    });
}

void SpectroMainContext::cuvetteChanged(std::uint32_t round, int position)
{
    if (round != m_cuvetteWatchRound || m_cuvettePopup < 0 || !m_cuvetteWatch.armed() || m_worker.busy())
        return;
    m_watchedPosition = position;
    reportUserActivity();
    if (!cuvetteFits(position))
        return;
    m_cuvetteWatch.stop();
    popups::cancel(*this, m_cuvettePopup);
    m_cuvettePopup = -1;
    Q_EMIT closeOpticalPathPopUp(true);
    startSpectroMeasurement();
}

bool SpectroMainContext::hasValidZeroBlank(const QString& wavelength)
{
    if (!m_blankStep.getCopy() || !m_opticalPathStep.getCopy())
        return false;
    MFBlankRecord& blank = m_blankStep.getCopy()->getRecord();
    const int position = m_opticalPathStep.getCopy()->getRecord().m_cuvettePosition;
    if (position < 1 || position > 8) {
        blank.m_remeasureBlank = true;
        return false;
    }
    const std::string& content = method::savedblanks::content(blank, position);
    const std::string& saved = method::savedblanks::savedTime(blank, position);
    if (content.empty() || saved.empty()) {
        blank.m_remeasureBlank = true;
        return false;
    }
    // Judged by the time of the zero at this wavelength: another kit's newer
    // zero in the same position does not renew it.
    const long wanted = std::lround(wavelength.toDouble() * 10.0);
    return wanted > 0 && method::savedblanks::isZeroValid(blank, position, static_cast<std::uint32_t>(wanted),
                                                          core::datetime(true));
}

} // namespace context
