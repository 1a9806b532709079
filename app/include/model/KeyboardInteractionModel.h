#pragma once
// The on-screen keyboard as an interaction (type 0): the question (title,
// text, kind of keyboard, limits) and the answer. The application keyboard
// (model::BrelantisKeyboardInteractionModel) derives from it.
//
// The key sets are held by value; the proposal and selection models are
// watched and read as absent once they are gone.

#include "core/decfloat.h"
#include "core/future.h"
#include "model/AbstractInteractionModel.h"

#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace model {

class KeyboardValueSelectionModel;
class TableModel;

class KeyboardInteractionModel : public AbstractInteractionModel
{
    Q_OBJECT
    Q_PROPERTY(EKeyboardType keyboardType READ keyboardType WRITE setKeyboardType NOTIFY keyboardTypeChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(EKeyboardSampleButton pressedSampleButton READ pressedSampleButton WRITE setPressedSampleButton
                   NOTIFY pressedSampleButtonChanged)
    Q_PROPERTY(int minLength READ minLength CONSTANT)
    Q_PROPERTY(int maxLength READ maxLength CONSTANT)
    Q_PROPERTY(QString minValue READ minValue CONSTANT)
    Q_PROPERTY(QString maxValue READ maxValue CONSTANT)
    Q_PROPERTY(int digits READ digits CONSTANT)
    Q_PROPERTY(bool passwordMode READ passwordMode CONSTANT)
    Q_PROPERTY(bool fullscreen READ fullscreen CONSTANT)
    Q_PROPERTY(bool cancelAllowed READ cancelAllowed CONSTANT)
    Q_PROPERTY(bool multiLine READ multiLine CONSTANT)
    Q_PROPERTY(bool infiniteEnabled READ infiniteEnabled CONSTANT)
    Q_PROPERTY(int enabledSampleButtons READ enabledSampleButtons CONSTANT)
    Q_PROPERTY(model::TableModel* proposalListModel READ proposalListModel CONSTANT)
public:
    enum EKeyboardType
    {
        KeyboardType_Text = 0,
        KeyboardType_Formula = 1,
        KeyboardType_Number = 2,
        KeyboardType_NumberFormula_Number = 3,
        KeyboardType_NumberFormula_Formula = 4,
    };
    Q_ENUM(EKeyboardType)
    enum EKeyboardResult
    {
        KeyboardResult_Error = 0,
        KeyboardResult_Timeout = 1,
        KeyboardResult_Cancel = 10,
        KeyboardResult_Ok = 11,
    };
    Q_ENUM(EKeyboardResult)
    enum EKeyboardSampleButton
    {
        KeyboardSampleButton_None = 0,
        KeyboardSampleButton_DisabledNext = 2,
        KeyboardSampleButton_Next = 3,
        KeyboardSampleButton_DisabledPrevious = 8,
        KeyboardSampleButton_Previous = 12,
        KeyboardSampleButton_SampleID = 16,
        KeyboardSampleButton_SampleSize = 32,
    };
    Q_ENUM(EKeyboardSampleButton)

    struct KeyboardResult
    {
        int32_t result = KeyboardResult_Error;
        EKeyboardSampleButton pressedSampleButton = KeyboardSampleButton_None;
        QString value;
    };

    using KeySet = QSet<QString>;
    using Validator = std::function<bool(const QString& value, QString& message)>;
    using SelectionList = std::pair<QString, KeyboardValueSelectionModel*>;

    static constexpr int32_t kInteractionType = 0;

    KeyboardInteractionModel(const QString& title, const QString& value, bool fullscreen);
    ~KeyboardInteractionModel() override;

    void setTextKeyboard(int minLength, int maxLength, bool multiLine, bool passwordMode);
    void setFormulaKeyboard(int minLength, int maxLength, bool multiLine);
    void setNumberKeyboard(const QString& minValue, const QString& maxValue, int digits,
                           bool infiniteEnabled);
    void setNumberFormulaKeyboard(const QString& minValue, const QString& maxValue, int digits);
    // At most one key set applies: each clears the other. Texts in upper case.
    void setEnabledKeys(const KeySet& keys);
    void setDisabledKeys(const KeySet& keys);
    void setValidator(Validator validator) { m_validator = std::move(validator); }
    void setSelectionLists(const std::vector<SelectionList>& lists);
    void setEnabledSampleButtons(int buttons) { m_enabledSampleButtons = buttons; }
    void setProposalListModel(TableModel* model);
    void setCancelAllowed(bool allowed) { m_cancelAllowed = allowed; }

    EKeyboardType keyboardType() const { return m_keyboardType; }
    // The page's writes store without announcing.
    void setKeyboardType(EKeyboardType type) { m_keyboardType = type; }
    QString title() const { return m_title; }
    QString value() const { return m_value; }
    void setValue(const QString& value) { m_value = value; }
    EKeyboardSampleButton pressedSampleButton() const { return m_pressedSampleButton; }
    void setPressedSampleButton(EKeyboardSampleButton button) { m_pressedSampleButton = button; }
    int minLength() const { return m_minLength; }
    int maxLength() const { return m_maxLength; }
    QString minValue() const { return m_minValue; }
    QString maxValue() const { return m_maxValue; }
    int digits() const { return m_digits; }
    bool passwordMode() const { return m_passwordMode; }
    bool fullscreen() const { return m_fullscreen; }
    bool cancelAllowed() const { return m_cancelAllowed; }
    bool multiLine() const { return m_multiLine; }
    bool infiniteEnabled() const { return m_infiniteEnabled; }
    int enabledSampleButtons() const { return m_enabledSampleButtons; }
    TableModel* proposalListModel() const;
    const Validator& validator() const { return m_validator; }
    bool isNumberType() const
    {
        return m_keyboardType == KeyboardType_Number || m_keyboardType == KeyboardType_NumberFormula_Number;
    }

    // The key shown disabled: its upper-case text is in the disabled set, or
    // missing from the enabled set.
    bool keyDisabled(const QString& key) const;
    // The text as a finite decimal; none for a text that is no number.
    static std::optional<decfloat> parseNumber(const QString& text);
    // The typed value as a number keyboard's own keys make one: digits with
    // at most one ".", the sign key's leading "-"; none for any other form
    // (blanks, "+", an exponent, letters), whoever typed it: a keyboard or
    // reader plugged in, or a paste, types past the keys.
    static std::optional<decfloat> parseKeyedNumber(const QString& text);
    // Whether a refused typed value holds no number at all: nothing but the
    // sign, a point or blanks.
    static bool holdsNoValue(const QString& text);
    // The limits as decimals; an empty or unparsable limit is none.
    std::optional<decfloat> minimum() const { return parseNumber(m_minValue); }
    std::optional<decfloat> maximum() const { return parseNumber(m_maxValue); }
    // At most digits decimals as written, trailing zeros counted.
    bool digitsAllowed(const decfloat& value) const { return value.exponent() >= -m_digits; }

    Q_INVOKABLE model::KeyboardValueSelectionModel* getSelectionListModel(int pos) const;
    Q_INVOKABLE QString getSelectionListButtonLabel(int pos) const;

    core::future<KeyboardResult> result() const { return m_result; }
    int32_t interactionType() const override { return kInteractionType; }
    bool handleSignal(int32_t signalId) override;

Q_SIGNALS:
    void keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result);
    void valueChanged();
    void keyboardTypeChanged();
    void pressedSampleButtonChanged();

private:
    core::future<KeyboardResult> m_result;
    EKeyboardType m_keyboardType = KeyboardType_Text;
    QString m_title;
    QString m_value;
    int m_minLength = -1;
    int m_maxLength = -1;
    QString m_minValue;
    QString m_maxValue;
    int m_digits = 0;
    bool m_cancelAllowed = true;
    bool m_multiLine = false;
    bool m_fullscreen;
    bool m_passwordMode = false;
    bool m_infiniteEnabled = false;
    int m_enabledSampleButtons = 0;
    EKeyboardSampleButton m_pressedSampleButton = KeyboardSampleButton_None;
    std::optional<KeySet> m_disabledKeys;
    std::optional<KeySet> m_enabledKeys;
    QPointer<TableModel> m_proposalListModel;
    std::vector<std::pair<QString, QPointer<KeyboardValueSelectionModel>>> m_selectionLists;
    Validator m_validator;
};

} // namespace model

Q_DECLARE_METATYPE(model::KeyboardInteractionModel::KeyboardResult)
