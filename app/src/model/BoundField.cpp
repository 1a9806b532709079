#include "model/BoundField.h"

#include "model/KeyboardInteractionModel.h"

namespace model {

const QString BoundField::kMask = QStringLiteral("******");
const QString BoundField::kInfinite = QString::fromUtf8("∞");

QString BoundField::textDisplay(const QString& value) const
{
    if (passwordMode)
        return value.isEmpty() ? QString() : kMask;
    return value;
}

namespace {

// A decimal written with exactly digits decimals, in decimal arithmetic (not
// rounded through double).
QString printed(const decfloat& value, int digits)
{
    if (value.isSpecial())
        return QString::fromStdString(value.toString());
    return QString::fromStdString(rescaled(value, -std::max(digits, 0)).toString());
}
} // namespace

QString BoundField::display(bool printedDecimals) const
{
    switch (kind) {
    case InfoText:
    case TextEntry:
    case FormulaEntry:
        return text ? textDisplay(QString::fromStdString(*text)) : QString();
    case ListSelection:
    case NumberFormulaEntry:
        return text ? QString::fromStdString(*text) : QString();
    case DecFloatEntry:
        if (decimal == nullptr)
            return {};
        if (isInfinite(*decimal))
            return kInfinite;
        return printedDecimals ? printed(*decimal, digits) : QString::fromStdString(decimal->toString());
    case IntEntry:
        if (integer == nullptr)
            return {};
        return infiniteEnabled && *integer == -1 ? kInfinite : QString::number(*integer);
    case Datetime:
        return dateTime ? formatDateTime(*dateTime) : QString();
    case None:
        break;
    }
    return {};
}

QString BoundField::displayAfterEdit(const QString& value) const
{
    if (passwordMode)
        return textDisplay(value);
    if (infiniteEnabled && value == QLatin1String("-1"))
        return kInfinite;
    return value;
}

void BoundField::configureKeyboard(
    KeyboardInteractionModel& keyboard, bool exactLimits, TableModel* proposals,
    const std::vector<std::pair<QString, KeyboardValueSelectionModel*>>& lists) const
{
    const auto limit = [&](const decfloat& value) {
        return exactLimits ? QString::fromStdString(value.toString()) : printed(value, digits);
    };
    switch (kind) {
    case TextEntry:
        keyboard.setTextKeyboard(minLength, maxLength, multiLine, passwordMode);
        break;
    case FormulaEntry:
        keyboard.setFormulaKeyboard(minLength, maxLength, multiLine);
        break;
    case DecFloatEntry:
        keyboard.setNumberKeyboard(limit(minValue), limit(maxValue), digits, infiniteEnabled);
        break;
    case IntEntry:
        keyboard.setNumberKeyboard(QString::number(intMin), QString::number(intMax), 0, infiniteEnabled);
        break;
    case NumberFormulaEntry:
        keyboard.setNumberFormulaKeyboard(QString::fromStdString(minValue.toString()),
                                          QString::fromStdString(maxValue.toString()), digits);
        break;
    default:
        break;
    }
    if (kind == FormulaEntry || kind == NumberFormulaEntry) {
        if (proposals != nullptr)
            keyboard.setProposalListModel(proposals);
        if (!lists.empty())
            keyboard.setSelectionLists(lists);
    }
    if (validator)
        keyboard.setValidator(validator);
}

QString BoundField::formatDateTime(const core::datetime& value) const
{
    const int format = timeFormat >= 1 && timeFormat <= 3 ? timeFormat : 0;
    switch (pickerType) {
    case 0:
        return QString::fromStdString(value.formatDateDefault());
    case 1:
        return QString::fromStdString(value.formatTime(format));
    case 2:
        return QString::fromStdString(value.formatDateDefault() + " " + value.formatTime(format));
    default:
        return {};
    }
}

namespace {
std::optional<int> parseInteger(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}
} // namespace

bool BoundField::acceptsText(const QString& value) const
{
    if (kind == DecFloatEntry)
        return KeyboardInteractionModel::parseNumber(value).has_value();
    if (kind == IntEntry)
        return parseInteger(value).has_value();
    return true;
}

bool BoundField::store(const QString& value) const
{
    if (!acceptsText(value))
        return false;
    switch (kind) {
    case TextEntry:
    case FormulaEntry:
    case ListSelection:
    case NumberFormulaEntry:
        if (text != nullptr)
            *text = value.toStdString();
        break;
    case DecFloatEntry:
        if (decimal != nullptr)
            *decimal = *KeyboardInteractionModel::parseNumber(value);
        break;
    case IntEntry:
        if (integer != nullptr)
            *integer = *parseInteger(value);
        break;
    default:
        break;
    }
    return true;
}

core::datetime BoundField::fromQDateTime(const QDateTime& value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    return core::datetime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
}

QDateTime BoundField::toQDateTime(const core::datetime& d)
{
    return QDateTime(QDate(d.year(), d.month(), d.day()), QTime(d.hour(), d.minute(), d.second()),
                     Qt::LocalTime);
}

std::string BoundField::cutUtf8(const std::string& text, int maxBytes)
{
    if (maxBytes < 0 || text.size() <= static_cast<size_t>(maxBytes))
        return text;
    size_t end = static_cast<size_t>(maxBytes);
    // Step back over continuation bytes (10xxxxxx) to a character's start.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

QString BoundField::validatorText() const
{
    switch (kind) {
    case DecFloatEntry:
        return decimal != nullptr ? QString::fromStdString(decimal->toString()) : QString();
    case IntEntry:
        return integer != nullptr ? QString::number(*integer) : QString();
    default:
        return text != nullptr ? QString::fromStdString(*text) : QString();
    }
}

bool BoundField::check(bool fix) const
{
    bool valid = false;
    switch (kind) {
    case InfoText:
    case ListSelection:
    case Datetime:
        return true;
    case TextEntry:
    case FormulaEntry: {
        if (text == nullptr)
            return false;
        if (fix && maxLength >= 0)
            *text = cutUtf8(*text, maxLength);
        const int length = static_cast<int>(text->size());
        valid = (maxLength < 0 || length <= maxLength) && length >= minLength;
        break;
    }
    case DecFloatEntry: {
        if (decimal == nullptr || decimal->isSpecial())
            return false;
        if (fix && !isInfinite(*decimal)) {
            if (*decimal < minValue)
                *decimal = minValue;
            if (*decimal > maxValue)
                *decimal = maxValue;
        }
        if (fix && decimal->exponent() < -digits)
            decimal->rescale(-digits);
        const bool inLimits = (*decimal >= minValue && *decimal <= maxValue) || isInfinite(*decimal);
        valid = inLimits && decimal->exponent() >= -digits;
        break;
    }
    case IntEntry: {
        if (integer == nullptr)
            return false;
        const bool infinite = infiniteEnabled && *integer == -1;
        if (fix && !infinite)
            *integer = std::max(intMin, std::min(*integer, intMax));
        valid = infinite || (*integer >= intMin && *integer <= intMax);
        break;
    }
    case NumberFormulaEntry: {
        // Its keyboard's rules: the length and, for a number, limits and digits.
        if (text == nullptr)
            return false;
        const int length = static_cast<int>(text->size());
        valid = length >= minLength && (maxLength < 0 || length <= maxLength);
        if (const auto number = KeyboardInteractionModel::parseNumber(QString::fromStdString(*text));
            valid && number)
            valid = *number >= minValue && *number <= maxValue && number->exponent() >= -digits;
        break;
    }
    case None:
        return false;
    }
    if (!valid)
        return false;
    if (validator) {
        QString message;
        return validator(validatorText(), message);
    }
    return true;
}

} // namespace model
