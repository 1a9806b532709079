#include "remoteservice/hesk3/HeskServicePlugin.h"

#include "context/shared/HeskContextManager.h"
#include "context/shared/ServiceEvent.h"
#include "core/log.h"
#include "core/platform.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxy.h"
#include "remoteservice/hesk3/HeskFileTable.h"
#include "remoteservice/hesk3/HeskServicePluginProxyProvider.h"
#include "util/SharedConstants.h"

#include <algorithm>
#include <memory>

namespace hesk3::component {

namespace {

// The length of a text cut to at most `limit` bytes without splitting a
// UTF-8 character.
std::size_t utf8Cut(const std::string& text, std::size_t limit)
{
    std::size_t cut = std::min(limit, text.size());
    while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

} // namespace

HeskServicePlugin::HeskServicePlugin(HeskServicePluginProxyProvider* provider) : m_provider(provider) {}

HeskServicePlugin::~HeskServicePlugin()
{
    m_provider = nullptr;
}

void HeskServicePlugin::onStateChanged(std::int32_t oldState, std::int32_t newState)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d) old_state:%d", __func__, __LINE__,
             oldState);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d) new_state:%d", __func__, __LINE__,
             newState);
    // The PC's use of the instrument ended: its session closed (after a
    // leave or without one), timed out or went with its line, or the loop
    // ended under an open session. The home screen leaves service mode once
    // (a leave moves to kSessionContext only, which posts nothing).
    const bool sessionEnded = newState == qdhesk3::MGetServiceStateResponse::kEnabled ||
                              (newState == qdhesk3::MGetServiceStateResponse::kNull &&
                               oldState >= qdhesk3::MGetServiceStateResponse::kSessionContext);
    if (sessionEnded)
        postServiceEvent(context::ServiceEvent::kStopService, std::string());
}

bool HeskServicePlugin::postServiceEvent(std::int32_t type, const std::string& text)
{
    const auto hmiProxy = m_provider != nullptr ? m_provider->getHmiProxy() : nullptr;
    const auto screens = hmiProxy ? hmiProxy->getContextManager() : nullptr;
    if (!screens) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d) no screens for service event %d",
                 __func__, __LINE__, type);
        return false;
    }
    Q_EMIT screens->processEvent(std::make_shared<context::ServiceEvent>(type, text));
    return true;
}

bool HeskServicePlugin::onEnterService(const std::string& userName)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d) onEnterService.", __func__, __LINE__);
    if (context::HeskContextManager::instance().findContext(kServiceHome) == nullptr) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d) ServiceHome Screen not exist.",
                 __func__, __LINE__);
        return false;
    }
    initialProperties();
    m_userName = userName;
    if (m_userName.size() > kMaxUserName) {
        m_userName.resize(utf8Cut(m_userName, kMaxUserName - 1));
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "HeskServicePlugin::%s(%d) username length exceed and has been trimmed", __func__, __LINE__);
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d) onEnterService succeed", __func__,
             __LINE__);
    return true;
}

void HeskServicePlugin::onLeaveService()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d)", __func__, __LINE__);
    if (!m_lastMethodCode.empty() &&
        context::HeskContextManager::instance().findContext(m_lastMethodCode) != nullptr)
        cancelMethod(m_currentJobId & 0xFFFFFFFFu);
    cleanFolder(qdhesk3::kResults);
    cleanFolder(qdhesk3::kImport);
    m_lastMethodCode.clear();
    m_userName.clear();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d) Leave service succeed.", __func__,
             __LINE__);
}

void HeskServicePlugin::cleanFolder(qdhesk3::EFilesystem filesystem)
{
    std::string folder;
    if (getFilesystemPath(filesystem, folder))
        HeskFileTable::removeAll(folder);
}

bool HeskServicePlugin::getFilesystemPath(qdhesk3::EFilesystem filesystem, std::string& folder)
{
    const char* path = nullptr;
    switch (filesystem) {
    case qdhesk3::kRoot:
        path = util::service::kFolder;
        break;
    case qdhesk3::kExport:
        path = util::service::kExportFolder;
        break;
    case qdhesk3::kImport:
        path = util::service::kImportFolder;
        break;
    case qdhesk3::kLog:
        path = util::service::kLogFolder;
        break;
    case qdhesk3::kResults:
        path = util::service::kResultsFolder;
        break;
    default:
        return false;
    }
    folder = core::platform::mapInstrumentPath(path);
    return true;
}

bool HeskServicePlugin::getListOfProperties(std::vector<std::string>& names)
{
    for (const auto& property : m_properties)
        names.push_back(property.first);
    return true;
}

} // namespace hesk3::component
