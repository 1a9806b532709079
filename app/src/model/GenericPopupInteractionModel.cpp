#include "model/GenericPopupInteractionModel.h"

namespace model {

GenericPopupInteractionModel::GenericPopupInteractionModel(const QString& message, const QString& errorcode)
    : m_errorcode(errorcode), m_message(message)
{
}

int GenericPopupInteractionModel::mapSignal(int32_t signalId, const ResultMap& map)
{
    switch (signalId) {
    case Button1:
    case Escape:
        return map.button1OrEscape;
    case Button2:
        return map.button2;
    case Button3:
        return map.button3;
    case Return:
        return map.returnKey;
    default:
        return 0;
    }
}

} // namespace model
