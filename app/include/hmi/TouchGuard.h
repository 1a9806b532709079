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
// The window's controls are surveyed on every frame (frames closer than
// kSurveySpacingMs once, the last one always) and on every press: each
// visible item that takes touches, in the order the window offers a press
// to them, with its area and whether it is enabled. A list is one control with its rows: rows
// that scroll under the finger are not new controls. A popup's own item
// that draws nothing where the finger lands (a blocker that only holds the
// touches back) is looked through.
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

#include <deque>
#include <vector>

class QQuickItem;
class QQuickWindow;

namespace hmi {

class TouchGuard : public QObject
{
    Q_OBJECT
public:
    static constexpr int kGuardMs = 300;
    static constexpr int kSurveySpacingMs = 20;

    explicit TouchGuard(QQuickWindow* window);
    ~TouchGuard() override;

    // Whether a press at the window point would be taken now.
    bool takesPressAt(const QPointF& windowPoint);

    // The guard of the window, or null.
    static TouchGuard* of(QQuickWindow* window);
    // An item as messages name it: its object name (or class) and the
    // nearest named item it lies in.
    static QString describe(const QQuickItem* item);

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
    bool startTouch(const QPointF& point);
    qint64 now() const { return m_clock.elapsed(); }

    QQuickWindow* m_window;
    QElapsedTimer m_clock;
    // The first survey, then every change; the oldest is the last one
    // taken before the guard time began.
    std::deque<Survey> m_surveys;
    qint64 m_lastSurvey = -kSurveySpacingMs;
    QTimer m_lateSurvey;
    // The rest of a dropped touch is dropped too.
    bool m_droppingMouse = false;
    bool m_droppingTouch = false;
};

} // namespace hmi
