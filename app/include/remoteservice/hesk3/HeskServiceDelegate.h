#pragma once
// The application's side of the remote protocol: a passive component that
// opens remote service on a serial port and answers the PC's requests as the
// protocol library's handler. It answers the instrument information, its own
// version properties, method handles and files itself and hands service
// mode, methods and properties to its plug-ins (IHeskServicePlugin): every
// plug-in in list order, the last one's answer counting (false without
// plug-ins), except where an operation says otherwise.
//
// Threads: the handler operations run on the library's request thread, one
// at a time, and are the only users of the method and file tables. open and
// close come from the component that starts remote service or the home
// screen; close and the method-state notifications (job service thread)
// share one lock, so a notification never reaches a service being deleted.
// A method's job-state observer is shared with the job service, which holds
// it for as long as it may call it; the delegate detaches it (no notice is
// under way once that returns) before it deregisters it and lets it go.

#include "coreex/CPassiveComponent.h"
#include "qdhesk3/HeskServiceProxy.h"
#include "remoteservice/hesk3/HeskFileTable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace device {
class AbstractSerialDriver;
}
namespace job {
class JobStateObserver;
}
namespace qdhesk3 {
class HeskService;
namespace transport {
class AbstractTransport;
class SerialTransport;
} // namespace transport
} // namespace qdhesk3

namespace hesk3 {
class IHeskServicePlugin;
}

namespace hesk3::component {

class HeskServiceProxyProvider;

class HeskServiceDelegate : public coreex::CPassiveComponent, public qdhesk3::HeskServiceProxy
{
public:
    // Combined with the low 32 bits of a job id into its method handle.
    static constexpr std::uint32_t kHandleMask = 0x5A3C;
    // The proof constant of sessions: "Hesk3/ProofConstant" in the data
    // root's "hesk3.ini", "0x" and 1 to 8 hexadecimal digits, not 0.
    static constexpr char kSettingsFile[] = "hesk3.ini";
    static constexpr char kProofConstantKey[] = "Hesk3/ProofConstant";

    explicit HeskServiceDelegate(HeskServiceProxyProvider* provider);
    ~HeskServiceDelegate() override;

    // A start after a shutdown may open remote service again.
    void systemStartInProgressImpl(bool& ok) override;
    // Closes remote service for good: the request thread, the one caller of
    // the plug-ins, is joined, and no open starts it again before the plug-ins
    // are disconnected. Reports success.
    void systemShutdownImpl(bool& ok) override;

    // Opens remote service on the serial driver registered under the module
    // node name (115200 baud, 8N1, 100 ms time-outs). A service that runs
    // on that node is kept (ok); one on another node is closed first. ok once
    // the driver is open and the service started; never after the shutdown
    // step.
    void openImpl(const std::string& nodeName, bool& ok);
    // Stops and deletes the service and its transport, closes the driver and
    // drops it; nothing when closed.
    void closeImpl();
    // The same unless a PC holds a session on the service when its loop
    // finishes the pass in progress: the service then goes on (closed false).
    // Telegrams that come meanwhile are served by the service that goes on,
    // or stay unread for the next one.
    void closeUnlessSessionImpl(bool& closed);
    // Queues a method-state notification for the PC; dropped while closed.
    void notifyMethodStateImpl(std::uint32_t handle, std::int32_t state);
    // Builds the service over a transport of the test's own, not started.
    qdhesk3::HeskService& openOnTransportForTesting(qdhesk3::transport::AbstractTransport& transport,
                                                    std::uint32_t proofConstant);

    // The proof constant configured in the data root; 0 when none is valid.
    static std::uint32_t readProofConstant();
    // The handle of a job among those taken.
    static std::uint32_t methodHandleFor(std::uint64_t jobId,
                                         const std::map<std::uint32_t, std::uint64_t>& taken);

    // The handler of the protocol library.
    bool getInstrumentInfo(qdhesk3::InstrumentInfo& info) override;
    void onStateChanged(qdhesk3::EServiceState oldState, qdhesk3::EServiceState newState) override;
    bool enterService(const std::string& userName) override;
    void leaveService() override;
    bool executeMethod(const std::string& method, const std::string& comment, std::uint32_t& handle) override;
    bool cancelMethod(std::uint32_t handle) override;
    bool getMethodProgress(std::uint32_t handle, std::string& message) override;
    bool getMethodState(std::uint32_t handle, std::int32_t& state) override;
    bool getMethodError(std::uint32_t handle, std::int32_t& error) override;
    bool getMethodResults(std::uint32_t handle, std::vector<std::string>& results) override;
    bool cleanupMethod(std::uint32_t handle) override;
    bool getQueuedMethods(std::vector<std::uint32_t>& handles) override;
    bool openFile(qdhesk3::EFilesystem filesystem, const std::string& fileName, bool write,
                  std::uint32_t& handle) override;
    bool readFile(std::uint32_t handle, std::string& buffer) override;
    bool writeFile(std::uint32_t handle, const std::string& buffer) override;
    bool closeFile(std::uint32_t handle) override;
    bool getListOfFiles(qdhesk3::EFilesystem filesystem, std::vector<std::string>& names) override;
    bool deleteFile(qdhesk3::EFilesystem filesystem, const std::string& fileName) override;
    bool setProperty(const std::string& path, const qdhesk3::PropertyValue& value) override;
    bool getProperty(const std::string& path, qdhesk3::PropertyValue& value) override;
    bool getListOfProperties(std::vector<std::string>& names) override;

private:
    std::vector<IHeskServicePlugin*> heskPlugins() const;
    // Calls call(plugin) on every plug-in in order; the last answer, false
    // without plug-ins.
    template <typename Call> bool askEveryPlugin(Call call) const;
    // The same with the job id of a method handle; false, nobody asked, for
    // a handle the table does not hold.
    template <typename Call> bool askEveryPluginForMethod(std::uint32_t handle, Call call) const;
    qdhesk3::EServiceState serviceState() const;
    // The folder of a file system as the plug-ins give it; empty when none.
    std::string folderOf(qdhesk3::EFilesystem filesystem) const;
    // Detaches the current observer, deregisters it (not awaited) and lets
    // it go.
    void dropObserver();
    // closeImpl under the life lock.
    void closeLocked();

    HeskServiceProxyProvider* m_provider; // not owned

    // Serialises open and the closes (never taken by the request thread, so
    // a close may wait for the loop under it).
    std::mutex m_lifeMutex;
    bool m_shutDown = false; // under the life lock: systemShutdown ran
    // Guarded by m_serviceMutex: what open builds and close tears down.
    mutable std::mutex m_serviceMutex;
    std::shared_ptr<device::AbstractSerialDriver> m_driver;
    std::unique_ptr<qdhesk3::transport::SerialTransport> m_transport;
    std::unique_ptr<qdhesk3::HeskService> m_service;
    std::string m_openNode; // the module node name the service was opened on

    // The request thread's.
    std::shared_ptr<job::JobStateObserver> m_observer;
    std::map<std::uint32_t, std::uint64_t> m_methods; // method handle -> job id
    HeskFileTable m_files;
    bool m_proofConstantMissingLogged = false;
};

} // namespace hesk3::component
