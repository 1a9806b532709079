#pragma once
// One entry of the drawer menu: a title, an icon, an enabled flag and its
// child entries. The parent entry is also the QObject parent; a leaf that the
// user chooses emits triggered.

#include <QList>
#include <QObject>
#include <QString>

namespace hmi {

class HamburgerMenu : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY iconChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
public:
    // A non-null parent gets the entry appended to its children.
    HamburgerMenu(const QString& title, const QString& icon, HamburgerMenu* parent);
    HamburgerMenu(const QString& title, HamburgerMenu* parent) : HamburgerMenu(title, QString(), parent) {}

    QString title() const { return m_title; }
    QString icon() const { return m_icon; }
    bool enabled() const { return m_enabled; }
    void setTitle(const QString& title);
    void setIcon(const QString& icon);
    void setEnabled(bool enabled);

    int childCount() const { return m_children.size(); }
    // Null for an index outside the children.
    HamburgerMenu* child(int index) const;
    // Appends the entry unless it is a child already.
    void addChild(HamburgerMenu* child);

Q_SIGNALS:
    void titleChanged();
    void iconChanged();
    void enabledChanged();
    void triggered();

private:
    QString m_title;
    QString m_icon;
    bool m_enabled = true;
    QList<HamburgerMenu*> m_children; // owned through the QObject tree
};

} // namespace hmi
