#include "util/IniValue.h"

#include "core/log.h"

#include <QFileInfo>
#include <QSettings>

namespace util {

QString readIniValue(const QString& file, const QString& key)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return QString();
    if (info.size() > kMaxIniFileBytes) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "readIniValue: %s refused: %lld bytes exceed the bound", file.toUtf8().constData(),
                       static_cast<long long>(info.size()));
        return QString();
    }
    return QSettings(file, QSettings::IniFormat).value(key).toString();
}

} // namespace util
