#pragma once
// Pictures that rendering tests save for a person to look at, under
// <build folder>/screenshots/<family>/, and the GUI application they need.

#include <string>

class QGuiApplication;
class QImage;

namespace testsupport {

// The folder is created; the name is the file name, "curve.png".
std::string screenshotPath(const std::string& family, const std::string& name);
// Saves the image as PNG; false when it could not be written.
bool saveScreenshot(const QImage& image, const std::string& family, const std::string& name);
// Copies an SVG file as <base>.svg and draws it, at twice its view box on
// white, into <base>.png; false when either could not be written.
bool saveSvgScreenshot(const std::string& svgPath, const std::string& family, const std::string& base);

// The process's QGuiApplication, made on first use (fonts and Qt Quick need
// one). Fails the test when a plain QCoreApplication is already there.
QGuiApplication& guiApplication();

} // namespace testsupport
