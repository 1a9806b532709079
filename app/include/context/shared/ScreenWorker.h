#pragma once
// A screen's work off the GUI thread, one job at a time: the answer runs
// queued in the receiver's thread (not at all once the receiver is gone).
// A job with an answer (or an owner told of busy changes) counts as busy
// until its answer runs, so that what the answer shows and busy() never
// disagree.
// The destructor asks the job to stop and joins it, so a screen that owns a
// worker as its last member never outlives its job.
// The owner may be told when busy() changes (to show it on its page): in the
// receiver's thread, when a job starts and after its answer has run.

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace context {

class ScreenWorker
{
public:
    explicit ScreenWorker(QObject* receiver, std::function<void()> busyChanged = {})
        : m_receiver(receiver), m_busyChanged(std::move(busyChanged))
    {
    }
    ~ScreenWorker();
    ScreenWorker(const ScreenWorker&) = delete;
    ScreenWorker& operator=(const ScreenWorker&) = delete;

    // False while a job runs. The work may poll stopRequested().
    bool start(std::function<void()> work, std::function<void()> answer);
    bool busy() const { return *m_busy; }
    const std::atomic<bool>& stopRequested() const { return m_stop; }

private:
    QObject* m_receiver; // not owned
    std::function<void()> m_busyChanged;
    std::thread m_thread;
    // Shared with the queued answer, which may outlive a worker whose
    // receiver is not its owner.
    std::shared_ptr<std::atomic<bool>> m_busy = std::make_shared<std::atomic<bool>>(false);
    std::atomic<bool> m_stop{false};
};

} // namespace context
