#include "support/screenshots.h"
#include "support/testsupport.h"
#include "translator/ThaiWordBreaks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace testsupport {

std::string screenshotPath(const std::string& family, const std::string& name)
{
    const QString folder = QStringLiteral(BRELANTIS_SCREENSHOT_DIR "/") + QString::fromStdString(family);
    QDir().mkpath(folder);
    return (folder + '/' + QString::fromStdString(name)).toStdString();
}

bool saveScreenshot(const QImage& image, const std::string& family, const std::string& name)
{
    QImageWriter writer(QString::fromStdString(screenshotPath(family, name)), "png");
    if (writer.write(image))
        return true;
    ADD_FAILURE() << "screenshot " << name << ": " << writer.errorString().toStdString();
    return false;
}

bool saveSvgScreenshot(const std::string& svgPath, const std::string& family, const std::string& base)
{
    const QString copy = QString::fromStdString(screenshotPath(family, base + ".svg"));
    QFile::remove(copy);
    if (!QFile::copy(QString::fromStdString(svgPath), copy)) {
        ADD_FAILURE() << "screenshot " << base << ": " << svgPath << " not copied";
        return false;
    }
    QSvgRenderer renderer(copy);
    if (!renderer.isValid()) {
        ADD_FAILURE() << "screenshot " << base << ": not a valid SVG";
        return false;
    }
    QImage image(renderer.viewBox().size() * 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return saveScreenshot(image, family, base + ".png");
}

QGuiApplication& guiApplication()
{
    static int argc = 1;
    static char name[] = "brelantis-test";
    static char* argv[] = {name, nullptr};
    // A QApplication: QtTest's input helpers take the application for one
    // when the widgets module is linked, as it is here.
    // The QML engine's compiled files stay in the build folder, not in the
    // user's cache folder.
    if (!qEnvironmentVariableIsSet("QML_DISK_CACHE_PATH"))
        qputenv("QML_DISK_CACHE_PATH", QByteArrayLiteral(BRELANTIS_SCREENSHOT_DIR "/../qmlcache"));
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus);
    // Thai lines break as the program breaks them.
    translator::useThaiDictionary();
    if (QCoreApplication::instance() == nullptr)
        new QApplication(argc, argv); // lives until the process ends
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    EXPECT_NE(app, nullptr) << "a QCoreApplication was made before the GUI application";
    return *app;
}

} // namespace testsupport
