#include "model/FwVerificationPopupInteractionModel.h"

#include "core/log.h"
#include "core/platform.h"
#include "model/FirmwareUpdateEeprom.h"
#include "setup/SystemInfo.h"
#include "sorn/sys/rescue/RaucAdapter.h"
#include "sorn/sys/rescue/UpdateErrorCategory.h"
#include "sorn/sys/rescue/UpdateState.h"
#include "translator/UVTranslator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>

namespace model {

namespace fwupdate_detail {
constexpr auto kListFilter = QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot;

// The update error category's text for codes it does not know, in the user's
// language; installed before main, before any thread uses the category.
std::string translatedUnknownUpdateError()
{
    if (translator::UVTranslator* tr = translator::UVTranslator::instance(false))
        return tr->getEResultType_UnknownStr().toStdString();
    return "Unknown";
}
[[maybe_unused]] const bool g_unknownUpdateErrorTextInstalled =
    (sorn::sys::rescue::setUnknownTextSource(&translatedUnknownUpdateError), true);
} // namespace fwupdate_detail

FwVerificationPopupInteractionModel::FwVerificationPopupInteractionModel(
    hmi::component::ProjectHmiPluginProxyProvider* provider, bool keepUserData, const QString& title,
    const QString& message)
    : FwVerificationPopupInteractionModel(std::make_shared<FirmwareUpdateEeprom>(provider), keepUserData,
                                          title, message)
{
}

FwVerificationPopupInteractionModel::FwVerificationPopupInteractionModel(
    std::shared_ptr<IFirmwareUpdateEeprom> eeprom, bool keepUserData, const QString& title,
    const QString& message)
    : core::runnable("Update Service"), m_eeprom(std::move(eeprom)), m_keepUserData(keepUserData),
      m_message(message)
{
    setPriority(kInteractionType);
}

FwVerificationPopupInteractionModel::~FwVerificationPopupInteractionModel()
{
    m_thread.join(-1);
}

QString FwVerificationPopupInteractionModel::updateTabIcon() const
{
    if (!m_completed)
        return "qrc:///icons/busy_indicator_re.png";
    return m_success ? "qrc:///icons/accept_re.png" : "qrc:///icons/popup_error.png";
}

QString FwVerificationPopupInteractionModel::updateTabText() const
{
    if (!m_completed)
        return tr("vuviz_info_validation_in_progress_title");
    return m_success ? tr("vuviz_info_validation_success_title") : tr("vuviz_info_validation_fail_title");
}

bool FwVerificationPopupInteractionModel::handleSignal(int32_t)
{
    EFwVerificationPopupResult answer = Error;
    if (m_result.isReady())
        answer = m_result.get();
    Q_EMIT interaction_response(answer);
    return true;
}

void FwVerificationPopupInteractionModel::start()
{
    m_success = true;
    m_completed = false;
    m_progress = 0.0;
    Q_EMIT isVerificationCompletedChanged();
    Q_EMIT isVerificationSuccessChanged();
    Q_EMIT isVerificationProgressChanged();
    Q_EMIT updateTabTextChanged();
    Q_EMIT updateTabIconChanged();
    m_stopRequested = false;
    m_thread.start(this);
}

void FwVerificationPopupInteractionModel::stop()
{
    m_stopRequested = true;
    m_thread.join(-1);
}

void FwVerificationPopupInteractionModel::onProgress(std::int32_t percentage, const std::string& message,
                                                     std::int32_t depth)
{
    const int indent = (depth - 1) * 2;
    std::clog << std::right << std::setw(indent > 0 ? indent : 0) << "|" << std::left
              << std::setw(64 - indent) << message << std::right << std::setw(4) << percentage << "%"
              << std::endl;
    {
        std::lock_guard<std::mutex> lock(m_progressMutex);
        if (message == m_lastProgressMessage)
            return;
        m_lastProgressMessage = message;
        m_progress = m_progress + 0.125;
    }
    m_progressSeen.notify_all();
    Q_EMIT isVerificationProgressChanged();
}

bool FwVerificationPopupInteractionModel::validateFirmwareImage(const std::string& path)
{
    std::string compatible;
    try {
        auto rauc = sorn::sys::rescue::createRaucAdapter();
        boost::signals2::scoped_connection progress =
            rauc->progress.connect([this](std::int32_t percentage, const std::string& message,
                                          std::int32_t depth) { onProgress(percentage, message, depth); });
        auto call = rauc->proxy().createMethodCall(sorn::sys::rescue::kRaucInstallerInterface, "Info");
        call << path;
        auto reply = rauc->proxy().callMethod(call, 300000000);
        std::string version;
        reply >> compatible >> version;
        // Progress changes sent before the answer may still wait in the
        // connection's queue: let them through before the client goes.
        const auto last =
            rauc->proxy().getProperty("Progress").onInterface(sorn::sys::rescue::kRaucInstallerInterface);
        const std::string lastMessage =
            last.get<sdbus::Struct<std::int32_t, std::string, std::int32_t>>().get<1>();
        std::unique_lock<std::mutex> lock(m_progressMutex);
        m_progressSeen.wait_for(lock, std::chrono::seconds(5),
                                [&] { return lastMessage.empty() || m_lastProgressMessage == lastMessage; });
    } catch (const sdbus::Error& error) {
        std::clog << "rauc info error message: " << error.getMessage();
        compatible.clear();
    }
    if (compatible != m_expectedCompatible) {
        setVerificationFailed();
        return false;
    }
    return true;
}

void FwVerificationPopupInteractionModel::setVerificationFailed()
{
    m_progress = 1.0;
    m_completed = true;
    m_success = false;
    setup::SystemInfo::instance()->setPowerOffIgnored(0);
    Q_EMIT isVerificationProgressChanged();
    Q_EMIT isVerificationCompletedChanged();
    Q_EMIT isVerificationSuccessChanged();
    Q_EMIT updateTabTextChanged();
    Q_EMIT updateTabIconChanged();
}

bool FwVerificationPopupInteractionModel::armUpdate(const std::string& bundlePath)
{
    sorn::sys::rescue::UpdateState state;
    state.stage = sorn::sys::rescue::UpdateState::kTrigger;
    if (state.setUpdateUrl(bundlePath)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "FwVerificationPopupInteractionContext::%s(%d)Error: invalid URL. %s", "run", 239,
                       bundlePath.c_str());
        return false;
    }
    if (state.store(core::platform::dataPath("update_state.json"))) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "FwVerificationPopupInteractionContext::%s(%d)Error: could not store update state in.",
                       "run", 245);
        return false;
    }
    std::error_code marked = sorn::sys::rescue::make_error_code(sorn::sys::rescue::kUpdateDbusFailed);
    try {
        marked = sorn::sys::rescue::createRaucAdapter()->mark("rescue.0");
    } catch (const sdbus::Error&) {
    }
    if (marked) {
        CORE_LOG_ERROR(
            ALWAYS, core::log::kLevelError,
            "FwVerificationPopupInteractionContext::%s(%d)Error: could not activate rescue rootfs.", "run",
            252);
        return false;
    }
    return true;
}

int32_t FwVerificationPopupInteractionModel::run()
{
    m_completed = false;
    m_success = true;
    const std::string path = setup::SystemInfo::instance()->getRootPath() + m_bundleFileName;
    CORE_LOG(HMI, core::log::kLevelAny, "FwVerificationPopupInteractionContext::%s(%d)The update path: %s",
             "run", 224, path.c_str());
    if (!validateFirmwareImage(path))
        return 1;
    // Nothing is wiped before the rescue system is sure to take the update.
    if (!armUpdate(path)) {
        setVerificationFailed();
        return 1;
    }
    if (!m_keepUserData)
        clearUserData();

    m_completed = true;
    Q_EMIT isVerificationCompletedChanged();
    Q_EMIT isVerificationSuccessChanged();
    Q_EMIT updateTabTextChanged();
    Q_EMIT updateTabIconChanged();

    {
        QSettings config(QString::fromStdString(core::platform::dataPath("config.ini")),
                         QSettings::IniFormat);
        config.setValue("Version/PreInstrumentFW", QString::fromStdString(g_InstrumentFirmwareVersion));
        config.sync();
    }
    if (m_eeprom && !m_eeprom->setUpgradeEntry(1))
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "FwVerificationPopupInteractionContext::%s(%d)write upgrade date failed!", "run", 266);
    ::setenv("REBOOT", "true", 1);
    g_SystemShuttingDown = true;
    core::thread::sleep(m_quitDelayMs);
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "Verify raucb thread is terminated");
    return 0;
}

void FwVerificationPopupInteractionModel::clearUserData()
{
    if (!m_eeprom || !m_eeprom->requestFactoryReset())
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "FwVerificationPopupInteractionContext::%s(%d)factory reset flag not written.",
                       "clearUserData", 300);
    // Folders of the data root by absolute path; plain files there (the update
    // state file, config.ini) stay.
    const QDir root(QString::fromStdString(core::platform::dataRoot()));
    const QString databaseFile = root.absoluteFilePath("database/database.sqlite");
    for (const QFileInfo& entry : root.entryInfoList(fwupdate_detail::kListFilter)) {
        if (!entry.isDir() || entry.isSymLink())
            continue;
        // Judged by the entry's own name, so the root's path cannot match.
        const QString name = entry.fileName();
        if (name.contains("database"))
            QFile::remove(databaseFile);
        else if (!name.contains("uvspec"))
            removeDirectoryRecursively(entry.absoluteFilePath());
    }
}

bool FwVerificationPopupInteractionModel::removeDirectoryRecursively(const QString& path)
{
    if (path.isEmpty())
        return false;
    QDir folder(path);
    if (!folder.exists())
        return true;
    for (const QFileInfo& entry : folder.entryInfoList(fwupdate_detail::kListFilter)) {
        if (entry.isDir() && !entry.isSymLink())
            removeDirectoryRecursively(entry.absoluteFilePath());
        else
            folder.remove(entry.fileName());
    }
    // Parents are kept: the data root itself must stay.
    return QDir().rmdir(folder.absolutePath());
}

} // namespace model
