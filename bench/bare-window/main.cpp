// The reference of the start-up bench: a bare Qt Quick window (the same Qt,
// platform and renderer as the program, one small QML file) that prints one
// line when its first frame is shown and ends.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("bare window started\n");
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/bare-window/window.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (window == nullptr)
        return 1;
    // Printed where the frame was swapped, as the program logs its own.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            std::printf("bare window: first frame shown\n");
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    return QGuiApplication::exec();
}
