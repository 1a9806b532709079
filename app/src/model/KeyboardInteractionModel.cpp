#include "model/KeyboardInteractionModel.h"

#include "model/KeyboardValueSelectionModel.h"
#include "model/TableModel.h"

#include <QRegularExpression>

namespace model {

KeyboardInteractionModel::KeyboardInteractionModel(const QString& title, const QString& value,
                                                   bool fullscreen)
    : m_title(title), m_value(value), m_fullscreen(fullscreen)
{
    static const int registered =
        qRegisterMetaType<KeyboardResult>("model::KeyboardInteractionModel::KeyboardResult");
    Q_UNUSED(registered)
}

KeyboardInteractionModel::~KeyboardInteractionModel() = default;

void KeyboardInteractionModel::setTextKeyboard(int minLength, int maxLength, bool multiLine,
                                               bool passwordMode)
{
    m_minLength = minLength;
    m_maxLength = maxLength;
    m_multiLine = multiLine;
    m_passwordMode = passwordMode;
    m_keyboardType = KeyboardType_Text;
}

void KeyboardInteractionModel::setFormulaKeyboard(int minLength, int maxLength, bool multiLine)
{
    m_minLength = minLength;
    m_maxLength = maxLength;
    m_multiLine = multiLine;
    m_keyboardType = KeyboardType_Formula;
}

void KeyboardInteractionModel::setNumberKeyboard(const QString& minValue, const QString& maxValue, int digits,
                                                 bool infiniteEnabled)
{
    m_minValue = minValue;
    m_maxValue = maxValue;
    m_digits = digits;
    m_infiniteEnabled = infiniteEnabled;
    m_keyboardType = KeyboardType_Number;
}

void KeyboardInteractionModel::setNumberFormulaKeyboard(const QString& minValue, const QString& maxValue,
                                                        int digits)
{
    m_minValue = minValue;
    m_maxValue = maxValue;
    m_digits = digits;
    m_keyboardType = KeyboardType_NumberFormula_Number;
    m_minLength = 1;
    m_maxLength = 200;
    m_infiniteEnabled = false;
    m_multiLine = false;
}

void KeyboardInteractionModel::setEnabledKeys(const KeySet& keys)
{
    m_enabledKeys = keys;
    m_disabledKeys.reset();
}

void KeyboardInteractionModel::setDisabledKeys(const KeySet& keys)
{
    m_disabledKeys = keys;
    m_enabledKeys.reset();
}

void KeyboardInteractionModel::setSelectionLists(const std::vector<SelectionList>& lists)
{
    m_selectionLists.clear();
    for (const auto& [label, model] : lists)
        m_selectionLists.emplace_back(label, model);
}

void KeyboardInteractionModel::setProposalListModel(TableModel* model)
{
    m_proposalListModel = model;
}

TableModel* KeyboardInteractionModel::proposalListModel() const
{
    return m_proposalListModel.data();
}

bool KeyboardInteractionModel::keyDisabled(const QString& key) const
{
    const QString upper = key.toUpper();
    if (m_disabledKeys)
        return m_disabledKeys->contains(upper);
    if (m_enabledKeys)
        return !m_enabledKeys->contains(upper);
    return false;
}

std::optional<decfloat> KeyboardInteractionModel::parseNumber(const QString& text)
{
    // Only decimal texts reach the decimal library (no "Inf", "NaN" or junk).
    static const QRegularExpression decimal(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d{1,4})?$)"));
    const QString trimmed = text.trimmed();
    if (!decimal.match(trimmed).hasMatch())
        return std::nullopt;
    decfloat value(trimmed.toStdString());
    if (value.isSpecial())
        return std::nullopt;
    return value;
}

std::optional<decfloat> KeyboardInteractionModel::parseKeyedNumber(const QString& text)
{
    static const QRegularExpression keyed(QStringLiteral(R"(^-?(\d+\.?\d*|\.\d+)$)"));
    if (!keyed.match(text).hasMatch())
        return std::nullopt;
    return parseNumber(text);
}

bool KeyboardInteractionModel::holdsNoValue(const QString& text)
{
    static const QRegularExpression none(QStringLiteral(R"(^\s*-?\.?\s*$)"));
    return none.match(text).hasMatch();
}

KeyboardValueSelectionModel* KeyboardInteractionModel::getSelectionListModel(int pos) const
{
    if (pos < 0 || pos >= static_cast<int>(m_selectionLists.size()))
        return nullptr;
    return m_selectionLists[static_cast<size_t>(pos)].second.data();
}

QString KeyboardInteractionModel::getSelectionListButtonLabel(int pos) const
{
    if (pos < 0 || pos >= static_cast<int>(m_selectionLists.size()))
        return {};
    return m_selectionLists[static_cast<size_t>(pos)].first;
}

bool KeyboardInteractionModel::handleSignal(int32_t signalId)
{
    KeyboardResult answer;
    answer.result = signalId;
    answer.pressedSampleButton = m_pressedSampleButton;
    answer.value = m_value;
    if (m_result.isInUse())
        m_result.set(answer);
    Q_EMIT keyboardResponse(answer);
    return true;
}

} // namespace model
