#include "context/shared/GenericPopupInteractionContext.h"

namespace context {

GenericPopupInteractionContext::GenericPopupInteractionContext(const QString& source)
    : InteractionContext(source)
{
}

void GenericPopupInteractionContext::setTitle(const QString& text, const QString& iconSource)
{
    m_titleText = text;
    m_titleIconSource = iconSource;
}

void GenericPopupInteractionContext::setButton(int index, const Button& button)
{
    if (index < 0 || index > 3)
        return;
    m_buttons[index] = button;
}

void GenericPopupInteractionContext::setButtonEnabled(int index, bool enabled)
{
    if (index < 0 || index > 3 || m_buttons[index].enabled == enabled)
        return;
    m_buttons[index].enabled = enabled;
    switch (index) {
    case 0:
        Q_EMIT button1EnabledChanged();
        break;
    case 1:
        Q_EMIT button2EnabledChanged();
        break;
    case 2:
        Q_EMIT button3EnabledChanged();
        break;
    default:
        Q_EMIT button4EnabledChanged();
        break;
    }
}

} // namespace context
