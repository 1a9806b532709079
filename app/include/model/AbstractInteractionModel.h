#pragma once
// Base of every interaction model: the question a popup, keyboard or picker
// asks, and the answer it collects.

#include <QObject>

#include <cstdint>

namespace model {

enum EInteractionPriority : int32_t
{
    kNormal = 200,
    kAboveNormal = 300,
    kManagedInteractionLayer0 = 330,
    kManagedInteractionLayer1 = 331,
    kManagedInteractionLayer2 = 332,
    kLock = 400,
    kLockVisible = 500,
    kAboveLockVisible = 600,
    kCritical = 700,
};

class AbstractInteractionModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int z READ priority CONSTANT)
public:
    AbstractInteractionModel();
    ~AbstractInteractionModel() override;

    int32_t priority() const { return m_priority; }
    void setPriority(int32_t priority) { m_priority = priority; }
    // Seconds on screen before the interaction is answered with a time-out; 0: none.
    int64_t timeout() const { return m_timeout; }
    void setTimeout(int64_t seconds) { m_timeout = seconds; }

    virtual int32_t interactionType() const = 0;
    // Turns a page signal into the model's result; true when the interaction
    // is complete.
    virtual bool handleSignal(int32_t signalId) = 0;

Q_SIGNALS:
    void interactionShow();

private:
    int32_t m_priority = kNormal;
    int64_t m_timeout = 0;
};

} // namespace model
