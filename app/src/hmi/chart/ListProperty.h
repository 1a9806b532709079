#pragma once
// QML list properties of the chart items over a QList<T*> member: count, at
// and clear work on the list; append hands each item that is not null to
// the owner's adopt function, which takes it in and appends it.

#include <QList>
#include <QQmlListProperty>

namespace hmi::chart {

template <typename T> struct ListOf
{
    static QList<T*>* items(QQmlListProperty<T>* property) { return static_cast<QList<T*>*>(property->data); }
    static int count(QQmlListProperty<T>* property) { return items(property)->size(); }
    static T* at(QQmlListProperty<T>* property, int index)
    {
        const QList<T*>* list = items(property);
        return index >= 0 && index < list->size() ? list->at(index) : nullptr;
    }
    static void clear(QQmlListProperty<T>* property) { items(property)->clear(); }
};

template <typename T, typename Owner, void (Owner::*Adopt)(T*)>
QQmlListProperty<T> makeListProperty(Owner* owner, QList<T*>* items)
{
    return QQmlListProperty<T>(
        owner, items,
        [](QQmlListProperty<T>* property, T* item) {
            if (item != nullptr)
                (static_cast<Owner*>(property->object)->*Adopt)(item);
        },
        &ListOf<T>::count, &ListOf<T>::at, &ListOf<T>::clear);
}

} // namespace hmi::chart
