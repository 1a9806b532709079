#include "model/ParameterBaseModel.h"

namespace model {

ParameterBaseModel::ParameterBaseModel(QObject* parent) : QObject(parent) {}

ParameterBaseModel::ParameterBaseModel(QObject* parent, const QString& label, OnValueChanged onValueChanged)
    : QObject(parent), onValueChanged(std::move(onValueChanged)), m_label(label)
{
}

bool ParameterBaseModel::validate(bool)
{
    return true;
}

bool ParameterBaseModel::setLabel(const QString& label)
{
    if (label == m_label)
        return false;
    m_label = label;
    Q_EMIT labelChanged();
    return true;
}

bool ParameterBaseModel::setVisible(bool visible)
{
    if (visible == m_visible)
        return false;
    m_visible = visible;
    Q_EMIT visibleChanged();
    return true;
}

bool ParameterBaseModel::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return false;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
    return true;
}

bool ParameterBaseModel::refresh()
{
    bool changed = false;
    if (labelProvider)
        changed = setLabel(labelProvider()) || changed;
    if (visibleProvider)
        changed = setVisible(visibleProvider()) || changed;
    if (enabledProvider)
        changed = setEnabled(enabledProvider()) || changed;
    return refreshValue() || changed;
}

void ParameterBaseModel::notifyValueChanged()
{
    if (onValueChanged)
        onValueChanged();
}

} // namespace model
