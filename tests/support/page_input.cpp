#include "support/page_input.h"

#include "hmi/TouchGuard.h"
#include "support/qmlrig.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

#include <algorithm>

namespace testsupport {

namespace {

constexpr int kGuardSettleMs = 5000;

// The children in the order the scene paints them: by z, then as declared.
QList<QQuickItem*> paintOrder(QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

// The first item a press at the scene point is offered to, as the window
// delivers it: the topmost visible and enabled item under the point that
// takes mouse buttons, children before their parent, clipping parents
// cutting their children off.
QQuickItem* firstTarget(QQuickItem* item, const QPointF& scenePoint)
{
    const QPointF local = item->mapFromScene(scenePoint);
    if (item->clip() && !item->contains(local))
        return nullptr;
    const QList<QQuickItem*> children = paintOrder(item);
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        QQuickItem* child = *it;
        // The overlay passes a press on when no popup shows in it.
        if (!child->isVisible() || !child->isEnabled() || child->inherits("QQuickOverlay"))
            continue;
        if (QQuickItem* found = firstTarget(child, scenePoint))
            return found;
    }
    return item->contains(local) && (item->acceptedMouseButtons() & Qt::LeftButton) ? item : nullptr;
}

// The topmost visible item of the branch under the scene point, whether it
// takes taps or not: what a person sees there.
QQuickItem* shownAt(QQuickItem* item, const QPointF& scenePoint)
{
    const QPointF local = item->mapFromScene(scenePoint);
    if (item->clip() && !item->contains(local))
        return nullptr;
    const QList<QQuickItem*> children = paintOrder(item);
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if ((*it)->isVisible() && (*it)->opacity() > 0)
            if (QQuickItem* found = shownAt(*it, scenePoint))
                return found;
    return item->contains(local) ? item : nullptr;
}

QString describe(const QQuickItem* item)
{
    return hmi::TouchGuard::describe(item);
}

void sendMouse(QQuickWindow* window, QEvent::Type type, const QPointF& point)
{
    QMouseEvent event(type, point, point, window->mapToGlobal(point.toPoint()), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

bool belongsTo(const QQuickItem* branch, const QQuickItem* item)
{
    return item == branch || branch->isAncestorOf(item);
}

// Whether the item comes from the application's own QML files (the Qt
// Quick Controls' styles bring texts of their own).
bool applicationItem(const QQuickItem* item)
{
    const QQmlContext* context = qmlContext(item);
    if (context == nullptr)
        return false;
    const QUrl url = context->baseUrl();
    return url.scheme() == QLatin1String("qrc") && !url.path().startsWith(QLatin1String("/qt-project.org"));
}

void collectRichTexts(QQuickItem* item, QStringList& problems)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    const QVariant format = item->property("textFormat");
    // Text.PlainText is 0; rich, styled, Markdown and automatic detection apply markup.
    if (format.isValid() && item->metaObject()->indexOfProperty("text") >= 0 && format.toInt() != 0 &&
        applicationItem(item))
        problems << QStringLiteral("%1 shows \"%2\" with markup applied (text format %3)")
                        .arg(describe(item), item->property("text").toString())
                        .arg(format.toInt());
    for (QQuickItem* child : item->childItems())
        collectRichTexts(child, problems);
}

} // namespace

QStringList tapsBelowPage(QQuickWindow* window)
{
    QStringList problems;
    if (window == nullptr || overlayTop(window) != nullptr)
        return problems;
    auto* stack = findObject<QQuickItem>(window->contentItem(), QStringLiteral("pageStack"));
    if (stack == nullptr || !stack->isVisible() || stack->property("depth").toInt() <= 0)
        return problems;
    auto* page = stack->property("currentItem").value<QQuickItem*>();
    if (page == nullptr)
        return problems;
    auto* guard = findObject<QQuickItem>(window->contentItem(), QStringLiteral("pageTapGuard"));
    window->grabWindow(); // laid out as shown
    hmi::TouchGuard* touchGuard = hmi::TouchGuard::of(window);

    constexpr int kStep = 12;
    const QRectF area = stack->mapRectToScene(QRectF(0, 0, stack->width(), stack->height()))
                            .intersected(QRectF(0, 0, window->width(), window->height()));
    QSet<const QQuickItem*> tapped;
    for (qreal y = area.top() + kStep / 2; y < area.bottom(); y += kStep)
        for (qreal x = area.left() + kStep / 2; x < area.right(); x += kStep) {
            const QPointF point(x, y);
            QQuickItem* first = firstTarget(window->contentItem(), point);
            // What an enabled item of the page takes is the page's own business.
            if (first != nullptr && belongsTo(page, first))
                continue;
            const QQuickItem* seen = shownAt(page, point);
            if (tapped.contains(seen))
                continue;
            tapped.insert(seen);
            // The touch guard takes a press once what is under it has been
            // shown a moment; where it never settles the press goes nowhere.
            if (touchGuard != nullptr)
                waitUntil([&] { return touchGuard->takesPressAt(point); }, kGuardSettleMs);
            sendMouse(window, QEvent::MouseButtonPress, point);
            QQuickItem* taker = window->mouseGrabberItem();
            const bool kept = taker == nullptr || belongsTo(stack, taker) || taker == guard;
            if (!kept)
                problems << QStringLiteral("a tap at %1,%2 on %3 reached %4 below the page")
                                .arg(x)
                                .arg(y)
                                .arg(describe(seen), describe(taker));
            // A press that went below is let go outside the window, so that
            // it clicks nothing.
            sendMouse(window, QEvent::MouseButtonRelease, kept ? point : QPointF(-10, -10));
        }
    settle();
    return problems;
}

QStringList richTexts(QQuickWindow* window)
{
    QStringList problems;
    if (window != nullptr)
        collectRichTexts(window->contentItem(), problems);
    return problems;
}

} // namespace testsupport
