#include "remoteservice/ServiceFolders.h"

#include "core/io/path_spec.h"
#include "core/platform.h"
#include "util/SharedConstants.h"

namespace servicefolders_detail {

void ensureDirectory(const char* instrumentPath)
{
    const core::io::path_spec folder(core::platform::mapInstrumentPath(instrumentPath));
    if (!folder.is_directory())
        folder.create_directory();
}

void createServiceSubFolder(const char* subFolder)
{
    ensureDirectory(util::service::kFolder);
    ensureDirectory(subFolder);
}

} // namespace servicefolders_detail

void createServiceExportFolder()
{
    servicefolders_detail::createServiceSubFolder(util::service::kExportFolder);
}

void createServiceImportFolder()
{
    servicefolders_detail::createServiceSubFolder(util::service::kImportFolder);
}

void createServiceLogFolder()
{
    servicefolders_detail::createServiceSubFolder(util::service::kLogFolder);
}

void createServiceResultsFolder()
{
    servicefolders_detail::createServiceSubFolder(util::service::kResultsFolder);
}
