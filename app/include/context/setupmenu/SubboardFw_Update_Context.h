#pragma once
// The sub-board firmware update screen: the progress of the update task
// (method::MF_SubboardFwUpdate), which reports from its own thread. Its
// last step completes the update: the stored blanks are cleared,
// the upgrade is marked in the EEPROM and the program quits for a reboot
// (after a popup that names the methods whose blanks could not be cleared).
// A failure report shows the failure popup and returns to the firmware
// update screen. The page has no button.

#include "context/shared/ContextBase.h"
#include "context/setupmenu/SubboardFwUpdateProgress.h"

#include <atomic>

namespace context {

class SubboardFw_Update_Context : public ContextBase, public SubboardFwUpdateProgress
{
    Q_OBJECT
    Q_PROPERTY(float m_fwpercent READ get_fwPercent NOTIFY fwPercentChanged)
public:
    static constexpr const char* kPage = "SubboardFw_Update.qml";
    // Each report holds the task this long, so that the page can follow.
    static constexpr int kPaceMs = 100;
    static constexpr int kQuitDelayMs = 1000;

    explicit SubboardFw_Update_Context(hmi::ContextManager* contextManager);

    // The task's thread. The fraction shown is done / steps, exactly 1 once
    // the last step is done.
    void set_fwPercent(std::uint32_t done, std::uint32_t steps) override;
    void fwUpdateFailed() override;

public Q_SLOTS:
    float get_fwPercent() const { return m_fraction; }

Q_SIGNALS:
    // Queued into the GUI thread.
    void fwPercentChanged();

private:
    void showFailure();
    // What the completed update could not do (the blanks some methods kept);
    // the reboot follows the answer.
    void tellBlanksKept(const QString& notDone);

    std::atomic<float> m_fraction{0.0f};
};

} // namespace context
