#pragma once
// One value of a small INI file of the data root ("config.ini", "hesk3.ini"),
// read as QSettings reads INI files. Such a file holds a few lines: one
// larger than kMaxIniFileBytes is no settings file and is refused before it
// is parsed (logged); it reads as holding no value.

#include <QString>

namespace util {

inline constexpr qint64 kMaxIniFileBytes = 64 * 1024;

// The text under the key ("Section/Name"); empty when the file is missing,
// too large or has no such key.
QString readIniValue(const QString& file, const QString& key);

} // namespace util
