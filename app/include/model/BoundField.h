#pragma once
// The value behind an editable screen field: which variable of the screen it
// is bound to (a UTF-8 text, a decimal, an integer or a date/time), its
// limits, and the operations both field models share (the application's
// model::BrelantisKeyboardModel and the kit's model::ParameterDataFieldModel):
// the display text, the write-back of an edited text and the check of the
// bound value. The variables belong to the screen and outlive the field.

#include "core/datetime.h"
#include "core/decfloat.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace model {

class KeyboardInteractionModel;
class KeyboardValueSelectionModel;
class TableModel;

struct BoundField
{
    Q_GADGET
public:
    // The field kinds, the fieldType of both field models.
    enum EFieldType
    {
        None = 0,
        InfoText = 1,
        TextEntry = 2,
        FormulaEntry = 3,
        DecFloatEntry = 4,
        IntEntry = 5,
        ListSelection = 6,
        Datetime = 7,
        NumberFormulaEntry = 8,
    };
    Q_ENUM(EFieldType)
    using Kind = EFieldType;
    using Validator = std::function<bool(const QString& value, QString& message)>;

    static const QString kMask;     // "******", shown for a password
    static const QString kInfinite; // "∞", shown for -1 where infinite is enabled

    Kind kind = None;
    std::string* text = nullptr;
    decfloat* decimal = nullptr;
    int* integer = nullptr;
    core::datetime* dateTime = nullptr;
    bool passwordMode = false;
    bool infiniteEnabled = false;
    bool multiLine = false;
    int minLength = -1;
    int maxLength = -1;
    decfloat minValue{0};
    decfloat maxValue{0};
    int digits = 0;
    int intMin = -1;
    int intMax = -1;
    int pickerType = 0;
    int timeFormat = 0;
    Validator validator;

    bool isTextKind() const
    {
        return kind == InfoText || kind == TextEntry || kind == FormulaEntry || kind == ListSelection ||
               kind == NumberFormulaEntry;
    }
    // The display text of the bound value ("∞" for -1 where infinite is
    // enabled); decimals as their decimal text, or written with exactly the
    // field's digits when printedDecimals is set.
    QString display(bool printedDecimals) const;
    // The display after the text was written: the password rule, "∞" for
    // "-1" where infinite is enabled, else the text.
    QString displayAfterEdit(const QString& value) const;
    // The field's keyboard: kind, lengths or limits (their decimal texts, or
    // written with the digits), the formula kinds' proposals and selection
    // lists, and the validator.
    void configureKeyboard(KeyboardInteractionModel& keyboard, bool exactLimits, TableModel* proposals,
                           const std::vector<std::pair<QString, KeyboardValueSelectionModel*>>& lists) const;
    // The display of a text: the mask for a non-empty password, an empty
    // text for an empty one.
    QString textDisplay(const QString& value) const;
    // Date, time or both by the picker type; empty for another type.
    QString formatDateTime(const core::datetime& value) const;
    // Writes the edited text into the bound variable. False, nothing
    // written, when a decimal or integer field gets a text that is no number.
    bool store(const QString& value) const;
    // Whether the text can be stored (a number for decimal and integer fields).
    bool acceptsText(const QString& value) const;
    // Checks the bound value, correcting it first when fix is set (a text cut
    // to its maximum length at a character boundary, a number moved into its
    // limits and rescaled to its digits); then the validator decides.
    // Date/time and number-formula fields: see the field models.
    bool check(bool fix) const;
    // The bound value as the validator sees it.
    QString validatorText() const;
    // The integer and decimal value -1 that stands for "infinite".
    bool isInfinite(const decfloat& value) const { return infiniteEnabled && value == decfloat(-1); }

    // A date and time of the screen and the picker's local date and time.
    static core::datetime fromQDateTime(const QDateTime& value);
    static QDateTime toQDateTime(const core::datetime& value);

    // The text cut to at most maxBytes bytes without splitting a character.
    static std::string cutUtf8(const std::string& text, int maxBytes);
};

} // namespace model
