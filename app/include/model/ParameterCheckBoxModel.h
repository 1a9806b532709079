#pragma once
// A parameter row that is a check box bound to a screen's bool. Its value is
// Qt's check state: 2 checked, 0 unchecked (any other value unchecks).

#include "model/ParameterBaseModel.h"

namespace model {

class ParameterCheckBoxModel : public ParameterBaseModel
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
public:
    explicit ParameterCheckBoxModel(QObject* parent = nullptr);
    ParameterCheckBoxModel(QObject* parent, const QString& label, bool* boundValue,
                           const QString& uncheckedText, const QString& checkedText,
                           OnValueChanged onValueChanged);

    std::function<void(bool)> changeHook;

    int value() const { return m_checked ? Qt::Checked : Qt::Unchecked; }
    void setValue(int value);
    QString uncheckedText() const { return m_uncheckedText; }
    QString checkedText() const { return m_checkedText; }

    QString type() const override { return QStringLiteral("CheckBox"); }
    bool refreshValue() override { return false; }
    void accept(ParameterVisitor& visitor) override { visitor.visit(*this); }
    bool syncFromSource(bool withHook) override;

Q_SIGNALS:
    void checkStateChanged();
    void valueChanged();

private:
    bool* m_boundValue = nullptr;
    bool m_checked = false;
    QString m_uncheckedText = QStringLiteral("no");
    QString m_checkedText = QStringLiteral("yes");
};

} // namespace model
