#pragma once
// The context of the application keyboard page
// ("qrc:/Keyboards/BrelantisKeyboard.qml", interaction type 2050): labels in
// the current language, the range test of number keyboards (an entry that
// is no number asks for a value), the keys that keep a value on its step,
// refusals shown in an information popup with a beep, and the confirmation
// before a keyboard that asks for it is cancelled.

#include "context/shared/AbstractKeyboardInteractionContext.h"

#include <QPointer>

namespace hmi {
class InteractionController;
}

namespace context {

// A beep and an information popup with the message (the keyboards' refusals),
// not awaited.
void showKeyboardInfo(hmi::InteractionController* controller, const QString& message, int32_t priority);

class BrelantisKeyboardContext : public AbstractKeyboardInteractionContext
{
    Q_OBJECT
public:
    explicit BrelantisKeyboardContext(hmi::InteractionController* controller);

    // False when no confirmation is asked (the page cancels at once); true
    // once the confirmation popup is started.
    Q_INVOKABLE bool cancelShowPop(bool showpop);
    // False when the text, a number, leaves the step the keyboard keeps to;
    // true without a step and for texts that are no number yet.
    Q_INVOKABLE bool onStep(const QString& text) const;

protected:
    // Within the limits (either order with signed limits, no exception for
    // -1) and at most digits decimals.
    bool numberPasses(const std::optional<decfloat>& value) const override;
    QString numberRefused(const QString& value) const override;

private:
    QString m_outOfRangeMessage;
    QString m_noValueMessage;
    hmi::InteractionController* m_controller;
};

} // namespace context
