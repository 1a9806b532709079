#pragma once
// The choices of a parameter combo box: all items of an enumeration (made by
// rebuild from itemText) and the items shown, where a filter hides bad values
// unless one is the current value, which stays shown marked bad.

#include "model/ParameterComboBoxDataItemModel.h"

#include <QAbstractListModel>
#include <QQmlListProperty>

#include <vector>

namespace model {

class ParameterComboBoxDataModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged)
    Q_PROPERTY(QQmlListProperty<QObject> content READ content CONSTANT)
    Q_PROPERTY(QObject* parent READ parent WRITE setParent)
public:
    explicit ParameterComboBoxDataModel(QObject* parent = nullptr, bool flag = false);

    // The text of an enumeration value; ok false ends the list.
    virtual QString itemText(int value, bool flag, bool& ok);
    virtual bool needsRebuild(int currentValue);
    virtual bool isBadValue(int value);
    virtual bool isFilterActive();

    int size() const { return static_cast<int>(m_shown.size()); }
    QQmlListProperty<QObject> content();
    Q_INVOKABLE bool badIdAt(int index) const;

    // At most 100 items, values 0 to 99.
    bool rebuild(int currentValue);
    bool refreshShownItems(int currentValue);
    int enumValueAt(int index) const;
    int indexOfValue(int value) const;
    // A shown item with that value that is not bad; fallback: the first such item.
    bool isValidValue(int value, int* fallback) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sizeChanged();

private:
    static void appendItem(QQmlListProperty<QObject>* list, QObject* item);
    static int countItems(QQmlListProperty<QObject>* list);
    static QObject* itemAt(QQmlListProperty<QObject>* list, int index);
    static void clearItems(QQmlListProperty<QObject>* list);

    bool m_flag;
    std::vector<ParameterComboBoxDataItemModel*> m_shown;
    std::vector<ParameterComboBoxDataItemModel*> m_all;
};

} // namespace model
