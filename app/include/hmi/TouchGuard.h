#pragma once
// Drops the taps a person did not aim at what they land on.
//
// A press is taken only where the control under it has been the one there
// for the guard time. A press that lands on a page or popup that has just
// been pushed or closed, or on a control that has just appeared or taken
// another's place under the finger, is dropped together with the rest of
// its touch (moves, double click, release): it reaches no item. So a bounce
// of the finger never acts on what the first tap opened, and a tap aimed at
// a control that was there a moment ago never acts on the one that replaced
// it. Controls that stay take every tap, however quick, also a greyed one
// that comes on again in its place (a key the typed text allows again).
//
// kGuardMs is 300: a bounce ends within about 150 ms, and a person needs
// longer than 300 ms to see a control that has just appeared and aim at it;
// a tap sooner than that was meant for what was there before.
//
// A press's age is counted from when it happened, by the event's own time,
// not from when it is handled: a GUI thread busy with what the last tap
// opened handles the next press late, and a bounce would then look old
// enough. The own times come from the input's clock (the X server's, the
// touch driver's, a test's), whose origin the guard does not know; it reads
// that clock against its own from the events: the least difference seen
// between an event's handling and its own time is that of an event handled
// at once. Every pointer event, moves too, refines it, so it holds also
// when a thread stalls between a release and the next press, where the gap
// from the release alone would not. The surveys are stamped on the input's
// clock, so a press and what it lands on are compared on one clock. A
// clock that goes back or jumps is read afresh; a press without a time of
// its own counts from its handling.
//
// The window's controls are surveyed on every frame (frames closer than
// kSurveySpacingMs once, the last one always) and on every press: each
// visible item that takes touches, in the order the window offers a press
// to them, with its area and whether it is enabled. A list is one control
// with its rows: rows that scroll under the finger are not new controls. An
// item marked TouchGuard.oneControl in QML is one control with its parts
// too: an open keyboard, whose keys change with its layout (abc, 123, x²,
// ABC) while the keyboard stays. A popup's own item that draws nothing
// where the finger lands (a blocker that only holds the touches back) is
// looked through.
//
// A press with no other button down begins a touch of its own and is
// judged afresh, also while the rest of a dropped touch whose release was
// lost is still being dropped.
//
// GUI thread only. The HMI component installs one on its window, as the
// window's child; it filters the window's mouse and touch events.

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <QtQml/qqml.h>

#include <deque>
#include <vector>

class QInputEvent;
class QQuickItem;
class QQuickWindow;

namespace hmi {

// What an item tells the guard about itself, in QML: TouchGuard.oneControl.
class TouchGuardAttached : public QObject
{
    Q_OBJECT
    // The item and all in it are one control.
    Q_PROPERTY(bool oneControl READ oneControl WRITE setOneControl NOTIFY oneControlChanged)
public:
    using QObject::QObject;
    bool oneControl() const { return m_oneControl; }
    void setOneControl(bool oneControl);
Q_SIGNALS:
    void oneControlChanged();

private:
    bool m_oneControl = false;
};

class TouchGuard : public QObject
{
    Q_OBJECT
public:
    static constexpr int kGuardMs = 300;
    static constexpr int kSurveySpacingMs = 20;
    // How far back the guard keeps what it surveyed; a press placed
    // further back (a thread stalled that long) counts from there.
    static constexpr int kHistoryMs = 2000;

    explicit TouchGuard(QQuickWindow* window);
    ~TouchGuard() override;

    // Whether a press at the window point would be taken now.
    bool takesPressAt(const QPointF& windowPoint);

    // The guard of the window, or null.
    static TouchGuard* of(QQuickWindow* window);
    // An item as messages name it: its object name (or class) and the
    // nearest named item it lies in.
    static QString describe(const QQuickItem* item);

    static TouchGuardAttached* qmlAttachedProperties(QObject* object);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control
    {
        // Compared, read only while alive.
        QQuickItem* item = nullptr;
        QPointer<QQuickItem> alive;
        QRectF area;
        bool enabled = true;
        // A popup's own item: it counts only where it draws.
        bool seeThrough = false;
        std::vector<QRectF> drawn;
        bool operator==(const Control& other) const;
    };
    struct Survey
    {
        qint64 at = 0;
        std::vector<Control> controls;
    };

    void survey();
    void collect(QQuickItem* item, const QRectF& clip, std::vector<Control>& controls,
                 std::vector<std::vector<QRectF>*>& drawing) const;
    // The control a press at the point reaches; with greyedToo, the
    // topmost one there, greyed or not.
    static const Control* controlAt(const Survey& survey, const QPointF& point, bool greyedToo = false);
    static bool same(const Control* a, const Control* b);
    // Since when the control now at the point has been there; the press
    // is taken once that is the guard time ago.
    qint64 steadySince(const QPointF& point);
    bool startTouch(const QPointF& point, qint64 happened);
    // Whether the rest of a touch is dropped.
    bool filter(const QInputEvent& event, qint64 happened);
    // When the event happened, on the input's clock: its own time, or now
    // for one without.
    qint64 happened(const QInputEvent& event);
    // The input's clock read from the event, once it has been judged.
    void learnClock(const QInputEvent& event);
    qint64 now() const { return m_clock.elapsed(); }
    qint64 inputNow() const { return now() - m_offset; }

    QQuickWindow* m_window;
    QElapsedTimer m_clock;
    // The first survey, then every change, at their times on the input's
    // clock; the oldest is the last one taken before the history kept.
    std::deque<Survey> m_surveys;
    qint64 m_lastSurvey = -kSurveySpacingMs;
    QTimer m_lateSurvey;
    // The rest of a dropped touch is dropped too.
    bool m_droppingMouse = false;
    bool m_droppingTouch = false;
    // The guard's clock less the input's: the least seen between an
    // event's handling and its own time, that of an event handled at once.
    qint64 m_offset = 0;
    bool m_offsetKnown = false;
    ulong m_lastOwnTime = 0;
};

} // namespace hmi

QML_DECLARE_TYPEINFO(hmi::TouchGuard, QML_HAS_ATTACHED_PROPERTIES)
