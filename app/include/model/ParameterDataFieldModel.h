#pragma once
// A parameter row that shows a value as text and edits it: a text, formula
// or number keyboard (the kit's keyboard, type 0) or the date and time
// picker, whose answer is written into the bound screen value.

#include "model/BoundField.h"
#include "model/DateTimePickerModel.h"
#include "model/KeyboardInteractionModel.h"
#include "model/ParameterBaseModel.h"

namespace hmi {
class InteractionController;
}

namespace model {

class ParameterDataFieldModel : public ParameterBaseModel
{
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY unitChanged)
    Q_PROPERTY(model::BoundField::EFieldType fieldType READ fieldType CONSTANT)
public:
    using EFieldType = BoundField::EFieldType;

    // Kind None, as QML creates it.
    explicit ParameterDataFieldModel(QObject* parent = nullptr);
    // A field of field.kind bound as field says.
    ParameterDataFieldModel(QObject* parent, const QString& label, const QString& title, BoundField field,
                            const QString& unit, OnValueChanged onValueChanged);
    // An information row showing a fixed text.
    ParameterDataFieldModel(QObject* parent, const QString& label, const QString& fixedText,
                            OnValueChanged onValueChanged);

    std::function<void(ParameterDataFieldModel*)> listSelectionHandler;
    hmi::InteractionController* interactionController = nullptr;
    TableModel* proposalListModel = nullptr;
    std::vector<KeyboardInteractionModel::SelectionList> selectionLists;
    std::function<void(const QString&)> textChangedHook;
    std::function<void(const core::datetime&)> dateTimeChangedHook;
    void setRowValidator(BoundField::Validator validator) { m_field.validator = std::move(validator); }

    EFieldType fieldType() const { return m_field.kind; }
    QString value() const { return m_value; }
    void setValue(const QString& value);
    QString unit() const { return m_unit; }
    void setUnit(const QString& unit);
    QString title() const { return m_title; }
    int pendingInteractionId() const { return m_pendingInteractionId; }
    void setRange(const decfloat& minimum, const decfloat& maximum);
    void setDateTime(const QDateTime& value);
    void setDateTime(const core::datetime& value);

    // Opens the editor of the kind.
    Q_INVOKABLE void clicked();

    QString type() const override { return QStringLiteral("DataField"); }
    bool refreshValue() override { return false; }
    bool validate(bool fix) override;
    void accept(ParameterVisitor& visitor) override { visitor.visit(*this); }
    bool syncFromSource(bool withHook) override;

public Q_SLOTS:
    void keyboardResult(model::KeyboardInteractionModel::KeyboardResult& result);
    void datetimeResponse(model::DateTimePickerModel::DatetimeResult result);
    void cancelPendingInteraction();

Q_SIGNALS:
    void checkStateChanged();
    void valueChanged();
    void unitChanged();

private:
    BoundField m_field;
    QString m_title;
    QString m_unit;
    QString m_value;
    int m_pendingInteractionId = -1;
};

} // namespace model
