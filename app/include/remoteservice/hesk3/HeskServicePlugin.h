#pragma once
// The application behaviour of the remote service: service mode, the
// service folders and the property list. The hooks run on the remote link's
// request thread, one request at a time, and take their proxies from the
// provider when they need them; a missing proxy skips the step or fails the
// hook. The screens of service mode are found through
// context::HeskContextManager; they are asked to leave service mode or open
// a method's screen with a context::ServiceEvent.
//
// Method runs, the property table and file-transfer progress are not built
// yet: their hooks refuse (false), list nothing or accept the transfer.

#include "remoteservice/hesk3/IHeskServicePlugin.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <string>

namespace hesk3::component {

class HeskServicePluginProxyProvider;

class HeskServicePlugin : public QObject, public IHeskServicePlugin
{
    Q_OBJECT
public:
    // A longer user name keeps its first 31 bytes (cut back to a whole
    // UTF-8 character).
    static constexpr std::size_t kMaxUserName = 32;

    explicit HeskServicePlugin(HeskServicePluginProxyProvider* provider);
    ~HeskServicePlugin() override;

    HeskServicePluginProxyProvider* proxyProvider() const { return m_provider; }
    const std::string& userName() const { return m_userName; }

    void onStateChanged(std::int32_t oldState, std::int32_t newState) override;
    bool onEnterService(const std::string& userName) override;
    void onLeaveService() override;
    bool executeMethod(const std::string& method, const std::string& comment, std::uint64_t& jobId) override;
    bool cancelMethod(std::uint64_t jobId) override;
    bool getMethodProgress(std::uint64_t jobId, std::string& message) override;
    bool getMethodState(std::uint64_t jobId, std::int32_t& state) override;
    bool getMethodResults(std::uint64_t jobId, std::vector<std::string>& results) override;
    bool getMethodError() override;
    bool cleanupMethod(std::uint64_t jobId) override;
    bool getQueuedMethods(std::vector<std::uint32_t>& ids) override;
    // kRoot to kResults: the service folders of the data root.
    bool getFilesystemPath(qdhesk3::EFilesystem filesystem, std::string& folder) override;
    bool onFileTransfer(const std::string& fileName, std::uint32_t totalSize,
                        std::uint32_t transferred) override;
    bool setProperty(const std::string& path, const qdhesk3::PropertyValue& value) override;
    bool getProperty(const std::string& path, qdhesk3::PropertyValue& value) override;
    // Appends the property table's paths in byte order.
    bool getListOfProperties(std::vector<std::string>& names) override;

    // Copies the certified data of the service tools in the import folder
    // into the service step of the stored performance-test method of the
    // code ("601" ... "C01") and stores the method with its blank to be
    // measured again; the diagnosis form fills the diagnosis step of "P01".
    // False, nothing stored, when the method is leased elsewhere or lacks
    // the step, or the certified file is missing or holds nothing for this
    // edition (the noise test "801" then runs on air).
    bool importServiceTool(const std::string& code);
    bool importServiceDiagnosisTool(const std::string& code);

Q_SIGNALS:
    void enterServiceSignal();
    void leaveServiceSignal();

private:
    // Posts a context::ServiceEvent to the screens (queued into the GUI
    // thread); false while the user interface is not up.
    bool postServiceEvent(std::int32_t type, const std::string& text);
    // Removes the regular files directly inside a service folder.
    void cleanFolder(qdhesk3::EFilesystem filesystem);

    HeskServicePluginProxyProvider* m_provider; // not owned
    std::string m_userName;
    std::map<std::string, qdhesk3::PropertyValue> m_properties;
    std::uint64_t m_currentJobId = 0;
    std::string m_lastMethodCode;
};

} // namespace hesk3::component
