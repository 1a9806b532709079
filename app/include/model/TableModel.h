#pragma once
// Base of the tables whose cells are addressed by row and column (the
// keyboards' value-selection lists among them). Each row has a
// model::RowPropertiesModel; each column a type code that chooses its cell
// delegate (4: an icon). GUI thread only.

#include "model/RowPropertiesModel.h"

#include <QAbstractTableModel>
#include <QString>

#include <memory>
#include <vector>

namespace model {

class TableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(bool sortable READ sortable NOTIFY isSortableChanged)
    Q_PROPERTY(bool readonly READ readonly WRITE setReadonly NOTIFY readonlyChanged)
    Q_PROPERTY(int initialIndex READ initialIndex WRITE setInitialIndex NOTIFY initialIndexChanged)
public:
    enum Roles
    {
        ObjectRole = Qt::UserRole,
        RowStateRole,
        RowTextPropRole,
        ColTypeRole,
        ImageSourceRole,
    };
    static constexpr int eTableModelColumnTypeIcon = 4;

    TableModel(QObject* parent, int rowCount);
    ~TableModel() override;

    virtual QVariant cellData(int row, int column) const = 0;
    virtual QVariant imageSource(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool sortable() const { return false; }
    bool readonly() const { return m_readonly; }
    bool setReadonly(bool readonly);
    int initialIndex() const { return m_initialIndex; }
    bool setInitialIndex(int index);

    Q_INVOKABLE QString iconPath(const QString& index) const { return defaultIconPath(index); }
    // The icon of every icon cell, whatever the cell.
    static QString defaultIconPath(const QString&)
    {
        return QStringLiteral("qrc:///icons/popup_critical_error");
    }
    Q_INVOKABLE int columnHorizontalAlignment(int index) const;

    // False, header unchanged, when the number of texts is not columnCount().
    bool setHeader(const std::vector<QString>& headers);
    void resizeRowProperties(int count);
    void appendRowProperties(RowPropertiesModel::State state, RowPropertiesModel::Style style);
    void insertRowProperties(int index, RowPropertiesModel::State state, RowPropertiesModel::Style style);
    void removeRowProperties(int index);
    void clearRowProperties();
    void dumpData() const;

Q_SIGNALS:
    void isSortableChanged(bool sortable);
    void readonlyChanged(bool readonly);
    void initialIndexChanged();

protected:
    std::vector<int> m_columnTypes;

private:
    std::vector<std::unique_ptr<RowPropertiesModel>> m_rows;
    std::vector<QString> m_header;
    bool m_readonly = false;
    int m_initialIndex = 0;
};

} // namespace model
