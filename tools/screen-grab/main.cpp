// Saves what an X display shows as a PNG file, for tests that run the program
// on a display of their own (an Xvfb with a black root window, "-br"): the
// smallest rectangle that holds every pixel unlike the screen's top-left one,
// which is the program's window on the bare root. It grabs until two grabs
// 250 ms apart are the same, so that a page still being drawn is not taken;
// after 5 s it takes the last grab.
//
//   screen-grab <file.png>        (the display is DISPLAY's)
//
// Exit code 0 once the file is written, 1 when the display cannot be
// reached or the file not written, 2 for wrong arguments.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen-grab <file.png>\n");
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        std::fprintf(stderr, "screen-grab: no screen\n");
        return 1;
    }
    QImage last = screen->grabWindow(0).toImage();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
        QThread::msleep(250);
        const QImage now = screen->grabWindow(0).toImage();
        const bool settled = now == last;
        last = now;
        if (settled)
            break;
    }
    if (!last.isNull()) {
        const QRgb background = last.pixel(0, 0);
        QRect shown;
        for (int y = 0; y < last.height(); ++y)
            for (int x = 0; x < last.width(); ++x)
                if (last.pixel(x, y) != background)
                    shown |= QRect(x, y, 1, 1);
        if (!shown.isEmpty())
            last = last.copy(shown);
    }
    if (last.isNull() || !last.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "screen-grab: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
