// The touch guard on a plain window whose taps make controls appear, come
// on, open a popup or switch a keyboard's layout. The guard reads the test's
// clock, and the events carry times of their own on it: the test moves it
// on to stand for the time a person lets pass, a frame that takes long to
// draw or a GUI thread that handles a press late, so every verdict is the
// same on any machine and no test waits for the guard time to go by.

#include "hmi/QmlTypes.h"
#include "hmi/TouchGuard.h"
#include "support/qmlrig.h"

#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QTouchEvent>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {
// Each control says what reached it in the window's "heard".
constexpr char kGuardScene[] = R"(
import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Controls 2.12
import ORV.Core 1.0
Window {
    id: window
    width: 480; height: 272; visible: true; color: "white"
    property string heard: ""
    function hear(what) { heard += what + ";" }
    component Target: MouseArea {
        onPressed: window.hear(objectName + " pressed")
        onReleased: window.hear(objectName + " released")
        onClicked: window.hear(objectName + " clicked")
        onDoubleClicked: window.hear(objectName + " double-clicked")
    }
    // Its tap shows "appearing" in its place.
    Target { objectName: "opener"; width: 160; height: 90; onClicked: appearing.visible = true }
    Target { id: appearing; objectName: "appearing"; width: 160; height: 90; visible: false }
    // Its tap turns "greyed" on.
    Target { objectName: "typist"; y: 90; width: 160; height: 90; onClicked: greyed.enabled = true }
    Target { id: greyed; objectName: "greyed"; x: 160; width: 160; height: 90; enabled: false }
    // Its tap opens a popup that holds back the touches around it.
    Target { objectName: "popupOpener"; y: 180; width: 160; height: 92; onClicked: popup.open() }
    Popup {
        id: popup
        objectName: "popup"
        x: 320; width: 160; height: 90
        modal: true; dim: false
        closePolicy: Popup.CloseOnPressOutside
        Target { objectName: "popupButton"; anchors.fill: parent }
    }
    // Its tap shows a keyboard of two layouts, switched by its first key.
    Target { objectName: "keyboardOpener"; x: 160; y: 90; width: 160; height: 90; onClicked: keyboard.visible = true }
    Item {
        id: keyboard
        TouchGuard.oneControl: true
        property bool digits: false
        x: 160; y: 180; width: 320; height: 92
        visible: false
        Target { objectName: "switchKey"; width: 160; height: 92; onClicked: keyboard.digits = !keyboard.digits }
        Target { objectName: "letterKey"; x: 160; width: 160; height: 92; visible: !keyboard.digits }
        Target { objectName: "digitKey"; x: 160; width: 160; height: 92; visible: keyboard.digits }
    }
}
)";

class TouchGuardScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::guiApplication();
        hmi::registerCoreQmlTypes();
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->loadData(kGuardScene);
        ASSERT_FALSE(engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        ASSERT_NE(window, nullptr);
        guard = new hmi::TouchGuard(window, [this] { return m_now.load(); });
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        draw();
        pass(1000);
    }

    QPointF centreOf(const char* name)
    {
        auto* item = testsupport::findObject<QQuickItem>(window, QString::fromLatin1(name));
        EXPECT_NE(item, nullptr) << name;
        return item != nullptr ? testsupport::centreOf(item) : QPointF();
    }

    // The test's clock, which the guard reads and the events are stamped
    // on; it stands still but for pass().
    ulong now() const { return static_cast<ulong>(m_now.load()); }
    void pass(qint64 ms) { m_now += ms; }
    // The input's clock, on which the events are stamped: the test's clock
    // unless stepped back.
    ulong stamp() const { return now() - m_inputBehind; }
    void stepInputBack(ulong ms) { m_inputBehind += ms; }
    // The window draws what changed; the frame is shown when drawn, the
    // drawing taking the time given.
    void draw(qint64 takingMs = 0)
    {
        const QMetaObject::Connection drawing = QObject::connect(
            window, &QQuickWindow::beforeRendering, window, [&] { pass(takingMs); }, Qt::DirectConnection);
        window->grabWindow();
        QObject::disconnect(drawing);
    }

    void mouse(QEvent::Type type, const QPointF& point, ulong time)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, point, window->mapToGlobal(point.toPoint()), button, held,
                          Qt::NoModifier);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(window, &event);
    }
    void press(const char* name, ulong time) { mouse(QEvent::MouseButtonPress, centreOf(name), time); }
    void release(const char* name) { mouse(QEvent::MouseButtonRelease, centreOf(name), stamp()); }
    void tap(const char* name)
    {
        press(name, stamp());
        release(name);
    }
    void touch(QEvent::Type type, Qt::TouchPointState state, const QPointF& point)
    {
        static QTouchDevice* device = QTest::createTouchDevice();
        QTouchEvent::TouchPoint finger(1);
        finger.setState(state);
        finger.setPos(point);
        finger.setScenePos(point);
        finger.setScreenPos(window->mapToGlobal(point.toPoint()));
        QTouchEvent event(type, device, Qt::NoModifier, state, {finger});
        event.setWindow(window);
        event.setTimestamp(stamp());
        QCoreApplication::sendEvent(window, &event);
    }

    // Hides "appearing" again, shown a second before the next tap on the
    // opener; forgets what was heard.
    void reset()
    {
        window->findChild<QQuickItem*>(QStringLiteral("appearing"))->setVisible(false);
        window->setProperty("heard", QString());
        draw();
        pass(1000);
    }

    // What reached the control, in order ("pressed released clicked").
    std::string heardBy(const char* name)
    {
        QStringList events;
        const QString prefix = QString::fromLatin1(name) + QLatin1Char(' ');
        for (const QString& event : window->property("heard").toString().split(';', Qt::SkipEmptyParts))
            if (event.startsWith(prefix))
                events << event.mid(prefix.size());
        return events.join(' ').toStdString();
    }

    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
    hmi::TouchGuard* guard = nullptr;

private:
    std::atomic<qint64> m_now{1000000};
    ulong m_inputBehind = 0;
};

} // namespace

// A press on the control that the last tap showed, judged from when the
// press happened to when the frame that first drew the control was shown:
// that frame drawn at once or taking a second (a slow machine), the press
// before it or 100 ms to 2 s after it, handled at once or 3 s late (a GUI
// thread busy with what the tap opened). It is taken from 300 ms after the
// frame on, however late either comes.
TEST_F(TouchGuardScene, APressIsJudgedByWhenItHappenedAgainstWhenItsControlWasShown)
{
    constexpr int kBefore = -1;
    for (const int drawMs : {0, 1000})
        for (const int afterShown : {kBefore, 100, 299, 301, 350, 2000})
            for (const int lateMs : {0, 3000}) {
                // "Before" is 100 ms after the tap, while the frame draws.
                if (afterShown == kBefore && drawMs == 0)
                    continue;
                SCOPED_TRACE(testing::Message()
                             << "drawn in " << drawMs << " ms, pressed "
                             << (afterShown == kBefore ? std::string("before it")
                                                       : std::to_string(afterShown) + " ms after")
                             << ", handled " << lateMs << " ms late");
                reset();
                const ulong tapped = now();
                tap("opener");
                ASSERT_EQ(heardBy("opener"), "pressed released clicked") << "the opener was there long";
                const ulong shown = tapped + ulong(drawMs);
                const ulong pressed = afterShown == kBefore ? tapped + 100 : shown + ulong(afterShown);
                const ulong handled = pressed + ulong(lateMs);
                if (handled >= shown)
                    draw(drawMs);
                pass(qint64(handled - now()));
                press("appearing", pressed);
                EXPECT_EQ(heardBy("appearing"), afterShown >= hmi::TouchGuard::kGuardMs ? "pressed" : "");
                release("appearing");
            }
}

// The moves, double click and release of a dropped press, and the rest of
// a dropped touch, reach nothing; a press after a release that was lost is
// judged afresh.
TEST_F(TouchGuardScene, ADroppedTouchGoesNowhereWholeAndTheNextIsJudgedAfresh)
{
    tap("opener");
    draw();
    pass(100);
    const QPointF point = centreOf("appearing");
    press("appearing", now());
    mouse(QEvent::MouseMove, point + QPointF(5, 0), now());
    mouse(QEvent::MouseButtonDblClick, point, now());
    mouse(QEvent::MouseButtonRelease, point, now());
    EXPECT_EQ(heardBy("appearing"), "");

    reset();
    tap("opener");
    draw();
    pass(100);
    touch(QEvent::TouchBegin, Qt::TouchPointPressed, point);
    touch(QEvent::TouchUpdate, Qt::TouchPointMoved, point + QPointF(5, 0));
    touch(QEvent::TouchEnd, Qt::TouchPointReleased, point + QPointF(5, 0));
    EXPECT_EQ(heardBy("appearing"), "");
    pass(350);
    touch(QEvent::TouchBegin, Qt::TouchPointPressed, point);
    touch(QEvent::TouchEnd, Qt::TouchPointReleased, point);
    EXPECT_EQ(heardBy("appearing"), "pressed released clicked");

    // A dropped press whose release never comes; the next press comes when
    // the control has been there long enough.
    reset();
    tap("opener");
    draw();
    pass(100);
    press("appearing", now());
    pass(300);
    press("appearing", now());
    release("appearing");
    EXPECT_EQ(heardBy("appearing"), "pressed released clicked");
}

// What the person saw there takes a quick tap: a greyed control that came
// on in its place, a control seen through a popup's blocker, a key of a
// keyboard that has just switched its layout. A popup's own control and a
// keyboard that has just opened do not.
TEST_F(TouchGuardScene, WhatWasAlreadyUnderTheFingerTakesAQuickTap)
{
    tap("typist");
    pass(100);
    tap("greyed");
    EXPECT_EQ(heardBy("greyed"), "pressed released clicked");

    auto* popup = window->findChild<QObject*>(QStringLiteral("popup"));
    ASSERT_NE(popup, nullptr);
    tap("popupOpener");
    ASSERT_TRUE(testsupport::waitUntil([&] { return popup->property("opened").toBool(); }));
    draw();
    pass(100);
    tap("popupButton");
    EXPECT_EQ(heardBy("popupButton"), "") << "a bounce on the popup just opened";
    pass(100);
    press("popupOpener", now()); // on the blocker, where the popup draws nothing
    release("popupOpener");
    EXPECT_TRUE(testsupport::waitUntil([&] { return !popup->property("visible").toBool(); }))
        << "the press outside did not reach the popup's blocker";

    tap("keyboardOpener");
    draw();
    pass(100);
    tap("letterKey");
    EXPECT_EQ(heardBy("letterKey"), "") << "a bounce on the keyboard just opened";
    pass(400);
    tap("switchKey");
    pass(100);
    tap("digitKey");
    EXPECT_EQ(heardBy("digitKey"), "pressed released clicked");
    pass(100);
    tap("switchKey");
    tap("letterKey");
    EXPECT_EQ(heardBy("letterKey"), "pressed released clicked");
}

// An input clock stepped back by less than the time between two events is no
// wrap: its events seem to have happened that much earlier until the
// readings from before the step are out of the history. A tap 700 ms after
// its control appeared, with the clock 500 ms back, is dropped 3 s after the
// step and taken 13 s after it.
TEST_F(TouchGuardScene, AnInputClockSteppedBackIsReadAgainOnceItsOldReadingsAreOutOfTheHistory)
{
    tap("opener");
    reset();
    stepInputBack(500);
    const ulong stepped = now();
    for (const auto& [afterStep, taken] : {std::pair{3000, false}, std::pair{13000, true}}) {
        SCOPED_TRACE(testing::Message() << afterStep << " ms after the step");
        reset();
        pass(qint64(stepped + ulong(afterStep) - 700 - now()));
        tap("opener");
        draw();
        pass(700);
        press("appearing", stamp());
        EXPECT_EQ(heardBy("appearing"), taken ? "pressed" : "");
        release("appearing");
    }
}
