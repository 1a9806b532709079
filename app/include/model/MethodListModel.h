#pragma once
// The list model of the method lists: the 20 slots of one analysis type, the
// favourites, the methods offered for import, the performance tests. The view
// reads two texts per row, a start icon for every row or none, and for the
// favourites a type icon. GUI thread only.

#include "model/NormalListModel.h"

#include <QString>

#include <string>
#include <vector>

namespace model {

// An entry of the favourites or of the performance tests.
struct MethodListItem
{
    int type = -1; // analysis type of a favourite: picks its row's icon
    QString id;
    QString name; // shown in the row
};

class MethodListModel : public ListModel
{
    Q_OBJECT
public:
    static constexpr int kSlotCount = 20;
    static constexpr int kPerformanceTestRows = 12;

    // Method list: type 9 one row per favourite, any other type 20 rows of
    // the given UTF-8 names (a missing name is an empty row).
    MethodListModel(QObject* parent, int listType, const std::vector<MethodListItem>& favorites,
                    const std::vector<std::string>& methodNames);
    // Import and export list: the given rows, never a start icon.
    MethodListModel(QObject* parent, int listType, const TextRows& rows, bool startIconSuppressed);
    // Performance-test list: one row per test, 12 row properties.
    MethodListModel(QObject* parent, int listType, const std::vector<MethodListItem>& tests);

    Q_INVOKABLE void shortclicked() {}
    Q_INVOKABLE bool updateHeader(const std::vector<QString>& header);
    Q_INVOKABLE std::vector<QString> getHeaderData() const { return header(); }
    // Rewrites the 20 rows of a slot list; announces no row change.
    Q_INVOKABLE bool updataNormalMethodNamesList(const std::vector<std::string>& methodNames);

    Q_INVOKABLE bool isRowInsertable(int index) override;
    Q_INVOKABLE bool isRowDeletable(int index) override;
    Q_INVOKABLE bool isRowDraggable(int index) override;
    Q_INVOKABLE bool isRowRightIconShowStart(int index) const;
    Q_INVOKABLE int isRowLeftIconShowByType(int index) const;
    Q_INVOKABLE int isRowRightIconShowByStatus(int index) const;

    int getListType() const { return m_listType; }
    const TextRows& rows() const { return m_rows; }

    QVariant rowData(int row, int role) const override;
    bool insertRowData(const QString& value, int to) override;
    bool removeRowData(int from) override;
    bool moveRowData(int from, int to) override;
    bool isRowMoveAllowed(int from, int to, bool refresh_content) override;

private:
    static TextRows slotRows(const std::vector<std::string>& methodNames);
    static TextRows itemRows(const std::vector<MethodListItem>& items);

    TextRows m_rows;
    std::vector<MethodListItem> m_favoriteItems;
    std::vector<MethodListItem> m_performanceTestItems;
    int m_listType = 0;
    bool m_startIconSuppressed = false;
    bool m_startIconShown = true;
};

} // namespace model
