#include "model/BrelantisKeyboardInteractionModel.h"

namespace model {

BrelantisKeyboardInteractionModel::BrelantisKeyboardInteractionModel(const QString& title,
                                                                     const QString& value,
                                                                     EBrelantis_KeyboardType kind,
                                                                     bool fullscreen)
    : KeyboardInteractionModel(title, value, fullscreen), m_kind(kind)
{
}

BrelantisKeyboardInteractionModel::BrelantisKeyboardInteractionModel(
    EBrelantis_KeyboardType kind, std::unique_ptr<FormulaSelectionData> data, const QString& title,
    const QString& value, int minLength, int maxLength, bool fullscreen)
    : KeyboardInteractionModel(title, value, fullscreen), m_kind(kind), m_formulaData(std::move(data))
{
    setFormulaKeyboard(minLength, maxLength, true);
}

BrelantisKeyboardInteractionModel::~BrelantisKeyboardInteractionModel() = default;

} // namespace model
