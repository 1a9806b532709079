#include "context/ScreenWorker.h"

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
    if (m_busy)
        return false;
    if (m_thread.joinable())
        m_thread.join();
    m_busy = true;
    // The receiver outlives the thread (see the destructor); an answer still
    // queued when it goes is dropped with it.
    m_thread = std::thread([this, work = std::move(work), answer = std::move(answer)] {
        work();
        if (answer)
            QMetaObject::invokeMethod(m_receiver, answer, Qt::QueuedConnection);
        m_busy = false;
    });
    return true;
}

} // namespace context
