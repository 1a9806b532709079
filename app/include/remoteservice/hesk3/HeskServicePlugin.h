#pragma once
// The application behaviour of the remote service: service mode, the
// service folders and the property list. The hooks run on the remote link's
// request thread, one request at a time, and take their proxies from the
// provider when they need them; a missing proxy skips the step or fails the
// hook. The screens of service mode are found through
// context::HeskContextManager; they are asked to leave service mode or open
// a method's screen with a context::ServiceEvent.
//
// The property table holds the 23 properties of the PC (paths in
// HeskPropertyPaths.h): it is re-read from the instrument when service mode
// is entered, a few entries are read live on every request, and the serial
// numbers, the lamp counter and the service dates can be written. A read that
// produces nothing keeps the entry's previous value.
//
// A remote method name ("VORTLAKPTBF", ...) names a service code ("B01"):
// the stored method of that name runs as a job of the job service, shown by
// the screen that the home screen opens and registers under the code. A
// start succeeds with its screen open and its job created; one that is
// refused leaves no screen of its own behind. One method runs at a time; the
// PC cleans up each method it started. Calls into the screens run in the GUI
// thread, and every wait for the GUI thread or the job service is bounded;
// the shutdown latch (core/shutdown_latch.h) ends the waits for the GUI
// thread and the pauses of a cancel at once, as the program's end begins.

#include "core/datetime.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "hmi/HmiHandle.h"
#include "job/JobState.h"
#include "remoteservice/hesk3/IHeskServicePlugin.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <string>

namespace resource::component {
class ResourceServiceProxy;
}
namespace hmi {
class ContextManager;
}
namespace context {
class ContextBase;
}

namespace hesk3::component {

class HeskServicePluginProxyProvider;

class HeskServicePlugin : public QObject, public IHeskServicePlugin
{
    Q_OBJECT
public:
    // A longer user name keeps its first 31 bytes (cut back to a whole
    // UTF-8 character).
    static constexpr std::size_t kMaxUserName = 32;
    // The name the service home screen registers under.
    static constexpr char kServiceHome[] = "ServiceHome";

    explicit HeskServicePlugin(HeskServicePluginProxyProvider* provider);
    ~HeskServicePlugin() override;

    HeskServicePluginProxyProvider* proxyProvider() const { return m_provider; }
    const std::string& userName() const { return m_userName; }

    void onStateChanged(std::int32_t oldState, std::int32_t newState) override;
    bool onEnterService(const std::string& userName) override;
    void onLeaveService() override;
    bool executeMethod(const std::string& method, const std::string& comment,
                       const job::JobStateObserverPtr& observer, std::uint64_t& jobId) override;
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

    // Property table ------------------------------------------------------
    // Re-reads every entry (called on entering service mode); always true.
    bool initialProperties();

    // Identity, lamp and service dates. The serial numbers are cut to 10
    // characters; a serial number written must be exactly 10 bytes and
    // reaches the memory and the instrument history only once the EEPROM
    // (instrument) or the cell (optical unit) took it.
    using CellSession = resource::MeasureCellProxy_ExecuteSession;
    static constexpr std::size_t kSerialNumberLength = 10;
    static constexpr std::int32_t kMaxVisLampHours = 100000;
    void getInstrumentType(std::string& out) const;
    void getInstrumentSerialNumber(std::string& out) const;
    void getInstrumentFW(std::string& out) const;
    void getOSVersion(std::string& out) const;
    void getOpticalUnitSNR(std::string& out) const;
    void getOpticalUnitFW(std::string& out) const;
    // VIS: the T lamp's hours (at most 100000); UV: the X lamp's flashes.
    // Nothing without the cell or on another instrument.
    void getLampUsage(std::int32_t& out, CellSession& cell) const;
    // The newest service-log entry, else the initial date, else now.
    void getLastServiceDate(core::datetime& out) const;
    // The last service date plus the service life.
    void getNextServiceDate(core::datetime& out) const;
    bool setInstrumentSNR(const std::string& snr);
    bool setOptUnitSNR(const std::string& snr);
    // 0 resets the counter, a positive value sets it; the stored blanks are
    // cleared and the instrument history records the change.
    bool resetLampUsage(std::int32_t value);
    // "YYYY-MM-DD" with an optional " hh:mm:ss": the service life becomes the
    // days from the last service to that date. A text that is no date or a
    // day count outside 16 bits is refused.
    bool setNextServiceDate(const std::string& text);
    // Records a service by the user of service mode.
    bool setLastServiceDate();
    // Appends the user's entry dated now to the service log (40 entries at
    // most) and writes the log to the EEPROM; when that write fails the log
    // and the cached date go back and the answer is false.
    bool writeServiceLog(std::string user);
    static constexpr std::size_t kMaxServiceLogEntries = 40;

    // Optical state, read from the cell through the caller's lease; a read
    // that fails produces nothing.
    // 0 closed, 1 open (also without the lease, then false).
    bool getLidStatus(std::int32_t& out, CellSession& cell) const;
    // The holder's text ("10 mm", "Ø16 mm", ..., "none").
    void getSampleHolderPosition(std::string& out, CellSession& cell) const;
    void getFilterPos(std::int32_t& out, CellSession& cell) const;
    // One decimal and " nm" ("546.1 nm").
    void getCurrentWavelength(std::string& out, CellSession& cell) const;
    // From a reply of exactly two comma-separated numbers.
    void getCurrentEnergy(std::int32_t& sample, std::int32_t& reference, CellSession& cell) const;
    // The cell's energy reply: exactly two parts around one comma, each a
    // decimal number or else 0; false (outputs untouched) otherwise.
    static bool parseEnergy(const std::string& reply, std::int32_t& sample, std::int32_t& reference);
    // 0 without the lease (then false).
    bool getCurrentGain(std::int32_t& out, CellSession& cell) const;
    // 1 while the built-in barcode reader is connected.
    void getBarcodeReaderState(std::int32_t& out) const;
    // The states stored by the initialisation methods X01 to X04: 1 finished
    // (the light source 2 low), else 0, also without the method or its step.
    void getFilterInitialization(std::int32_t& out) const;
    void getGratingInitialization(std::int32_t& out) const;
    void getWavelengthCalibration(std::int32_t& out) const;
    void getLightSourceInitialization(std::int32_t& out) const;
    // "<time of the last adjustment>;1" when it passed, ";0" otherwise; empty
    // without the method Z01 (dark current) or Y01 (baseline) or its step.
    void getDarkCurrentAdjustment(std::string& out) const;
    void getBaselineAdjustment(std::string& out) const;

    // Method runs --------------------------------------------------------
    enum class MethodGroup
    {
        none,
        performanceTest,
        adjustment,
        operationTest,
        diagnosis,
        history,
    };
    // The service code of a remote method name; empty for any other text.
    static const char* serviceCode(const std::string& method);
    static MethodGroup groupOf(const std::string& code);
    // EMethodState of a job from the job service's answer: the status
    // (known job) and the job's state.
    static std::int32_t methodStateOf(bool known, job::EJobState state);
    // The service code of the last method started; empty before and after
    // service mode and after a start whose screen did not appear.
    const std::string& lastMethodCode() const { return m_lastMethodCode; }
    // How long a start waits for its screen (kGuiWaitMs unless a test says).
    void setScreenWaitMsForTesting(std::uint32_t ms) { m_screenWaitMs = ms; }
    // Waits for the job service and the GUI thread, the method's screen
    // included.
    static constexpr std::uint32_t kJobServiceWaitMs = 10000;
    static constexpr std::uint32_t kGuiWaitMs = 10000;
    static constexpr std::uint32_t kCancelPopupsMs = 200;
    static constexpr std::uint32_t kCancelSettleMs = 1000;

Q_SIGNALS:
    void enterServiceSignal();
    void leaveServiceSignal();

private:
    // Posts a context::ServiceEvent to the screens (queued into the GUI
    // thread); false while the user interface is not up.
    bool postServiceEvent(std::int32_t type, const std::string& text);
    // Removes the regular files directly inside a service folder.
    void cleanFolder(qdhesk3::EFilesystem filesystem);
    std::shared_ptr<resource::component::ResourceServiceProxy> resources() const;
    // Empty while the user interface is not up; hold it for no wait.
    hmi::component::HmiHandle<hmi::ContextManager> screens() const;
    // The job's EMethodState; false when the job service did not answer.
    bool jobState(std::uint64_t jobId, std::int32_t& state);
    // The last method's job is known and enabled or running.
    bool currentJobRuns();
    // Pops the screens the last method left above the service home screen.
    void resetScreenStack();
    // The certified-tool import the code's method needs before it starts.
    bool importFor(const std::string& code);
    // Asks the home screen to open the code's screen and waits until the
    // GUI thread has taken the request (bounded); the screen registered
    // under the code then, null when none (also when the wait gave up: a
    // screen that opens later is withdrawn).
    context::ContextBase* openScreen(const std::string& code);
    using PropertyTable = std::map<std::string, qdhesk3::PropertyValue>;
    // Every path with its initial value (0 or the empty text).
    static PropertyTable initialPropertyTable();
    // Reads the entry anew from the instrument (cell entries through the
    // lease given).
    void readEntry(const char* path, CellSession& cell);
    // One energy reading; the numbers asked for are stored.
    void readEnergies(CellSession& cell, bool sample, bool reference);
    std::int32_t intEntry(const char* path) const;
    bool writeProperty(const std::string& path, const qdhesk3::PropertyValue& value);

    HeskServicePluginProxyProvider* m_provider; // not owned
    std::string m_userName;
    PropertyTable m_properties = initialPropertyTable();
    // The methods started and not yet cleaned up, each with its own id copy.
    std::map<std::uint64_t, std::unique_ptr<std::uint64_t>> m_jobs;
    std::uint64_t m_currentJobId = 0;
    std::string m_lastMethodCode;
    std::uint32_t m_screenWaitMs = kGuiWaitMs;
};

} // namespace hesk3::component
