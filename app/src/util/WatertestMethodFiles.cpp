#include "util/WatertestMethodFiles.h"

#include "core/io/path_spec.h"
#include "core/platform.h"
#include "util/TextConversions.h"

#include <QDir>

namespace watertestfiles_detail {

QString firstSetTag(const char* folder)
{
    const QDir dir(QString::fromStdString(core::platform::dataPath(folder)));
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::Readable, QDir::Name);
    if (files.isEmpty())
        return QString();
    const std::string base =
        core::io::path_spec(toStdString(files.first().absoluteFilePath())).get_basename();
    return QString::fromStdString(base.substr(0, base.find('_')));
}

} // namespace watertestfiles_detail

QString getWatertestMethodFiles()
{
    return watertestfiles_detail::firstSetTag("uvspec/watertest/");
}

QString getWatertestDifferentiationMethodFiles()
{
    return watertestfiles_detail::firstSetTag("uvspec/watertest_differetiation/");
}
