#include "context/shared/ScreenWorker.h"

#include <QMetaObject>

namespace context {

ScreenWorker::~ScreenWorker()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

bool ScreenWorker::start(std::function<void()> work, std::function<void()> answer)
{
    if (*m_busy)
        return false;
    // The last job's thread has posted its answer and is ending.
    if (m_thread.joinable())
        m_thread.join();
    *m_busy = true;
    // The receiver outlives the thread (see the destructor); an answer still
    // queued when it goes is dropped with it.
    m_thread = std::thread([receiver = m_receiver, busy = m_busy, changed = m_busyChanged,
                            work = std::move(work), answer = std::move(answer)] {
        work();
        if (!answer && !changed) {
            *busy = false;
            return;
        }
        QMetaObject::invokeMethod(
            receiver,
            [busy, answer, changed] {
                *busy = false;
                if (answer)
                    answer();
                if (changed)
                    changed();
            },
            Qt::QueuedConnection);
    });
    if (m_busyChanged)
        m_busyChanged();
    return true;
}

} // namespace context
