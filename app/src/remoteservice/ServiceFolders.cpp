#include "remoteservice/ServiceFolders.h"

#include "core/io/path_spec.h"
#include "core/platform.h"
#include "util/SharedConstants.h"

namespace servicefolders_detail {

void ensureDirectory(const std::string& path)
{
    const core::io::path_spec folder(path);
    if (!folder.is_directory())
        folder.create_directory();
}

void ensureServiceDirectory(const char* subFolder, std::string& path)
{
    path = core::platform::mapInstrumentPath(util::service::kFolder);
    ensureDirectory(path);
    path = core::platform::mapInstrumentPath(subFolder);
    ensureDirectory(path);
}

void ensureServiceDirectory(const char* subFolder)
{
    std::string path;
    ensureServiceDirectory(subFolder, path);
}

} // namespace servicefolders_detail

void ensureServiceExportDirectory()
{
    servicefolders_detail::ensureServiceDirectory(util::service::kExportFolder);
}

void ensureServiceImportDirectory()
{
    servicefolders_detail::ensureServiceDirectory(util::service::kImportFolder);
}

void ensureServiceLogDirectory()
{
    servicefolders_detail::ensureServiceDirectory(util::service::kLogFolder);
}

void ensureServiceDirectories(std::string& path)
{
    servicefolders_detail::ensureServiceDirectory(util::service::kResultsFolder, path);
}
