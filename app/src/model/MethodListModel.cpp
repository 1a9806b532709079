#include "model/MethodListModel.h"

#include "translator/UVTranslator.h"

#include <QStringList>

namespace model {

namespace {

using translator::UVTranslator;

// The list's title for its analysis type; empty for a type without one.
QString typeTitle(int listType)
{
    const UVTranslator& tr = UVTranslator::current();
    switch (listType) {
    case 1:
        return tr.get1012MethodListPhotoStr();
    case 2:
        return tr.get1013MethodListScanStr();
    case 3:
        return tr.get1014MethodListQuantificationStr();
    case 4:
        return tr.get1015MethodListColorStr();
    case 9:
        return tr.getMethodNameStr();
    default:
        return {};
    }
}

} // namespace

TextRows MethodListModel::slotRows(const std::vector<std::string>& methodNames)
{
    TextRows rows;
    rows.reserve(kSlotCount);
    for (size_t i = 0; i < kSlotCount; ++i)
        rows.push_back(
            {i < methodNames.size() ? QString::fromStdString(methodNames[i]) : QString(), QString()});
    return rows;
}

TextRows MethodListModel::itemRows(const std::vector<MethodListItem>& items)
{
    TextRows rows;
    rows.reserve(items.size());
    for (const MethodListItem& item : items)
        rows.push_back({item.name, QString()});
    return rows;
}

MethodListModel::MethodListModel(QObject* parent, int listType, const std::vector<MethodListItem>& favorites,
                                 const std::vector<std::string>& methodNames)
    : ListModel(parent, listType == 9 ? static_cast<int>(favorites.size()) : kSlotCount), m_listType(listType)
{
    const QString title = typeTitle(listType);
    if (!title.isEmpty())
        setHeader({title, UVTranslator::current().getMflistStartTxt()}, {});
    if (listType == 9) {
        m_favoriteItems = favorites;
        m_rows = itemRows(favorites);
    } else {
        m_rows = slotRows(methodNames);
    }
}

MethodListModel::MethodListModel(QObject* parent, int listType, const TextRows& rows,
                                 bool startIconSuppressed)
    : ListModel(parent, static_cast<int>(rows.size())), m_rows(rows), m_listType(listType),
      m_startIconSuppressed(startIconSuppressed), m_startIconShown(false)
{
    if (listType >= 1 && listType <= 4)
        setHeader({typeTitle(listType), QString()}, {});
}

MethodListModel::MethodListModel(QObject* parent, int listType, const std::vector<MethodListItem>& tests)
    : ListModel(parent, kPerformanceTestRows), m_rows(itemRows(tests)), m_performanceTestItems(tests),
      m_listType(listType)
{
    const UVTranslator& tr = UVTranslator::current();
    setHeader({tr.get1021PerformanceTestsStr(), tr.getMflistStartTxt()}, {});
}

bool MethodListModel::updateHeader(const std::vector<QString>& header)
{
    setHeader(header, {});
    if (!header.empty())
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, static_cast<int>(header.size()) - 1);
    return true;
}

bool MethodListModel::updataNormalMethodNamesList(const std::vector<std::string>& methodNames)
{
    // A slot list always has 20 rows: only their contents change.
    m_rows = slotRows(methodNames);
    resetRowProperties(kSlotCount);
    Q_EMIT dataChanged(index(0, 0), index(kSlotCount - 1, 0), {});
    return true;
}

bool MethodListModel::isRowInsertable(int index)
{
    return index == 1 || index == 3 || index == 6;
}

bool MethodListModel::isRowDeletable(int index)
{
    return index == 0 || index == 3 || index == 4 || index == 7;
}

bool MethodListModel::isRowDraggable(int index)
{
    const bool listed = index == 0 || index == 1 || index == 2 || index == 5 || index == 7;
    return listed && rowState(index) != RowPropertiesModel::Disabled;
}

bool MethodListModel::isRowRightIconShowStart(int) const
{
    return !m_startIconSuppressed && m_startIconShown;
}

int MethodListModel::isRowLeftIconShowByType(int index) const
{
    if (m_listType != 9 || index < 0 || index >= static_cast<int>(m_favoriteItems.size()))
        return -1;
    return m_favoriteItems[static_cast<size_t>(index)].type;
}

int MethodListModel::isRowRightIconShowByStatus(int) const
{
    return -1;
}

QVariant MethodListModel::rowData(int row, int role) const
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return {};
    const TextRow& cells = m_rows[static_cast<size_t>(row)];
    const auto cell = [&cells](int column) {
        return column >= 0 && column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)]
                                                                      : QString();
    };
    switch (role) {
    case Qt::DisplayRole:
    case ObjectRole:
        return QStringList{cell(0), cell(1)};
    case ColumnRole:
        return cell(sortColumn());
    case FullTextRow:
        return QString();
    default:
        return {};
    }
}

bool MethodListModel::insertRowData(const QString&, int)
{
    return false;
}

bool MethodListModel::removeRowData(int)
{
    return false;
}

bool MethodListModel::moveRowData(int from, int to)
{
    return moveTableRow(m_rows, from, to);
}

bool MethodListModel::isRowMoveAllowed(int from, int to, bool)
{
    return !(from == 0 && to == 2);
}

} // namespace model
