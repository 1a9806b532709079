#pragma once
// The children of one drawer-menu entry as a list model for the kit's
// HamburgerMenu control; child() opens the next column.

#include "hmi/HamburgerMenu.h"

#include <QAbstractListModel>
#include <QPointer>

namespace hmi {

class HamburgerMenuModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int depth READ depth CONSTANT)
public:
    enum Role
    {
        ObjectRole = Qt::UserRole,
        TitleRole,
        IconRole,
        HasChildrenRole,
        EnabledRole,
    };

    HamburgerMenuModel(HamburgerMenu* entry, int depth, QObject* parent = nullptr);

    int depth() const { return m_depth; }
    HamburgerMenu* entry() const { return m_entry; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A new model of the child at the index, one level deeper and owned by
    // the QML engine; null for an index outside the children.
    Q_INVOKABLE hmi::HamburgerMenuModel* child(int index) const;
    Q_INVOKABLE QString getTitle() const;
    Q_INVOKABLE QString getIcon() const;
    // Emits triggered of the child at the index.
    Q_INVOKABLE void trigger(int index);

private:
    QPointer<HamburgerMenu> m_entry;
    int m_depth;
};

} // namespace hmi
