#include "hmi/InteractionController.h"

#include "hmi/ErrorInteractions.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QThread>

#include <limits>

namespace hmi {

namespace interaction_controller_detail {

// What a managed model's priority becomes over the highest one present.
int32_t liftedPriority(int32_t highest, int32_t own)
{
    switch (highest) {
    case model::kNormal:
        return model::kAboveNormal;
    case model::kManagedInteractionLayer0:
        return model::kManagedInteractionLayer1;
    case model::kManagedInteractionLayer1:
        return model::kManagedInteractionLayer2;
    case model::kLockVisible:
        return model::kAboveLockVisible;
    default:
        return own;
    }
}

using ShowSignal = void (InteractionController::*)(QString, QJSValue);

ShowSignal showSignalOf(int priority)
{
    switch (priority) {
    case model::kNormal:
        return &InteractionController::showNormalPrioInteraction;
    case model::kAboveNormal:
        return &InteractionController::showAboveNormalPrioInteraction;
    case model::kManagedInteractionLayer0:
        return &InteractionController::showManagedInteractionLayer0;
    case model::kManagedInteractionLayer1:
        return &InteractionController::showManagedInteractionLayer1;
    case model::kManagedInteractionLayer2:
        return &InteractionController::showManagedInteractionLayer2;
    case model::kLock:
        return &InteractionController::showLockPrioInteraction;
    case model::kLockVisible:
        return &InteractionController::showLockVisiblePrioInteraction;
    case model::kAboveLockVisible:
        return &InteractionController::showAboveLockVisiblePrioInteraction;
    case model::kCritical:
        return &InteractionController::showCriticalPrioInteraction;
    default:
        return nullptr;
    }
}

} // namespace interaction_controller_detail

InteractionController::InteractionController(QQmlApplicationEngine* engine) : m_engine(engine)
{
    qRegisterMetaType<model::EInteractionPriority>("model::EInteractionPriority");
    qRegisterMetaType<context::InteractionContext*>("context::InteractionContext*");
    qRegisterMetaType<model::AbstractInteractionModel*>("model::AbstractInteractionModel*");
    connect(this, &InteractionController::emitShowSignal, this,
            &InteractionController::emitShowSignalInternal, Qt::QueuedConnection);
    connect(this, &InteractionController::startInteractionAsync, this,
            &InteractionController::startInteractionInternal, Qt::QueuedConnection);
    connect(this, &InteractionController::cancelAllInteractions, this,
            &InteractionController::cancelAllInteractionsInternal, Qt::QueuedConnection);
    connect(this, &InteractionController::cancelInteraction, this,
            &InteractionController::cancelInteractionInternal, Qt::QueuedConnection);
    // With a user interface present, error handling can show its reactions.
    ErrorInteractions::installErrorReactions();
}

InteractionController::~InteractionController()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_enabled = false;
    for (auto& starting : m_starting) {
        starting.second->handleSignal(0);
        delete starting.second;
    }
    m_starting.clear();
    for (auto& entry : m_active) {
        context::InteractionContext* ctx = entry.second;
        ctx->cancel();
        // Shown contexts are the engine's once it has them.
        if (!ctx->isShown() || m_engine == nullptr ||
            QQmlEngine::objectOwnership(ctx) != QQmlEngine::JavaScriptOwnership)
            delete ctx;
    }
    m_active.clear();
}

void InteractionController::setEnabled(bool enabled)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_enabled = enabled;
}

bool InteractionController::isEnabled() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_enabled;
}

void InteractionController::registerInteraction(int32_t type, Factory factory)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_registry.emplace(type, std::move(factory));
}

bool InteractionController::hasInteractions() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return !m_starting.empty() || !m_active.empty();
}

int32_t InteractionController::startInteraction(std::unique_ptr<model::AbstractInteractionModel>& model,
                                                bool managed)
{
    if (!model)
        return -1;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_enabled || m_registry.find(model->interactionType()) == m_registry.end())
        return -1;
    if (managed && (!m_starting.empty() || !m_active.empty())) {
        int32_t highest = model::kNormal;
        for (const auto& entry : m_active)
            highest = std::max(highest, entry.first);
        for (const auto& starting : m_starting)
            highest = std::max(highest, starting.second->priority());
        model->setPriority(interaction_controller_detail::liftedPriority(highest, model->priority()));
    }
    // A model that no level would show is refused rather than kept unseen.
    if (!model::isInteractionPriority(model->priority()))
        return -1;

    const int32_t id = m_nextId;
    m_nextId = m_nextId == std::numeric_limits<int32_t>::max() - 1 ? 0 : m_nextId + 1;
    if (QCoreApplication* app = QCoreApplication::instance())
        model->moveToThread(app->thread());
    model::AbstractInteractionModel* started = model.release();
    m_starting.emplace(id, started);
    Q_EMIT startInteractionAsync(started, id);
    return id;
}

void InteractionController::startInteractionInternal(model::AbstractInteractionModel* interaction_model,
                                                     int interaction_id)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // A start that was cancelled on its way has been answered already.
    if (m_starting.erase(interaction_id) == 0)
        return;
    context::InteractionContext* ctx = m_registry.at(interaction_model->interactionType())();
    ctx->setInteractionModel(interaction_model);
    ctx->setInteractionId(interaction_id);
    const int32_t priority = interaction_model->priority();
    m_active.emplace(priority, ctx); // after every entry of the same priority
    presentLevelLocked(priority);
}

void InteractionController::presentLevelLocked(int32_t priority)
{
    const auto first = m_active.find(priority);
    if (first == m_active.end()) {
        Q_EMIT emitShowSignal(priority, nullptr);
    } else if (!first->second->isShown()) {
        first->second->present(this);
        Q_EMIT emitShowSignal(priority, first->second);
    }
    updateDimmingLocked();
}

void InteractionController::updateDimmingLocked()
{
    // From the top level down, only the highest shown interaction dims the
    // screen behind it.
    bool dimmed = false;
    for (int32_t level = model::kCritical;; level = model::nextLowerPriority(level)) {
        const auto first = m_active.find(level);
        if (first != m_active.end() && first->second->isShown()) {
            first->second->setDimBackground(!dimmed);
            dimmed = true;
        }
        if (level == model::kNormal)
            break;
    }
}

void InteractionController::emitShowSignalInternal(int priority, context::InteractionContext* context)
{
    const auto signal = interaction_controller_detail::showSignalOf(priority);
    if (signal == nullptr)
        return;
    QJSValue argument;
    if (m_engine != nullptr) {
        argument = m_engine->newObject();
        // The engine takes over the context: it is deleted once no page
        // refers to it any more.
        argument.setProperty("context",
                             context != nullptr ? m_engine->newQObject(context) : QJSValue::NullValue);
    }
    Q_EMIT(this->*signal)(context != nullptr ? context->source() : QString(), argument);
}

void InteractionController::onInteractionFinished(int32_t interactionId)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (auto it = m_active.begin(); it != m_active.end(); ++it) {
        if (it->second->interactionId() == interactionId) {
            const int32_t priority = it->first;
            m_active.erase(it);
            presentLevelLocked(priority);
            return;
        }
    }
}

void InteractionController::cancelContextLocked(context::InteractionContext* context)
{
    context->cancel();
    if (!context->isShown())
        delete context; // and its model with it
}

void InteractionController::cancelInteractionInternal(int interaction_id)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto starting = m_starting.find(interaction_id);
    if (starting != m_starting.end()) {
        model::AbstractInteractionModel* model = starting->second;
        m_starting.erase(starting);
        model->handleSignal(0);
        delete model;
        return;
    }
    for (auto it = m_active.begin(); it != m_active.end(); ++it) {
        if (it->second->interactionId() == interaction_id) {
            const int32_t priority = it->first;
            context::InteractionContext* ctx = it->second;
            m_active.erase(it);
            cancelContextLocked(ctx);
            presentLevelLocked(priority);
            return;
        }
    }
}

void InteractionController::cancelAllInteractionsInternal()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Models still on their way were started after this request was made
    // (the request travels the same queue): they stay.
    std::multimap<int32_t, context::InteractionContext*> active;
    active.swap(m_active);
    for (auto& entry : active) {
        const bool shown = entry.second->isShown();
        cancelContextLocked(entry.second);
        if (shown)
            Q_EMIT emitShowSignal(entry.first, nullptr);
    }
}

} // namespace hmi
