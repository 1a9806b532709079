#pragma once
// One choice of a parameter combo box.

#include <QObject>
#include <QString>

namespace model {

class ParameterComboBoxDataItemModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool highlight READ highlight WRITE setHighlight NOTIFY highlightChanged)
    Q_PROPERTY(int enumValue READ enumValue WRITE setEnumValue NOTIFY enumValueChanged)
    Q_PROPERTY(bool badId READ badId WRITE setBadId NOTIFY badIdChanged)
public:
    explicit ParameterComboBoxDataItemModel(QObject* parent = nullptr) : QObject(parent) {}
    ParameterComboBoxDataItemModel(QObject* parent, const QString& text, int enumValue)
        : QObject(parent), m_text(text), m_enumValue(enumValue)
    {
    }

    QString text() const { return m_text; }
    bool highlight() const { return m_highlight; }
    int enumValue() const { return m_enumValue; }
    bool badId() const { return m_badId; }
    void setText(const QString& text)
    {
        if (text != m_text)
            m_text = text, Q_EMIT textChanged();
    }
    void setHighlight(bool on)
    {
        if (on != m_highlight)
            m_highlight = on, Q_EMIT highlightChanged();
    }
    void setEnumValue(int value)
    {
        if (value != m_enumValue)
            m_enumValue = value, Q_EMIT enumValueChanged();
    }
    void setBadId(bool on)
    {
        if (on != m_badId)
            m_badId = on, Q_EMIT badIdChanged();
    }

Q_SIGNALS:
    void textChanged();
    void highlightChanged();
    void enumValueChanged();
    void badIdChanged();

private:
    QString m_text;
    bool m_highlight = false;
    int m_enumValue = 0;
    bool m_badId = false;
};

} // namespace model
