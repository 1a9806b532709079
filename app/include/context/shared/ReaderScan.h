#pragma once
// The built-in barcode reader as a screen holds it while it is shown: the
// reader's lease, automatic scanning only on a granted lease, and the codes
// the home screen hands on to the screen shown ("RES_SERIALBARCODERD").

#include "device/component/peripherals/SerialBarcodeRdProxy.h"

#include <QByteArray>
#include <QMetaObject>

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
    // Gives the lease back and stops listening.
    ~ReaderScan();

    // Requests the lease when it is not held and starts automatic scanning
    // once it is granted; true while the lease is held.
    bool lease(const Resources& resources);
    // Automatic scanning again, on a held lease.
    void startScanning();
    // Stops the scanning and gives the lease back.
    void release(const Resources& resources);
    bool leased() const { return m_session.isActive(); }

    // The codes the home screen hands on reach onCode in receiver's thread,
    // once however often this is called.
    void listen(QObject* receiver, std::function<void(const QByteArray&)> onCode);
    void stopListening();

private:
    resource::SerialBarcodeRdProxy_ExecuteSession m_session;
    Resources m_leasedFrom;
    QMetaObject::Connection m_codes;
};

} // namespace context
