#pragma once
// The object a popup, keyboard or picker page binds to: it carries the
// page's URL, owns the model (as a QObject child) and turns the page's answer
// into the model's result.
//
// Contexts live in the GUI thread. The interaction controller creates one per
// started model, presents it (shown, observer set, time-out running) and
// hears through the observer when the model declares the interaction
// complete.

#include "model/AbstractInteractionModel.h"

#include <QObject>
#include <QString>

#include <mutex>

namespace context {

class IInteractionObserver
{
public:
    virtual void onInteractionFinished(int32_t interactionId) = 0;

protected:
    ~IInteractionObserver() = default;
};

class InteractionContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(model::AbstractInteractionModel* interactionModel READ interactionModel CONSTANT)
    Q_PROPERTY(bool dimBackground READ dimBackground NOTIFY dimBackgroundChanged)
public:
    explicit InteractionContext(const QString& source);
    ~InteractionContext() override;

    // Stores the model and adopts it as a child.
    virtual void setInteractionModel(model::AbstractInteractionModel* model);

    model::AbstractInteractionModel* interactionModel() const { return m_model; }
    QString source() const { return m_source; }
    int32_t interactionId() const;
    void setInteractionId(int32_t id);
    bool isShown() const;
    bool isDone() const;
    bool dimBackground() const;
    // Emits dimBackgroundChanged when the value changes.
    void setDimBackground(bool dim);

    // Presents the context: records the observer, marks it shown and starts
    // the model's time-out (seconds on screen) when it has one.
    void present(IInteractionObserver* observer);
    // Answers the model with signal 0 unless it is done; the observer is not
    // told.
    void cancel();

public Q_SLOTS:
    // The page's answer. Stops the time-out; when the model completes the
    // interaction the observer hears of it, with this context's lock let go
    // (the observer's own lock comes first). Ignored once done.
    void signal(int signal_id);

public:
    // The page reports that it is displayed.
    Q_INVOKABLE void signalShow();

Q_SIGNALS:
    void dimBackgroundChanged();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void stopTimerLocked();

    mutable std::recursive_mutex m_mutex;
    int32_t m_interactionId = -1;
    bool m_shown = false;
    bool m_dimBackground = true;
    bool m_done = false;
    int m_timerId = -1;
    const QString m_source;
    model::AbstractInteractionModel* m_model = nullptr; // child
    IInteractionObserver* m_observer = nullptr;
};

} // namespace context
