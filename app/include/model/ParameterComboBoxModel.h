#pragma once
// A parameter row that is a combo box: the chosen enumeration value and its
// position in the shown choices. Subclasses bind it to a source value
// through writeSourceValue, readSourceValue and valueAboutToChange.

#include "model/ParameterBaseModel.h"
#include "model/ParameterComboBoxDataModel.h"

namespace model {

class ParameterComboBoxModel : public ParameterBaseModel
{
    Q_OBJECT
    Q_PROPERTY(model::ParameterComboBoxDataModel* dataModel READ dataModel WRITE setDataModel NOTIFY
                   dataModelChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
public:
    using ParameterBaseModel::ParameterBaseModel;

    virtual void writeSourceValue(int) {}
    virtual bool readSourceValue(int&) { return false; }
    virtual void valueAboutToChange(int) {}

    ParameterComboBoxDataModel* dataModel() const { return m_dataModel; }
    void setDataModel(ParameterComboBoxDataModel* model);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    int value() const { return m_value; }
    void setValue(int value);

    QString type() const override { return QStringLiteral("ComboBox"); }
    bool refreshValue() override;
    bool validate(bool fix) override;
    void accept(ParameterVisitor& visitor) override { visitor.visit(*this); }
    bool syncFromSource(bool withHook) override;

Q_SIGNALS:
    void currentIndexChanged();
    void valueChanged();
    void dataModelChanged();

private:
    int m_value = 0;
    int m_currentIndex = -1;
    ParameterComboBoxDataModel* m_dataModel = nullptr;
};

} // namespace model
