// The home thread: start-up, warm-up with the initialisation methods, lamp
// watch; and the start-up checks (downgrade, optical-unit firmware).

#include "context/home/HomeContext.h"
#include "context/shared/ContextHelper.h"
#include "core/log.h"
#include "core/platform.h"
#include "device/component/DeviceResource.h"
#include "device/component/cell/InstrumentDeviceInfo.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "device/component/peripherals/EEPROMProxy.h"
#include "device/component/peripherals/EepromDelegate.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "job/JobStarter.h"
#include "methods/Method.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_FilterInitialization.h"
#include "methods/steps/MF_GratingInitialization.h"
#include "methods/steps/MF_LightSourceInitialization.h"
#include "methods/steps/MF_WavelengthCalibration.h"
#include "methods/steps/StepCell.h"
#include "resource/MethodSessions.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/settings/LanguageSettingsRecord.h"
#include "setup/LampChange.h"
#include "setup/OpticalUnitUpdate.h"
#include "setup/RunMode.h"
#include "setup/ScreenSaver.h"
#include "setup/SystemInfo.h"
#include "setup/component/SetupDelegatePlugin.h"
#include "translator/UVTranslator.h"
#include "util/IniValue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace context {

namespace homecontext_detail {

constexpr std::uint32_t kNoLimit = 0xFFFFFFFFu;
// How often the check-chamber wait looks at the application mode.
constexpr std::uint32_t kModeLookMs = 200;
constexpr const char* kSoftwareVersion = "1.1.04";

// The chip answered and holds no record at all (erased, or reset by the
// final inspection). A damaged record (unknown layout, checksum) stays for
// the service tools, and a read that did not reach the chip says nothing.
bool holdsNoIdentity(const errorhandling::ErrInfo& read)
{
    using device::component::EepromDelegate;
    return read.getGroup() == errorhandling::errEeprom && read.getSub() == EepromDelegate::kSubNoRecord;
}

// What the start-up writes in place of a missing identity record, so that the
// production tools, which change single fields of it, find one to change.
device::component::EepromData placeholderIdentity()
{
    device::component::EepromData record;
    record.mainBoardId = "ABCD";
    record.instrumentSNR = "0000000000";
    record.instrumentType = 0;
    record.auxFlag = false;
    record.firstStart = false;
    record.enabledLanguages = 3;
    record.instrumentVersion = "BCDE";
    record.opticalUnitVersion = "AA11111111111111";
    record.spectroVersion = "BB22222222222222";
    record.cpuVersion = "CC33333333333333";
    record.auxValue = 2;
    return record;
}
// The longest connect sequence of the measuring cell.
constexpr std::uint32_t kCellConnectMs = 45000;

using CellLease = device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession>;

struct StateStore
{
    int typeId;
    void (*write)(method::MFNode& step, EInitializationState state);
};

const StateStore kStateStores[4] = {
    {method::MF_FilterInitialization::kTypeId,
     [](method::MFNode& step, EInitializationState state) {
         static_cast<method::MF_FilterInitialization&>(step).getRecord().m_filterInitialState = state;
     }},
    {method::MF_GratingInitialization::kTypeId,
     [](method::MFNode& step, EInitializationState state) {
         static_cast<method::MF_GratingInitialization&>(step).getRecord().m_gratingInitialState = state;
     }},
    {method::MF_WavelengthCalibration::kTypeId,
     [](method::MFNode& step, EInitializationState state) {
         static_cast<method::MF_WavelengthCalibration&>(step).getRecord().m_wavelengthCalibrationState =
             state;
     }},
    {method::MF_LightSourceInitialization::kTypeId,
     [](method::MFNode& step, EInitializationState state) {
         static_cast<method::MF_LightSourceInitialization&>(step).getRecord().m_lightSourceInitialState =
             state;
     }},
};

// The dot-separated numbers of a version text (empty parts skipped); false
// when a part is no number.
bool versionNumbers(const QString& text, std::vector<long long>& numbers)
{
    numbers.clear();
    for (const QString& part : text.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const long long value = part.trimmed().toLongLong(&ok);
        if (!ok)
            return false;
        numbers.push_back(value);
    }
    return true;
}

} // namespace homecontext_detail

void HomeContext::storeInitializationState(int index, InitializationState status)
{
    if (m_proxyProvider == nullptr)
        return;
    const auto resources = m_proxyProvider->getResourceServiceProxy();
    resource::MethodEditSession session(kInitializationMethods[index].code);
    resources->requestSession(session);
    if (session.isActive()) {
        const homecontext_detail::StateStore& store = homecontext_detail::kStateStores[index];
        std::shared_ptr<method::MFNode> step;
        if (MethodHelper::findMFByType(session.getMethod(), store.typeId, step) >= 0) {
            store.write(*step, static_cast<EInitializationState>(status));
            session.commit();
        }
    } else if (index == 0) {
        qDebug("HomeContext::storeInitializationState DB get resource fail");
    }
    resources->releaseSession(session);
}

int HomeContext::checkVersionDowngrade(const std::string& dataRoot, const std::string& softwareVersion)
{
    const QString file = QString::fromStdString(dataRoot) + QStringLiteral("config.ini");
    if (!QFileInfo(file).isFile())
        return 1;
    int result = 1;
    {
        std::vector<long long> previous;
        std::vector<long long> current;
        if (homecontext_detail::versionNumbers(
                util::readIniValue(file, QStringLiteral("Version/PreInstrumentFW")), previous) &&
            homecontext_detail::versionNumbers(QString::fromStdString(softwareVersion), current) &&
            previous.size() > 2 && current.size() > 2) {
            for (std::size_t i = 0; i < 3; ++i) {
                if (previous[i] != current[i]) {
                    result = previous[i] > current[i] ? 0 : 1;
                    break;
                }
            }
        }
    }
    if (!QFile::remove(file))
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HomeContext::%s(%d) cannot remove %s",
                       "checkVersionDowngrade", __LINE__, file.toUtf8().constData());
    return result;
}

int HomeContext::checkOpticalUnitCompatibility(const std::string& opticalUnitVersion)
{
    const QStringList parts =
        QString::fromStdString(opticalUnitVersion).split(QLatin1Char('.'), Qt::SkipEmptyParts);
    int middle = 0;
    if (parts.size() >= 3)
        middle = parts[1].trimmed().toInt(); // 0 when no number
    const int supported = ContextHelper::getReferenceMinorVersion();
    return middle > supported ? 2 : middle < supported ? 1 : 0;
}

void HomeContext::resetDataAfterDowngrade(const std::string& dataRoot, const std::string& keptLogFolder)
{
    const QDir root(QString::fromStdString(dataRoot));
    if (dataRoot.empty() || !root.exists() || root.isRoot())
        return;
    for (const QFileInfo& entry :
         root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString name = entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            if (name == QLatin1String("uvspec") || name == QString::fromStdString(keptLogFolder))
                continue;
            if (name == QLatin1String("database")) {
                QFile::remove(entry.absoluteFilePath() + QStringLiteral("/database.sqlite"));
                continue;
            }
            QDir(entry.absoluteFilePath()).removeRecursively();
        } else {
            QFile::remove(entry.absoluteFilePath());
        }
    }
}

namespace homecontext_detail {

// Marks the chamber check's hold of the cell for the production commands,
// which wait for it to end.
struct CellHold
{
    CellHold() { setup::SystemInfo::instance()->m_chamberCheckHoldsCell = true; }
    ~CellHold() { setup::SystemInfo::instance()->m_chamberCheckHoldsCell = false; }
    CellHold(const CellHold&) = delete;
    CellHold& operator=(const CellHold&) = delete;
};

} // namespace homecontext_detail

// Identity -----------------------------------------------------------------

bool HomeContext::checkIdentity(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources,
                                device::component::EepromData& identity)
{
    using namespace homecontext_detail;
    const errorhandling::ErrInfo readError = MethodHelper::getEepromData(resources, identity);
    const bool read = readError.isOK();
    const int eepromType =
        read && (identity.instrumentType == 1 || identity.instrumentType == 2) ? identity.instrumentType : 0;
    g_InstrumentSerialNumber = identity.instrumentSNR;
    g_InstrumentFirmwareVersion = kSoftwareVersion;
    const int cellType = static_cast<int>(device::component::g_instrumentDeviceInfo.reportedType());
    if (eepromType == 0) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "ProjectHmiPlugin::initProjectSpecificHmi getEepromData error\n");
        g_eepromCheckState = 0;
        if (holdsNoIdentity(readError))
            MethodHelper::setEepromData(resources, placeholderIdentity());
    } else if (eepromType == cellType) {
        CORE_LOG(
            ALWAYS, core::log::kLevelAny,
            "ProjectHmiPlugin::initProjectSpecificHmi instrumentType in opticalUnit is same with e2prom\n");
        g_InstrumentType.set(eepromType);
        g_eepromCheckState = 1;
    } else {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "ProjectHmiPlugin::initProjectSpecificHmi opticalUnit data error\n");
        g_InstrumentType.set(eepromType);
        g_eepromCheckState = 2;
    }
    return read;
}

// Runs ---------------------------------------------------------------------

void HomeContext::runStartUp()
{
    using namespace homecontext_detail;
    if (!waitFor([] { return setup::component::SetupDelegatePlugin::isSystemReady(); }, 200))
        return;
    // Every component has started: the start's problems are all known.
    inGuiThread([this] { showStartProblems(); });
    const auto resources = m_proxyProvider->getResourceServiceProxy();

    // The cell's connect sequence may still run: wait for its identity, or
    // the time a connect takes at most; a connect still under way then (a
    // stalled machine) is waited for to its end, its own steps bounded, so
    // that the start goes by what the cell answered.
    const auto& cellInfo = device::component::g_instrumentDeviceInfo;
    if (cellInfo.reportedType() == 0)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::runStartUp waits for the cell's connect");
    const std::uint32_t since = core::tick_count_ms();
    bool overran = false;
    if (!waitFor(
            [&cellInfo, since, &overran] {
                if (cellInfo.reportedType() != 0)
                    return true;
                if (core::tick_count_ms() - since <= kCellConnectMs)
                    return false;
                if (!cellInfo.connecting())
                    return true;
                if (!overran)
                    CORE_LOG(
                        ALWAYS, core::log::kLevelAny,
                        "HomeContext::runStartUp the cell's connect runs past its time: waiting for its end");
                overran = true;
                return false;
            },
            200))
        return;
    bool gtma = false;
    auto unit = device::component::IOpticalUnit::FirmwareState::Unknown;
    std::string opticalUnitSerial;
    {
        CellLease cell(resources.get(), "RES_MEASURECELL");
        gtma = cell.isActive() && cell.proxy()->getGtmaState();
        if (cell.isActive())
            unit = cell.proxy()->getFirmwareState();
        if (cell.isActive() && device::component::g_instrumentDeviceInfo.reportedType() != 0)
            cell.proxy()->readPSN(opticalUnitSerial);
    }
    // The optical unit's identity as the cell gave it: its serial number and
    // the firmware version of its device information.
    std::string opticalUnitVersion;
    if (device::component::g_instrumentDeviceInfo.reportedType() != 0) {
        opticalUnitVersion = device::component::g_instrumentDeviceInfo.get()._field3;
        g_OpticalUnitSerialNumber = opticalUnitSerial;
        g_OpticalUnitFirmwareVersion = opticalUnitVersion;
    }
    // What an optical-unit update or a lamp change left for this start is
    // settled by what the cell tells now: its firmware running, its version,
    // its lamp counters. The methods whose old blanks stayed are named.
    const std::vector<std::string> opticsKept =
        setup::OpticalUnitUpdate::settleAtStart(resources, unit, opticalUnitVersion);
    const std::vector<std::string> lampKept = setup::LampChange::settleAtStart(resources, unit);
    if (!opticsKept.empty())
        inGuiThread([this, opticsKept] {
            popupBlanksKept(translator::UVTranslator::current().getFWUpdateOptUnit(), opticsKept);
        });
    if (!lampKept.empty())
        inGuiThread([this, lampKept] {
            popupBlanksKept(translator::UVTranslator::current().getLampResetStr(), lampKept);
        });
    device::component::EepromData identity;
    const bool read = checkIdentity(resources, identity);

    if (g_eepromCheckState != 0 && (!gtma || g_eepromCheckState == 2)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "HomeContext::%s(%d) optical unit firmware update needed (%d, %d)", "isFirstStartUp",
                 __LINE__, int(gtma), g_eepromCheckState.load());
        inGuiThread([this] { openFirmwareUpdate(true, true); });
        return;
    }
    m_isFirstStartUp = read && identity.firstStart;
    if (m_isFirstStartUp) {
        inGuiThread([this] {
            setIsSelectLanguageVisible(true);
            setSelectLanguageValue(m_selectLanguageValue);
        });
        return;
    }
    resource::LanguageSettingsRecord_ReadSession language("LanguageSettings");
    resources->requestSession(language);
    if (language.isActive()) {
        const int stored = static_cast<int>(language.getRecord().m_language);
        inGuiThread([this, stored] {
            m_selectLanguageValue = stored;
            Q_EMIT selectLanguageValueChanged();
            loadLanguage(stored);
        });
    }
    resources->releaseSession(language);
    runWarmUp();
}

void HomeContext::runWarmUp()
{
    using namespace homecontext_detail;
    m_isWarmup = true;
    enterWarmUpMode();
    if (!waitFor([] { return setup::component::SetupDelegatePlugin::isSystemReady(); }, 200))
        return;
    if (g_eepromCheckState == 0) {
        inGuiThread([this] { popupE2promDataError(); });
        return;
    }
    for (int index = 0; index < 4; ++index)
        setInitializationState(index, NOTINPROGRESS);

    if (checkVersionDowngrade(core::platform::dataRoot(), kSoftwareVersion) == 0) {
        inGuiThread([this] { popupVersionDowngrade(); });
        leaveWarmUpMode();
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::run() end");
        return;
    }
    const int compatibility =
        checkOpticalUnitCompatibility(device::component::g_instrumentDeviceInfo.get()._field3);
    if (compatibility != 0) {
        inGuiThread([this, compatibility] { popupFirmwareCompatibility(compatibility); });
        leaveWarmUpMode();
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::run() end");
        return;
    }

    // Check-chamber popup and the lid wait.
    switch (awaitCheckedChamber()) {
    case ChamberWait::Stopped:
        return;
    case ChamberWait::NoCell:
        tellInitializationFailure();
        finishWarmUp(awaitInitializationChain(0));
        return;
    case ChamberWait::Checked:
        break;
    }

    std::size_t started = 0;
    if (startInitializationMethod(kInitializationMethods[0]))
        started = 1;
    else
        tellInitializationFailure();
    finishWarmUp(awaitInitializationChain(started));
}

void HomeContext::enterWarmUpMode()
{
    // A production station or the PC may have taken the mode already: theirs stays.
    for (const std::int32_t from : {kApplicationModeStart, kApplicationModeNormal}) {
        std::int32_t expected = from;
        if (g_ApplicationMode.compare_exchange_strong(expected, kApplicationModeWarmUp))
            return;
    }
}

void HomeContext::leaveWarmUpMode()
{
    std::int32_t expected = kApplicationModeWarmUp;
    g_ApplicationMode.compare_exchange_strong(expected, kApplicationModeNormal);
}

HomeContext::ChamberWait HomeContext::awaitCheckedChamber()
{
    using namespace homecontext_detail;
    const auto resources = m_proxyProvider->getResourceServiceProxy();
    m_lidWaitDone = false;
    bool popupShown = false;
    for (;;) {
        // In production mode the station drives the cell: the wait holds no
        // lease until the mode is left (looked at every slice, since the
        // final-inspection command that enters it says nothing).
        if (g_ApplicationMode == kApplicationModeProduction) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "HomeContext::%s(%d) production mode: cell left to the station", "run", __LINE__);
            if (!waitFor([] { return g_ApplicationMode != kApplicationModeProduction; }, kModeLookMs))
                return ChamberWait::Stopped;
            // The station left the mode normal: the warm-up's again.
            enterWarmUpMode();
        }
        const CellHold hold; // outlives the lease
        CellLease cell(resources.get(), "RES_MEASURECELL");
        if (!cell.isActive()) {
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HomeContext::%s(%d) session not active.", "run",
                           __LINE__);
            return ChamberWait::NoCell;
        }
        device::component::MeasureCellProxy& proxy = *cell.proxy();
        m_isLidClosed = !method::lid::detect(proxy, true);
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) check chamber, lid closed=%d", "run",
                 __LINE__, int(m_isLidClosed.load()));
        if (!popupShown) {
            inGuiThread([this] { popupCheckChamber(); });
            popupShown = true;
        }
        core::future<device::component::SgetlidStatus> report = proxy.getlidStatus();
        m_wake.attach(report);
        for (;;) {
            if (m_stopRequested) {
                method::lid::detect(proxy, false);
                return ChamberWait::Stopped;
            }
            if (g_ApplicationMode == kApplicationModeProduction)
                break; // the lease goes; the wait goes on without it
            if (m_lidWaitDone)
                break;
            if (report.readyAndNotRead()) {
                device::component::SgetlidStatus status;
                report.get(status, 0);
                if (!method::isIgnorable(status._error)) {
                    inGuiThread([this] { popupInitializationShow(false); });
                    break;
                }
                const bool closed = !method::lid::isOpen(status);
                m_isLidClosed = closed;
                if (closed) {
                    // The lid was opened and closed again: the chamber was checked.
                    inGuiThread([this] { Q_EMIT closeCheckChamberPopUp(true); });
                    break;
                }
                report = proxy.getlidStatus();
                m_wake.attach(report);
            }
            m_wake.wait(kModeLookMs);
        }
        method::lid::detect(proxy, false);
        if (g_ApplicationMode != kApplicationModeProduction)
            return ChamberWait::Checked;
    }
}

bool HomeContext::startInitializationMethod(const InitializationMethod& method)
{
    const auto resources = m_proxyProvider->getResourceServiceProxy();
    const auto jobs = m_proxyProvider->getJobServiceProxy();
    // The job runs a copy: the stored method stays free for the steps'
    // states while it runs.
    m_stepTold = StepTold::Nothing; // the steps before told theirs
    method::Method copy;
    resource::MethodEditSession session(method.code);
    resources->requestSession(session);
    const bool read = session.isActive();
    if (read)
        copy = session.getMethod();
    resources->releaseSession(session);
    m_initializationStart = job::JobStarter::Pending();
    if (!read || !jobs) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HomeContext::%s(%d) method %s not started",
                       "startInitializationMethod", __LINE__, method.code);
        return false;
    }
    coreex::MetaData metadata;
    m_initializationStart = job::JobStarter(jobs).request(copy, method.analysisType, metadata, 2, this);
    m_initializationStart.watch(&m_wake);
    return true;
}

int HomeContext::awaitInitializationChain(std::size_t started)
{
    using State = job::JobStarter::Pending::State;
    bool chainRunning = started > 0;
    for (;;) {
        if (m_stopRequested) {
            m_initializationStart.withdraw(); // no job of this warm-up starts later
            return 2;
        }
        const int answer = m_popupAnswer.exchange(-1);
        if (answer >= 0)
            return answer;
        // The job's state before the step's end: a step that sent its end
        // before its job ended is seen below, and judged by it.
        std::uint64_t jobId = 0;
        const State state = chainRunning ? m_initializationStart.poll(jobId) : State::waiting;
        const int ended = m_stepEnded.exchange(-1);
        if (ended >= 0 && chainRunning) {
            const std::size_t index = static_cast<std::size_t>(ended / 2);
            const bool userStop = (ended % 2) != 0;
            if (index + 1 == started) {
                if (userStop) {
                    chainRunning = false; // the warm-up waits for a popup's answer or a stop
                } else if (m_stepTold != StepTold::Nothing) {
                    // A step that told a failure and still sent its end failed.
                    chainRunning = false;
                    tellInitializationFailure();
                    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HomeContext::%s(%d) method %s failed",
                                   "awaitInitializationChain", __LINE__, kInitializationMethods[index].code);
                } else if (started == 4) {
                    return 0;
                } else if (startInitializationMethod(kInitializationMethods[started])) {
                    ++started;
                } else {
                    chainRunning = false;
                    tellInitializationFailure();
                }
            }
            continue;
        }
        // A job that ended without its step's end fails, as do a start
        // refused and one never answered.
        if (state == State::ended || state == State::refused || state == State::unanswered) {
            chainRunning = false;
            tellInitializationFailure();
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HomeContext::%s(%d) method %s %s%s",
                           "awaitInitializationChain", __LINE__, kInitializationMethods[started - 1].code,
                           state == State::ended ? "ended before its step finished" : "not started",
                           m_stepTold != StepTold::Nothing ? " (told by its step)" : "");
            continue;
        }
        m_wake.wait(chainRunning ? m_initializationStart.pollDueInMs() : homecontext_detail::kNoLimit);
    }
}

void HomeContext::noteStepTold(StepTold told)
{
    if (told != StepTold::WithoutButton) {
        m_stepTold = told;
        return;
    }
    StepTold before = StepTold::Nothing;
    m_stepTold.compare_exchange_strong(before, told);
}

void HomeContext::tellInitializationFailure()
{
    switch (m_stepTold.load()) {
    case StepTold::WithContinue:
    case StepTold::Restart:
        return; // its popup's Continue, or the new warm-up, answers the warm-up
    case StepTold::WithoutButton:
        inGuiThread([this] {
            cancelSingleInteractions(m_failurePopupId);
            popupInitializationShow(true);
        });
        return;
    case StepTold::Nothing:
        inGuiThread([this] { popupInitializationShow(true); });
        return;
    }
}

void HomeContext::finishWarmUp(int answer)
{
    if (answer == 2)
        return; // a new warm-up or the end of the program follows
    const auto resources = m_proxyProvider->getResourceServiceProxy();
    setup::SystemInfo* info = setup::SystemInfo::instance();
    if (answer == 1) {
        g_isInitFailed = true;
        inGuiThread([this] {
            updateLatestMethodIndex();
            setIsHomeContentVisible(true);
        });
        updateEepromAfterFirstStart(false);
        m_isInitialized = true;
        m_isWarmup = false;
        leaveWarmUpMode();
        return;
    }
    if (g_InstrumentType == 1) {
        m_isWarmup = false;
        inGuiThread([this] {
            popupKVISLampTip();
            m_isKVISMachineSpecialTipVisible = true;
            setup::SystemInfo::instance()->m_isWarmup = 1;
            Q_EMIT isKVISMachineSpecialTipVisibleChanged();
            updateLatestMethodIndex();
            setIsHomeContentVisible(true);
        });
    } else {
        inGuiThread([this] { continueMeasurement(); });
        m_isWarmup = false;
        if (m_isFirstStartUp) {
            inGuiThread([this] { popupWelcome(); });
            updateEepromAfterFirstStart(true);
        } else {
            if (!info->m_initialDateEnabled) {
                CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) go to save initial date.", "run",
                         __LINE__);
                saveInitialDate();
            }
            m_isInitialized = true;
        }
        serviceRemindersAtStart();
    }
    leaveWarmUpMode();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::run() end");
}

void HomeContext::updateEepromAfterFirstStart(bool keepInstrumentType)
{
    const auto resources = m_proxyProvider->getResourceServiceProxy();
    device::component::EepromData identity;
    if (!MethodHelper::getEepromData(resources, identity).isOK()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HomeContext::%s(%d) EEPROM not read; not written.",
                       "updateEepromAfterFirstStart", __LINE__);
        return;
    }
    if (keepInstrumentType && identity.instrumentType == 0)
        identity.instrumentType = g_InstrumentType;
    if (!identity.firstStart && !(keepInstrumentType && identity.instrumentType != 0))
        return;
    identity.firstStart = false;
    MethodHelper::setEepromData(resources, identity);
}

bool HomeContext::saveInitialDate()
{
    if (m_initialDateAttempted.exchange(true))
        return false; // once per run
    const bool saved =
        m_proxyProvider != nullptr &&
        MethodHelper::setInitialDateEepromData(m_proxyProvider->getResourceServiceProxy(), core::datetime());
    if (!saved) {
        setup::SystemInfo::instance()->m_initialDateEnabled = false;
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) save initial date error.",
                 "saveInitialDate", __LINE__);
    }
    return saved;
}

void HomeContext::serviceRemindersAtStart()
{
    setup::SystemInfo* info = setup::SystemInfo::instance();
    if (!info->m_reminder)
        return;
    if (info->checkServiceExpiry())
        inGuiThread([this] { popupServiceExpiredAtStart(); });
    else if (info->checkServiceReminder())
        inGuiThread([this] { popupServiceReminderAtStart(); });
}

void HomeContext::runLampWatch()
{
    using namespace homecontext_detail;
    setup::ScreenSaver* saver = setup::ScreenSaver::instance();
    if (g_ApplicationMode != 2 && g_ApplicationMode != 3)
        saver->m_bright = false;
    const auto resources = m_proxyProvider->getResourceServiceProxy();
    CellLease cell(resources.get(), "RES_MEASURECELL");
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::run() isActive=%d", int(cell.isActive()));
    if (!cell.isActive()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) session not active.", "run", __LINE__);
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::run() end");
        return;
    }
    device::component::MeasureCellProxy& proxy = *cell.proxy();
    auto lid = proxy.getlidStatus();
    auto cuvette = proxy.cuvettePosChanged();
    m_wake.attach(lid);
    m_wake.attach(cuvette);
    method::lid::detect(proxy, true);
    proxy.enableCuvetteMonitor(true);
    const auto lampOff = [&] {
        if (saver->m_lampOff && g_InstrumentType == 1) {
            bool ok = false;
            proxy.switchLamp(false, ok);
            if (!ok)
                CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                               "Set Tungsten to close failed!! FILE: %s, LINE: %d", __FILE__, __LINE__);
        }
        inGuiThread([this] { handleUserOperation(); });
    };
    bool leave = false;
    while (!leave && !m_stopRequested) {
        if (cuvette.readyAndNotRead()) {
            device::component::ScuvettePosChanged changed;
            cuvette.get(changed, 0);
            lampOff();
            cuvette = proxy.cuvettePosChanged();
            m_wake.attach(cuvette);
        }
        if (lid.readyAndNotRead()) {
            device::component::SgetlidStatus status;
            lid.get(status, 0);
            lampOff();
            leave = true;
        }
        const int lamp = m_lampRequest.exchange(-1);
        if (lamp == 1) {
            bool ok = false;
            proxy.switchLamp(true, ok);
            if (!ok)
                CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                               "Set Tungsten to close failed!! FILE: %s, LINE: %d", __FILE__, __LINE__);
        }
        if (!leave && !m_stopRequested)
            m_wake.wait(kNoLimit);
    }
    method::lid::detect(proxy, false);
    proxy.enableCuvetteMonitor(false);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::run() end");
}

} // namespace context
