#pragma once
// The built-in serial barcode reader ("SerialBarcodeRd", 115200 8N1).
//
// Its reader thread ("SerialBarcodeRd") sleeps until the line has input, then
// reads it in pieces of up to 1024 bytes; a reception (bytes that follow each other without a 30 ms gap)
// of exactly 35 bytes is a reading and answers the held getScanCode future;
// receptions of another length (the reader's answers) are dropped.
//
// Scan modes (chosen here): 1 manual, 2 automatic scanning, switched with the
// command "SCANMODE <mode>\r\n". The mode starts unknown (0).
//
// A line that hangs up is logged once and closed; the reader thread reopens
// it at most once a second once its node is there (it sleeps until the node
// comes), and the scan mode is unknown again once it does.
//
// Every reading is also announced with internalBarcodeScanForHome, emitted
// from the reader thread (the home screen takes it queued). One instance
// exists while the program runs, reachable through g_serialBarcodeReader.

#include "coreex/CActiveComponent.h"
#include "device/AbstractSerialDriver.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "device/component/EventWorker.h"
#include "device/component/peripherals/SerialBarcodeRdProxy.h"
#include "device/component/SerialLineWatch.h"

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace device::component {

class SerialBarcodeRdVDD : public QObject, public coreex::CActiveComponent
{
    Q_OBJECT
public:
    static constexpr const char* kResourceName = "RES_SERIALBARCODERD";
    static constexpr std::size_t kReadingSize = 35;
    // A line whose driver has no descriptor to wait on is read this often.
    static constexpr int kReadAgainMs = 20;

    explicit SerialBarcodeRdVDD(SerialBarcodeRdVDDProxyProvider* provider);
    ~SerialBarcodeRdVDD() override;

    void systemStartInProgressImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

    void startAutoScan();
    void stopAutoScan();
    int scanMode() const { return m_scanMode; }
    void holdScanCodeFuture(core::future<SerialBarcodeRdProxy::SgetScanCode> result);

    // Reads one reception (pieces until a read brings nothing, at most
    // kMaxPiecesPerReception of them, so that an endless stream does not
    // hold the reader): true with the bytes when it was a reading.
    static constexpr int kMaxPiecesPerReception = 16;
    static bool takeReading(AbstractSerialDriver& line, std::vector<std::uint8_t>& reading);

Q_SIGNALS:
    // The bytes of a reading.
    void internalBarcodeScanForHome(const QByteArray& values);

private:
    void setScanMode(int mode, const char* operation);
    bool openLine();
    // One pass of the reader thread; what it waits for until the next.
    WaitFor readStep();

    SerialBarcodeRdVDDProxyProvider* m_provider;
    SerialBarcodeRdDelegate m_delegate;
    std::shared_ptr<AbstractSerialDriver> m_serial;
    SerialLineWatch m_line{"SerialBarcodeRdVDD"}; // the reader's thread
    EventWorker m_reader;
    std::atomic<int> m_scanMode{0};
    std::mutex m_mutex;
    std::optional<core::future<SerialBarcodeRdProxy::SgetScanCode>> m_pending;
};

extern SerialBarcodeRdVDD* g_serialBarcodeReader;

} // namespace device::component
