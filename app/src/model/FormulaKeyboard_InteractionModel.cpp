#include "model/FormulaKeyboard_InteractionModel.h"

namespace model {

bool FormulaKeyboard_InteractionModel::getFormulaSelEnable(uint strIdx) const
{
    return strIdx < static_cast<uint>(m_info.enables.size()) && m_info.enables[static_cast<int>(strIdx)];
}

QString FormulaKeyboard_InteractionModel::getFormulaSelStr(uint strIdx) const
{
    return strIdx < static_cast<uint>(m_info.texts.size()) ? m_info.texts[static_cast<int>(strIdx)]
                                                           : QString();
}

bool FormulaKeyboard_InteractionModel::handleSignal(int32_t signalId)
{
    if (signalId >= 0 && signalId <= 9 && (signalId != 0 || m_chosen)) {
        if (m_result.isInUse())
            m_result.set(signalId);
        Q_EMIT interaction_response(signalId);
    } else {
        Q_EMIT interaction_close();
    }
    return true;
}

} // namespace model
