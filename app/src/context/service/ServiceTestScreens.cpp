#include "context/service/ServiceTestScreens.h"

#include "context/measurement/ContextInterfaceCuvetteTests.h"
#include "context/measurement/ContextInterfaceLidTests.h"
#include "context/measurement/ContextInterfaceMeasureInitialization.h"
#include "context/measurement/ContextInterfaceQrReaderTests.h"
#include "context/measurement/ContextInterfaceServiceDiag.h"
#include "context/measurement/ContextInterfaceUsbaTests.h"
#include "context/shared/ScreenPopups.h"
#include "core/datetime.h"
#include "core/io/whole_file.h"
#include "core/log.h"
#include "core/platform.h"
#include "hesk3/Hesk3Help.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/MFStepClasses.h"
#include "methods/helper/MethodHelper.h"
#include "methods/records/MFServiceDiagnosisRecord.h"
#include "methods/steps/MF_Service_Diagnosis.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "result/ServiceOperationTests.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"
#include "util/NonTranslationStr.h"
#include "util/SharedConstants.h"
#include "util/Spreadsheet.h"
#include "util/TextConversions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <unistd.h>

namespace context {

namespace servicetestscreens_detail {

using T = util::NonTranslationStr;
constexpr auto kQueuedToScreen = Qt::QueuedConnection;
constexpr std::uint32_t kPopupSkip = 7;
constexpr std::uint32_t kPopupCancelContinue = 10;
constexpr std::uint32_t kPopupErrorOk = 17;
constexpr std::uint32_t kPopupInfoOk = 5;

QString servicePageOf(const char* name)
{
    return QStringLiteral("Service_%1.qml").arg(QLatin1String(name));
}

// The position that satisfies each cuvette operation.
constexpr uint kCuvettePositions[8] = {1, 1, 2, 4, 5, 6, 8, 7};

} // namespace servicetestscreens_detail

using namespace servicetestscreens_detail;

// Cuvette ------------------------------------------------------------------------------

ServiceCuvetteTestContext::ServiceCuvetteTestContext(hmi::ContextManager* manager, std::string code)
    : ServiceTestContext(
          servicePageOf("CuvetteTest"), manager, std::move(code), T::getServiceCuvetteTitleStr(),
          {T::getServiceCuvette10mm1Str(), T::getServiceCuvette10mm2Str(), T::getServiceCuvette16mmStr(),
           T::getServiceCuvette20mmStr(), T::getServiceCuvette30mmStr(), T::getServiceCuvette40mmStr(),
           T::getServiceCuvette50mmStr(), T::getServiceCuvette1inchStr()})
{
    setPrompt(T::getServiceCuvettePromptStr().arg(operations().first()));
    setButtons({kSkip, kNext});
}

void ServiceCuvetteTestContext::adaptorCreated(CContext& adaptor, std::uint64_t)
{
    if (auto* test = qobject_cast<ContextInterfaceCuvetteTests*>(&adaptor))
        connect(test, &ContextInterfaceCuvetteTests::sendCuvettePosition, this,
                &ServiceCuvetteTestContext::cuvettePosition, kQueuedToScreen);
}

void ServiceCuvetteTestContext::cuvettePosition(uint pos)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ServiceCuvetteTestContext::%s(%d) pos:%u", __func__, __LINE__,
             pos);
    if (ended() || current() >= 8 || kCuvettePositions[current()] != pos)
        return;
    settle(T::getServicePassedStr());
}

void ServiceCuvetteTestContext::settle(const QString& verdict)
{
    setVerdict(current(), verdict);
    if (current() + 1 < 8) {
        setCurrent(current() + 1);
        setPrompt(T::getServiceCuvettePromptStr().arg(operations().at(current())));
        return;
    }
    sendFinish();
    endTest();
}

void ServiceCuvetteTestContext::onButton(const QString& key)
{
    if (key == QLatin1String(kSkip)) {
        settle(T::getServiceFailedStr());
        return;
    }
    sendFinish();
    endTest();
}

std::vector<std::string> ServiceCuvetteTestContext::resultTexts() const
{
    const QStringList shown = verdicts();
    const auto verdictOf = [&](int i) {
        return shown.at(i).isEmpty() ? T::getServiceNotApplicableStr().toStdString()
                                     : shown.at(i).toStdString();
    };
    const auto holder = [&](int from, int to) {
        for (int i = from; i <= to; ++i)
            if (shown.at(i) != T::getServicePassedStr())
                return T::getServiceFailedStr().toStdString();
        return T::getServicePassedStr().toStdString();
    };
    return {holder(0, 7), holder(0, 2), verdictOf(0), verdictOf(1), verdictOf(2), holder(3, 4),
            verdictOf(3), verdictOf(4), holder(5, 7), verdictOf(5), verdictOf(6), verdictOf(7)};
}

void ServiceCuvetteTestContext::finishTest()
{
    ServiceOperationTest_CuvetteRecord record;
    if (result::makeCuvetteTestRecord(resultTexts(), record))
        writeResultRecord(record, result::kCuvetteTestFile);
}

// Lid ----------------------------------------------------------------------------------

ServiceLidTestContext::ServiceLidTestContext(hmi::ContextManager* manager, std::string code)
    : ServiceTestContext(servicePageOf("LidTest"), manager, std::move(code), T::getServiceLidTitleStr(),
                         {T::getServiceLidOpenStr(), T::getServiceLidCloseStr()})
{
    setPrompt(T::getServiceLidOpenStr());
    setButtons({kSkip});
}

void ServiceLidTestContext::adaptorCreated(CContext& adaptor, std::uint64_t)
{
    if (auto* test = qobject_cast<ContextInterfaceLidTests*>(&adaptor))
        connect(test, &ContextInterfaceLidTests::sendLidStatus, this, &ServiceLidTestContext::handleLidStatus,
                kQueuedToScreen);
}

void ServiceLidTestContext::handleLidStatus(bool isLidOpen, bool beforeFirstOperation)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ServiceLidTestContext::%s(%d) open:%d first:%d", __func__,
             __LINE__, int(isLidOpen), int(beforeFirstOperation));
    if (ended())
        return;
    if (beforeFirstOperation && isLidOpen) {
        if (m_closePopup < 0)
            m_closePopup = popups::show(*this, 0, kPopupSkip, title(), T::getServiceLidClosePopupStr(), this,
                                        [this](int) { m_closePopup = -1; });
        return;
    }
    if (m_closePopup >= 0 && !isLidOpen) {
        popups::cancel(*this, m_closePopup);
        m_closePopup = -1;
        return;
    }
    if (current() == 0 && isLidOpen && m_closePopup < 0) {
        setVerdict(0, T::getServicePassedStr());
        setCurrent(1);
        setPrompt(T::getServiceLidCloseStr());
    } else if (current() == 1 && !isLidOpen) {
        setVerdict(1, T::getServicePassedStr());
        sendFinish();
        endTest();
    }
}

void ServiceLidTestContext::onButton(const QString&)
{
    setVerdict(current(),
               current() == 0 ? T::getServiceLidOpenNotDetectedStr() : T::getServiceLidCloseNotDetectedStr());
    sendFinish();
    endTest();
}

QString ServiceLidTestContext::verdict() const
{
    for (const QString& shown : verdicts())
        if (!shown.isEmpty() && shown != T::getServicePassedStr())
            return shown;
    return verdicts().last() == T::getServicePassedStr() ? T::getServicePassedStr()
                                                         : T::getServiceCanceledStr();
}

void ServiceLidTestContext::goServiceHome(bool isHeskCancel)
{
    // The step waits for the screen's end in any case.
    if (isHeskCancel && !ended())
        sendFinish();
    popups::cancel(*this, m_closePopup);
    m_closePopup = -1;
    ServiceTestContext::goServiceHome(isHeskCancel);
}

void ServiceLidTestContext::finishTest()
{
    writeResultRecord(result::makeLidTestRecord(verdict().toStdString()), result::kLidTestFile);
}

// QR reader ----------------------------------------------------------------------------

ServiceQRReaderTestContext::ServiceQRReaderTestContext(hmi::ContextManager* manager, std::string code)
    : ServiceTestContext(servicePageOf("QRReaderTest"), manager, std::move(code),
                         T::getServiceQrReaderTitleStr(), {T::getServiceQrReaderStr()})
{
}

void ServiceQRReaderTestContext::adaptorCreated(CContext& adaptor, std::uint64_t)
{
    using Q = ContextInterfaceQrReaderTests;
    if (auto* test = qobject_cast<Q*>(&adaptor)) {
        connect(test, &Q::sendIsQrReaderRecognized, this,
                &ServiceQRReaderTestContext::handleIsQrReaderRecognized, kQueuedToScreen);
        connect(test, &Q::sendQrReaderStatus, this, &ServiceQRReaderTestContext::handleQrReaderResult,
                kQueuedToScreen);
    }
}

void ServiceQRReaderTestContext::handleIsQrReaderRecognized(bool status)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ServiceQRReaderTestContext::%s(%d) %d", __func__, __LINE__,
             int(status));
    if (status || ended() || m_connectionPopup >= 0)
        return;
    m_connectionPopup = popups::show(*this, 0, kPopupCancelContinue, T::getServiceQrConnectionTitleStr(),
                                     T::getServiceQrConnectionStr(), this, [this](int answer) {
                                         m_connectionPopup = -1;
                                         sendFinish();
                                         if (answer == model::OkCancelPopupInteractionModel::Continue)
                                             return;
                                         setVerdict(0, T::getServiceQrNotDetectedStr());
                                         endTest();
                                     });
}

void ServiceQRReaderTestContext::handleQrReaderResult(bool status)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ServiceQRReaderTestContext::%s(%d) %d", __func__, __LINE__,
             int(status));
    if (ended())
        return;
    setVerdict(0, status ? T::getServicePassedStr() : T::getServiceQrNotRecognizedStr());
    QTimer::singleShot(kVerdictPauseMs, this, [this] {
        sendFinish();
        endTest();
    });
}

void ServiceQRReaderTestContext::finishTest()
{
    writeResultRecord(result::makeQrReaderTestRecord(verdicts().first().toStdString()),
                      result::kQrReaderTestFile);
}

// USB-A --------------------------------------------------------------------------------

ServiceUSBATestContext::ServiceUSBATestContext(hmi::ContextManager* manager, std::string code)
    : ServiceTestContext(servicePageOf("USBATest"), manager, std::move(code), T::getServiceUsbATitleStr(),
                         {T::getServiceUsbInterfaceStr(), T::getServiceUsbFrontStr(),
                          T::getServiceUsbRear1Str(), T::getServiceUsbRear2Str()})
{
    setCurrent(1);
    showPort();
}

void ServiceUSBATestContext::showPort()
{
    setPrompt(T::getServiceUsbPromptStr().arg(operations().at(current())));
    setButtons({kNext});
}

QString ServiceUSBATestContext::checkStick()
{
    static const char kName[] = "test.txt";
    core::io::pinned_dir root;
    const core::io::pinned_dir::result opened = setup::SystemInfo::instance()->openStick(root);
    if (opened == core::io::pinned_dir::result::link)
        return T::getServiceUsbLinkStr();
    if (opened != core::io::pinned_dir::result::ok)
        return T::getServiceUsbNotRecognizedStr();
    const QByteArray stamp = QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8();
    bool written = false;
    {
        core::io::whole_file file(root, kName);
        written = file.write(stamp.constData(), static_cast<std::size_t>(stamp.size())) && file.commit();
        if (file.why() == core::io::whole_file::failure::link)
            return T::getServiceUsbLinkStr();
        if (file.why() == core::io::whole_file::failure::not_regular)
            return T::getServiceUsbNotFileStr();
        if (file.why() == core::io::whole_file::failure::gone)
            return T::getServiceUsbNotRecognizedStr();
    }
    bool same = false;
    if (written) {
        QThread::msleep(kReadBackMs);
        int fd = -1;
        if (root.open_file(kName, fd) == core::io::pinned_dir::result::ok) {
            QByteArray back(stamp.size() + 1, '\0');
            ssize_t n;
            do
                n = ::read(fd, back.data(), static_cast<std::size_t>(back.size()));
            while (n < 0 && errno == EINTR);
            ::close(fd);
            same = n == stamp.size() && back.left(stamp.size()) == stamp;
        }
        // Only the regular file this test wrote goes.
        if (root.kind_of(kName) == core::io::pinned_dir::kind::regular)
            ::unlinkat(root.fd(), kName, 0);
    }
    return same ? T::getServicePassedStr() : T::getServiceUsbReadWriteStr();
}

void ServiceUSBATestContext::onButton(const QString&)
{
    setButtons({});
    setVerdict(current(), T::getServiceRunningStr());
    auto verdict = std::make_shared<QString>();
    m_worker.start([verdict] { *verdict = checkStick(); },
                   [this, verdict] {
                       setVerdict(current(), *verdict);
                       if (current() < 3) {
                           setCurrent(current() + 1);
                           showPort();
                           return;
                       }
                       bool passed = true;
                       for (int i = 1; i < 4; ++i)
                           passed = passed && verdicts().at(i) == T::getServicePassedStr();
                       setVerdict(0, passed ? T::getServicePassedStr() : T::getServiceFailedStr());
                       sendFinish();
                       endTest();
                   });
}

void ServiceUSBATestContext::finishTest()
{
    writeResultRecord(result::makeUsbATestRecord(verdictTexts()), result::kUsbATestsFile);
}

// USB-B --------------------------------------------------------------------------------

ServiceUSBBTestContext::ServiceUSBBTestContext(hmi::ContextManager* manager, std::string code)
    : ServiceTestContext(servicePageOf("USBBTest"), manager, std::move(code), T::getServiceUsbBTitleStr(),
                         {T::getServiceUsbBInterfaceStr()})
{
}

void ServiceUSBBTestContext::adaptorCreated(CContext& adaptor, std::uint64_t)
{
    if (auto* test = qobject_cast<ContextInterfaceUsbaTests*>(&adaptor))
        connect(test, &ContextInterfaceUsbaTests::update_UsbB_CheckResult, this,
                &ServiceUSBBTestContext::goServiceHome, kQueuedToScreen);
}

void ServiceUSBBTestContext::finishTest()
{
    setVerdict(0, T::getServicePassedStr());
    writeResultRecord(result::makeUsbBTestRecord(), result::kUsbBTestsFile);
}

// Initialisation -----------------------------------------------------------------------

ServiceInitialTestContext::ServiceInitialTestContext(hmi::ContextManager* manager, std::string code)
    : ServiceTestContext(servicePageOf("InitialTest"), manager, std::move(code),
                         T::getServiceInitialTitleStr(),
                         {T::getServiceInitFilterStr(), T::getServiceInitMotorStr(),
                          T::getServiceInitCalibrationStr(), T::getServiceInitLightSourceStr()})
{
    setButtons({kNext});
}

void ServiceInitialTestContext::adaptorCreated(CContext& adaptor, std::uint64_t)
{
    using I = ContextInterfaceMeasureInitialization;
    using S = ServiceInitialTestContext;
    auto* init = qobject_cast<I*>(&adaptor);
    if (init == nullptr)
        return;
    const std::pair<void (I::*)(int), void (S::*)(uint)> states[] = {
        {&I::updateFilterInitialState, &S::setFilterInitialState},
        {&I::updateGratingInitialState, &S::setGratingInitialState},
        {&I::updateWavelengthCalibrationState, &S::setWavelengthCalibrationState},
        {&I::updateLightSourceInitialState, &S::setLightSourceInitialState},
    };
    for (const auto& [signal, slot] : states)
        connect(
            init, signal, this, [this, slot = slot](int status) { (this->*slot)(static_cast<uint>(status)); },
            kQueuedToScreen);
    const std::pair<void (I::*)(bool), void (S::*)(bool)> flags[] = {
        {&I::signal_filterInitialState_finished, &S::filterInitialState_finished},
        {&I::signal_gratingInitialState_finished, &S::gratingInitialState_finished},
        {&I::signal_wavelengthCalibrationState_finished, &S::wavelengthCalibrationState_finished},
        {&I::signal_lightSourceInitialState_finished, &S::lightSourceInitialState_finished},
        {&I::signal_popupInitializationShow, &S::popupInitializationShow},
        {&I::signal_popupLidOpenShow, &S::popupLidOpenShow},
    };
    for (const auto& [signal, slot] : flags)
        connect(init, signal, this, slot, kQueuedToScreen);
    connect(init, &I::signal_cancelAllInteractions, this, &S::cancelAllInteractions, kQueuedToScreen);
    connect(init, &I::signal_popupLowLightShow, this, &S::popupLowLightShow, kQueuedToScreen);
    connect(init, &I::signal_popupErrorLightShow, this, &S::popupErrorLightShow, kQueuedToScreen);
}

void ServiceInitialTestContext::showState(int row, uint status)
{
    // The rows stand filter, wavelength motor, calibration, light source.
    const QString texts[] = {QString(), T::getServiceRunningStr(), T::getServicePassStr(),
                             T::getServiceFailedStr(), T::getServiceLowStr()};
    setVerdict(row, status < 5 ? texts[status] : QString());
    if (status == 1)
        setCurrent(row);
    if (row > 0 || status >= 2)
        setButtons({});
}

void ServiceInitialTestContext::onButton(const QString&)
{
    // The filter step starts its positioning on this message, again on each.
    sendGoOn();
}

void ServiceInitialTestContext::lightSourceInitialState_finished(bool bUserStop)
{
    if (!bUserStop)
        endTest();
}

void ServiceInitialTestContext::popup(const QString& message)
{
    m_popups.push_back(popups::show(*this, 1, kPopupInfoOk, title(), message));
}

void ServiceInitialTestContext::popupInitializationShow(bool)
{
    popup(T::getServiceFailedStr());
}

void ServiceInitialTestContext::popupLidOpenShow(bool)
{
    popup(T::getServiceLidCloseStr());
}

void ServiceInitialTestContext::popupLowLightShow()
{
    popup(T::getServiceLowStr());
}

void ServiceInitialTestContext::popupErrorLightShow()
{
    popup(T::getServiceFailedStr());
}

void ServiceInitialTestContext::cancelAllInteractions()
{
    for (std::int32_t id : m_popups)
        popups::cancel(*this, id);
    m_popups.clear();
}

void ServiceInitialTestContext::finishTest()
{
    cancelAllInteractions();
    writeResultRecord(result::makeInitTestRecord(verdictTexts()), result::kInitTestFile);
}

// Diagnosis ----------------------------------------------------------------------------

ServiceDiagnosisContext::ServiceDiagnosisContext(hmi::ContextManager* manager, std::string code)
    : ServiceTestContext(servicePageOf("Diagnosis"), manager, std::move(code),
                         T::getServiceDiagnosisTitleStr(), {T::getServiceDiagnosisStr()})
{
}

void ServiceDiagnosisContext::adaptorCreated(CContext& adaptor, std::uint64_t)
{
    using D = ContextInterfaceServiceDiag;
    using S = ServiceDiagnosisContext;
    auto* diag = qobject_cast<D*>(&adaptor);
    if (diag == nullptr)
        return;
    connect(diag, &D::signalUpdateDiagPercent, this, &S::setDiagnosisPercent, kQueuedToScreen);
    connect(diag, &D::signalGetBasilineGainComplete, this, &S::setBasilineGainComplete, kQueuedToScreen);
    connect(
        diag, &D::signalDiagResults, this,
        [this](QStringList results) { setDiagResults(QVector<QString>(results.begin(), results.end())); },
        kQueuedToScreen);
    connect(diag, &D::signalDiagComplete, this, &S::goServiceHome, kQueuedToScreen);
    connect(diag, &D::signalErrorOccurs, this, &S::popErrorOccurs, kQueuedToScreen);
    connect(diag, &D::signalWrongScanRange, this, &S::popWrongParameters, kQueuedToScreen);
}

bool ServiceDiagnosisContext::isParmetersCheckPass()
{
    if (!methodSession().isActive())
        return false;
    std::shared_ptr<method::MFNode> step;
    if (MethodHelper::findMFByType(methodSession().getMethod(), method::MF_Service_Diagnosis::kTypeId, step) <
            0 ||
        step == nullptr)
        return false;
    const auto* diagnosis = dynamic_cast<const method::MF_Service_Diagnosis*>(step.get());
    if (diagnosis == nullptr)
        return false;
    const MFServiceDiagnosisRecord& record = diagnosis->getRecord();
    // The UV instrument reaches 190 nm, the VIS instrument 330 nm.
    const double low = g_InstrumentType == 2 ? 190.0 : 330.0;
    const auto inRange = [low](const decfloat& nm) {
        const double value = nm.toDouble();
        return value >= low && value <= 1000.0;
    };
    m_scan = record.m_diagType != eDiagType_Fix;
    bool ok = (record.m_diagType == eDiagType_Fix || m_scan) && static_cast<int>(record.m_diagType) <= 1;
    if (!m_scan) {
        ok = ok && inRange(record.m_diagWavelength);
    } else {
        const double span =
            record.m_diagScanMaxWavelength.toDouble() - record.m_diagScanMinWavelength.toDouble();
        ok = ok && inRange(record.m_diagScanMinWavelength) && inRange(record.m_diagScanMaxWavelength) &&
             span >= 0.0 && span == static_cast<double>(static_cast<long long>(span));
    }
    const int filter = static_cast<int>(record.m_diagFilterPos);
    const int gain = static_cast<int>(record.m_diagGainDetect);
    ok = ok && filter >= 1 && filter <= 8 && ((gain >= 0 && gain <= 6) || gain == 8);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ServiceDiagnosisContext::%s(%d) %s", __func__, __LINE__,
             ok ? "pass" : "fail");
    return ok;
}

void ServiceDiagnosisContext::setDiagnosisPercent(int diagPercent)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "--setDiagnosisPercent diagPercent=%d", diagPercent);
    if (m_percent == diagPercent)
        return;
    m_percent = diagPercent;
    setVerdict(0, QStringLiteral("%1 %").arg(diagPercent));
    if (diagPercent > 99.9)
        setPrompt(T::getServiceDiagnosisCompleteStr());
    Q_EMIT diagnosisPercentChanged();
}

void ServiceDiagnosisContext::setBasilineGainComplete(bool isGetGainComplete)
{
    if (m_gainComplete == isGetGainComplete)
        return;
    m_gainComplete = isGetGainComplete;
    Q_EMIT basilineGainCompleteChanged();
}

void ServiceDiagnosisContext::popWrongParameters()
{
    popups::show(*this, 3, kPopupErrorOk, title(), T::getServiceDiagnosisWrongParametersStr());
}

void ServiceDiagnosisContext::popErrorOccurs()
{
    popups::show(*this, 3, kPopupErrorOk, title(), T::getServiceDiagnosisErrorStr());
}

void ServiceDiagnosisContext::finishTest()
{
    const std::string name =
        std::string(m_scan ? "DiagnosisTest_Scan_" : "DiagnosisTest_Fix_") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")).toStdString() + ".csv";
    const std::string path = resultsFolder() + name;
    std::string text;
    for (const QString& line : m_results)
        text += line.toStdString() + "\n";
    // Written whole, after a store's delete on its reserve if one runs.
    core::io::whole_file out(path);
    const bool written = out.write(text) && out.commit();
    if (written)
        m_resultFile = path;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ServiceDiagnosisContext::%s(%d) %s %s", __func__, __LINE__,
             path.c_str(), written ? "written" : "not written");
}

// Instrument history -------------------------------------------------------------------

ServiceInstrumentHistoryContext::ServiceInstrumentHistoryContext(hmi::ContextManager* manager,
                                                                 std::string code)
    : ServiceTestContext(servicePageOf("InstrumentHistory"), manager, std::move(code),
                         T::getServiceHistoryTitleStr(), {T::getServiceHistoryExportStr()}),
      m_export(std::make_shared<const Export>(
          Export{manager != nullptr && manager->getProxyProvider() != nullptr
                     ? manager->getProxyProvider()->getResourceServiceProxy()
                     : nullptr,
                 manager != nullptr && manager->getProxyProvider() != nullptr
                     ? manager->getProxyProvider()->getImportExportProxy()
                     : nullptr,
                 core::platform::mapInstrumentPath(util::service::kResultsFolder)}))
{
}

void ServiceInstrumentHistoryContext::exportInstrumentHistory()
{
    // Held for the export: the screen may close meanwhile.
    const std::shared_ptr<const Export> with = m_export;
    if (exportWith(*with))
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "ServiceInstrumentHistoryContext::exportInstrumentHistory success");
    else
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "ServiceInstrumentHistoryContext::exportInstrumentHistory export failed.");
}

bool ServiceInstrumentHistoryContext::exportWith(const Export& with)
{
    if (!with.exporter)
        return false;
    // The history's head row and one row per entry, each one cell of fields
    // joined by ",". The writer quotes a cell that holds its separator, which
    // would put a whole row into one column: the fields go into cells of their
    // own, and the file reads as the joined rows followed by the separator.
    auto joined = std::make_shared<util::Spreadsheet>(std::string(), ",");
    Hesk3Help::prepareInstrumentHistory_Head_Data(joined);
    if (!Hesk3Help::prepareInstrumentHistory_Section_Data(with.resources, joined)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "ServiceInstrumentHistoryContext::%s(%d) no history read",
                 __func__, __LINE__);
        return false;
    }
    auto table = std::make_shared<util::Spreadsheet>(std::string(), ",");
    for (const util::Spreadsheet::Row& row : joined->rows())
        table->addRow(row.empty() ? row : splitFields(row.front(), ','));
    const QDir folder(QString::fromStdString(with.exportFolder));
    QDir().mkpath(folder.path());
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(entry.absoluteFilePath());
    bool ok = true;
    with.exporter->exportInstrumentHistory(table, ok);
    return ok;
}

} // namespace context
