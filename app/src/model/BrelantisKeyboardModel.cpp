#include "model/BrelantisKeyboardModel.h"

#include "hmi/InteractionController.h"
#include "model/BrelantisKeyboardInteractionModel.h"

namespace model {

BrelantisKeyboardModel::BrelantisKeyboardModel(QObject* parent, BoundField::Kind kind, const QString& title)
    : QObject(parent), m_title(title)
{
    m_field.kind = kind;
}

BrelantisKeyboardModel::BrelantisKeyboardModel(QObject* parent, QObject*)
    : BrelantisKeyboardModel(parent, BoundField::None, QString())
{
}

BrelantisKeyboardModel::BrelantisKeyboardModel(QObject* parent, QObject*, const std::string& infoText)
    : BrelantisKeyboardModel(parent, BoundField::InfoText, QString())
{
    m_value = QString::fromStdString(infoText);
}

BrelantisKeyboardModel::BrelantisKeyboardModel(QObject* parent, QObject*, const QString& title,
                                               std::string* bound, int minLength, int maxLength, bool formula,
                                               bool password)
    : BrelantisKeyboardModel(parent, formula ? BoundField::FormulaEntry : BoundField::TextEntry, title)
{
    m_field.text = bound;
    m_field.minLength = minLength;
    m_field.maxLength = maxLength;
    m_field.passwordMode = password;
    m_value = boundDisplay();
}

BrelantisKeyboardModel::BrelantisKeyboardModel(QObject* parent, QObject*, const QString& title,
                                               decfloat* bound, const decfloat& minimum,
                                               const decfloat& maximum, int digits, bool infinite,
                                               const QString& unit)
    : BrelantisKeyboardModel(parent, BoundField::DecFloatEntry, title)
{
    m_field.decimal = bound;
    m_field.minValue = minimum;
    m_field.maxValue = maximum;
    m_field.digits = digits;
    m_field.infiniteEnabled = infinite;
    m_unit = unit;
    m_value = boundDisplay();
}

BrelantisKeyboardModel::BrelantisKeyboardModel(QObject* parent, QObject*, const QString& title, int* bound,
                                               int minimum, int maximum, bool infinite, const QString& unit)
    : BrelantisKeyboardModel(parent, BoundField::IntEntry, title)
{
    m_field.integer = bound;
    m_field.intMin = minimum;
    m_field.intMax = maximum;
    m_field.infiniteEnabled = infinite;
    m_unit = unit;
    m_value = boundDisplay();
}

BrelantisKeyboardModel::BrelantisKeyboardModel(QObject* parent, QObject*, std::string* bound,
                                               ListHandler handler)
    : BrelantisKeyboardModel(parent, BoundField::ListSelection, QString())
{
    m_field.text = bound;
    m_listHandler = std::move(handler);
    m_value = boundDisplay();
}

BrelantisKeyboardModel::BrelantisKeyboardModel(QObject* parent, QObject*, const QString& title,
                                               core::datetime* bound, int pickerType, int timeFormat)
    : BrelantisKeyboardModel(parent, BoundField::Datetime, title)
{
    m_field.dateTime = bound;
    m_field.pickerType = pickerType;
    m_field.timeFormat = timeFormat;
    m_value = boundDisplay();
}

BrelantisKeyboardModel::BrelantisKeyboardModel(QObject* parent, QObject*, const QString& title,
                                               std::string* bound, const decfloat& minimum,
                                               const decfloat& maximum, int digits, const QString& unit)
    : BrelantisKeyboardModel(parent, BoundField::NumberFormulaEntry, title)
{
    m_field.text = bound;
    m_field.minValue = minimum;
    m_field.maxValue = maximum;
    m_field.digits = digits;
    m_field.minLength = 1;
    m_field.maxLength = 200;
    m_unit = unit;
    m_value = boundDisplay();
}

BrelantisKeyboardModel::~BrelantisKeyboardModel() = default;

QString BrelantisKeyboardModel::boundDisplay() const
{
    return m_field.display(true);
}

QString BrelantisKeyboardModel::titleWithUnit() const
{
    return m_unit.isEmpty() ? m_title : m_title + " [" + m_unit + "]";
}

void BrelantisKeyboardModel::configure(KeyboardInteractionModel& keyboard, bool exactLimits) const
{
    m_field.configureKeyboard(keyboard, exactLimits, m_proposalList, m_selectionLists);
    if (m_disabledKeys)
        keyboard.setDisabledKeys(*m_disabledKeys);
    else if (m_enabledKeys)
        keyboard.setEnabledKeys(*m_enabledKeys);
}

void BrelantisKeyboardModel::start(std::unique_ptr<KeyboardInteractionModel> keyboard)
{
    if (m_interactionController == nullptr)
        return;
    connect(keyboard.get(), &KeyboardInteractionModel::keyboardResponse, this,
            &BrelantisKeyboardModel::keyboardResult, Qt::DirectConnection);
    std::unique_ptr<AbstractInteractionModel> started = std::move(keyboard);
    // A refused model stays with the caller's handle and goes with it.
    m_interactionId = m_interactionController->startInteraction(started, true);
}

void BrelantisKeyboardModel::openPicker()
{
    if (m_field.dateTime == nullptr || m_interactionController == nullptr)
        return;
    const core::datetime& d = *m_field.dateTime;
    const QDateTime value = BoundField::toQDateTime(d);
    auto picker = std::make_unique<DateTimePickerModel>(
        m_title, value, static_cast<DateTimePickerModel::EPickerType>(m_field.pickerType),
        static_cast<DateTimePickerModel::ETimeFormat>(m_field.timeFormat));
    connect(picker.get(), &DateTimePickerModel::datetimeResponse, this,
            &BrelantisKeyboardModel::datetimeResponse, Qt::DirectConnection);
    std::unique_ptr<AbstractInteractionModel> started = std::move(picker);
    m_interactionId = m_interactionController->startInteraction(started, false);
}

void BrelantisKeyboardModel::showNumericKeyboard()
{
    using Kind = BoundField::Kind;
    switch (m_field.kind) {
    case Kind::TextEntry:
    case Kind::FormulaEntry:
    case Kind::DecFloatEntry: {
        const QString title = m_field.kind == Kind::DecFloatEntry ? titleWithUnit() : m_title;
        auto keyboard = std::make_unique<BrelantisKeyboardInteractionModel>(
            title, m_value, BrelantisKeyboardInteractionModel::BrelantisKeyboardType_Other, true);
        configure(*keyboard, false);
        if (m_field.kind == Kind::DecFloatEntry) {
            keyboard->setSpecialForInputArticleNumber(m_articleNumber);
            keyboard->setStep(m_step);
        }
        start(std::move(keyboard));
        break;
    }
    case Kind::IntEntry:
    case Kind::NumberFormulaEntry: {
        auto keyboard = std::make_unique<KeyboardInteractionModel>(titleWithUnit(), m_value, true);
        configure(*keyboard, true);
        start(std::move(keyboard));
        break;
    }
    case Kind::ListSelection:
        if (m_listHandler)
            m_listHandler(this);
        break;
    case Kind::Datetime:
        openPicker();
        break;
    default:
        break;
    }
}

void BrelantisKeyboardModel::showTextKeyboard(bool cancelShowPop, bool showNP, bool showChemkeyboard)
{
    using Kind = BoundField::Kind;
    switch (m_field.kind) {
    case Kind::TextEntry:
    case Kind::FormulaEntry:
    case Kind::DecFloatEntry:
    case Kind::IntEntry:
    case Kind::NumberFormulaEntry: {
        const bool withUnit = m_field.kind != Kind::TextEntry && m_field.kind != Kind::FormulaEntry;
        auto keyboard = std::make_unique<BrelantisKeyboardInteractionModel>(
            withUnit ? titleWithUnit() : m_title, m_value,
            BrelantisKeyboardInteractionModel::BrelantisKeyboardType_Other, true);
        configure(*keyboard, true);
        keyboard->setCancelShowPop(cancelShowPop);
        keyboard->setShowNP(showNP);
        keyboard->setShowChemkeyboard(showChemkeyboard);
        if (m_field.kind == Kind::DecFloatEntry && m_signedLimits)
            keyboard->setSignedLimits(true);
        if (m_field.kind == Kind::DecFloatEntry)
            keyboard->setStep(m_step);
        if (m_field.kind == Kind::TextEntry)
            setBarcodInputFunction(keyboard.get());
        start(std::move(keyboard));
        break;
    }
    default:
        showNumericKeyboard();
        break;
    }
}

void BrelantisKeyboardModel::setValue(const QString& value)
{
    if (value == m_value || !m_field.acceptsText(value))
        return;
    if (m_valueHook)
        m_valueHook(value);
    m_field.store(value);
    m_value = m_field.displayAfterEdit(value);
    Q_EMIT valueChanged();
}

void BrelantisKeyboardModel::setUnit(const QString& unit)
{
    if (unit == m_unit)
        return;
    m_unit = unit;
    Q_EMIT unitChanged();
}

void BrelantisKeyboardModel::setRange(const decfloat& minimum, const decfloat& maximum)
{
    m_field.minValue = minimum;
    m_field.maxValue = maximum;
}

void BrelantisKeyboardModel::setDateTime(const QDateTime& value)
{
    setDateTime(BoundField::fromQDateTime(value));
}

void BrelantisKeyboardModel::setDateTime(const core::datetime& value)
{
    const QString text = m_field.formatDateTime(value);
    if (text == m_value)
        return;
    if (m_dateTimeHook)
        m_dateTimeHook(const_cast<core::datetime*>(&value));
    if (m_field.dateTime != nullptr)
        *m_field.dateTime = value;
    m_value = text;
    Q_EMIT valueChanged();
}

bool BrelantisKeyboardModel::checkBoundValue(bool correct)
{
    if (m_field.kind == BoundField::Datetime || m_field.kind == BoundField::NumberFormulaEntry)
        return false;
    if ((m_field.kind == BoundField::TextEntry || m_field.kind == BoundField::FormulaEntry) &&
        m_field.maxLength < 0)
        return false;
    return m_field.check(correct);
}

bool BrelantisKeyboardModel::refresh(bool propagate)
{
    const QString text = boundDisplay();
    if (text == m_value)
        return false;
    m_value = text;
    if (propagate) {
        if (m_field.kind == BoundField::Datetime) {
            if (m_dateTimeHook)
                m_dateTimeHook(m_field.dateTime);
        } else if (m_valueHook) {
            m_valueHook(text);
        }
    }
    return true;
}

void BrelantisKeyboardModel::setBarcodInputFunction(BrelantisKeyboardInteractionModel* keyboard)
{
    QPointer<BrelantisKeyboardInteractionModel> open(keyboard);
    m_valueHook = [open](const QString& text) {
        if (open.isNull())
            return;
        open->setValue(text);
        Q_EMIT open->valueChanged();
    };
}

void BrelantisKeyboardModel::keyboardResult(KeyboardInteractionModel::KeyboardResult& result)
{
    if (result.result == KeyboardInteractionModel::KeyboardResult_Cancel ||
        result.result == KeyboardInteractionModel::KeyboardResult_Ok)
        Q_EMIT keyboardResponse(result);
    Q_EMIT keyboardEnded(result);
}

void BrelantisKeyboardModel::datetimeResponse(DateTimePickerModel::DatetimeResult result)
{
    if (result.result == DateTimePickerModel::DatetimeResult_Ok)
        setDateTime(result.datetime);
}

void BrelantisKeyboardModel::closeKeyboard()
{
    if (m_interactionController != nullptr && m_interactionId >= 0)
        Q_EMIT m_interactionController->cancelInteraction(m_interactionId);
}

void BrelantisKeyboardModel::setBarcodInputValue(const QString& scanned)
{
    QString text = scanned;
    for (const QChar c : {'!', '@', '$', '^', '&', '*', '(', ')'})
        text.remove(c);
    if (text.size() > 20)
        text.truncate(20);
    if (m_valueHook)
        m_valueHook(text);
}

} // namespace model
