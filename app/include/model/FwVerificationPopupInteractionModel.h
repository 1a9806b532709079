#pragma once
// The firmware-update popup's model ("qrc:/Popups/FwVerificationPopup.qml").
// On a worker thread "Update Service" it asks the RAUC update service whether
// the bundle on the USB stick is one for this instrument, arms the update
// (setup/UpdateArming.h: the user data wiped unless kept, the records, the
// update state file, the rescue slot marked last; whole or not at all) and
// quits the application so that the main routine reboots into the rescue
// system. Any failure before the update is armed ends in the failed state
// with everything as it was and no reboot. Once the instrument has begun to
// end, the bundle check's wait ends and nothing is armed; an arming under
// way holds the end until it is whole, for the update service's answer to
// its mark only as long as the switching off allows (the next start goes on
// from the arming's journal), and then leaves the end its way.
//
// The worker owns its state: the model reads it and hears of changes in the
// GUI thread. stop() and the destructor only ask the worker to end (it ends
// before it arms the update when asked in time) and never wait for it; a
// worker still running when the model goes is joined on a thread of its own.

#include "model/GenericPopupInteractionModel.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

namespace hmi::component {
class ProjectHmiPluginProxyProvider;
}
namespace setup {
class UpdateArmingEeprom;
}

namespace model {

class FwVerificationPopupInteractionModel : public GenericPopupInteractionModel
{
    Q_OBJECT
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

    // The popup shows no title: the title text is taken and not kept.
    // The setup screen's form: the EEPROM is reached through the resource
    // service proxy of the screens' provider (not owned).
    FwVerificationPopupInteractionModel(hmi::component::ProjectHmiPluginProxyProvider* provider,
                                        bool keepUserData, const QString& title, const QString& message);
    FwVerificationPopupInteractionModel(std::shared_ptr<setup::UpdateArmingEeprom> eeprom, bool keepUserData,
                                        const QString& title, const QString& message);
    ~FwVerificationPopupInteractionModel() override;

    bool isOKButtonVisible() const { return !isVerificationSuccess(); }
    bool isVerificationSuccess() const;
    bool isVerificationCompleted() const;
    double verificationProgress() const;
    QString updateTabIcon() const;
    QString updateTabText() const;

    core::future<EFwVerificationPopupResult> result() const { return m_result; }
    int32_t interactionType() const override { return kInteractionType; }
    // The popup has nothing to decide: every signal reports 0.
    bool handleSignal(int32_t signalId) override;

    // The worker's body, run in the calling thread: 1 when the bundle was
    // rejected or the update could not be armed (or a stop came first), 0
    // when the update was triggered.
    int32_t run();
    // A progress message of the bundle check: one log line each; a message
    // other than the last adds 0.125.
    void onProgress(std::int32_t percentage, const std::string& message, std::int32_t depth);

    // The time between the success state and the quit (1000 ms).
    void setQuitDelayMs(std::uint32_t ms);

    struct Task;

public Q_SLOTS:
    // Called by the page when it is made: resets the state and starts the
    // worker.
    void start();
    // Called by the page when it goes: asks the worker to end; returns at once.
    void stop();

Q_SIGNALS:
    void isVerificationSuccessChanged();
    void isVerificationCompletedChanged();
    void isVerificationProgressChanged();
    void updateTabIconChanged();
    void updateTabTextChanged();

private:
    void announce(unsigned changes);

    std::shared_ptr<Task> m_task;
    core::future<EFwVerificationPopupResult> m_result;
};

} // namespace model
