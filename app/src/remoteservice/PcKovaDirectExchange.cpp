// The file exchange commands of the PC-software set: the favourites list (C8,
// C9) and all methods (M25 out, M26 in numbered packages; M23 and M24 answer
// an empty line).

#include "PcKovaDirectDetail.h"
#include "core/io/path_spec.h"
#include "core/log.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "importexport/FavoriteXml.h"
#include "importexport/component/ImportExportProxy.h"
#include "methods/Method.h"
#include "methods/helper/MethodHelper.h"
#include "remoteservice/PcKovaDirect.h"
#include "remoteservice/xml_handler.h"
#include "resource/MethodSessions.h"
#include "setup/RunMode.h"

#include <map>

namespace remoteservice {

namespace pckovadirect_detail {

// The title of each user method (ids 101-120, 201-220, 301-320, 401-420)
// under its method id; a method held elsewhere, without a typed title step or
// with an id that is no number is left out.
std::map<int, std::string>
userMethodTitles(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources)
{
    std::map<int, std::string> titles;
    if (!resources)
        return titles;
    for (int first : {101, 201, 301, 401}) {
        for (int number = first; number < first + 20; ++number) {
            resource::MethodEditSession session(std::to_string(number));
            resources->requestSession(session);
            if (session.isActive()) {
                std::string methodId, title;
                std::int32_t id = 0;
                if (MethodHelper::getMethodId(session.getMethod(), methodId) &&
                    MethodHelper::getMethodTitle(session.getMethod(), title) && leadingNumber(methodId, id))
                    titles.emplace(id, title);
            }
            resources->releaseSession(session);
        }
    }
    return titles;
}

} // namespace pckovadirect_detail

using namespace pckovadirect_detail;

bool PcKovaDirect::favourites(const PcCommand& command, std::string& reply)
{
    const std::int32_t id = command.m_id;
    if (g_ApplicationMode != kModeKovaDirect)
        return false;
    if (!info().m_isPcLocked) {
        reply = buildRemoteErrorAnswer(id, eErrorWrongState);
        return true;
    }
    if (id == util::eKDCommand_C8_ReadFavorites) {
        reply = buildAnswer(id, {xml_handler::ReadXmlFileRaw(favouritesFile())});
        return true;
    }
    const std::string temporary = favouritesTemporaryFile();
    const bool written = xml_handler::WriteXmlFile(temporary, command.m_content);
    const bool valid = xml_handler::CheckImportFileValid(temporary);
    if (!written || !valid) {
        reply = buildRemoteErrorAnswer(id, eErrorWrongData);
    } else {
        const bool copied = core::io::path_spec(temporary).copy_file(favouritesFile());
        // The titles follow the instrument's own methods, whatever the PC sent.
        FavoriteXml favourites(favouritesFile());
        favourites.load();
        favourites.renameFavorites(userMethodTitles(resourceService()));
        favourites.save(true);
        reply = copied ? buildAnswer(id, {}) : buildErrorAnswer(id, eErrorCritical);
    }
    core::io::path_spec(temporary).remove(true);
    return true;
}

bool PcKovaDirect::methods(const PcCommand& command, std::string& reply)
{
    const std::int32_t id = command.m_id;
    if (id == util::eKDCommand_M23 || id == util::eKDCommand_M24)
        return true; // an empty line
    if (g_ApplicationMode != kModeKovaDirect)
        return false;
    if (id == util::eKDCommand_M26_AppContent) {
        if (!info().m_isPcLocked) {
            reply = buildRemoteErrorAnswer(id, eErrorWrongState);
            return true;
        }
        return methodPackage(command.m_content, reply);
    }
    if (!command.m_content.empty())
        return false;
    if (!info().m_isPcLocked) {
        reply = buildRemoteErrorAnswer(id, eErrorWrongState);
        return true;
    }
    const core::io::path_spec file(exchangeFile());
    if (file.exists())
        file.remove(true);
    auto* project = projectProvider();
    const auto importExport = project != nullptr ? project->getImportExportProxy() : nullptr;
    bool ok = importExport != nullptr;
    if (importExport)
        importExport->exportKovaDirectAllMethods(ok);
    if (!ok) {
        reply = buildErrorAnswer(id, eErrorCritical);
        return true;
    }
    reply = buildAnswer(id, {xml_handler::ReadXmlFileRaw(file.get_path())});
    return true;
}

bool PcKovaDirect::methodPackage(const std::string& content, std::string& reply)
{
    const std::int32_t id = util::eKDCommand_M26_AppContent;
    const auto reject = [&](const char* text) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "%s", text);
        reply = buildRemoteErrorAnswer(id, eErrorWrongData);
        m_appContentActive = false;
        return true;
    };
    const char kind = content.empty() ? '\0' : content[0];
    if (kind != 'G' && kind != 'H')
        return reject("eKDCommand_M26_AppContent, recieve M26 package without G or H \n");
    const auto blank = content.find(' ');
    const std::string rest = blank == std::string::npos ? std::string() : content.substr(blank + 1);
    const auto indexEnd = rest.find(' ');
    const std::string indexText = rest.substr(0, indexEnd);
    std::int32_t index = 0;
    // An index that is no whole number is taken like a negative one.
    if (!wholeNumber(indexText, index) || index < 0)
        return reject("eKDCommand_M26_AppContent, recieve M26 package index < 0 \n");
    if (indexEnd == std::string::npos || indexEnd + 1 >= rest.size())
        return reject("eKDCommand_M26_AppContent, recieve M26 package without any content \n");
    const std::string data = rest.substr(indexEnd + 1);
    const core::io::path_spec file(exchangeFile());
    if (indexText == "0") {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "eKDCommand_M26_AppContent, recieve M26 package recieve first \n");
        m_appContentActive = true;
        m_exchangeFileSize = 0;
        if (file.exists())
            file.remove(true);
        core::io::path_spec(file.get_directory()).create_directory();
    }
    if (!m_appContentActive)
        return reject("eKDCommand_M26_AppContent, recieve M26 no first package \n");
    if (data.size() > kMaxExchangeFileSize - m_exchangeFileSize) {
        file.remove(true);
        return reject("eKDCommand_M26_AppContent, recieve M26 package beyond the file limit \n");
    }
    if (!xml_handler::AppendToFile(file.get_path(), data)) {
        m_appContentActive = false;
        reply = buildErrorAnswer(id, eErrorCritical);
        return true;
    }
    m_exchangeFileSize += data.size();
    if (kind == 'G') {
        reply = buildAnswer(id, {indexText});
        return true;
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "eKDCommand_M26_AppContent, recieve M26 package recieve last \n");
    m_appContentActive = false;
    auto* project = projectProvider();
    const auto importExport = project != nullptr ? project->getImportExportProxy() : nullptr;
    if (!importExport) {
        reply = buildErrorAnswer(id, eErrorCritical);
        return true;
    }
    importexport::ImportResult state;
    importExport->importKovaDirectAllMethods(state);
    // Status 1: a UV method for a VIS instrument; 4: checksum; 5: version.
    if (state.state == 0)
        reply = buildAnswer(id, {indexText});
    else if (state.state == 1 || state.state == 4 || state.state == 5)
        reply = buildRemoteErrorAnswer(id, eErrorWrongData);
    else
        reply = buildErrorAnswer(id, eErrorCritical);
    return true;
}

} // namespace remoteservice
