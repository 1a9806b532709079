#pragma once
// The built-in barcode reader as a screen holds it while it is shown: the
// reader's lease, automatic scanning only on a granted lease, and the codes
// the home screen hands on to the screen shown ("RES_SERIALBARCODERD").

#include "device/component/peripherals/ReaderSwitches.h"
#include "device/component/peripherals/SerialBarcodeRdProxy.h"

#include <QByteArray>
#include <QMetaObject>

#include <atomic>
#include <functional>
#include <memory>

class QObject;

namespace resource::component {
class ResourceServiceProxy;
}

namespace context {

class ReaderScan
{
public:
    using Resources = std::shared_ptr<resource::component::ResourceServiceProxy>;

    ReaderScan();
    ReaderScan(const ReaderScan&) = delete;
    ReaderScan& operator=(const ReaderScan&) = delete;
    // Stops listening and gives the lease back (handed off).
    ~ReaderScan();

    // The reader's switches are handed off (device::component::readerswitches)
    // and run in the order asked; a job that takes the reader waits for them.
    // Requests the lease when it is not held and starts automatic scanning
    // once it is granted; true while the lease is held.
    bool lease(const Resources& resources);
    // Automatic scanning again, on a held lease.
    void startScanning();
    // Stops the scanning and gives the lease back; a lease asked for and not
    // yet granted is not taken.
    void release(const Resources& resources);
    bool leased() const { return m_state->held; }

    // The codes the home screen hands on reach onCode in receiver's thread,
    // once however often this is called.
    void listen(QObject* receiver, std::function<void(const QByteArray&)> onCode);
    void stopListening();

private:
    // Shared with the switches handed off, which may outlive the screen.
    struct State
    {
        resource::SerialBarcodeRdProxy_ExecuteSession session{"RES_SERIALBARCODERD"};
        Resources leasedFrom;
        std::atomic<bool> wanted{false};
        std::atomic<bool> held{false};
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
    QMetaObject::Connection m_codes;
};

} // namespace context
