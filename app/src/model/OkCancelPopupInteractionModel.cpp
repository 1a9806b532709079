#include "model/OkCancelPopupInteractionModel.h"

namespace model {

bool OkCancelPopupInteractionModel::handleSignal(int32_t signalId)
{
    Q_EMIT interaction_response(signalId);
    return true;
}

} // namespace model
