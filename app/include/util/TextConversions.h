#pragma once
// Conversions between Qt texts and the byte strings of the core layer.

#include <QString>

#include <string>

// The text as UTF-8 bytes; never fails.
std::string toStdString(const QString& text);
