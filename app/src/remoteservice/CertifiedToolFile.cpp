#include "remoteservice/CertifiedToolFile.h"

#include "core/io/fio_dir_iter.h"
#include "core/io/path_spec.h"
#include "core/log.h"
#include "core/platform.h"
#include "importexport/RecordConverter.h"
#include "importexport/XmlOrvDb.h"
#include "util/SharedConstants.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace remoteservice {

namespace {

bool isCandidate(const core::io::path_spec& path, const std::string& tag)
{
    if (!path.is_file())
        return false;
    // The extension runs from the path's last '.'; the tag is looked for in
    // the file name without it.
    const std::string& text = path.get_path();
    const auto dot = text.rfind('.');
    if (dot == std::string::npos || text.find("xml", dot) == std::string::npos)
        return false;
    return path.get_basename().find(tag) != std::string::npos;
}

} // namespace

std::string findCertifiedToolFile(const std::string& tag)
{
    const core::io::path_spec folder(core::platform::mapInstrumentPath(util::service::kImportFolder));
    std::vector<std::string> candidates;
    for (core::io::fio_dir_iter it(folder); it != core::io::fio_dir_iter(); ++it)
        if (isCandidate(*it, tag))
            candidates.push_back(it->get_path());
    // The listing's order is the file system's; byte order makes the choice
    // the same on every medium.
    const auto first = std::min_element(candidates.begin(), candidates.end());
    return first == candidates.end() ? std::string() : *first;
}

bool loadCertifiedToolRecord(const char* holder, const std::string& tag, coreex::abstractrecord& record)
{
    try {
        const std::string path = findCertifiedToolFile(tag);
        if (path.empty()) {
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "%s::%s(%d) find (%s) in import folder error",
                           holder, "loadCertifidedXML", __LINE__, tag.c_str());
            return false;
        }
        importexport::XmlOrvDb database;
        if (!database.load(path)) {
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "%s::%s(%d) load file (%s) error", holder,
                           "loadCertifidedXML", __LINE__, path.c_str());
            return false;
        }
        if (!database.verifyChecksum(true)) {
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "%s::%s(%d) load file (%s) check MD5 error",
                           holder, "loadCertifidedXML", __LINE__, path.c_str());
            return false;
        }
        const coreex::RecordTypeDescriptor& type = *record.getType().descriptor;
        for (int i = 0; i < database.getResourceCount(); ++i) {
            const std::shared_ptr<importexport::ResourceDesc> resource = database.getResource(i);
            if (!resource || resource->getType() != type.name)
                continue;
            const std::unique_ptr<coreex::abstractrecord> converted =
                importexport::importRecordTree(type, *resource);
            return converted && coreex::assignRecord(record, *converted);
        }
        return false;
    } catch (const std::exception& e) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "%s::%s(%d) tool file for (%s) not read: %s", holder,
                       "loadCertifidedXML", __LINE__, tag.c_str(), e.what());
        return false;
    }
}

} // namespace remoteservice
