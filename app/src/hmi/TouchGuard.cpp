#include "hmi/TouchGuard.h"

#include "core/log.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>

#include <algorithm>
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

} // namespace touch_guard_detail

using namespace touch_guard_detail;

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
    const bool flickable = item->inherits("QQuickFlickable");
    const bool seeThrough = popupItem(item) && takesTouches(item);
    std::vector<QRectF> drawn;
    if (seeThrough)
        drawing.push_back(&drawn);
    if (((item->flags() & QQuickItem::ItemHasContents) != 0 || flickable) && !area.isEmpty())
        for (std::vector<QRectF>* rects : drawing)
            rects->push_back(area);
    // A list stands for its rows; otherwise the children on top come first,
    // then the item, as the window offers a press.
    if (!flickable) {
        const QRectF inner = item->clip() ? area : clip;
        const QList<QQuickItem*> children = paintOrder(item);
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            collect(*it, inner, controls, drawing);
    }
    if (seeThrough)
        drawing.pop_back();
    if ((flickable || takesTouches(item)) && !area.isEmpty())
        controls.push_back({item, item, area, enabled(item), seeThrough, std::move(drawn)});
}

void TouchGuard::survey()
{
    const qint64 at = now();
    m_lastSurvey = at;
    m_lateSurvey.stop();
    Survey current;
    current.at = m_surveys.empty() ? kLongAgo : at;
    std::vector<std::vector<QRectF>*> drawing;
    collect(m_window->contentItem(), QRectF(0, 0, m_window->width(), m_window->height()), current.controls,
            drawing);
    if (m_surveys.empty() || !(m_surveys.back().controls == current.controls))
        m_surveys.push_back(std::move(current));
    while (m_surveys.size() > 1 && m_surveys[1].at <= at - kGuardMs)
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
    return now() - steadySince(windowPoint) >= kGuardMs;
}

bool TouchGuard::startTouch(const QPointF& point)
{
    const qint64 since = steadySince(point);
    const qint64 age = now() - since;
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
        if (!m_droppingMouse)
            m_droppingMouse = !startTouch(static_cast<QMouseEvent*>(event)->windowPos());
        return m_droppingMouse;
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick:
        return m_droppingMouse;
    case QEvent::MouseButtonRelease: {
        const bool dropped = m_droppingMouse;
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            m_droppingMouse = false;
        return dropped;
    }
    case QEvent::TouchBegin: {
        const auto& points = static_cast<QTouchEvent*>(event)->touchPoints();
        m_droppingTouch = !points.isEmpty() && !startTouch(points.first().pos());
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
    default:
        return false;
    }
}

} // namespace hmi
