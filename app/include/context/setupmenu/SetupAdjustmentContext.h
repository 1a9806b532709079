#pragma once
// The adjustment screen ("Setup_Adjustment.qml"): the choice between the
// system baseline and the dark current adjustment (kept in
// "AdjustmentSetting", leased while the screen is shown and written back when
// it leaves; without the lease a choice lasts while the screen is shown),
// and the start of the chosen adjustment method ("Y01" or "Z01") as a job.
//
// Start runs a worker: it asks the GUI thread, queued, for the compartment
// popup and waits for its answer. The user's Continue makes it read the
// holder position: at a position the job starts, back in the GUI thread; at
// none (or an unreadable cell) the popup comes again. A popup withdrawn by
// the program, or the screen's end, ends the worker without a start. A Start
// while a worker runs does nothing. GUI thread but for the worker.

#include "context/parameters/ParameterContext.h"
#include "context/shared/SettingsLease.h"
#include "core/runnable.h"
#include "core/thread.h"
#include "resource/settings/AdjustmentRecord.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace context {

class SetupAdjustmentContext : public ParameterContext, public core::runnable
{
    Q_OBJECT
    Q_PROPERTY(QString adjustment READ adjustment WRITE setAdjustment NOTIFY adjustmentChanged)
    Q_PROPERTY(bool startBtnEnabled READ startBtnEnabled CONSTANT)
    Q_PROPERTY(bool isShowPrompt READ isShowPrompt WRITE setIsShowPrompt NOTIFY isShowPromptChanged)
    Q_PROPERTY(int measurementType READ measurementType NOTIFY adjustmentChanged)
    Q_PROPERTY(int analysisType READ analysisType NOTIFY adjustmentChanged)
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY adjustmentChanged)
public:
    explicit SetupAdjustmentContext(hmi::ContextManager* contextManager);
    // Ends a waiting worker (no job starts) and joins it.
    ~SetupAdjustmentContext() override;

    void onContextPush() override;
    void onContextPop() override;
    static const char* name() { return "SetupAdjustmentContext"; }
    std::int32_t run() override;

    EAdjustment adjustmentType() const { return m_settings.record().m_adjustmenttype; }
    bool workerRunning() const { return m_workerRunning; }
    // The holder position the cell reports; 0 when the cell is not leased or
    // does not answer. Any thread.
    std::uint8_t readCuvettePosition() const;

    Q_INVOKABLE void startButtonEvent();
    Q_INVOKABLE int getInstrumentType() const;

Q_SIGNALS:
    void adjustmentChanged();
    void isShowPromptChanged();
    void closeCheckChamberPopUp(bool close);
    // The compartment is confirmed with the holder in place.
    void signalStartMeasurement();

public Q_SLOTS:
    void goBackButtonEvent();
    void goHomeButtonEvent();
    // The compartment popup that no worker waits for (the online screen's).
    void popupChamberCheck();
    QString adjustment() const;
    bool startBtnEnabled() const { return true; }
    void setAdjustment(const QString& value);
    bool isShowPrompt() const { return true; }
    void setIsShowPrompt(bool showPrompt);
    int measurementType() const;
    int analysisType() const;
    QString pageTitle() const;
    void startBlankMeasurement();

private:
    enum class Answer
    {
        None,
        Continue,
        Withdrawn,
        Stop
    };
    // The popup of a worker's round (0: none waits for it).
    void showChamberPopup(std::uint64_t round);
    // The answer of the popup of that round; later answers are dropped.
    void answer(std::uint64_t round, Answer value);
    void endStart();

    SettingsLease<AdjustmentRecord> m_settings;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    Answer m_answer = Answer::None;
    std::uint64_t m_round = 0;
    std::atomic<bool> m_workerRunning{false};
    core::thread m_worker; // last: joined before the rest goes
};

} // namespace context
