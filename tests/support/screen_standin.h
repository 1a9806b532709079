#pragma once
// A stand-in for the screen that starts a job, for running methods without a
// user interface. It records every signal that the steps' adaptors raise to
// it, in order, with their arguments, as they are raised (in the step's
// thread; no event loop needed), and answers from a script by sending job
// messages to the job.
//
//   testsupport::ScreenStandIn screen(jobServiceProxy);
//   screen.onSignal("signal_lid_detected", 8114);   // each time it is raised
//   screen.after(200, 8080);                        // once, 200 ms after the first adaptor
//   job::JobStarter(proxy).start(method, 1, metadata, 2, &screen);

#include "context/shared/ContextBase.h"
#include "context/shared/StepScreen.h"
#include "job/JobMessage.h"

#include <QVariantList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace job::component {
class JobServiceProxy;
}

namespace testsupport {

class ScreenStandIn : public context::ContextBase, public context::StepScreen
{
public:
    struct Raised
    {
        std::string signal; // the signal's name, "signal_lid_detected"
        QVariantList args;
    };

    explicit ScreenStandIn(std::shared_ptr<job::component::JobServiceProxy> jobs = nullptr);
    ~ScreenStandIn() override;

    // Sends the message, delayMs after the signal, each time the signal is raised.
    void onSignal(const std::string& signal, std::uint16_t messageId,
                  std::shared_ptr<job::IJobMessagePayload> payload = nullptr, std::uint32_t delayMs = 0);
    // Calls the action in the raising thread, before the signal returns, each
    // time the signal is raised (what a screen's direct reaction would do).
    void onSignalCall(const std::string& signal, std::function<void()> action);
    // Sends the message once, delayMs after the first adaptor was made.
    void after(std::uint32_t delayMs, std::uint16_t messageId,
               std::shared_ptr<job::IJobMessagePayload> payload = nullptr);

    std::vector<Raised> raised() const;
    // The names of the raised signals, in order.
    std::vector<std::string> signalNames() const;
    std::size_t adaptorCount() const;
    // The job the adaptors were made for (0 before the first).
    std::uint64_t jobId() const;
    // Waits until the signal was raised count times in all; false after the time.
    bool waitForSignal(const std::string& signal, std::size_t count = 1,
                       std::chrono::milliseconds limit = std::chrono::seconds(30)) const;

    void adaptorCreated(context::CContext& adaptor, std::uint64_t jobId) override;

    // The measuring screens' flags that adaptors copy when they are made
    // (false until set).
    void setCurveParamMeasure(bool on) { m_curveParamMeasure = on; }
    void setBlankSRMeasure(bool on) { m_blankSRMeasure = on; }
    void setSpectroBMeasure(bool on) { m_spectroBMeasure = on; }
    bool curveParamMeasure() const override { return m_curveParamMeasure; }
    bool blankSRMeasure() const override { return m_blankSRMeasure; }
    bool spectroBMeasure() const override { return m_spectroBMeasure; }
    void setStartTab(int tab) { m_startTab = tab; }
    int currentIndexTabForStartAMeasurement() const override { return m_startTab; }
    void setOnlyBlankMeasure(bool on) { m_onlyBlankMeasure = on; }
    void setBlankRestart(bool on) { m_blankRestart = on; }
    void setServiceMode(bool on) { m_serviceMode = on; }
    bool onlyBlankMeasure() const override { return m_onlyBlankMeasure; }
    bool isBlankRestart() const override { return m_blankRestart; }
    bool isServiceMode() const override { return m_serviceMode; }

private:
    class Recorder;
    struct Rule
    {
        std::string signal;
        std::uint32_t delayMs;
        std::uint16_t messageId;
        std::shared_ptr<job::IJobMessagePayload> payload;
    };
    struct Pending
    {
        std::chrono::steady_clock::time_point due;
        std::uint16_t messageId;
        std::shared_ptr<job::IJobMessagePayload> payload;
    };

    void record(const std::string& signal, const QVariantList& args);
    // Sends now or hands to the timer thread; called with the mutex held.
    void schedule(std::uint32_t delayMs, std::uint16_t messageId,
                  const std::shared_ptr<job::IJobMessagePayload>& payload);
    void send(std::uint16_t messageId, const std::shared_ptr<job::IJobMessagePayload>& payload);
    void runTimer();

    std::shared_ptr<job::component::JobServiceProxy> m_jobs;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<Raised> m_raised;
    std::vector<Rule> m_rules;
    std::vector<Rule> m_onceRules;
    std::vector<std::pair<std::string, std::function<void()>>> m_calls;
    std::vector<Pending> m_pending;
    std::vector<std::unique_ptr<Recorder>> m_recorders;
    std::uint64_t m_jobId = 0;
    bool m_stopping = false;
    std::thread m_timer;
    std::atomic<bool> m_curveParamMeasure{false};
    std::atomic<bool> m_blankSRMeasure{false};
    std::atomic<bool> m_spectroBMeasure{false};
    std::atomic<int> m_startTab{0};
    std::atomic<bool> m_onlyBlankMeasure{false};
    std::atomic<bool> m_blankRestart{false};
    std::atomic<bool> m_serviceMode{false};
};

} // namespace testsupport
