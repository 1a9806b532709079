#pragma once
// Base of every interaction model: the question a popup, keyboard or picker
// asks, and the answer it collects. The interaction controller
// (hmi::InteractionController) owns a started model through its context.

#include <QObject>

#include <cstdint>

namespace model {

// The nine interaction levels; also their stacking order on screen.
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
    kfirst = kNormal,
    kLast = kCritical,
};

// True for the nine levels above.
bool isInteractionPriority(int32_t priority);
// The next lower level: 700 gives 600 ... 300 gives 200; 200 and every value
// that is not a level give themselves.
int32_t nextLowerPriority(int32_t priority);

class AbstractInteractionModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int z READ priority CONSTANT)
public:
    AbstractInteractionModel();
    ~AbstractInteractionModel() override;

    int32_t priority() const { return m_priority; }
    void setPriority(int32_t priority) { m_priority = priority; }
    // Seconds on screen before the interaction is answered with a time-out
    // (signal 1); 0: none.
    int64_t timeout() const { return m_timeout; }
    void setTimeout(int64_t seconds) { m_timeout = seconds; }

    virtual int32_t interactionType() const = 0;
    // Turns a page signal (0 error or cancel, 1 time-out, 10 and up the
    // page's own) into the model's result and delivers it; true when the
    // interaction is complete.
    virtual bool handleSignal(int32_t signalId) = 0;

Q_SIGNALS:
    // The page reports that it is displayed.
    void interactionShow();

private:
    int32_t m_priority = kNormal;
    int64_t m_timeout = 0;
};

} // namespace model

Q_DECLARE_METATYPE(model::EInteractionPriority)
