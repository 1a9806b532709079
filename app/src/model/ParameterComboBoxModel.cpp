#include "model/ParameterComboBoxModel.h"

namespace model {

void ParameterComboBoxModel::setDataModel(ParameterComboBoxDataModel* model)
{
    if (model == m_dataModel)
        return;
    m_dataModel = model;
    Q_EMIT dataModelChanged();
}

void ParameterComboBoxModel::setValue(int value)
{
    if (value == m_value)
        return;
    valueAboutToChange(value);
    writeSourceValue(value);
    m_value = value;
    Q_EMIT valueChanged();
    notifyValueChanged();
}

void ParameterComboBoxModel::setCurrentIndex(int index)
{
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    if (m_dataModel != nullptr && m_dataModel->enumValueAt(index) >= 0)
        setValue(m_dataModel->enumValueAt(index));
    Q_EMIT currentIndexChanged();
}

bool ParameterComboBoxModel::refreshValue()
{
    if (m_dataModel == nullptr)
        return false;
    const bool changed = m_dataModel->refreshShownItems(m_value);
    if (changed)
        setCurrentIndex(m_dataModel->indexOfValue(m_value));
    return changed;
}

bool ParameterComboBoxModel::validate(bool fix)
{
    int source = 0;
    if (!readSourceValue(source) || m_dataModel == nullptr)
        return false;
    int fallback = -1;
    if (!fix)
        return m_dataModel->isValidValue(source, nullptr);
    if (!m_dataModel->isValidValue(source, &fallback) && fallback >= 0) {
        source = fallback;
        writeSourceValue(source);
    }
    return m_dataModel->isValidValue(source, nullptr);
}

bool ParameterComboBoxModel::syncFromSource(bool)
{
    int source = 0;
    if (!readSourceValue(source) || source == m_value)
        return false;
    valueAboutToChange(source);
    m_value = source;
    return true;
}

} // namespace model
