#include "support/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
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

QGuiApplication& guiApplication()
{
    static int argc = 1;
    static char name[] = "brelantis-test";
    static char* argv[] = {name, nullptr};
    // A QApplication: QtTest's input helpers take the application for one
    // when the widgets module is linked, as it is here.
    if (QCoreApplication::instance() == nullptr)
        new QApplication(argc, argv); // lives until the process ends
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    EXPECT_NE(app, nullptr) << "a QCoreApplication was made before the GUI application";
    return *app;
}

} // namespace testsupport
