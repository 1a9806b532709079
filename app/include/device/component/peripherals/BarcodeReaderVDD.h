#pragma once
// The barcode readers: a hand reader and a built-in reader as HID input
// devices (keyboard reports read by a thread of their own) and a built-in
// reader on a serial line. Their device node names come from the
// configuration ("HandBCR", "BuiltInHIDBCR", "BuiltInBCR"); the component
// registers them with the USB observer and publishes a reader's resource when
// the observer connects its node.
//
// HID readers (chosen here): the node "<dev-root>/<node>" delivers 8-byte
// keyboard reports (modifier, reserved, six key usages); letters, digits and
// common signs are collected, Enter ends a code. Each code goes to the
// barcode-reader plug-ins and is kept as the reader's last code ("-1" when
// there is none).
// The serial reader (115200 8N1): "DECWIN1!"/"DECWIN0!" switch the centering
// window, "DECTOP%hd,BOT%hd,LFT%hd,RGT%hd!" sets it; a read waits up to the
// time-out (ms, 1000 by default) for one line, and the line "NR" means no read.

#include "coreex/CActiveComponent.h"
#include "coreex/CComponentPlugin.h"
#include "device/AbstractSerialDriver.h"
#include "device/component/peripherals/BarcodeReaderProxy.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "device/component/IDeviceConnect.h"
#include "device/component/EventWorker.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace device::component {

class IBarcodeReaderPlugin : public coreex::CComponentPlugin
{
public:
    virtual void deliverBarcode(const std::string& barcode, const std::string& deviceNodeName) = 0;
};

class BarcodeReaderVDD;

// Turns the keyboard reports of a HID reader into codes. A code longer than
// kMaxCodeLength characters is no barcode (a stuck key, a reader gone
// wrong): it is dropped at its Enter, so that the collected text stays bounded.
class HidKeyboardDecoder
{
public:
    static constexpr std::size_t kReportSize = 8;
    static constexpr std::size_t kMaxCodeLength = 4096;

    // Adds one report; true and the code when Enter ended one (an empty or
    // dropped code ends as the empty text).
    bool addReport(const std::uint8_t* report, std::string& code);

private:
    std::string m_collecting;
    std::string m_pending; // usages of the previous report: held keys do not repeat
    bool m_overlong = false;
};

class HIDBCRVDDAdapter : public IBarcodeReaderSlot
{
public:
    explicit HIDBCRVDDAdapter(BarcodeReaderVDD& component);
    ~HIDBCRVDDAdapter() override;

    // Opens the node and starts the reader thread.
    bool prepare(const std::string& node);
    void release();

    bool setTimeout(std::int16_t) override { return false; }
    bool readBarcode(std::string& code) override;
    bool enableCentering(bool) override { return false; }
    bool setCenter(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override { return false; }
    bool flushBuffers() override;

    // Adds one keyboard report; true and the code when Enter ended one.
    bool addReport(const std::uint8_t* report, std::string& code)
    {
        return m_decoder.addReport(report, code);
    }

private:
    // Reads the reports that wait; false when the device has gone.
    bool readStep();

    BarcodeReaderVDD& m_component;
    std::string m_node;
    int m_fd = -1;
    EventWorker m_reader;
    std::mutex m_mutex;
    std::string m_lastCode = "-1";
    HidKeyboardDecoder m_decoder;
};

class BuiltInBCRVDDAdapter : public IBarcodeReaderSlot
{
public:
    bool prepare(DriverManagerDriverRegistryProxy* registry, const std::string& node);
    void release();

    bool setTimeout(std::int16_t timeout) override;
    bool readBarcode(std::string& code) override;
    bool enableCentering(bool enable) override;
    bool setCenter(std::int16_t top, std::int16_t bottom, std::int16_t left, std::int16_t right) override;
    bool flushBuffers() override;

    // Reads one line (up to its line feed, without carriage returns, at most
    // kMaxLineLength characters) within the line's read time-out; false when
    // none came or it was "NR".
    static constexpr std::size_t kMaxLineLength = 1024;
    static bool readCodeLine(AbstractSerialDriver& line, std::string& code);

private:
    bool send(const std::string& command);

    std::shared_ptr<AbstractSerialDriver> m_serial;
    std::int16_t m_timeoutMs = 1000;
};

class BarcodeReaderVDD : public coreex::CActiveComponent, public IDeviceConnect
{
public:
    explicit BarcodeReaderVDD(BarcodeReaderVDDProxyProvider* provider);
    ~BarcodeReaderVDD() override;

    void systemStartInProgressImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

    std::uint16_t getResourceType() override { return 15; }
    bool connect(const std::string& device, std::string& resourceName) override;
    bool disconnect(const std::string& device, std::string& resourceName) override;

    // Hands a code to every barcode-reader plug-in.
    void deliver(const std::string& code, const std::string& node);

private:
    struct Reader
    {
        const char* key;
        const char* resourceName;
        IBarcodeReaderSlot* adapter;
        std::string node;
        std::unique_ptr<BarcodeReaderDelegate> delegate;
        bool published = false;
    };
    Reader* readerOf(const std::string& node);
    bool prepare(Reader& reader);
    void release(Reader& reader);

    BarcodeReaderVDDProxyProvider* m_provider;
    HIDBCRVDDAdapter m_hand;
    HIDBCRVDDAdapter m_builtInHid;
    BuiltInBCRVDDAdapter m_builtIn;
    std::mutex m_registrationMutex;
    std::mutex m_pluginMutex;
    Reader m_readers[3];
};

} // namespace device::component
