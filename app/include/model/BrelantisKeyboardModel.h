#pragma once
// The field model of one editable screen value: it opens the keyboard (or
// the date and time picker) that fits the field, passes the answer to the
// screen, writes values set through `value` back into the screen's variable
// and keeps the display text. GUI thread only.

#include "model/BoundField.h"
#include "model/DateTimePickerModel.h"
#include "model/KeyboardInteractionModel.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hmi {
class InteractionController;
}

namespace model {

class BrelantisKeyboardInteractionModel;

class BrelantisKeyboardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY unitChanged)
    Q_PROPERTY(model::BoundField::EFieldType fieldType READ fieldType CONSTANT)
public:
    using EFieldType = BoundField::EFieldType;

    using ListHandler = std::function<void(BrelantisKeyboardModel*)>;
    using ValueHook = std::function<void(const QString&)>;
    using DateTimeHook = std::function<void(core::datetime*)>;

    // The second argument of every constructor is not used.
    BrelantisKeyboardModel(QObject* parent, QObject* unused);
    BrelantisKeyboardModel(QObject* parent, QObject* unused, const std::string& infoText);
    BrelantisKeyboardModel(QObject* parent, QObject* unused, const QString& title, std::string* bound,
                           int minLength, int maxLength, bool formula, bool password);
    BrelantisKeyboardModel(QObject* parent, QObject* unused, const QString& title, decfloat* bound,
                           const decfloat& minimum, const decfloat& maximum, int digits, bool infinite,
                           const QString& unit);
    BrelantisKeyboardModel(QObject* parent, QObject* unused, const QString& title, int* bound, int minimum,
                           int maximum, bool infinite, const QString& unit);
    BrelantisKeyboardModel(QObject* parent, QObject* unused, std::string* bound, ListHandler handler);
    BrelantisKeyboardModel(QObject* parent, QObject* unused, const QString& title, core::datetime* bound,
                           int pickerType, int timeFormat);
    BrelantisKeyboardModel(QObject* parent, QObject* unused, const QString& title, std::string* bound,
                           const decfloat& minimum, const decfloat& maximum, int digits, const QString& unit);
    ~BrelantisKeyboardModel() override;

    // Settings the creating screen fills after construction.
    hmi::InteractionController* m_interactionController = nullptr;
    TableModel* m_proposalList = nullptr;
    std::vector<KeyboardInteractionModel::SelectionList> m_selectionLists;
    std::optional<KeyboardInteractionModel::KeySet> m_disabledKeys;
    std::optional<KeyboardInteractionModel::KeySet> m_enabledKeys;
    DateTimeHook m_dateTimeHook;
    bool m_articleNumber = false;
    void setValidator(BoundField::Validator validator) { m_field.validator = std::move(validator); }

    EFieldType fieldType() const { return m_field.kind; }
    QString value() const { return m_value; }
    QString unit() const { return m_unit; }
    QString title() const { return m_title; }
    // -1 until the field opened a keyboard or picker, and when refused.
    int32_t interactionId() const { return m_interactionId; }

    void showNumericKeyboard();
    void showTextKeyboard(bool cancelShowPop, bool showNP, bool showChemkeyboard);
    void setValue(const QString& value);
    void setValue(const std::string& value) { setValue(QString::fromStdString(value)); }
    void setUnit(const QString& unit);
    void setRange(const decfloat& minimum, const decfloat& maximum);
    void setSignedLimits(bool on) { m_signedLimits = on; }
    // A decimal field whose value keeps to the step: its keyboards offer
    // only the keys that keep the typed value on it.
    void setStep(const decfloat& step) { m_step = step; }
    void setDateTime(const QDateTime& value);
    void setDateTime(const core::datetime& value);
    // Tests the bound variable, correcting it first when asked.
    bool checkBoundValue(bool correct);
    // Recomputes the display from the bound variable; true when it changed.
    bool refresh(bool propagate);
    // Later values (a barcode) reach that open keyboard; dropped with it.
    void setBarcodInputFunction(BrelantisKeyboardInteractionModel* keyboard);
    void setValueHook(ValueHook hook) { m_valueHook = std::move(hook); }

public Q_SLOTS:
    void keyboardResult(model::KeyboardInteractionModel::KeyboardResult& result);
    void datetimeResponse(model::DateTimePickerModel::DatetimeResult result);
    void closeKeyboard();
    void setBarcodInputValue(const QString& scanned);

Q_SIGNALS:
    void checkStateChanged();
    void valueChanged();
    void keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result);
    // Every ending of the keyboard, OK and Cancel included (an error or a
    // time-out too), after keyboardResponse.
    void keyboardEnded(model::KeyboardInteractionModel::KeyboardResult& result);
    void unitChanged();

private:
    BrelantisKeyboardModel(QObject* parent, BoundField::Kind kind, const QString& title);
    QString boundDisplay() const;
    QString titleWithUnit() const;
    void configure(KeyboardInteractionModel& keyboard, bool exactLimits) const;
    void start(std::unique_ptr<KeyboardInteractionModel> keyboard);
    void openPicker();

    BoundField m_field;
    QString m_title;
    QString m_unit;
    QString m_value;
    ListHandler m_listHandler;
    ValueHook m_valueHook;
    bool m_signedLimits = false;
    std::optional<decfloat> m_step;
    int32_t m_interactionId = -1;
};

} // namespace model
