#pragma once
// Starts, shows and cancels the interactions (popups, keyboards, pickers) of
// the touch screen.
//
// Any thread starts a model with startInteraction(); the controller takes it
// over and answers its id (-1 when refused: before the HMI is up, for a type
// without a registered page, for a priority that is none of the nine
// levels). In the GUI thread it creates the model's context from the
// factory registered for the model's type and queues it in its level. Levels
// are independent: the first interaction of each level is shown (its page
// loaded by the host page's loader of that level), the next one when the
// first is answered or cancelled. cancelInteraction and cancelAllInteractions
// may be emitted from any thread; a cancelled model is answered with signal
// 0. The GUI thread never waits here: the work reaches it through queued
// self-connections.
//
// A shown context belongs to the QML engine, which deletes it once its page
// is gone; a context never shown belongs to the controller. When the
// controller goes, every open interaction is answered with 0.

#include "context/shared/InteractionContext.h"
#include "model/AbstractInteractionModel.h"

#include <QJSValue>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>

class QQmlApplicationEngine;

namespace hmi {

class InteractionController : public QObject, public context::IInteractionObserver
{
    Q_OBJECT
public:
    using Factory = std::function<context::InteractionContext*()>;

    explicit InteractionController(QQmlApplicationEngine* engine);
    ~InteractionController() override;

    // Until enabled (by the HMI component once the pages are loaded) every
    // start is refused.
    void setEnabled(bool enabled);
    bool isEnabled() const;

    // The context factory of an interaction type; the first registration of a
    // type stays.
    void registerInteraction(int32_t type, Factory factory);

    // Takes the model out of the handle and answers its interaction id; on
    // refusal answers -1 and leaves the model with the caller. A managed model
    // is lifted above the interactions already present.
    int32_t startInteraction(std::unique_ptr<model::AbstractInteractionModel>& model, bool managed);

    // True while an interaction is starting, queued or shown.
    bool hasInteractions() const;

    // The id the next start gets.
    void setNextIdForTesting(int32_t id) { m_nextId = id; }

    // From context::IInteractionObserver (GUI thread).
    void onInteractionFinished(int32_t interactionId) override;

Q_SIGNALS:
    // Any thread: cancel one interaction, or all.
    void cancelInteraction(int interaction_id);
    void cancelAllInteractions();

    // To the host page, one per level: load the page at source with the
    // context ({context: ...}), or empty the level (empty source).
    void showNormalPrioInteraction(QString source, QJSValue context);
    void showAboveNormalPrioInteraction(QString source, QJSValue context);
    void showManagedInteractionLayer0(QString source, QJSValue context);
    void showManagedInteractionLayer1(QString source, QJSValue context);
    void showManagedInteractionLayer2(QString source, QJSValue context);
    void showLockPrioInteraction(QString source, QJSValue context);
    void showLockVisiblePrioInteraction(QString source, QJSValue context);
    void showAboveLockVisiblePrioInteraction(QString source, QJSValue context);
    void showCriticalPrioInteraction(QString source, QJSValue context);

    // Internal, queued into the GUI thread.
    void startInteractionAsync(model::AbstractInteractionModel* interaction_model, int interaction_id);
    void emitShowSignal(int priority, context::InteractionContext* context);

private Q_SLOTS:
    void startInteractionInternal(model::AbstractInteractionModel* interaction_model, int interaction_id);
    void emitShowSignalInternal(int priority, context::InteractionContext* context);
    void cancelInteractionInternal(int interaction_id);
    void cancelAllInteractionsInternal();

private:
    void presentLevelLocked(int32_t priority);
    void updateDimmingLocked();
    void cancelContextLocked(context::InteractionContext* context);

    mutable std::recursive_mutex m_mutex;
    QQmlApplicationEngine* m_engine; // not owned
    bool m_enabled = false;
    int32_t m_nextId = 0;
    // Started models on their way to the GUI thread, by id.
    std::map<int32_t, model::AbstractInteractionModel*> m_starting;
    // Queued and shown contexts by priority, in start order within a level.
    std::multimap<int32_t, context::InteractionContext*> m_active;
    std::map<int32_t, Factory> m_registry;
};

} // namespace hmi
