#include "model/FwVerificationPopupInteractionModel.h"

#include "core/log.h"
#include "core/platform.h"
#include "core/reboot_request.h"
#include "core/runnable.h"
#include "core/shutdown_flag.h"
#include "core/shutdown_latch.h"
#include "core/thread.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "setup/SystemInfo.h"
#include "setup/UpdateArming.h"
#include "sorn/sys/rescue/RaucAdapter.h"
#include "sorn/sys/rescue/UpdateErrorCategory.h"
#include "translator/UVTranslator.h"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace model {

namespace fwupdate_detail {
// The bundle check's time-out (300 s), and the worker's wait for it a little
// longer, so that the service's own time-out answers first.
constexpr std::uint64_t kInfoTimeoutUs = 300000000;
constexpr std::uint32_t kInfoWaitMs = 305000;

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

// The worker and the state it owns; the model holds it through a shared
// pointer, and so does a joiner when the model goes before the worker ends.
struct FwVerificationPopupInteractionModel::Task : public core::runnable
{
    enum Change : unsigned
    {
        kSuccess = 1,
        kCompleted = 2,
        kProgress = 4,
        kTabIcon = 8,
        kTabText = 16,
        kState = kSuccess | kCompleted | kProgress | kTabIcon | kTabText,
    };

    Task(std::shared_ptr<setup::UpdateArmingEeprom> eepromAccess, bool keep)
        : core::runnable("Update Service"), eeprom(std::move(eepromAccess)), keepUserData(keep)
    {
    }

    // Why the bundle was not handed on to the update service, or the
    // update not armed.
    enum class Refusal
    {
        kNone,
        kStickMissing,
        kNoBundle,
        kLink,
        kNotRegular,
        kDataAside, // not armed, and the user data could not be put back
    };

    int32_t run() override;
    // False, in the failed state, when the path names no regular file of
    // the stick (a link, a pipe, no stick).
    bool bundleOnStick(const std::string& path);
    bool validateFirmwareImage(const std::string& path);
    void setVerificationFailed();
    void onProgress(std::int32_t percentage, const std::string& message, std::int32_t depth);

    // Tells the model, if it is still there, what changed.
    void changed(unsigned changes)
    {
        std::lock_guard<std::mutex> lock(notifyMutex);
        if (notify)
            notify(changes);
    }
    void setNotify(std::function<void(unsigned)> function)
    {
        std::lock_guard<std::mutex> lock(notifyMutex);
        notify = std::move(function);
    }

    core::thread thread;
    const std::string bundleFileName = "zorazovedirer.raucb";
    const std::string expectedCompatible = "KovaPlusVUVIZ";
    const std::shared_ptr<setup::UpdateArmingEeprom> eeprom;
    const bool keepUserData;
    std::atomic<std::uint32_t> quitDelayMs{1000};
    std::atomic<double> progress{0.0};
    std::atomic<bool> success{true};
    std::atomic<bool> completed{false};
    std::atomic<bool> stopRequested{false};
    std::mutex progressMutex;
    std::condition_variable progressSeen;
    std::string lastProgressMessage;
    std::mutex notifyMutex;
    std::function<void(unsigned)> notify;
    std::mutex refusalMutex;
    Refusal refusal = Refusal::kNone;
};

FwVerificationPopupInteractionModel::FwVerificationPopupInteractionModel(
    hmi::component::ProjectHmiPluginProxyProvider* provider, bool keepUserData, const QString& title,
    const QString& message)
    : FwVerificationPopupInteractionModel(std::make_shared<setup::ResourceArmingEeprom>([provider] {
                                              return provider != nullptr ? provider->getResourceServiceProxy()
                                                                         : nullptr;
                                          }),
                                          keepUserData, title, message)
{
}

FwVerificationPopupInteractionModel::FwVerificationPopupInteractionModel(
    std::shared_ptr<setup::UpdateArmingEeprom> eeprom, bool keepUserData, const QString& /*title*/,
    const QString& message)
    : GenericPopupInteractionModel(message), m_task(std::make_shared<Task>(std::move(eeprom), keepUserData))
{
    // The worker's changes reach the page in the GUI thread; a call still
    // queued when the model goes is dropped with it.
    m_task->setNotify([this](unsigned changes) {
        QMetaObject::invokeMethod(
            this, [this, changes] { announce(changes); }, Qt::QueuedConnection);
    });
}

FwVerificationPopupInteractionModel::~FwVerificationPopupInteractionModel()
{
    m_task->setNotify(nullptr);
    m_task->stopRequested = true;
    if (m_task->thread.getState() == core::thread::running)
        std::thread([task = m_task] { task->thread.join(-1); }).detach();
}

bool FwVerificationPopupInteractionModel::isVerificationSuccess() const
{
    return m_task->success;
}

bool FwVerificationPopupInteractionModel::isVerificationCompleted() const
{
    return m_task->completed;
}

double FwVerificationPopupInteractionModel::verificationProgress() const
{
    return m_task->progress;
}

QString FwVerificationPopupInteractionModel::updateTabIcon() const
{
    if (!m_task->completed)
        return "qrc:///icons/busy_indicator_re.png";
    return m_task->success ? "qrc:///icons/accept_re.png" : "qrc:///icons/popup_error.png";
}

QString FwVerificationPopupInteractionModel::updateTabText() const
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    if (!m_task->completed)
        return tr.getInfoValidationInProgressStr();
    if (m_task->success)
        return tr.getInfoValidationSuccessStr();
    // A bundle refused on the stick says why.
    std::lock_guard<std::mutex> lock(m_task->refusalMutex);
    switch (m_task->refusal) {
    case Task::Refusal::kLink:
        return tr.getUsbStickLinkRefusedStr();
    case Task::Refusal::kNotRegular:
        return tr.getUsbStickFileRefusedStr();
    case Task::Refusal::kStickMissing:
        return tr.getPopupImportFailedContent1Str();
    case Task::Refusal::kNoBundle:
        return tr.getUpdateBundleMissingStr();
    case Task::Refusal::kDataAside:
        return tr.getUpdateUserDataNotBackStr();
    default:
        return tr.getInfoValidationFailTitleStr();
    }
}

bool FwVerificationPopupInteractionModel::handleSignal(int32_t)
{
    return deliver(m_result, Error);
}

void FwVerificationPopupInteractionModel::announce(unsigned changes)
{
    if (changes & Task::kCompleted)
        Q_EMIT isVerificationCompletedChanged();
    if (changes & Task::kSuccess)
        Q_EMIT isVerificationSuccessChanged();
    if (changes & Task::kProgress)
        Q_EMIT isVerificationProgressChanged();
    if (changes & Task::kTabText)
        Q_EMIT updateTabTextChanged();
    if (changes & Task::kTabIcon)
        Q_EMIT updateTabIconChanged();
}

void FwVerificationPopupInteractionModel::start()
{
    {
        std::lock_guard<std::mutex> lock(m_task->refusalMutex);
        m_task->refusal = Task::Refusal::kNone;
    }
    m_task->success = true;
    m_task->completed = false;
    m_task->progress = 0.0;
    announce(Task::kState);
    m_task->stopRequested = false;
    m_task->thread.start(m_task.get());
}

void FwVerificationPopupInteractionModel::stop()
{
    m_task->stopRequested = true;
}

int32_t FwVerificationPopupInteractionModel::run()
{
    return m_task->run();
}

void FwVerificationPopupInteractionModel::onProgress(std::int32_t percentage, const std::string& message,
                                                     std::int32_t depth)
{
    m_task->onProgress(percentage, message, depth);
}

void FwVerificationPopupInteractionModel::setQuitDelayMs(std::uint32_t ms)
{
    m_task->quitDelayMs = ms;
}

void FwVerificationPopupInteractionModel::Task::onProgress(std::int32_t percentage,
                                                           const std::string& message, std::int32_t depth)
{
    const int indent = (depth - 1) * 2;
    std::clog << std::right << std::setw(indent > 0 ? indent : 0) << "|" << std::left
              << std::setw(64 - indent) << message << std::right << std::setw(4) << percentage << "%"
              << std::endl;
    {
        std::lock_guard<std::mutex> lock(progressMutex);
        if (message == lastProgressMessage)
            return;
        lastProgressMessage = message;
        progress = progress + 0.125;
    }
    progressSeen.notify_all();
    changed(kProgress);
}

bool FwVerificationPopupInteractionModel::Task::validateFirmwareImage(const std::string& path)
{
    std::string compatible;
    try {
        auto rauc = sorn::sys::rescue::createRaucAdapter();
        boost::signals2::scoped_connection progressConnection =
            rauc->progress.connect([this](std::int32_t percentage, const std::string& message,
                                          std::int32_t depth) { onProgress(percentage, message, depth); });
        auto call = rauc->proxy().createMethodCall(sorn::sys::rescue::kRaucInstallerInterface, "Info");
        call << path;
        // Asked for without blocking, so that the end cuts the wait short:
        // the answer then comes to nobody.
        struct Answer
        {
            std::mutex mutex;
            std::condition_variable came;
            bool done = false;
            std::string compatible;
            std::string error;
        };
        const auto answer = std::make_shared<Answer>();
        sdbus::PendingAsyncCall pending = rauc->proxy().callMethod(
            call,
            [answer](sdbus::MethodReply& reply, const sdbus::Error* error) {
                std::string text, failure;
                if (error != nullptr) {
                    failure = error->getMessage();
                } else {
                    try {
                        std::string version;
                        reply >> text >> version;
                    } catch (const sdbus::Error& unread) {
                        failure = unread.getMessage();
                    }
                }
                {
                    std::lock_guard<std::mutex> lock(answer->mutex);
                    answer->compatible = text;
                    answer->error = failure;
                    answer->done = true;
                }
                answer->came.notify_all();
            },
            fwupdate_detail::kInfoTimeoutUs);
        const auto end = core::shutdown_latch::wait_for(
            answer->mutex, answer->came, fwupdate_detail::kInfoWaitMs,
            "FwVerificationPopupInteractionModel::bundleInfoWait", [&] { return answer->done; });
        if (end != core::shutdown_latch::wait_end::ready)
            pending.cancel();
        if (end == core::shutdown_latch::wait_end::cut) {
            // Nothing to show: the popup goes with the end.
            CORE_LOG(
                ALWAYS, core::log::kLevelAny,
                "FwVerificationPopupInteractionContext::%s(%d)the bundle check cut short by the shutdown: "
                "the update is not armed",
                "run", __LINE__);
            return false;
        }
        if (end == core::shutdown_latch::wait_end::timed_out)
            throw sdbus::Error("org.freedesktop.DBus.Error.NoReply", "no answer to Info");
        {
            std::lock_guard<std::mutex> lock(answer->mutex);
            if (!answer->error.empty())
                throw sdbus::Error("org.freedesktop.DBus.Error.Failed", answer->error);
            compatible = answer->compatible;
        }
        // Progress changes sent before the answer may still wait in the
        // connection's queue: let them through before the client goes.
        const auto last =
            rauc->proxy().getProperty("Progress").onInterface(sorn::sys::rescue::kRaucInstallerInterface);
        const std::string lastMessage =
            last.get<sdbus::Struct<std::int32_t, std::string, std::int32_t>>().get<1>();
        std::unique_lock<std::mutex> lock(progressMutex);
        progressSeen.wait_for(lock, std::chrono::seconds(5),
                              [&] { return lastMessage.empty() || lastProgressMessage == lastMessage; });
    } catch (const sdbus::Error& error) {
        std::clog << "rauc info error message: " << error.getMessage();
        compatible.clear();
    }
    if (compatible != expectedCompatible) {
        setVerificationFailed();
        return false;
    }
    return true;
}

bool FwVerificationPopupInteractionModel::Task::bundleOnStick(const std::string& path)
{
    // The update service reads the bundle by its path: handed on only when
    // it names a regular file of the stick's own file system, opened below
    // the stick's held root (no link followed, a pipe or a device refused at
    // once). Nothing else is handed on, also nothing outside the stick.
    core::io::pinned_dir root;
    core::io::pinned_dir::result opened = setup::SystemInfo::instance()->openStick(root);
    int fd = -1;
    if (opened == core::io::pinned_dir::result::ok)
        opened = root.open_file(bundleFileName, fd);
    if (opened == core::io::pinned_dir::result::ok) {
        ::close(fd);
        return true;
    }
    using Opened = core::io::pinned_dir::result;
    const bool notRegular =
        opened == Opened::failed && core::io::pinned_dir::not_regular(root.kind_of(bundleFileName));
    const Refusal why = opened == Opened::link     ? Refusal::kLink
                        : notRegular               ? Refusal::kNotRegular
                        : opened == Opened::gone   ? Refusal::kStickMissing
                        : opened == Opened::absent ? Refusal::kNoBundle
                                                   : Refusal::kNone;
    {
        std::lock_guard<std::mutex> lock(refusalMutex);
        refusal = why;
    }
    const char* reason = why == Refusal::kLink           ? "a link"
                         : why == Refusal::kNotRegular   ? "no regular file"
                         : why == Refusal::kStickMissing ? "no stick"
                         : why == Refusal::kNoBundle     ? "not on the stick"
                                                         : "not readable";
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                   "FwVerificationPopupInteractionContext::%s(%d)the bundle '%s' is refused: %s", "run",
                   __LINE__, path.c_str(), reason);
    setVerificationFailed();
    return false;
}

void FwVerificationPopupInteractionModel::Task::setVerificationFailed()
{
    progress = 1.0;
    completed = true;
    success = false;
    setup::SystemInfo::instance()->setPowerOffIgnored(0);
    changed(kState);
}

int32_t FwVerificationPopupInteractionModel::Task::run()
{
    completed = false;
    success = true;
    const std::string path = setup::SystemInfo::instance()->getRootPath() + bundleFileName;
    CORE_LOG(HMI, core::log::kLevelAny, "FwVerificationPopupInteractionContext::%s(%d)The update path: %s",
             "run", 224, path.c_str());
    if (!bundleOnStick(path) || !validateFirmwareImage(path))
        return 1;
    const auto notArmed = [](const char* why) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "FwVerificationPopupInteractionContext::%s(%d)the update is not armed: %s", "run", __LINE__,
                 why);
        CORE_LOG(ALWAYS, core::log::kLevelAny, "Verify raucb thread is terminated");
        return 1;
    };
    if (stopRequested)
        return notArmed("the popup went");
    switch (setup::UpdateArming::arm(path, keepUserData, eeprom.get())) {
    case setup::UpdateArming::Armed::endBegun:
        return notArmed("the instrument ends");
    case setup::UpdateArming::Armed::leftMarked:
        // The end came before the update service's answer: the next start
        // marks the slot again and goes on from there.
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "FwVerificationPopupInteractionContext::%s(%d)the update is armed up to its mark; the "
                 "instrument ends and the next start marks it again",
                 "run", __LINE__);
        CORE_LOG(ALWAYS, core::log::kLevelAny, "Verify raucb thread is terminated");
        return 1;
    case setup::UpdateArming::Armed::failed:
        setVerificationFailed();
        return 1;
    case setup::UpdateArming::Armed::failedDataAside: {
        // The user is told that the data is not there; the next start puts
        // it back.
        {
            std::lock_guard<std::mutex> lock(refusalMutex);
            refusal = Refusal::kDataAside;
        }
        setVerificationFailed();
        return 1;
    }
    case setup::UpdateArming::Armed::armed:
        break;
    }
    completed = true;
    changed(kCompleted | kSuccess | kTabText | kTabIcon);
    // What the wipe moved aside goes now, unless the end cuts it short.
    const bool wiped = setup::UpdateArming::finishWipe();
    if (core::shutdown_latch::raised()) {
        // An end that began meanwhile goes its way; the next start boots the
        // rescue system, which installs the update.
        CORE_LOG(
            ALWAYS, core::log::kLevelAny,
            "FwVerificationPopupInteractionContext::%s(%d)the update is armed whole; the instrument ends%s",
            "run", __LINE__, wiped ? "" : " (the wiped data goes at the next start)");
    } else {
        core::reboot_request::ask();
        g_SystemShuttingDown.raise("the instrument update restarts the instrument");
        // The success shows that long.
        if (auto* app = QCoreApplication::instance()) {
            const int delay = static_cast<int>(quitDelayMs.load());
            QMetaObject::invokeMethod(
                app, [app, delay] { QTimer::singleShot(delay, app, &QCoreApplication::quit); },
                Qt::QueuedConnection);
        }
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "Verify raucb thread is terminated");
    return 0;
}

} // namespace model
