#include "remoteservice/hesk3/HeskServiceDelegate.h"

#include "core/log.h"
#include "core/platform.h"
#include "core/version.h"
#include "device/AbstractSerialDriver.h"
#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "job/JobStateObserver.h"
#include "job/component/JobServiceProxy.h"
#include "qdhesk3/HeskService.h"
#include "qdhesk3/Version.h"
#include "qdhesk3/transport/SerialTransport.h"
#include "remoteservice/hesk3/HeskServiceProxyProvider.h"
#include "remoteservice/hesk3/IHeskServicePlugin.h"
#include "setup/InstrumentProperties.h"
#include "setup/instrument/InstrumentInfoServiceProxy.h"
#include "util/IniValue.h"

#include <QString>

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace hesk3::component {

namespace {

// The delegate's own properties: the core framework's version.
constexpr const char* kOwnPaths[] = {"OrvCore.Version", "OrvCore.Version.Major", "OrvCore.Version.Minor",
                                     "OrvCore.Version.Patch"};

bool ownProperty(const std::string& path, qdhesk3::PropertyValue& value)
{
    if (path == kOwnPaths[0])
        value = std::string(core::version());
    else if (path == kOwnPaths[1])
        value = std::int32_t{core::versionMajor};
    else if (path == kOwnPaths[2])
        value = std::int32_t{core::versionMinor};
    else if (path == kOwnPaths[3])
        value = std::int32_t{core::versionPatch};
    else
        return false;
    return true;
}

// A text up to its first zero byte.
std::string untilZero(const std::string& text)
{
    return std::string(text.c_str());
}

} // namespace

HeskServiceDelegate::HeskServiceDelegate(HeskServiceProxyProvider* provider)
    : coreex::CPassiveComponent(provider), m_provider(provider)
{
}

HeskServiceDelegate::~HeskServiceDelegate()
{
    // The request thread ends first: it is the one user of the tables.
    closeImpl();
    m_files.discardAll();
    m_methods.clear();
    dropObserver();
}

void HeskServiceDelegate::systemStartInProgressImpl(bool& ok)
{
    std::lock_guard<std::mutex> life(m_lifeMutex);
    m_shutDown = false;
    ok = true;
}

void HeskServiceDelegate::systemShutdownImpl(bool& ok)
{
    std::lock_guard<std::mutex> life(m_lifeMutex);
    m_shutDown = true;
    closeLocked();
    ok = true;
}

std::uint32_t HeskServiceDelegate::readProofConstant()
{
    const QString file = QString::fromStdString(core::platform::dataPath(kSettingsFile));
    const QString text = util::readIniValue(file, kProofConstantKey).trimmed();
    if (!text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) || text.size() < 3 || text.size() > 10)
        return 0;
    bool ok = false;
    const std::uint32_t value = text.mid(2).toUInt(&ok, 16);
    return ok ? value : 0;
}

void HeskServiceDelegate::openImpl(const std::string& nodeName, bool& ok)
{
    std::lock_guard<std::mutex> life(m_lifeMutex);
    ok = false;
    if (m_shutDown) {
        CORE_LOG(APP, core::log::kLevelWarning,
                 "HeskServiceDelegate::%s(%d) remote service is not opened after the shutdown", __func__,
                 __LINE__);
        return;
    }
    {
        // A service that runs on that port goes on: its PC keeps its session
        // (the PC's first telegram opens remote service before the home
        // screen enters service mode, which opens it again).
        std::lock_guard<std::mutex> lock(m_serviceMutex);
        if (m_service && m_driver && m_openNode == nodeName && m_driver->isOpen()) {
            ok = true;
            return;
        }
    }
    closeLocked();
    if (m_provider == nullptr)
        return;
    const auto registry = m_provider->getDriverRegistryProxy();
    if (!registry)
        return;
    std::shared_ptr<device::AbstractDriver> found;
    registry->getDriver(nodeName, found);
    if (!found)
        return;
    auto driver = std::dynamic_pointer_cast<device::AbstractSerialDriver>(found);
    {
        std::lock_guard<std::mutex> lock(m_serviceMutex);
        m_driver = driver;
    }
    if (!driver || !driver->open())
        return;
    driver->setCommParameters(7, 1, 0, 0, 0);
    driver->setCommTimeouts(100, 0, 100, 0);
    driver->flushIOBuffers();

    const std::uint32_t proofConstant = readProofConstant();
    if (proofConstant == 0 && !m_proofConstantMissingLogged) {
        m_proofConstantMissingLogged = true;
        CORE_LOG_ERROR(APP, core::log::kLevelError,
                       "HeskServiceDelegate::%s(%d) no valid %s in %s: remote sessions are refused", __func__,
                       __LINE__, kProofConstantKey, kSettingsFile);
    }
    auto transport = std::make_unique<qdhesk3::transport::SerialTransport>(*driver);
    auto service = std::make_unique<qdhesk3::HeskService>(*this, *transport, proofConstant);
    qdhesk3::HeskService* started = service.get();
    {
        std::lock_guard<std::mutex> lock(m_serviceMutex);
        m_transport = std::move(transport);
        m_service = std::move(service);
        m_openNode = nodeName;
    }
    started->start();
    ok = true;
}

qdhesk3::HeskService&
HeskServiceDelegate::openOnTransportForTesting(qdhesk3::transport::AbstractTransport& transport,
                                               std::uint32_t proofConstant)
{
    closeImpl();
    auto service = std::make_unique<qdhesk3::HeskService>(*this, transport, proofConstant);
    std::lock_guard<std::mutex> lock(m_serviceMutex);
    m_service = std::move(service);
    return *m_service;
}

void HeskServiceDelegate::closeImpl()
{
    std::lock_guard<std::mutex> life(m_lifeMutex);
    closeLocked();
}

void HeskServiceDelegate::closeUnlessSessionImpl(bool& closed)
{
    std::lock_guard<std::mutex> life(m_lifeMutex);
    qdhesk3::HeskService* service = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_serviceMutex);
        service = m_service.get();
    }
    // Asked outside the state lock, which the request thread takes; the life
    // lock keeps the service.
    closed = service == nullptr || service->stopUnlessSession();
    if (closed)
        closeLocked();
    else
        CORE_LOG(APP, core::log::kLevelWarning,
                 "HeskServiceDelegate::%s(%d) a PC opened a session meanwhile: the service goes on", __func__,
                 __LINE__);
}

void HeskServiceDelegate::closeLocked()
{
    std::shared_ptr<device::AbstractSerialDriver> driver;
    std::unique_ptr<qdhesk3::transport::SerialTransport> transport;
    std::unique_ptr<qdhesk3::HeskService> service;
    {
        std::lock_guard<std::mutex> lock(m_serviceMutex);
        driver = std::move(m_driver);
        transport = std::move(m_transport);
        service = std::move(m_service);
        m_openNode.clear();
    }
    // Joined outside the lock: the request thread reads the state under it.
    if (service)
        service->stop();
    service.reset();
    transport.reset();
    if (driver && driver->isOpen())
        driver->close();
}

void HeskServiceDelegate::notifyMethodStateImpl(std::uint32_t handle, std::int32_t state)
{
    std::lock_guard<std::mutex> lock(m_serviceMutex);
    if (m_service)
        m_service->notifyMethodState(handle, static_cast<qdhesk3::EMethodState>(state));
}

qdhesk3::EServiceState HeskServiceDelegate::serviceState() const
{
    std::lock_guard<std::mutex> lock(m_serviceMutex);
    return m_service ? m_service->getServiceState() : qdhesk3::MGetServiceStateResponse::kNull;
}

std::vector<IHeskServicePlugin*> HeskServiceDelegate::heskPlugins() const
{
    std::vector<IHeskServicePlugin*> list;
    for (coreex::CComponentPlugin* plugin : plugins())
        if (auto* hesk = dynamic_cast<IHeskServicePlugin*>(plugin))
            list.push_back(hesk);
    return list;
}

template <typename Call> bool HeskServiceDelegate::askEveryPlugin(Call call) const
{
    bool result = false;
    for (IHeskServicePlugin* plugin : heskPlugins())
        result = call(*plugin);
    return result;
}

template <typename Call>
bool HeskServiceDelegate::askEveryPluginForMethod(std::uint32_t handle, Call call) const
{
    const auto found = m_methods.find(handle);
    if (found == m_methods.end())
        return false;
    const std::uint64_t jobId = found->second;
    return askEveryPlugin([&](IHeskServicePlugin& plugin) { return call(plugin, jobId); });
}

bool HeskServiceDelegate::getInstrumentInfo(qdhesk3::InstrumentInfo& info)
{
    const auto proxy = m_provider != nullptr ? m_provider->getInstrumentInfoServiceProxy() : nullptr;
    if (!proxy)
        return true;
    InstrumentProperties properties;
    proxy->getInstrumentProperties(properties);
    info.instrumentName = untilZero(properties.instrument_name);
    info.instrumentFamily = untilZero(properties.instrument_family);
    info.instrumentType = untilZero(properties.instrument_type);
    info.instrumentInterface =
        fmt::format("HeskServiceFramework Version {:d}.{:d}.{:d}", qdhesk3::kVersionMajor,
                    qdhesk3::kVersionMinor, qdhesk3::kVersionPatch);
    for (const ModuleProperties& module : properties.modules_properties)
        info.modules.push_back({module.module_id, module.module_name, module.module_serial_number,
                                module.module_version_sw, module.module_version_hw});
    return true;
}

void HeskServiceDelegate::onStateChanged(qdhesk3::EServiceState oldState, qdhesk3::EServiceState newState)
{
    auto known = [](int state) { return state >= 1 && state <= 4 ? state : 0; };
    for (IHeskServicePlugin* plugin : heskPlugins())
        plugin->onStateChanged(known(oldState), known(newState));
    // The session ended (closed, timed out, service stopped): its files go,
    // files being written are discarded.
    if (newState == qdhesk3::MGetServiceStateResponse::kNull ||
        newState == qdhesk3::MGetServiceStateResponse::kEnabled)
        m_files.discardAll();
}

bool HeskServiceDelegate::enterService(const std::string& userName)
{
    return askEveryPlugin([&](IHeskServicePlugin& plugin) { return plugin.onEnterService(userName); });
}

void HeskServiceDelegate::leaveService()
{
    for (IHeskServicePlugin* plugin : heskPlugins())
        plugin->onLeaveService();
    if (serviceState() == qdhesk3::MGetServiceStateResponse::kMethodCotext)
        dropObserver();
}

std::uint32_t HeskServiceDelegate::methodHandleFor(std::uint64_t jobId,
                                                   const std::map<std::uint32_t, std::uint64_t>& taken)
{
    std::uint32_t handle = static_cast<std::uint32_t>(jobId & 0xFFFFFFFFu) ^ kHandleMask;
    while (handle == 0 || taken.count(handle) != 0)
        ++handle;
    return handle;
}

bool HeskServiceDelegate::executeMethod(const std::string& method, const std::string& comment,
                                        std::uint32_t& handle)
{
    const std::string name = method, note = comment;
    if (serviceState() != qdhesk3::MGetServiceStateResponse::kServiceContext) {
        CORE_LOG(APP, core::log::kLevelWarning, "HeskServiceDelegate::executeMethod wrong context");
        return false;
    }
    // The observer goes with the job's creation, so that it sees every state
    // (a job may end before the answer); what it is told before the job has
    // its handle it keeps, and the PC gets it all after this answer.
    HeskServiceProxyProvider* provider = m_provider;
    auto observer = std::make_shared<job::JobStateObserver>([provider](std::uint32_t h, std::int32_t state) {
        if (const auto proxy = provider != nullptr ? provider->getHeskServiceProxy() : nullptr)
            proxy->notifyMethodState(h, state);
    });
    std::uint64_t jobId = 0;
    bool accepted = false;
    for (IHeskServicePlugin* plugin : heskPlugins())
        if ((accepted = plugin->executeMethod(name, note, observer, jobId)))
            break;
    if (!accepted) {
        // A job that holds it after all tells it nothing more.
        observer->detach();
        return false;
    }
    const std::uint32_t newHandle = methodHandleFor(jobId, m_methods);
    m_methods.emplace(newHandle, jobId);
    handle = newHandle;
    const bool registered = observer->toldAnyState();
    observer->bind(jobId, newHandle);
    // A plug-in that did not hand it to the job: registered now, the job
    // service tells it the job's present state.
    if (!registered)
        if (const auto jobs = m_provider != nullptr ? m_provider->getJobServiceProxy() : nullptr)
            jobs->registerJobStateObserver(observer, jobId);
    dropObserver();
    m_observer = std::move(observer);
    return true;
}

void HeskServiceDelegate::dropObserver()
{
    if (!m_observer)
        return;
    const std::shared_ptr<job::JobStateObserver> observer = std::move(m_observer);
    // The job service keeps its own share for as long as it may call it,
    // whatever it answers, however late.
    observer->detach();
    if (const auto jobs = m_provider != nullptr ? m_provider->getJobServiceProxy() : nullptr)
        jobs->deregisterJobStateObserver(observer, observer->jobId());
}

bool HeskServiceDelegate::cancelMethod(std::uint32_t handle)
{
    return askEveryPluginForMethod(
        handle, [](IHeskServicePlugin& plugin, std::uint64_t job) { return plugin.cancelMethod(job); });
}

bool HeskServiceDelegate::getMethodState(std::uint32_t handle, std::int32_t& state)
{
    return askEveryPluginForMethod(handle, [&](IHeskServicePlugin& plugin, std::uint64_t job) {
        std::int32_t local = qdhesk3::kNull;
        const bool result = plugin.getMethodState(job, local);
        if (local >= qdhesk3::kNull && local <= qdhesk3::kDone)
            state = local;
        return result;
    });
}

bool HeskServiceDelegate::getMethodProgress(std::uint32_t handle, std::string& message)
{
    return askEveryPluginForMethod(handle, [&](IHeskServicePlugin& plugin, std::uint64_t job) {
        std::string local;
        const bool result = plugin.getMethodProgress(job, local);
        message = untilZero(local);
        return result;
    });
}

bool HeskServiceDelegate::getMethodResults(std::uint32_t handle, std::vector<std::string>& results)
{
    return askEveryPluginForMethod(handle, [&](IHeskServicePlugin& plugin, std::uint64_t job) {
        std::vector<std::string> local;
        const bool result = plugin.getMethodResults(job, local);
        for (const std::string& text : local)
            results.push_back(untilZero(text));
        return result;
    });
}

bool HeskServiceDelegate::getMethodError(std::uint32_t /*handle*/, std::int32_t& error)
{
    if (m_observer)
        error = m_observer->abortFlag();
    return true;
}

bool HeskServiceDelegate::cleanupMethod(std::uint32_t handle)
{
    std::int32_t state = qdhesk3::kNull;
    if (!getMethodState(handle, state) || state != qdhesk3::kDone)
        return false;
    const std::vector<IHeskServicePlugin*> list = heskPlugins();
    if (list.empty())
        return false;
    const bool result = list.front()->cleanupMethod(m_methods[handle]);
    dropObserver();
    m_methods.erase(handle);
    return result;
}

bool HeskServiceDelegate::getQueuedMethods(std::vector<std::uint32_t>& handles)
{
    for (IHeskServicePlugin* plugin : heskPlugins())
        plugin->getQueuedMethods(handles);
    return true;
}

std::string HeskServiceDelegate::folderOf(qdhesk3::EFilesystem filesystem) const
{
    std::string folder;
    for (IHeskServicePlugin* plugin : heskPlugins())
        plugin->getFilesystemPath(filesystem, folder);
    return folder;
}

bool HeskServiceDelegate::openFile(qdhesk3::EFilesystem filesystem, const std::string& fileName, bool write,
                                   std::uint32_t& handle)
{
    const std::string folder = folderOf(filesystem);
    return !folder.empty() && m_files.open(folder, fileName, write, handle);
}

bool HeskServiceDelegate::readFile(std::uint32_t handle, std::string& buffer)
{
    HeskFileTable::Progress progress;
    if (!m_files.read(handle, buffer, progress))
        return false;
    return heskPlugins().empty() || askEveryPlugin([&](IHeskServicePlugin& plugin) {
               return plugin.onFileTransfer(progress.name, progress.size, progress.bytesRead);
           });
}

bool HeskServiceDelegate::writeFile(std::uint32_t handle, const std::string& buffer)
{
    return m_files.write(handle, buffer);
}

bool HeskServiceDelegate::closeFile(std::uint32_t handle)
{
    return m_files.close(handle);
}

bool HeskServiceDelegate::getListOfFiles(qdhesk3::EFilesystem filesystem, std::vector<std::string>& names)
{
    return HeskFileTable::list(folderOf(filesystem), names);
}

bool HeskServiceDelegate::deleteFile(qdhesk3::EFilesystem filesystem, const std::string& fileName)
{
    const std::string folder = folderOf(filesystem);
    return !folder.empty() && HeskFileTable::remove(folder, fileName);
}

bool HeskServiceDelegate::setProperty(const std::string& path, const qdhesk3::PropertyValue& value)
{
    const qdhesk3::PropertyValue copy = value;
    return askEveryPlugin([&](IHeskServicePlugin& plugin) { return plugin.setProperty(path, copy); });
}

bool HeskServiceDelegate::getProperty(const std::string& path, qdhesk3::PropertyValue& value)
{
    if (ownProperty(path, value))
        return true;
    qdhesk3::PropertyValue local = std::int32_t{0};
    const bool result =
        askEveryPlugin([&](IHeskServicePlugin& plugin) { return plugin.getProperty(path, local); });
    value = local;
    return result;
}

bool HeskServiceDelegate::getListOfProperties(std::vector<std::string>& names)
{
    names.insert(names.end(), std::begin(kOwnPaths), std::end(kOwnPaths));
    bool result = true;
    for (IHeskServicePlugin* plugin : heskPlugins()) {
        std::vector<std::string> local;
        result = plugin->getListOfProperties(local) && result;
        names.insert(names.end(), local.begin(), local.end());
    }
    return result;
}

} // namespace hesk3::component
