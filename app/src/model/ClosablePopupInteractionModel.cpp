#include "model/ClosablePopupInteractionModel.h"

namespace model {

ClosablePopupInteractionModel::ClosablePopupInteractionModel(const QString& title, const QString& message)
    : GenericPopupInteractionModel(message), m_titleText(title)
{
}

void ClosablePopupInteractionModel::setBclosePopUp(bool close)
{
    m_closeRequested = close;
    Q_EMIT bclosePopUpChanged();
}

} // namespace model
