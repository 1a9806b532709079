#pragma once
// The visual state of one row of a list or table: pressed, disabled or
// highlighted. QML reads it through the row roles of model::ListModel and
// model::TableModel.

#include <QObject>

namespace model {

class RowPropertiesModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(Style style READ style WRITE setStyle NOTIFY styleChanged)
public:
    enum State
    {
        Disabled = 1,
        Regular = 2,
        Pressed = 3,
        Longpressed = 4,
    };
    Q_ENUM(State)
    enum Style
    {
        Normal = 10,
        Highlighted1 = 11,
        Highlighted2 = 12,
    };
    Q_ENUM(Style)

    RowPropertiesModel(QObject* parent, State state, Style style);

    State state() const { return m_state; }
    Style style() const { return m_style; }
    // Store and notify only on a change.
    void setState(State state);
    void setStyle(Style style);

Q_SIGNALS:
    void styleChanged(model::RowPropertiesModel::Style style);
    void stateChanged(model::RowPropertiesModel::State state);

private:
    State m_state;
    Style m_style;
};

} // namespace model

Q_DECLARE_METATYPE(model::RowPropertiesModel*)
