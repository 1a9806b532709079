#pragma once
// The firmware-update popup's model. On its worker thread "Update Service" it
// asks the RAUC update service whether the bundle on the USB stick is one for
// this instrument, arms the update (update state file written, rescue slot
// marked active; every step checked), then clears the user data when the user
// asked for it, records the running version and quits the application so that
// the main routine reboots into the rescue system. Any failure before the
// update is armed ends in the failed state with nothing wiped and no reboot.

#include "core/future.h"
#include "core/runnable.h"
#include "core/thread.h"
#include "model/AbstractInteractionModel.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace hmi::component {
class ProjectHmiPluginProxyProvider;
}

namespace model {

// The EEPROM operations of the update, reached through the resource service
// in the application.
class IFirmwareUpdateEeprom
{
public:
    virtual ~IFirmwareUpdateEeprom() = default;
    // Reads the identity record, sets its factory-reset flag and writes it
    // back; writes nothing when the read fails. True when written.
    virtual bool requestFactoryReset() = 0;
    // Records an upgrade entry of the given type (1: instrument firmware).
    virtual bool setUpgradeEntry(std::uint32_t upgradeType) = 0;
};

class FwVerificationPopupInteractionModel : public AbstractInteractionModel, public core::runnable
{
    Q_OBJECT
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(bool isOKButtonVisible READ isOKButtonVisible NOTIFY isVerificationSuccessChanged)
    Q_PROPERTY(bool isVerificationSuccess READ isVerificationSuccess NOTIFY isVerificationSuccessChanged)
    Q_PROPERTY(
        bool isVerificationCompleted READ isVerificationCompleted NOTIFY isVerificationCompletedChanged)
    Q_PROPERTY(double verificationProgress READ verificationProgress NOTIFY isVerificationProgressChanged)
    Q_PROPERTY(QString updateTabIcon READ updateTabIcon NOTIFY updateTabIconChanged)
    Q_PROPERTY(QString updateTabText READ updateTabText NOTIFY updateTabTextChanged)
public:
    enum EFwVerificationPopupResult
    {
        Error = 0,
        Timeout = 0,
        Cancel = 10,
        Ok = 11,
        No = 12,
        Yes = 13,
        MEASUREANDOVERWRITE = 14,
        MEASUREANDCALCULATEMEAN = 15,
        ContinueAnyway = 16,
        CancelMeasurement = 17,
        Selection1 = 18,
        Selection2 = 19,
        Continue = 20,
        Repeat = 21,
        Exit = 22,
    };
    Q_ENUM(EFwVerificationPopupResult)

    static constexpr int32_t kInteractionType = 2058;

    // The setup screen's form: the EEPROM is reached through the resource
    // service proxy of the screens' provider (not owned).
    FwVerificationPopupInteractionModel(hmi::component::ProjectHmiPluginProxyProvider* provider,
                                        bool keepUserData, const QString& title, const QString& message);
    FwVerificationPopupInteractionModel(std::shared_ptr<IFirmwareUpdateEeprom> eeprom, bool keepUserData,
                                        const QString& title, const QString& message);
    ~FwVerificationPopupInteractionModel() override;

    QString message() const { return m_message; }
    bool isOKButtonVisible() const { return !m_success; }
    bool isVerificationSuccess() const { return m_success; }
    bool isVerificationCompleted() const { return m_completed; }
    double verificationProgress() const { return m_progress; }
    QString updateTabIcon() const;
    QString updateTabText() const;

    int32_t interactionType() const override { return kInteractionType; }
    // Answers with the result future's value (0 while it holds none).
    bool handleSignal(int32_t signalId) override;

    // Thread body: 1 when the bundle was rejected or the update could not be
    // armed, 0 when the update was triggered.
    int32_t run() override;
    bool validateFirmwareImage(const std::string& path);
    void setVerificationFailed();
    void clearUserData();
    bool removeDirectoryRecursively(const QString& path);
    // RAUC's progress messages: one log line each; a new message adds 0.125.
    void onProgress(std::int32_t percentage, const std::string& message, std::int32_t depth);

    // The time between the success state and the quit (1000 ms).
    void setQuitDelayMs(std::uint32_t ms) { m_quitDelayMs = ms; }

public Q_SLOTS:
    void start();
    void stop();

Q_SIGNALS:
    void interaction_response(int result);
    void isVerificationSuccessChanged();
    void isVerificationCompletedChanged();
    void isVerificationProgressChanged();
    void updateTabIconChanged();
    void updateTabTextChanged();

private:
    // Writes the update state file and marks the rescue slot; false (logged)
    // at the first step that fails.
    bool armUpdate(const std::string& bundlePath);

    core::thread m_thread;
    std::string m_bundleFileName = "zorazovedirer.raucb";
    std::string m_expectedCompatible = "KovaPlusVUVIZ";
    std::shared_ptr<IFirmwareUpdateEeprom> m_eeprom;
    core::future<EFwVerificationPopupResult> m_result;
    std::atomic<double> m_progress{0.0};
    std::string m_lastProgressMessage;
    std::mutex m_progressMutex;
    std::condition_variable m_progressSeen;
    std::atomic<bool> m_success{true};
    std::atomic<bool> m_completed{false};
    bool m_keepUserData;
    std::atomic<bool> m_stopRequested{false};
    QString m_message;
    std::uint32_t m_quitDelayMs = 1000;
};

} // namespace model
