#pragma once
// A chart caption that QML describes: added to the model's chart when the
// view completes. Top and bottom captions take a text line above or below
// the plot; left and right ones are kept and not drawn.

#include <QObject>
#include <QString>

namespace qdchart {
class Chart;
}

namespace hmi::chart {

class Caption : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER m_text)
    Q_PROPERTY(Align align MEMBER m_align)
    Q_PROPERTY(Position position MEMBER m_position)
public:
    enum class Align
    {
        Left,
        Center,
        Right
    };
    Q_ENUM(Align)
    enum class Position
    {
        Left,
        Top,
        Right,
        Bottom
    };
    Q_ENUM(Position)

    using QObject::QObject;

    // Once, with the model's chart locked: a black caption of the text; a
    // position outside 0 to 3 counts as Bottom, an alignment outside 0 to 2
    // as Center.
    void attach(qdchart::Chart& chart) const;

private:
    QString m_text;
    Align m_align = Align::Center;
    Position m_position = Position::Bottom;
};

} // namespace hmi::chart
