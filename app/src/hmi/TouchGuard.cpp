#include "hmi/TouchGuard.h"

#include "core/log.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>

#include <algorithm>
#include <chrono>
#include <limits>

namespace hmi {

namespace touch_guard_detail {

// The first survey stands for the time before it; a survey no frame has
// drawn yet is not shown.
constexpr qint64 kLongAgo = std::numeric_limits<qint64>::min() / 2;
constexpr qint64 kNotShown = std::numeric_limits<qint64>::max() / 2;

// The children in the order the scene paints them: by z, then as declared.
QList<QQuickItem*> paintOrder(const QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

// Every item takes touch events in Qt 5 and lets them pass on unless it
// handles them; the controls take the left button.
bool takesTouches(const QQuickItem* item)
{
    return (item->acceptedMouseButtons() & Qt::LeftButton) != 0;
}

// A mouse area's own "enabled" stops only its touches and leaves the item's
// (which tells whether its branch takes any) as it was.
bool enabled(const QQuickItem* item)
{
    return item->isEnabled() && item->property("enabled").toBool();
}

// A popup's own item and the overlay that holds the popups.
bool popupItem(const QQuickItem* item)
{
    return item->inherits("QQuickPopupItem") || item->inherits("QQuickOverlay");
}

// An item marked TouchGuard.oneControl in QML. The marks are found once
// the type is registered.
bool oneControl(QQuickItem* item)
{
    static QQmlAttachedPropertiesFunc marks = nullptr;
    if (marks == nullptr)
        marks = qmlAttachedPropertiesFunction(nullptr, &TouchGuard::staticMetaObject);
    const auto* mark =
        marks != nullptr
            ? qobject_cast<const TouchGuardAttached*>(qmlAttachedPropertiesObject(item, marks, false))
            : nullptr;
    return mark != nullptr && mark->oneControl();
}

} // namespace touch_guard_detail

using namespace touch_guard_detail;

void TouchGuardAttached::setOneControl(bool oneControl)
{
    if (m_oneControl == oneControl)
        return;
    m_oneControl = oneControl;
    Q_EMIT oneControlChanged();
}

TouchGuardAttached* TouchGuard::qmlAttachedProperties(QObject* object)
{
    return new TouchGuardAttached(object);
}

bool TouchGuard::Control::operator==(const Control& other) const
{
    return item == other.item && alive == other.alive && area == other.area && enabled == other.enabled &&
           seeThrough == other.seeThrough && drawn == other.drawn;
}

qint64 TouchGuard::steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TouchGuard::TouchGuard(QQuickWindow* window, Clock clock)
    : QObject(window), m_window(window), m_clock(std::move(clock))
{
    window->installEventFilter(this);
    // A frame shows what changed: it is surveyed after its layout, before it
    // is drawn, on this thread. Frames close together are surveyed once,
    // the last one always (then drawn by the frame after).
    m_lateSurvey.setSingleShot(true);
    connect(&m_lateSurvey, &QTimer::timeout, this, [this] {
        m_lastFrameSurvey = now();
        survey(m_frame + 1);
    });
    connect(
        window, &QQuickWindow::afterAnimating, this,
        [this] {
            ++m_frame;
            const qint64 wait = m_frameSurveyed ? kSurveySpacingMs - (now() - m_lastFrameSurvey) : 0;
            if (wait <= 0) {
                m_frameSurveyed = true;
                m_lastFrameSurvey = now();
                survey(m_frame);
            } else if (!m_lateSurvey.isActive()) {
                m_lateSurvey.start(int(wait));
            }
        },
        Qt::DirectConnection);
    // On the render thread where there is one: the GUI thread waits while
    // its frame is synced.
    connect(
        window, &QQuickWindow::beforeSynchronizing, this, [this] { m_syncing = m_frame.load(); },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            const qint64 at = now();
            std::lock_guard<std::mutex> lock(m_swapsMutex);
            m_swaps.emplace_back(m_syncing.load(), at);
        },
        Qt::DirectConnection);
}

TouchGuard::~TouchGuard() = default;

QString TouchGuard::describe(const QQuickItem* item)
{
    if (item == nullptr)
        return QStringLiteral("nothing");
    QString text = item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                                : item->objectName();
    // The nearest named ancestor places an unnamed item.
    for (const QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem())
        if (!up->objectName().isEmpty()) {
            text += QStringLiteral(" in ") + up->objectName();
            break;
        }
    return text;
}

TouchGuard* TouchGuard::of(QQuickWindow* window)
{
    return window != nullptr ? window->findChild<TouchGuard*>(QString(), Qt::FindDirectChildrenOnly)
                             : nullptr;
}

void TouchGuard::collect(QQuickItem* item, const QRectF& clip, std::vector<Control>& controls,
                         std::vector<std::vector<QRectF>*>& drawing) const
{
    if (!item->isVisible())
        return;
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).intersected(clip);
    // A list stands for its rows, an item marked as one control for its parts.
    const bool whole = item->inherits("QQuickFlickable") || oneControl(item);
    const bool seeThrough = popupItem(item) && takesTouches(item);
    std::vector<QRectF> drawn;
    if (seeThrough)
        drawing.push_back(&drawn);
    if (((item->flags() & QQuickItem::ItemHasContents) != 0 || whole) && !area.isEmpty())
        for (std::vector<QRectF>* rects : drawing)
            rects->push_back(area);
    // Otherwise the children on top come first, then the item, as the window
    // offers a press.
    if (!whole) {
        const QRectF inner = item->clip() ? area : clip;
        const QList<QQuickItem*> children = paintOrder(item);
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            collect(*it, inner, controls, drawing);
    }
    if (seeThrough)
        drawing.pop_back();
    if ((whole || takesTouches(item)) && !area.isEmpty())
        controls.push_back({item, item, area, enabled(item), seeThrough, std::move(drawn)});
}

void TouchGuard::takeSwaps()
{
    std::vector<std::pair<quint64, qint64>> swaps;
    {
        std::lock_guard<std::mutex> lock(m_swapsMutex);
        swaps.swap(m_swaps);
    }
    for (const auto& [frame, at] : swaps)
        for (auto it = m_surveys.rbegin(); it != m_surveys.rend() && it->shown == kNotShown; ++it)
            if (it->frame <= frame)
                it->shown = at;
}

void TouchGuard::survey(quint64 frame)
{
    m_lateSurvey.stop();
    takeSwaps();
    Survey current;
    current.frame = frame;
    current.shown = m_surveys.empty() ? kLongAgo : kNotShown;
    std::vector<std::vector<QRectF>*> drawing;
    collect(m_window->contentItem(), QRectF(0, 0, m_window->width(), m_window->height()), current.controls,
            drawing);
    if (!m_surveys.empty() && m_surveys.back().controls == current.controls)
        return;
    m_surveys.push_back(std::move(current));
    // Drawn by this frame or the next: a change that draws nothing new (a
    // mouse area come on) still has a frame swapped for it.
    m_window->update();
    const qint64 kept = now() - kHistoryMs - kGuardMs;
    while (m_surveys.size() > 1 && m_surveys[1].shown <= kept)
        m_surveys.pop_front();
}

const TouchGuard::Control* TouchGuard::controlAt(const Survey& survey, const QPointF& point, bool greyedToo)
{
    for (const Control& control : survey.controls) {
        if ((!control.enabled && !greyedToo) || !control.area.contains(point))
            continue;
        if (control.seeThrough && std::none_of(control.drawn.begin(), control.drawn.end(),
                                               [&](const QRectF& rect) { return rect.contains(point); }))
            continue;
        return &control;
    }
    return nullptr;
}

bool TouchGuard::same(const Control* a, const Control* b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    // An item gone since may have left its address to a new one.
    return a->item == b->item && !a->alive.isNull() && !b->alive.isNull();
}

qint64 TouchGuard::steadySince(const QPointF& point)
{
    survey(m_frame + 1);
    const Control* current = controlAt(m_surveys.back(), point);
    qint64 since = m_surveys.back().shown;
    for (auto it = m_surveys.crbegin() + 1; it != m_surveys.crend(); ++it) {
        // A greyed control that comes on again where it was has not come
        // under the finger: the person saw it there.
        if (!same(controlAt(*it, point), current) && !same(controlAt(*it, point, true), current))
            break;
        since = it->shown;
    }
    return since;
}

bool TouchGuard::takesPressAt(const QPointF& windowPoint)
{
    return now() - steadySince(windowPoint) >= kGuardMs;
}

qint64 TouchGuard::happened(const QInputEvent& event)
{
    if (event.timestamp() == 0)
        return now();
    const auto own = static_cast<qint64>(event.timestamp());
    const qint64 seen = now() - own;
    // An input clock that went back (a wrap, another device) is read afresh.
    if (own < m_lastOwnTime)
        m_readings.clear();
    m_lastOwnTime = own;
    // The least difference over the last kHistoryMs of the input's clock:
    // readings that this one undercuts go, and so do the old ones.
    while (!m_readings.empty() && m_readings.back().seen >= seen)
        m_readings.pop_back();
    m_readings.push_back({own, seen});
    while (m_readings.front().own < own - kHistoryMs)
        m_readings.pop_front();
    return own + m_readings.front().seen;
}

bool TouchGuard::startTouch(const QPointF& point, qint64 happened)
{
    const qint64 since = steadySince(point);
    const qint64 age = happened - since;
    const Control* control = controlAt(m_surveys.back(), point);
    if (age >= kGuardMs) {
        // What takes it: a greyed control on top lets it through to nothing of its own.
        const Control* top = controlAt(m_surveys.back(), point, true);
        const bool greyed = top != nullptr && !top->enabled;
        CORE_LOG(HMI, core::log::kLevelAny, "TouchGuard: a press at %d,%d taken: %s%s", qRound(point.x()),
                 qRound(point.y()),
                 qPrintable(describe(greyed    ? top->item
                                     : control ? control->item
                                               : nullptr)),
                 greyed ? " (greyed)" : "");
        return true;
    }
    const QString what = describe(control != nullptr ? control->item : nullptr);
    if (since == kNotShown)
        CORE_LOG(HMI, core::log::kLevelAny,
                 "TouchGuard: a press at %d,%d dropped: %s under it is not shown yet", qRound(point.x()),
                 qRound(point.y()), qPrintable(what));
    else
        CORE_LOG(HMI, core::log::kLevelAny,
                 "TouchGuard: a press at %d,%d dropped: %s under it was shown %lld ms %s it",
                 qRound(point.x()), qRound(point.y()), qPrintable(what),
                 static_cast<long long>(age < 0 ? -age : age), age < 0 ? "after" : "before");
    return false;
}

bool TouchGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        const auto& input = static_cast<const QInputEvent&>(*event);
        return filter(input, happened(input));
    }
    default:
        return false;
    }
}

bool TouchGuard::filter(const QInputEvent& event, qint64 happened)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress: {
        const auto& press = static_cast<const QMouseEvent&>(event);
        // A press with no other button down begins a touch of its own, also
        // after a dropped one whose release was lost.
        if (!m_droppingMouse || (press.buttons() & ~press.button()) == Qt::NoButton)
            m_droppingMouse = !startTouch(press.windowPos(), happened);
        return m_droppingMouse;
    }
    case QEvent::MouseButtonRelease: {
        const bool dropped = m_droppingMouse;
        if (static_cast<const QMouseEvent&>(event).buttons() == Qt::NoButton)
            m_droppingMouse = false;
        return dropped;
    }
    case QEvent::TouchBegin: {
        const auto& points = static_cast<const QTouchEvent&>(event).touchPoints();
        m_droppingTouch = !points.isEmpty() && !startTouch(points.first().pos(), happened);
        return m_droppingTouch;
    }
    case QEvent::TouchUpdate:
        return m_droppingTouch;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        const bool dropped = m_droppingTouch;
        m_droppingTouch = false;
        return dropped;
    }
    default: // moves and double clicks of the mouse
        return m_droppingMouse;
    }
}

} // namespace hmi
