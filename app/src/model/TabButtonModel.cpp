#include "model/TabButtonModel.h"

namespace model {

TabButtonEntry::TabButtonEntry(QObject* parent) : QObject(parent) {}

TabButtonEntry::TabButtonEntry(QObject* parent, const QString& text, const QString& key, const QString& image,
                               bool enabled, bool visible)
    : QObject(parent), m_text(text), m_key(key), m_image(image), m_enabled(enabled), m_visible(visible)
{
}

namespace {
template <typename T, typename Signal>
void assign(TabButtonEntry* self, T& field, const T& value, Signal signal)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT(self->*signal)();
}
} // namespace

void TabButtonEntry::setText(const QString& text)
{
    assign(this, m_text, text, &TabButtonEntry::textChanged);
}
void TabButtonEntry::setKey(const QString& key)
{
    assign(this, m_key, key, &TabButtonEntry::keyChanged);
}
void TabButtonEntry::setImage(const QString& image)
{
    assign(this, m_image, image, &TabButtonEntry::imageChanged);
}
void TabButtonEntry::setEnabled(bool enabled)
{
    assign(this, m_enabled, enabled, &TabButtonEntry::enabledChanged);
}
void TabButtonEntry::setVisible(bool visible)
{
    assign(this, m_visible, visible, &TabButtonEntry::visibleChanged);
}
void TabButtonEntry::setNextIsCurrent(bool on)
{
    assign(this, m_nextIsCurrent, on, &TabButtonEntry::nextIsCurrentChanged);
}
void TabButtonEntry::setPrevIsCurrent(bool on)
{
    assign(this, m_prevIsCurrent, on, &TabButtonEntry::prevIsCurrentChanged);
}

TabButtonModel::TabButtonModel(QObject* parent) : QAbstractListModel(parent)
{
    m_entries.reserve(64);
}

QQmlListProperty<TabButtonEntry> TabButtonModel::content()
{
    return {this,
            this,
            &TabButtonModel::appendEntry,
            &TabButtonModel::countEntries,
            &TabButtonModel::entryAt,
            &TabButtonModel::clearEntries};
}

void TabButtonModel::appendEntry(QQmlListProperty<TabButtonEntry>* list, TabButtonEntry* entry)
{
    auto* self = static_cast<TabButtonModel*>(list->data);
    self->m_entries.push_back(entry);
    self->updateNeighbours();
}

int TabButtonModel::countEntries(QQmlListProperty<TabButtonEntry>* list)
{
    return static_cast<int>(static_cast<TabButtonModel*>(list->data)->m_entries.size());
}

TabButtonEntry* TabButtonModel::entryAt(QQmlListProperty<TabButtonEntry>* list, int index)
{
    return static_cast<TabButtonModel*>(list->data)->entry(index);
}

void TabButtonModel::clearEntries(QQmlListProperty<TabButtonEntry>* list)
{
    auto* self = static_cast<TabButtonModel*>(list->data);
    self->m_entries.clear();
    self->updateNeighbours();
}

TabButtonEntry* TabButtonModel::entry(int index) const
{
    return validIndex(index) ? m_entries[static_cast<size_t>(index)] : nullptr;
}

void TabButtonModel::setCurrentIndex(int index)
{
    if (!validIndex(index) || index == m_currentIndex)
        return;
    m_currentIndex = index;
    updateNeighbours();
    Q_EMIT currentIndexChanged();
}

int TabButtonModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant TabButtonModel::data(const QModelIndex& index, int role) const
{
    const TabButtonEntry* tab = entry(index.row());
    if (tab == nullptr)
        return {};
    // The display role answers the tab's text, as generic views expect.
    switch (role) {
    case kObject:
        return QVariant::fromValue(const_cast<TabButtonEntry*>(tab));
    case kKey:
        return tab->key();
    case Qt::DisplayRole:
    case kText:
        return tab->text();
    case kImage:
        return tab->image();
    case kEnabled:
        return tab->enabled();
    default:
        return {};
    }
}

QHash<int, QByteArray> TabButtonModel::roleNames() const
{
    static const QHash<int, QByteArray> names{
        {kObject, "object"}, {kKey, "key"}, {kText, "text"}, {kImage, "image"}, {kEnabled, "enabled"}};
    return names;
}

int TabButtonModel::addTab(const QString& text, const QString& key, const QString& image)
{
    return addTabWithEnable(text, key, image, true);
}

int TabButtonModel::addTabWithEnable(const QString& text, const QString& key, const QString& image,
                                     bool enabled)
{
    insertTabWithEnable(rowCount(), text, key, image, enabled);
    return rowCount();
}

void TabButtonModel::insertTab(int index, const QString& text, const QString& key, const QString& image)
{
    insertTabWithEnable(index, text, key, image, true);
}

void TabButtonModel::insertTabWithEnable(int index, const QString& text, const QString& key,
                                         const QString& image, bool enabled)
{
    if (index < 0 || index > rowCount())
        return;
    beginInsertRows(QModelIndex(), index, index);
    m_entries.insert(m_entries.begin() + index, new TabButtonEntry(this, text, key, image, enabled, true));
    endInsertRows();
    updateNeighbours();
}

void TabButtonModel::removeTab(int index)
{
    if (!validIndex(index))
        return;
    beginRemoveRows(QModelIndex(), index, index);
    m_entries[static_cast<size_t>(index)]->deleteLater();
    m_entries.erase(m_entries.begin() + index);
    endRemoveRows();
    updateNeighbours();
}

void TabButtonModel::setTabEnabledState(int index, bool enabled)
{
    if (TabButtonEntry* tab = entry(index))
        tab->setEnabled(enabled);
}

void TabButtonModel::setTabImage(int index, const QString& image)
{
    if (TabButtonEntry* tab = entry(index))
        tab->setImage(image);
}

void TabButtonModel::setTabText(int index, const QString& text)
{
    if (TabButtonEntry* tab = entry(index))
        tab->setText(text);
}

void TabButtonModel::setTabVisible(int index, bool visible)
{
    if (TabButtonEntry* tab = entry(index)) {
        tab->setVisible(visible);
        updateNeighbours();
    }
}

void TabButtonModel::updateNeighbours()
{
    int next = -1, previous = -1, visible = 0;
    const int count = rowCount();
    for (int i = 0; i < count; ++i) {
        if (!m_entries[static_cast<size_t>(i)]->visible())
            continue;
        ++visible;
        if (m_currentIndex >= 0 && i > m_currentIndex && next < 0)
            next = i;
        if (m_currentIndex >= 0 && i < m_currentIndex)
            previous = i;
    }
    for (int i = 0; i < count; ++i) {
        m_entries[static_cast<size_t>(i)]->setPrevIsCurrent(i == next);
        m_entries[static_cast<size_t>(i)]->setNextIsCurrent(i == previous);
    }
    if (visible != m_visibleButtons) {
        m_visibleButtons = visible;
        Q_EMIT visibleButtonsChanged();
    }
}

} // namespace model
