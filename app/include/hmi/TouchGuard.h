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
// to when the control under it was shown, by the frame that first drew it
// (its swap), both on the guard's clock: not from when either was handled.
// A GUI thread busy with what the last tap opened handles the next press
// late, and a loaded or slow machine draws late: a bounce that came before
// the new control was on the screen goes nowhere, however late either is
// handled, and a control counts only once the person could see it.
//
// The own times come from the input's clock (the X server's, the touch
// driver's, a test's), whose origin the guard does not know; it reads that
// clock against its own from the events: the least difference seen between
// an event's handling and its own time, over the events of the last
// kHistoryMs of the input's clock, is that of an event handled at once.
// Every pointer event, moves too, is a reading; one handled late is no
// better than the readings before it, so it cannot move the clock. An input
// clock that goes back (a wrap, another device) is read afresh; a press
// without a time of its own counts from its handling.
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
// A survey is shown when the first frame that draws it is swapped; one
// taken between frames (a press, the last of close frames) waits for the
// next frame. The window is asked for a frame at every change, so that one
// that draws nothing new (a mouse area come on) is shown too. The frames
// are numbered as the GUI thread starts them; the render thread (where
// there is one) notes which one it syncs and hands each swap's time over.
//
// Each press is logged: taken, with the control under it (marked greyed when
// a greyed one lies on top), or dropped, with why.
//
// GUI thread only, but for the swaps. The HMI component installs one on its
// window, as the window's child; it filters the window's mouse and touch
// events.

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <QtQml/qqml.h>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>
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
    // How far back the guard keeps what it surveyed and its readings of
    // the input's clock. A press that happened before the oldest screen it
    // kept (a thread stalled that long) is judged against that screen.
    // Old readings go so that an input clock stepped back by less than the
    // time between two events (so not seen going back) is read right again
    // within that time: until then its events seem to happen that much
    // earlier, and a tap aimed at a control that has just appeared is
    // dropped though it came after the guard time.
    static constexpr int kHistoryMs = 10000;

    // The guard's clock, in ms; read on the render thread too. The steady
    // clock (ms since its epoch) unless a test gives its own.
    using Clock = std::function<qint64()>;
    static qint64 steadyMs();

    explicit TouchGuard(QQuickWindow* window, Clock clock = &TouchGuard::steadyMs);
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
        // The frame that draws it, and when that frame was shown.
        quint64 frame = 0;
        qint64 shown = 0;
        std::vector<Control> controls;
    };
    // A reading of the input's clock: an event's own time, and its
    // handling less its own time.
    struct Reading
    {
        qint64 own = 0;
        qint64 seen = 0;
    };

    // Surveys what the frame draws; one taken between frames is drawn by
    // the next.
    void survey(quint64 frame);
    // The swaps the render thread handed over: the surveys they drew are shown.
    void takeSwaps();
    void collect(QQuickItem* item, const QRectF& clip, std::vector<Control>& controls,
                 std::vector<std::vector<QRectF>*>& drawing) const;
    // The control a press at the point reaches; with greyedToo, the
    // topmost one there, greyed or not.
    static const Control* controlAt(const Survey& survey, const QPointF& point, bool greyedToo = false);
    static bool same(const Control* a, const Control* b);
    // Since when the control now at the point has been shown there; the
    // press is taken once that is the guard time ago.
    qint64 steadySince(const QPointF& point);
    bool startTouch(const QPointF& point, qint64 happened);
    // Whether the rest of a touch is dropped.
    bool filter(const QInputEvent& event, qint64 happened);
    // When the event happened, on the guard's clock: its own time read
    // against the input's clock (the event a reading too), or now for one
    // without.
    qint64 happened(const QInputEvent& event);
    qint64 now() const { return m_clock(); }

    QQuickWindow* m_window;
    const Clock m_clock;
    // The first survey, then every change, in order; the oldest is the last
    // one shown before the history kept.
    std::deque<Survey> m_surveys;
    // The frame the GUI thread started last, the one being synced (noted
    // while the GUI thread waits for the sync), and the swaps not yet taken:
    // frame and time.
    std::atomic<quint64> m_frame{0};
    std::atomic<quint64> m_syncing{0};
    std::mutex m_swapsMutex;
    std::vector<std::pair<quint64, qint64>> m_swaps;
    // When the last frame was surveyed (the late survey stands for one).
    qint64 m_lastFrameSurvey = 0;
    bool m_frameSurveyed = false;
    QTimer m_lateSurvey;
    // The rest of a dropped touch is dropped too.
    bool m_droppingMouse = false;
    bool m_droppingTouch = false;
    // The readings of the last kHistoryMs of the input's clock whose
    // difference no later one undercuts: the first holds the least.
    std::deque<Reading> m_readings;
    qint64 m_lastOwnTime = 0;
};

} // namespace hmi

QML_DECLARE_TYPEINFO(hmi::TouchGuard, QML_HAS_ATTACHED_PROPERTIES)
