#include "hmi/InteractionController.h"

#include "hmi/ErrorInteractions.h"

namespace hmi {

InteractionController::InteractionController()
{
    connect(this, &InteractionController::cancelAllInteractions, this,
            &InteractionController::cancelAllInteractionsInternal, Qt::QueuedConnection);
    // With a user interface present, error handling can show its reactions.
    ErrorInteractions::installErrorReactions();
}

InteractionController::~InteractionController() = default;

void InteractionController::setEnabled(bool enabled)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_enabled = enabled;
}

bool InteractionController::isEnabled() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_enabled;
}

int32_t InteractionController::startInteraction(model::AbstractInteractionModel* model, bool /*managed*/)
{
    std::unique_ptr<model::AbstractInteractionModel> owned(model);
    if (!owned)
        return -1;
    int32_t id = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_enabled)
            return -1;
        id = m_nextId++;
        m_active.emplace(id, std::move(owned));
    }
    Q_EMIT interactionStarted(id, model);
    return id;
}

std::size_t InteractionController::activeCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_active.size();
}

void InteractionController::cancelAllInteractionsInternal()
{
    std::map<int32_t, std::unique_ptr<model::AbstractInteractionModel>> cancelled;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        cancelled.swap(m_active);
    }
    for (auto& entry : cancelled)
        entry.second->handleSignal(0); // 0: ended by a cancel
}

} // namespace hmi
