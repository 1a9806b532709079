#pragma once
// The firmware update screen ("Setup_FWUpdate.qml"): one row choosing what
// to update (kept in "FWUpdateSetting", leased while the screen is shown and
// written back when it leaves) and the start of that update from the USB
// stick, which must be present and ready.
//
//   instrument    keep the user data? (Cancel/No/Yes), then the verification
//                 popup (model::FwVerificationPopupInteractionModel), which
//                 checks the bundle, arms the update and quits for a reboot
//   optical unit  a warning, the cell's firmware file copied from the stick's
//                 root into the data root (a regular file of the stick only,
//                 never through a link, and only when the root has room for
//                 it), then the progress screen and the sub-board update task
//                 this screen owns
//   test kits     one "TKyyyymmdd_norm.xml" and one "TKyyyymmdd_diff.xml" in
//                 the stick's root replace the files of the two test-kit
//                 folders; a history entry records the new tag
//
// While an update runs the power-off report is ignored and the PC link sees
// the instrument busy; an update that cannot go on shows its failure and
// clears both again. File copies and the history entry run on a worker whose
// answer comes back queued. GUI thread but for the worker and the task.

#include "context/parameters/ParameterContext.h"
#include "context/shared/ScreenWorker.h"
#include "context/shared/SettingsLease.h"
#include "core/io/path_spec.h"
#include "resource/settings/FWUpdateRecord.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace core::io {
class pinned_dir;
}

namespace method {
class MF_SubboardFwUpdate;
}

namespace context {

class SetupFWUpdateContext : public ParameterContext
{
    Q_OBJECT
    Q_PROPERTY(QString fwSelection READ fwSelection WRITE setfwSelection NOTIFY fwSelectionChanged)
    Q_PROPERTY(bool showBackBtn READ showBackBtn NOTIFY showBackBtnChanged)
    Q_PROPERTY(bool updating READ updating NOTIFY updatingChanged)
public:
    // What a test-kit update came to: the number of its popup text where
    // the catalogues give one.
    enum TestKitOutcome : int
    {
        kTestKitRefused = 154, // a file is no test-kit definition file of its kind
        kTestKitsUpdated = 507,
        kTestKitStickPulled = 508,
        kTestKitNoFiles = 509,
        kTestKitSeveralFiles = 510,
        kTestKitNormNameInvalid = 511, // also a set older than the installed one
        kTestKitDiffNameInvalid = 512, // also two files of different sets
        kTestKitLink = 513,            // a kit file on the stick is a link
        kTestKitMemoryFull = 514,      // the data root has no room for the set
        kTestKitNotWritten = 515,
        kTestKitNotRegular = 516, // a kit file on the stick is a pipe, a device or a folder
        kTestKitTooLarge = 517,   // a kit file on the stick is above the kit files' size bound
        kTestKitNotRead = 518,    // a kit file could not be read, the stick still there
    };
    // The popup text that tells the user what an update came to.
    static QString testKitUpdateText(TestKitOutcome outcome);

    explicit SetupFWUpdateContext(hmi::ContextManager* contextManager);
    // Joins the worker, then ends the sub-board task (if the pop has not).
    ~SetupFWUpdateContext() override;

    void onContextPush() override;
    void onContextPop() override;
    static const char* name() { return "SetupFWUpdateContext"; }

    EFirmwareUpdateType updateType() const { return m_type; }

    // Replaces the installed test-kit set by the one in the stick's root (a
    // folder held open): its files are opened below it (no link, no FIFO),
    // read whole (importexport::WatertestMethodSet::kMaxFileBytes at most),
    // checked and installed as one step; stickPresent is asked after the
    // reads. The installed set stays unless the answer is kTestKitsUpdated.
    // Any thread.
    static TestKitOutcome replaceTestKits(const core::io::pinned_dir& stick,
                                          const std::function<bool()>& stickPresent);

    Q_INVOKABLE void startButtonEvent();

Q_SIGNALS:
    void goBack();
    void goHome();
    void fwSelectionChanged();
    void showBackBtnChanged();
    void updatingChanged();

public Q_SLOTS:
    // Preselects the update by its translated name.
    void setfwSelection(const QString& value);
    void setShowBackBtn(bool isShowBackbth);
    QString fwSelection() const;
    bool showBackBtn() const { return m_showBackBtn; }
    bool updating() const { return m_updating; }
    void goBackButtonEvent();
    void goHomeButtonEvent();

private:
    class SubboardRelay;

    // False after the prompt for a missing or not yet ready stick.
    bool stickUsable();
    // Pops the page unless an update runs or leaving is not offered; true when it left.
    bool leave();
    void setUpdating(bool updating);
    void showResult(std::uint32_t kind, const QString& title, const QString& message);

    void askKeepUserData();
    void startInstrumentUpdate(bool keepUserData);
    // The firmware file is looked at before the update is announced, and
    // copied (looked at again) once the user goes on.
    void checkOpticalUnitFirmware();
    void askOpticalUnitUpdate();
    void copyOpticalUnitFirmware();
    void opticalUnitFirmwareCopied(core::io::copy_in outcome);
    // Why the file was refused; written tells a copy that failed writing.
    void refuseOpticalUnitFirmware(core::io::copy_in outcome, bool written);
    void startTestKitUpdate();
    void testKitUpdateEnded(int outcome);

    SettingsLease<FWUpdateRecord> m_settings;
    EFirmwareUpdateType m_type = eFirmwareUpdateTypeid_FirmwareUpdateType_Instrument;
    bool m_preselected = false;
    bool m_showBackBtn = true;
    bool m_updating = false;
    std::atomic<int> m_workResult{0};
    std::unique_ptr<SubboardRelay> m_relay;
    std::unique_ptr<method::MF_SubboardFwUpdate> m_subboardTask;
    bool m_subboardStarted = false;
    ScreenWorker m_worker; // last: joined before the rest goes
};

} // namespace context
