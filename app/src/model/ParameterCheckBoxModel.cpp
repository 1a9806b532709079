#include "model/ParameterCheckBoxModel.h"

namespace model {

ParameterCheckBoxModel::ParameterCheckBoxModel(QObject* parent) : ParameterBaseModel(parent) {}

ParameterCheckBoxModel::ParameterCheckBoxModel(QObject* parent, const QString& label, bool* boundValue,
                                               const QString& uncheckedText, const QString& checkedText,
                                               OnValueChanged onValueChanged)
    : ParameterBaseModel(parent, label, std::move(onValueChanged)), m_boundValue(boundValue),
      m_checked(boundValue != nullptr && *boundValue), m_uncheckedText(uncheckedText),
      m_checkedText(checkedText)
{
    Q_EMIT valueChanged();
}

void ParameterCheckBoxModel::setValue(int value)
{
    const bool checked = value == Qt::Checked;
    if (checked == m_checked)
        return;
    if (changeHook)
        changeHook(checked);
    if (m_boundValue != nullptr)
        *m_boundValue = checked;
    m_checked = checked;
    Q_EMIT valueChanged();
    notifyValueChanged();
}

bool ParameterCheckBoxModel::syncFromSource(bool withHook)
{
    if (m_boundValue == nullptr || *m_boundValue == m_checked)
        return false;
    m_checked = *m_boundValue;
    if (withHook && changeHook)
        changeHook(m_checked);
    return true;
}

} // namespace model
