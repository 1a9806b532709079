#pragma once
// The tabs of a tab bar (the kit's TabbarHorizontal and TabbarVertical, the
// keyboard's key-area tabs): one model::TabButtonEntry per tab, the current
// tab, the number of visible tabs and each tab's neighbour flags.

#include <QAbstractListModel>
#include <QQmlListProperty>

#include <vector>

namespace model {

class TabButtonEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool nextIsCurrent READ nextIsCurrent WRITE setNextIsCurrent NOTIFY nextIsCurrentChanged)
    Q_PROPERTY(bool prevIsCurrent READ prevIsCurrent WRITE setPrevIsCurrent NOTIFY prevIsCurrentChanged)
public:
    explicit TabButtonEntry(QObject* parent = nullptr);
    TabButtonEntry(QObject* parent, const QString& text, const QString& key, const QString& image,
                   bool enabled, bool visible);

    QString text() const { return m_text; }
    QString key() const { return m_key; }
    QString image() const { return m_image; }
    bool enabled() const { return m_enabled; }
    bool visible() const { return m_visible; }
    bool nextIsCurrent() const { return m_nextIsCurrent; }
    bool prevIsCurrent() const { return m_prevIsCurrent; }
    // Store and notify only on a change.
    void setText(const QString& text);
    void setKey(const QString& key);
    void setImage(const QString& image);
    void setEnabled(bool enabled);
    void setVisible(bool visible);
    void setNextIsCurrent(bool on);
    void setPrevIsCurrent(bool on);

Q_SIGNALS:
    void textChanged();
    void keyChanged();
    void imageChanged();
    void enabledChanged();
    void visibleChanged();
    void nextIsCurrentChanged();
    void prevIsCurrentChanged();

private:
    QString m_text;
    QString m_key;
    QString m_image;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_nextIsCurrent = false;
    bool m_prevIsCurrent = false;
};

class TabButtonModel : public QAbstractListModel
{
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "content")
    Q_PROPERTY(QQmlListProperty<model::TabButtonEntry> content READ content CONSTANT)
    Q_PROPERTY(QObject* parent READ parent WRITE setParent)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int visibleButtons READ visibleButtons NOTIFY visibleButtonsChanged)
public:
    enum Roles
    {
        kObject = Qt::UserRole,
        kKey,
        kText,
        kImage,
        kEnabled,
    };

    explicit TabButtonModel(QObject* parent = nullptr);

    QQmlListProperty<TabButtonEntry> content();
    int currentIndex() const { return m_currentIndex; }
    // Ignored outside the tabs and when unchanged.
    void setCurrentIndex(int index);
    int visibleButtons() const { return m_visibleButtons; }
    TabButtonEntry* entry(int index) const;

    Q_INVOKABLE int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The new number of tabs.
    Q_INVOKABLE int addTab(const QString& text, const QString& key, const QString& image);
    Q_INVOKABLE int addTabWithEnable(const QString& text, const QString& key, const QString& image,
                                     bool enabled);
    // index from 0 to the number of tabs; another is ignored.
    Q_INVOKABLE void insertTab(int index, const QString& text, const QString& key, const QString& image);
    Q_INVOKABLE void insertTabWithEnable(int index, const QString& text, const QString& key,
                                         const QString& image, bool enabled);
    Q_INVOKABLE void removeTab(int index);
    Q_INVOKABLE void setTabEnabledState(int index, bool enabled);
    Q_INVOKABLE void setTabImage(int index, const QString& image = QString());
    Q_INVOKABLE void setTabText(int index, const QString& text);
    Q_INVOKABLE void setTabVisible(int index, bool visible);

Q_SIGNALS:
    void currentIndexChanged();
    void visibleButtonsChanged();

private:
    static void appendEntry(QQmlListProperty<TabButtonEntry>* list, TabButtonEntry* entry);
    static int countEntries(QQmlListProperty<TabButtonEntry>* list);
    static TabButtonEntry* entryAt(QQmlListProperty<TabButtonEntry>* list, int index);
    static void clearEntries(QQmlListProperty<TabButtonEntry>* list);

    bool validIndex(int index) const { return index >= 0 && index < static_cast<int>(m_entries.size()); }
    void updateNeighbours();

    std::vector<TabButtonEntry*> m_entries;
    int m_currentIndex = 0;
    int m_visibleButtons = 0;
};

} // namespace model
