#pragma once
// Starts and cancels the interactions (popups, keyboards, pickers) of the
// touch screen. Callers on any thread start a model; the controller owns it
// from then on. Emitting cancelAllInteractions() from any thread closes every
// open interaction in the controller's thread.
//
// Starts are refused (and the model destroyed) until the HMI component has
// loaded its pages and enabled the controller.

#include "model/AbstractInteractionModel.h"

#include <QObject>

#include <map>
#include <memory>
#include <mutex>

namespace hmi {

class InteractionController : public QObject
{
    Q_OBJECT
public:
    InteractionController();
    ~InteractionController() override;

    void setEnabled(bool enabled);
    bool isEnabled() const;

    // Takes over the model; answers its interaction id, or -1 when refused.
    // managed models belong to a caller-managed layer.
    int32_t startInteraction(model::AbstractInteractionModel* model, bool managed);

    // Interactions started and not yet finished or cancelled.
    std::size_t activeCount() const;

Q_SIGNALS:
    void cancelAllInteractions();
    void interactionStarted(int interactionId, model::AbstractInteractionModel* model);

private Q_SLOTS:
    void cancelAllInteractionsInternal();

private:
    mutable std::mutex m_mutex;
    bool m_enabled = false;
    int32_t m_nextId = 0;
    std::map<int32_t, std::unique_ptr<model::AbstractInteractionModel>> m_active;
};

} // namespace hmi
