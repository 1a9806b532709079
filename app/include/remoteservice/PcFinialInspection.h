#pragma once
// The final-inspection command set of the PC link ("@" codes,
// util/FICommand.h). The interpreter makes one per command, and keeps the one
// of "@SBLK" (scan blank) for the "@SSPL" (sample scan) that follows.
//
// Until the final-inspection commands are built here, every command is
// logged and left without reply.

#include "util/FICommand.h"

#include <QObject>

#include <string>

namespace device::component {
class UsbgadgetProxy;
class UsbgadgetVDDProxyProvider;
} // namespace device::component
namespace hmi {
class ContextManager;
}

namespace remoteservice {

class PcFinialInspection : public QObject
{
    Q_OBJECT
public:
    explicit PcFinialInspection(device::component::UsbgadgetVDDProxyProvider* provider);
    ~PcFinialInspection() override;

    void setContextManager(hmi::ContextManager* manager) { m_contextManager = manager; }

    // Performs the command and fills the reply (empty: nothing to send).
    virtual void DataReceived(const FICommand& command, std::string& reply);
    // "@SBLK" and "@SSPL": runs the scan and answers the PC through the port
    // itself; other ids do nothing.
    virtual void handleScanCommand(device::component::UsbgadgetProxy& port, const FICommand& command);

protected:
    device::component::UsbgadgetVDDProxyProvider* m_proxyProvider; // not owned
    hmi::ContextManager* m_contextManager = nullptr;               // not owned
};

} // namespace remoteservice
