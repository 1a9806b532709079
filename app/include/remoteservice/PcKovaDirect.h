#pragma once
// The PC-software command set of the PC link: performs one parsed command
// line and leaves its reply line (ending in CR LF) in the reply text, or
// leaves the reply empty when the command gets no answer.
//
// Reply forms (code = util::pccmd's code of the command's id):
//   bare code          "LK"
//   acknowledgement    "LK A"
//   answer with values "M76 A 2" (each value after one blank)
//   error              "LK EL " and the text of the error kind (1 critical,
//                      2 wrong data, 3 busy, 4 wrong state); buildErrorAnswer
//                      gives kind 1 in the user-interface language,
//                      buildRemoteErrorAnswer the fixed English texts.
//
// The commands inform the screens only through PC events (context::PcKDevent
// posted with the navigator's processEvent) and the signals below. Without a
// navigator (the screens are not up yet) events are dropped and logged and
// the commands that need the screens' services answer the critical error;
// resources come from the USB device port's provider.
//
// The production commands (ids 31 to 52, PcKovaDirectProduction.cpp) are
// served only in production mode (g_ApplicationMode 1), except YM and YMQ,
// which switch it; outside it they get no reply.
//
// Runs on the PC link's thread (CommandSet), one command at a time; it has
// no lock of its own.

#include "util/PcCommand.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace device::component {
class UsbgadgetVDDProxyProvider;
}
namespace hmi {
class ContextManager;
namespace component {
class ProjectHmiPluginProxyProvider;
}
} // namespace hmi
namespace resource::component {
class ResourceServiceProxy;
}

namespace remoteservice {

class PcKovaDirect : public QObject
{
    Q_OBJECT
public:
    enum EErrorKind : std::int32_t
    {
        eErrorCritical = 1,
        eErrorWrongData = 2,
        eErrorBusy = 3,
        eErrorWrongState = 4,
    };
    // PC event codes (context::PcKDevent).
    enum EPcEvent : std::int32_t
    {
        ePcEventLock = 6,
        ePcEventUnlock = 7,
        ePcEventTimeFormat = 8,
        ePcEventDateFormat = 9,
        ePcEventDateTime = 10,
    };
    static constexpr const char* kSoftwareVersion = "1.1.04";
    // An M26 transfer stops when its file would pass this size.
    static constexpr std::uint64_t kMaxExchangeFileSize = 16u * 1024u * 1024u;

    // One identity field of the production commands (PF05, PF09, ...).
    struct IdentityField;

    explicit PcKovaDirect(device::component::UsbgadgetVDDProxyProvider* provider);
    ~PcKovaDirect() override;

    // Performs one command; reply is empty on entry.
    void DataReceived(const PcCommand& command, std::string& reply);

    std::string buildAnswer(std::int32_t id, const std::vector<std::string>& values) const;
    std::string buildErrorAnswer(std::int32_t id, std::int32_t kind) const;
    std::string buildRemoteErrorAnswer(std::int32_t id, std::int32_t kind) const;

    void setContextManager(hmi::ContextManager* manager) { m_contextManager = manager; }

    // What the commands (and the production set) reach the system through.
    device::component::UsbgadgetVDDProxyProvider* getProxyProvider() const { return m_proxyProvider; }
    // The screens' provider; null without a navigator.
    hmi::component::ProjectHmiPluginProxyProvider* projectProvider() const;
    // From the screens' provider, else from the port's; null without both.
    std::shared_ptr<resource::component::ResourceServiceProxy> resourceService() const;
    // Posts a PC event to the screens; dropped and logged without a navigator.
    void postEvent(std::int32_t code);
    void emitProductionState() { Q_EMIT updateProductionState(); }

    bool isAppContentActive() const { return m_appContentActive; }

Q_SIGNALS:
    void updateKovaDirectState(int state);
    void updateProductionState();

private:
    // Each handles one group of ids; true: reply with the line in reply.
    bool connection(const PcCommand& command, std::string& reply);
    bool identification(const PcCommand& command, std::string& reply);
    bool favourites(const PcCommand& command, std::string& reply);
    bool methods(const PcCommand& command, std::string& reply);
    bool methodPackage(const std::string& content, std::string& reply);
    bool watertestSet(const PcCommand& command, std::string& reply);
    bool formats(const PcCommand& command, std::string& reply);
    bool dateTime(const PcCommand& command, std::string& reply);
    bool serviceInformation(const PcCommand& command, std::string& reply);
    bool lock(const PcCommand& command, std::string& reply);
    bool production(const PcCommand& command, std::string& reply);
    std::string readIdentity(const IdentityField& field);
    std::string writeIdentity(const IdentityField& field, const PcCommand& command);
    std::string armFirstStart(const PcCommand& command);
    std::string opticalUnitSerial();
    // Replaces the instrument history by its initial entry; true when stored.
    bool initialHistoryEntry();
    // The gate of the format and date/time commands: nothing outside
    // PC-software mode, the critical error for a write after an error popup,
    // busy while a job runs. True when the command goes on; otherwise
    // answered tells whether reply holds a line.
    bool settingsGate(std::int32_t id, bool write, std::string& reply, bool& answered) const;

    hmi::ContextManager* m_contextManager = nullptr;               // not owned
    device::component::UsbgadgetVDDProxyProvider* m_proxyProvider; // not owned
    bool m_appContentActive = false;
    std::uint64_t m_exchangeFileSize = 0; // bytes of the running M26 transfer
};

} // namespace remoteservice
