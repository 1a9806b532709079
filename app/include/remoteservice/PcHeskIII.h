#pragma once
// The remote-protocol side's command set of the PC link: answers every
// command with an empty reply, and sends an XML text to the PC as one line
// ("SM ", the document without line breaks, CR LF) under the lease of the
// USB device port. The interpreter does not use it.

#include <QObject>

#include <string>

namespace device::component {
class UsbgadgetVDDProxyProvider;
}

namespace remoteservice {

class PcHeskIII : public QObject
{
    Q_OBJECT
public:
    explicit PcHeskIII(device::component::UsbgadgetVDDProxyProvider* provider);
    ~PcHeskIII() override;

    template <typename Command> void DataReceived(const Command& /*command*/, std::string& reply)
    {
        reply.clear();
    }
    // Nothing is sent while another holder leases the port.
    void SendXmlFile(const std::string& xml);

private:
    device::component::UsbgadgetVDDProxyProvider* m_provider; // not owned
};

} // namespace remoteservice
