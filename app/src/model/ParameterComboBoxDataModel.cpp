#include "model/ParameterComboBoxDataModel.h"

namespace model {

ParameterComboBoxDataModel::ParameterComboBoxDataModel(QObject* parent, bool flag)
    : QAbstractListModel(parent), m_flag(flag)
{
    m_shown.reserve(16);
    m_all.reserve(16);
}

QString ParameterComboBoxDataModel::itemText(int, bool, bool& ok)
{
    ok = false;
    return {};
}

bool ParameterComboBoxDataModel::needsRebuild(int)
{
    return false;
}

bool ParameterComboBoxDataModel::isBadValue(int)
{
    return false;
}

bool ParameterComboBoxDataModel::isFilterActive()
{
    return false;
}

QQmlListProperty<QObject> ParameterComboBoxDataModel::content()
{
    return {this,
            this,
            &ParameterComboBoxDataModel::appendItem,
            &ParameterComboBoxDataModel::countItems,
            &ParameterComboBoxDataModel::itemAt,
            &ParameterComboBoxDataModel::clearItems};
}

void ParameterComboBoxDataModel::appendItem(QQmlListProperty<QObject>* list, QObject* item)
{
    if (auto* choice = qobject_cast<ParameterComboBoxDataItemModel*>(item))
        static_cast<ParameterComboBoxDataModel*>(list->data)->m_shown.push_back(choice);
}

int ParameterComboBoxDataModel::countItems(QQmlListProperty<QObject>* list)
{
    return static_cast<ParameterComboBoxDataModel*>(list->data)->size();
}

QObject* ParameterComboBoxDataModel::itemAt(QQmlListProperty<QObject>* list, int index)
{
    auto* self = static_cast<ParameterComboBoxDataModel*>(list->data);
    return index >= 0 && index < self->size() ? self->m_shown[static_cast<size_t>(index)] : nullptr;
}

void ParameterComboBoxDataModel::clearItems(QQmlListProperty<QObject>* list)
{
    static_cast<ParameterComboBoxDataModel*>(list->data)->m_shown.clear();
}

bool ParameterComboBoxDataModel::badIdAt(int index) const
{
    return index >= 0 && index < size() && m_shown[static_cast<size_t>(index)]->badId();
}

bool ParameterComboBoxDataModel::rebuild(int currentValue)
{
    if (!needsRebuild(currentValue))
        return false;
    // The view must not keep items that go.
    if (!m_shown.empty()) {
        beginResetModel();
        m_shown.clear();
        endResetModel();
    }
    for (ParameterComboBoxDataItemModel* item : m_all)
        if (item->parent() == this)
            delete item;
    m_all.clear();
    for (int value = 0; value < 100; ++value) {
        bool ok = false;
        const QString text = itemText(value, m_flag, ok);
        if (!ok)
            break;
        m_all.push_back(new ParameterComboBoxDataItemModel(this, text, value));
    }
    refreshShownItems(currentValue);
    return true;
}

bool ParameterComboBoxDataModel::refreshShownItems(int currentValue)
{
    std::vector<ParameterComboBoxDataItemModel*> candidates;
    const bool filter = isFilterActive();
    for (ParameterComboBoxDataItemModel* item : m_all) {
        if (!filter) {
            candidates.push_back(item);
            continue;
        }
        const bool bad = isBadValue(item->enumValue());
        if (bad && item->enumValue() != currentValue)
            continue;
        item->setBadId(bad);
        candidates.push_back(item);
    }
    if (candidates == m_shown)
        return false;
    if (!m_shown.empty()) {
        beginResetModel();
        m_shown.clear();
        endResetModel();
    }
    if (!candidates.empty()) {
        beginInsertRows(QModelIndex(), 0, static_cast<int>(candidates.size()) - 1);
        m_shown = std::move(candidates);
        Q_EMIT sizeChanged();
        endInsertRows();
    } else {
        Q_EMIT sizeChanged();
    }
    return true;
}

int ParameterComboBoxDataModel::enumValueAt(int index) const
{
    return index >= 0 && index < size() ? m_shown[static_cast<size_t>(index)]->enumValue() : -1;
}

int ParameterComboBoxDataModel::indexOfValue(int value) const
{
    for (int i = 0; i < size(); ++i)
        if (m_shown[static_cast<size_t>(i)]->enumValue() == value)
            return i;
    return -1;
}

bool ParameterComboBoxDataModel::isValidValue(int value, int* fallback) const
{
    bool valid = false;
    bool fallbackSet = false;
    for (const ParameterComboBoxDataItemModel* item : m_shown) {
        if (item->badId())
            continue;
        if (fallback != nullptr && !fallbackSet) {
            *fallback = item->enumValue();
            fallbackSet = true;
        }
        valid = valid || item->enumValue() == value;
    }
    return valid;
}

int ParameterComboBoxDataModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : size();
}

QVariant ParameterComboBoxDataModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= size())
        return {};
    ParameterComboBoxDataItemModel* item = m_shown[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::UserRole:
        return QVariant::fromValue(static_cast<QObject*>(item));
    case Qt::UserRole + 1:
        return item->text();
    case Qt::UserRole + 2:
        return item->badId();
    default:
        return {};
    }
}

QHash<int, QByteArray> ParameterComboBoxDataModel::roleNames() const
{
    static const QHash<int, QByteArray> names{
        {Qt::UserRole, "object"}, {Qt::UserRole + 1, "text"}, {Qt::UserRole + 2, "badId"}};
    return names;
}

} // namespace model
