#include "model/ParameterDataFieldModel.h"

#include "hmi/InteractionController.h"

namespace model {

ParameterDataFieldModel::ParameterDataFieldModel(QObject* parent) : ParameterBaseModel(parent) {}

ParameterDataFieldModel::ParameterDataFieldModel(QObject* parent, const QString& label, const QString& title,
                                                 BoundField field, const QString& unit,
                                                 OnValueChanged onValueChanged)
    : ParameterBaseModel(parent, label, std::move(onValueChanged)), m_field(std::move(field)), m_title(title),
      m_unit(unit)
{
    m_value = m_field.display(false);
}

ParameterDataFieldModel::ParameterDataFieldModel(QObject* parent, const QString& label,
                                                 const QString& fixedText, OnValueChanged onValueChanged)
    : ParameterBaseModel(parent, label, std::move(onValueChanged)), m_value(fixedText)
{
    m_field.kind = BoundField::InfoText;
}

void ParameterDataFieldModel::setValue(const QString& value)
{
    if (m_field.infiniteEnabled && m_value == BoundField::kInfinite && value == QLatin1String("-1"))
        return;
    if (value == m_value || !m_field.acceptsText(value))
        return;
    if (textChangedHook)
        textChangedHook(value);
    m_field.store(value);
    m_value = m_field.displayAfterEdit(value);
    Q_EMIT valueChanged();
    notifyValueChanged();
}

void ParameterDataFieldModel::setUnit(const QString& unit)
{
    if (unit == m_unit)
        return;
    m_unit = unit;
    Q_EMIT unitChanged();
}

void ParameterDataFieldModel::setRange(const decfloat& minimum, const decfloat& maximum)
{
    m_field.minValue = minimum;
    m_field.maxValue = maximum;
}

void ParameterDataFieldModel::setDateTime(const QDateTime& value)
{
    setDateTime(BoundField::fromQDateTime(value));
}

void ParameterDataFieldModel::setDateTime(const core::datetime& value)
{
    if (m_field.dateTime == nullptr)
        return;
    const QString text = m_field.formatDateTime(value);
    if (text == m_value)
        return;
    if (dateTimeChangedHook)
        dateTimeChangedHook(value);
    *m_field.dateTime = value;
    m_value = text;
    Q_EMIT valueChanged();
    notifyValueChanged();
}

void ParameterDataFieldModel::clicked()
{
    using Kind = BoundField::Kind;
    switch (m_field.kind) {
    case Kind::ListSelection:
        if (listSelectionHandler)
            listSelectionHandler(this);
        return;
    case Kind::Datetime: {
        if (m_field.dateTime == nullptr || interactionController == nullptr)
            return;
        const core::datetime& d = *m_field.dateTime;
        const QDateTime value = BoundField::toQDateTime(d);
        const int picker = m_field.pickerType == 0 || m_field.pickerType == 1 ? m_field.pickerType : 2;
        const int format = m_field.timeFormat >= 1 && m_field.timeFormat <= 3 ? m_field.timeFormat : 0;
        auto model = std::make_unique<DateTimePickerModel>(
            m_title, value, static_cast<DateTimePickerModel::EPickerType>(picker),
            static_cast<DateTimePickerModel::ETimeFormat>(format));
        connect(model.get(), &DateTimePickerModel::datetimeResponse, this,
                &ParameterDataFieldModel::datetimeResponse, Qt::DirectConnection);
        std::unique_ptr<AbstractInteractionModel> started = std::move(model);
        m_pendingInteractionId = interactionController->startInteraction(started, false);
        return;
    }
    case Kind::TextEntry:
    case Kind::FormulaEntry:
    case Kind::DecFloatEntry:
    case Kind::IntEntry:
    case Kind::NumberFormulaEntry: {
        if (interactionController == nullptr)
            return;
        const bool withUnit = m_field.kind == Kind::DecFloatEntry || m_field.kind == Kind::IntEntry ||
                              m_field.kind == Kind::NumberFormulaEntry;
        const QString title = withUnit && !m_unit.isEmpty() ? m_title + " [" + m_unit + "]" : m_title;
        auto keyboard = std::make_unique<KeyboardInteractionModel>(title, m_value, true);
        m_field.configureKeyboard(*keyboard, true, proposalListModel, selectionLists);
        connect(keyboard.get(), &KeyboardInteractionModel::keyboardResponse, this,
                &ParameterDataFieldModel::keyboardResult, Qt::DirectConnection);
        std::unique_ptr<AbstractInteractionModel> started = std::move(keyboard);
        m_pendingInteractionId = interactionController->startInteraction(started, true);
        return;
    }
    default:
        return;
    }
}

void ParameterDataFieldModel::keyboardResult(KeyboardInteractionModel::KeyboardResult& result)
{
    m_pendingInteractionId = -1;
    if (result.result == KeyboardInteractionModel::KeyboardResult_Ok)
        setValue(result.value);
}

void ParameterDataFieldModel::datetimeResponse(DateTimePickerModel::DatetimeResult result)
{
    m_pendingInteractionId = -1;
    if (result.result == DateTimePickerModel::DatetimeResult_Ok)
        setDateTime(result.datetime);
}

void ParameterDataFieldModel::cancelPendingInteraction()
{
    if (interactionController != nullptr && m_pendingInteractionId >= 0)
        Q_EMIT interactionController->cancelInteraction(m_pendingInteractionId);
    m_pendingInteractionId = -1;
}

bool ParameterDataFieldModel::validate(bool fix)
{
    return m_field.check(fix);
}

bool ParameterDataFieldModel::syncFromSource(bool withHook)
{
    // A fixed information text has no bound value to re-read.
    if (m_field.kind == BoundField::InfoText && m_field.text == nullptr)
        return false;
    const QString text = m_field.display(false);
    if (text == m_value)
        return false;
    m_value = text;
    if (withHook) {
        if (m_field.kind == BoundField::Datetime) {
            if (dateTimeChangedHook && m_field.dateTime != nullptr)
                dateTimeChangedHook(*m_field.dateTime);
        } else if (textChangedHook) {
            textChangedHook(text);
        }
    }
    return true;
}

} // namespace model
