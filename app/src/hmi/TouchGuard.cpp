#include "hmi/TouchGuard.h"

#include "core/log.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace hmi {

namespace touch_guard_detail {

// The first survey stands for the time before it.
constexpr qint64 kLongAgo = std::numeric_limits<qint64>::min() / 2;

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

TouchGuard::TouchGuard(QQuickWindow* window) : QObject(window), m_window(window)
{
    m_clock.start();
    window->installEventFilter(this);
    // A frame shows what changed: it is surveyed after its layout, before it
    // is drawn, on this thread. Frames close together are surveyed once,
    // the last one always.
    m_lateSurvey.setSingleShot(true);
    connect(&m_lateSurvey, &QTimer::timeout, this, &TouchGuard::survey);
    connect(
        window, &QQuickWindow::afterAnimating, this,
        [this] {
            const qint64 wait = kSurveySpacingMs - (now() - m_lastSurvey);
            if (wait <= 0)
                survey();
            else if (!m_lateSurvey.isActive())
                m_lateSurvey.start(int(wait));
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

void TouchGuard::survey()
{
    m_lastSurvey = now();
    m_lateSurvey.stop();
    const qint64 at = inputNow();
    Survey current;
    current.at = m_surveys.empty() ? kLongAgo : at;
    std::vector<std::vector<QRectF>*> drawing;
    collect(m_window->contentItem(), QRectF(0, 0, m_window->width(), m_window->height()), current.controls,
            drawing);
    if (m_surveys.empty() || !(m_surveys.back().controls == current.controls))
        m_surveys.push_back(std::move(current));
    while (m_surveys.size() > 1 && m_surveys[1].at <= at - kHistoryMs - kGuardMs)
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
    survey();
    const Control* current = controlAt(m_surveys.back(), point);
    qint64 since = m_surveys.back().at;
    for (auto it = m_surveys.crbegin() + 1; it != m_surveys.crend(); ++it) {
        // A greyed control that comes on again where it was has not come
        // under the finger: the person saw it there.
        if (!same(controlAt(*it, point), current) && !same(controlAt(*it, point, true), current))
            break;
        since = it->at;
    }
    return since;
}

bool TouchGuard::takesPressAt(const QPointF& windowPoint)
{
    return inputNow() - steadySince(windowPoint) >= kGuardMs;
}

qint64 TouchGuard::happened(const QInputEvent& event)
{
    const ulong own = event.timestamp();
    if (own == 0)
        return inputNow();
    const qint64 seen = now() - static_cast<qint64>(own);
    // The first event with a time, or an input clock that went back (a
    // wrap, another device) or jumped: the input's clock is read afresh
    // from this event, and what was surveyed keeps its place on the
    // guard's clock.
    if (!m_offsetKnown || own < m_lastOwnTime || std::abs(seen - m_offset) > kHistoryMs) {
        for (Survey& survey : m_surveys)
            if (survey.at != kLongAgo)
                survey.at += m_offset - seen;
        m_offset = seen;
        m_offsetKnown = true;
    }
    m_lastOwnTime = own;
    return static_cast<qint64>(own);
}

void TouchGuard::learnClock(const QInputEvent& event)
{
    if (event.timestamp() != 0)
        m_offset = std::min(m_offset, now() - static_cast<qint64>(event.timestamp()));
}

bool TouchGuard::startTouch(const QPointF& point, qint64 happened)
{
    const qint64 since = steadySince(point);
    const qint64 age = happened - since;
    if (age >= kGuardMs)
        return true;
    const Control* control = controlAt(m_surveys.back(), point);
    CORE_LOG(HMI, core::log::kLevelAny,
             "TouchGuard: a press at %d,%d dropped: %s came under it %lld ms before", qRound(point.x()),
             qRound(point.y()), qPrintable(describe(control != nullptr ? control->item : nullptr)),
             static_cast<long long>(age));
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
        const bool dropped = filter(input, happened(input));
        // Judged by the clock as it stood before this event.
        learnClock(input);
        return dropped;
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
