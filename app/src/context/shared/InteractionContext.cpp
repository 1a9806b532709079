#include "context/shared/InteractionContext.h"

#include <QTimerEvent>

namespace context {

InteractionContext::InteractionContext(const QString& source) : m_source(source) {}

InteractionContext::~InteractionContext() = default;

void InteractionContext::setInteractionModel(model::AbstractInteractionModel* model)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_model = model;
    if (model != nullptr)
        model->setParent(this);
}

int32_t InteractionContext::interactionId() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_interactionId;
}

void InteractionContext::setInteractionId(int32_t id)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_interactionId = id;
}

bool InteractionContext::isShown() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_shown;
}

bool InteractionContext::isDone() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_done;
}

bool InteractionContext::dimBackground() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_dimBackground;
}

void InteractionContext::setDimBackground(bool dim)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (m_dimBackground == dim)
            return;
        m_dimBackground = dim;
    }
    Q_EMIT dimBackgroundChanged();
}

void InteractionContext::present(IInteractionObserver* observer)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_observer = observer;
    m_shown = true;
    if (m_model != nullptr && m_model->timeout() >= 1 && !m_done)
        m_timerId = startTimer(static_cast<int>(m_model->timeout() * 1000), Qt::CoarseTimer);
}

void InteractionContext::stopTimerLocked()
{
    if (m_timerId >= 0) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
}

void InteractionContext::cancel()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_done)
        return;
    stopTimerLocked();
    if (m_model != nullptr)
        m_model->handleSignal(0);
    m_done = true;
}

void InteractionContext::signal(int signal_id)
{
    IInteractionObserver* observer = nullptr;
    int32_t id = -1;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (m_done)
            return;
        stopTimerLocked();
        if (m_model == nullptr || !m_model->handleSignal(signal_id))
            return;
        m_done = true;
        observer = m_observer;
        id = m_interactionId;
    }
    // Told with this context's lock released: the observer takes its own
    // lock, under which it takes this one (the controller's order).
    if (observer != nullptr)
        observer->onInteractionFinished(id);
}

void InteractionContext::signalShow()
{
    if (m_model != nullptr)
        Q_EMIT m_model->interactionShow();
}

void InteractionContext::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timerId)
        signal(1);
}

} // namespace context
