#pragma once
// Helpers of the tests that run real Qt Quick scenes: waits that process
// events until a condition holds, window grabs saved as PNG under the build
// folder's screenshots/<family>/ and checked for what a person would see
// wrong, objects found by name.

#include "support/event_wait.h"
#include "support/gui_wait.h"
#include "support/layout_check.h"
#include "support/page_input.h"
#include "support/screenshots.h"
#include "support/text_places.h"

#include "hmi/TouchGuard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QThread>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace testsupport {

// Waits until the window's touch guard takes a press at the window point,
// as a person's tap comes once what is under the finger has been there a
// moment; true at once in a window without a guard.
inline bool waitForTouchGuard(QQuickWindow* window, const QPointF& point)
{
    hmi::TouchGuard* guard = hmi::TouchGuard::of(window);
    return guard == nullptr || waitUntil([&] { return guard->takesPressAt(point); });
}

// A time for an input event, in ms of the steady clock: a bounce stamped a
// few ms after its tap is judged by the touch guard as having come then,
// however late a loaded machine lets the window handle it.
inline ulong inputStamp()
{
    using namespace std::chrono;
    return static_cast<ulong>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// One mouse event of the left button at the window point, through the
// window's event path, stamped with the time the finger was there
// (inputStamp()) or unstamped (0): it comes as the window handles it. A
// stamp still ahead is waited for, as no touch comes before its own time.
inline void mouseAt(QQuickWindow* window, QEvent::Type type, const QPointF& point, ulong stamp)
{
    while (stamp != 0 && inputStamp() < stamp)
        QThread::msleep(1);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, point, window->mapToGlobal(point.toPoint()), button, held, Qt::NoModifier);
    event.setTimestamp(stamp);
    QCoreApplication::sendEvent(window, &event);
}

// Presses and releases at the window point at once: a quick second tap or a
// bounce of the finger, stamped or not as mouseAt.
inline void tapAt(QQuickWindow* window, const QPointF& point, ulong stamp = 0)
{
    mouseAt(window, QEvent::MouseButtonPress, point, stamp);
    mouseAt(window, QEvent::MouseButtonRelease, point, stamp);
}
inline QPointF centreOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// Taps the middle of the item as a finger would: press and release, once
// the item has been under the finger long enough for the touch guard. The
// scene is laid out first (positioners place their items when the window
// renders), so that the tap lands where a person sees the item.
inline void tapItem(QQuickWindow* window, QQuickItem* item)
{
    window->grabWindow();
    const QPointF centre = centreOf(item);
    EXPECT_TRUE(waitForTouchGuard(window, centre))
        << "the touch guard kept dropping presses at " << centre.x() << "," << centre.y();
    tapAt(window, centre);
    settle();
}

// Presses at the window point, moves the finger by (0, by) in ten steps and
// lets go, once the guard takes a press there: a swipe whose events come
// 1 ms apart, each stamped when it is sent, as a touch is when the finger is
// there (a list takes moves of no time apart for no move).
inline void dragAt(QQuickWindow* window, const QPoint& from, int by)
{
    EXPECT_TRUE(waitForTouchGuard(window, from));
    constexpr int kSteps = 10;
    ulong at = inputStamp();
    const auto next = [&at] {
        while (inputStamp() <= at)
            QThread::yieldCurrentThread();
        return at = inputStamp();
    };
    mouseAt(window, QEvent::MouseButtonPress, from, at);
    for (int step = 1; step <= kSteps; ++step)
        mouseAt(window, QEvent::MouseMove, from + QPoint(0, by * step / kSteps), next());
    mouseAt(window, QEvent::MouseButtonRelease, from + QPoint(0, by), next());
}

// The item on top of the window's overlay, where the popups and the
// keyboard show; null when nothing shows there. An answered popup stays
// there, modal, until it is deleted an event-loop pass later.
inline QQuickItem* overlayTop(QQuickWindow* window)
{
    QQuickItem* top = nullptr;
    if (window == nullptr)
        return top;
    for (QQuickItem* layer : window->contentItem()->childItems())
        if (layer->inherits("QQuickOverlay"))
            for (QQuickItem* child : layer->childItems())
                if (child->isVisible() && (top == nullptr || child->z() >= top->z()))
                    top = child;
    return top;
}

// Whether a tap on the item reaches it: shown on the window and enabled,
// and nothing in the overlay over it (it is in the popup on top, or nothing
// shows there).
inline bool takesTap(QQuickWindow* window, QQuickItem* item)
{
    if (item == nullptr || item->window() != window || !item->isVisible() || !item->isEnabled())
        return false;
    QQuickItem* top = overlayTop(window);
    return top == nullptr || top == item || top->isAncestorOf(item);
}

// Waits until the item that find answers takes a tap, twice with the scene
// settled in between, then taps it. False, and nothing tapped, when it never
// does within the time.
template <typename Find> bool tapWhenReady(QQuickWindow* window, Find find, int timeoutMs = kEventWaitMs)
{
    QPointer<QQuickItem> item;
    const bool ready = waitUntil(
        [&] {
            if (!takesTap(window, find()))
                return false;
            settle();
            item = find();
            return takesTap(window, item);
        },
        timeoutMs);
    if (!ready)
        return false;
    tapItem(window, item);
    return true;
}
inline bool tapWhenReady(QQuickWindow* window, QQuickItem* target, int timeoutMs = kEventWaitMs)
{
    const QPointer<QQuickItem> guarded(target);
    return tapWhenReady(
        window, [&] { return guarded.data(); }, timeoutMs);
}

// Renders the window until its scene holds still: views make the delegates
// beyond their edges over the frames that follow, placing each a frame
// after it is made.
inline void renderStill(QQuickWindow* window)
{
    QQmlEngine* engine = qmlEngine(window);
    for (QQuickItem* item : window->contentItem()->childItems())
        if (engine == nullptr)
            engine = qmlEngine(item);
    QQmlIncubationController* making = engine != nullptr ? engine->incubationController() : nullptr;
    window->grabWindow();
    // A busy machine makes them late, never not at all.
    QElapsedTimer waited;
    waited.start();
    while (making != nullptr && making->incubatingObjectCount() > 0 && waited.elapsed() < kEventWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        window->grabWindow();
    }
    window->grabWindow();
}

// What the window shows, as last rendered. The offscreen platform keeps the
// picture in its backing store, which the screen hands out.
inline QImage windowImage(QQuickWindow* window)
{
    QImage image = window->screen()->grabWindow(window->winId()).toImage();
    if (image.isNull())
        image = window->grabWindow();
    return image;
}

// Renders the window and saves what it shows as
// <screenshots>/<family>/<name>.png, and where it shows the catalogue's
// texts (text_places.h); false when no picture came. Every
// problem the layout check finds on the grab fails the test, as do a rich
// text and a tap that reaches below the page on top (page_input.h); the
// window must have the screen's size.
inline bool saveWindowScreenshot(QQuickWindow* window, const std::string& family, const std::string& name,
                                 const QSize& screen = kScreenSize)
{
    if (window == nullptr || !QTest::qWaitForWindowExposed(window))
        return false;
    renderStill(window);
    const QImage image = windowImage(window);
    for (const QString& problem : layoutProblems(window, screen))
        ADD_FAILURE() << family << "/" << name << ": " << problem.toStdString();
    for (const QString& problem : richTexts(window))
        ADD_FAILURE() << family << "/" << name << ": " << problem.toStdString();
    QStringList overflows;
    if (!saveTextPlaces(window, family, name, overflows))
        ADD_FAILURE() << family << "/" << name << ": text places not written";
    for (const QString& overflow : overflows)
        ADD_FAILURE() << family << "/" << name << ": too wide: " << overflow.toStdString();
    const bool saved = saveScreenshot(image, family, name + ".png");
    // After the grab: the taps leave the page as it was shown.
    for (const QString& problem : tapsBelowPage(window))
        ADD_FAILURE() << family << "/" << name << ": " << problem.toStdString();
    return saved;
}

// The first object below the root with the object name; an item must be on
// screen (in a window and visible), so that one a view is about to drop does
// not count.
template <typename T = QObject> T* findObject(QObject* root, const QString& objectName)
{
    if (root == nullptr)
        return nullptr;
    auto shown = [](QObject* object) {
        auto* item = qobject_cast<QQuickItem*>(object);
        return item == nullptr || (item->window() != nullptr && item->isVisible());
    };
    if (root->objectName() == objectName && shown(root))
        if (auto* found = qobject_cast<T*>(root))
            return found;
    for (T* found : root->findChildren<T*>(objectName))
        if (shown(found))
            return found;
    // The items of a window hang below its content item, and items that a
    // repeater or loader made below their visual parent only.
    if (auto* window = qobject_cast<QQuickWindow*>(root))
        return findObject<T>(window->contentItem(), objectName);
    if (auto* item = qobject_cast<QQuickItem*>(root))
        for (QQuickItem* child : item->childItems())
            if (T* found = findObject<T>(child, objectName))
                return found;
    return nullptr;
}

} // namespace testsupport
