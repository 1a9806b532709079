#include "device/component/peripherals/SerialBarcodeRdVDD.h"

#include "core/log.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/PeripheralDrivers.h"
#include "device/component/peripherals/ReaderSwitches.h"
#include "util/SharedConstants.h"

#include <chrono>
#include <thread>

namespace device::component {

SerialBarcodeRdVDD* g_serialBarcodeReader = nullptr;

void SerialBarcodeRdDelegate::getScanCodeImpl(core::future<SerialBarcodeRdProxy::SgetScanCode> result)
{
    m_component->holdScanCodeFuture(result);
}

void SerialBarcodeRdDelegate::startAutoScanImpl(errorhandling::ErrInfo&)
{
    m_component->startAutoScan();
}

void SerialBarcodeRdDelegate::stopAutoScanImpl(errorhandling::ErrInfo&)
{
    m_component->stopAutoScan();
}

SerialBarcodeRdVDD::SerialBarcodeRdVDD(SerialBarcodeRdVDDProxyProvider* provider)
    : coreex::CActiveComponent(provider), m_provider(provider), m_delegate(this),
      m_reader("SerialBarcodeRd", [this] { return readStep(); })
{
    g_serialBarcodeReader = this;
}

SerialBarcodeRdVDD::~SerialBarcodeRdVDD()
{
    if (g_serialBarcodeReader == this)
        g_serialBarcodeReader = nullptr;
    m_reader.stop();
    if (m_serial)
        m_serial->close();
}

void SerialBarcodeRdVDD::systemStartInProgressImpl(bool& ok)
{
    ok = false;
    if (!m_provider)
        return;
    m_serial = findDeviceDriver<AbstractSerialDriver>(m_provider->getDriverRegistryProxy().get(),
                                                      util::devname::kSerialBarcodeRd);
    if (m_serial && !openLine()) {
        CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "SerialBarcodeRdVDD::%s reader line does not open",
                       __func__);
        m_serial.reset();
    }
    if (m_serial)
        m_reader.start();
    auto service = m_provider->getResourceServiceProxy();
    if (!service)
        return;
    auto proxy = std::make_shared<SerialBarcodeRdProxy>();
    m_delegate.initProxy(*proxy, kResourceName, m_provider->getScheduler());
    ok = publishDeviceProxy<resource::SerialBarcodeRdProxy_AddSession>(*service, kResourceName, proxy);
}

bool SerialBarcodeRdVDD::openLine()
{
    if (m_serial->open() && m_serial->setCommParameters(7, 1, 0, 0, 0) &&
        m_serial->setCommTimeouts(30, 0, 500, 0))
        return true;
    m_serial->close();
    return false;
}

void SerialBarcodeRdVDD::systemShutdownImpl(bool& ok)
{
    m_reader.stop();
    if (auto service = m_provider ? m_provider->getResourceServiceProxy() : nullptr)
        withdrawDeviceProxy<resource::SerialBarcodeRdProxy_DelSession>(*service, kResourceName);
    // No lease is granted now; a scan-mode switch already handed may still
    // be calling this reader.
    readerswitches::waitIdle();
    ok = true;
}

void SerialBarcodeRdVDD::setScanMode(int mode, const char* operation)
{
    CORE_LOG(DEVICE, core::log::kLevelAny, "SerialBarcodeRdVDD::%s %d", operation, m_scanMode.load());
    if (m_scanMode == mode)
        return;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (m_serial) {
        const std::string command = "SCANMODE " + std::to_string(mode) + "\r\n";
        std::uint32_t written = 0;
        m_serial->write(command.data(), static_cast<std::uint32_t>(command.size()), written);
    }
    m_scanMode = mode;
}

void SerialBarcodeRdVDD::startAutoScan()
{
    setScanMode(2, "startAutoScan");
}

void SerialBarcodeRdVDD::stopAutoScan()
{
    setScanMode(1, "stopAutoScan");
}

void SerialBarcodeRdVDD::holdScanCodeFuture(core::future<SerialBarcodeRdProxy::SgetScanCode> result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending = result;
}

bool SerialBarcodeRdVDD::takeReading(AbstractSerialDriver& line, std::vector<std::uint8_t>& reading)
{
    reading.clear();
    std::uint8_t buffer[1024];
    std::size_t received = 0;
    for (int piece = 0; piece < kMaxPiecesPerReception; ++piece) {
        std::uint32_t got = 0;
        line.read(buffer, sizeof buffer, got);
        if (got == 0)
            break;
        received += got;
        if (received <= kReadingSize)
            reading.insert(reading.end(), buffer, buffer + got);
    }
    if (received == kReadingSize)
        return true;
    reading.clear();
    return false;
}

WaitFor SerialBarcodeRdVDD::readStep()
{
    WaitFor wait;
    if (m_line.lost()) {
        m_line.watchNode(wait, m_serial->getNodeName());
        if (!m_serial->present())
            return wait;
        if (!m_line.retryDue() || !openLine())
            return wait.within(m_line.untilRetryMs());
        m_line.reopened(m_serial->getNodeName());
        m_scanMode = 0; // the reader may have restarted
    }
    std::vector<std::uint8_t> reading;
    const bool read = takeReading(*m_serial, reading);
    if (m_line.noticeLoss(m_serial->hungUp(), m_serial->getNodeName())) {
        m_serial->close();
        m_line.watchNode(wait, m_serial->getNodeName());
        return wait.within(m_line.untilRetryMs());
    }
    // Until the next reception; a driver without a descriptor is read
    // again after a while.
    const int line = m_serial->descriptor();
    if (line >= 0)
        wait.input(line);
    else
        wait.within(kReadAgainMs);
    if (!read)
        return wait;
    Q_EMIT internalBarcodeScanForHome(
        QByteArray(reinterpret_cast<const char*>(reading.data()), static_cast<int>(reading.size())));
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pending)
        return wait;
    SerialBarcodeRdProxy::SgetScanCode code;
    code.scanCode = std::move(reading);
    m_pending->set(code);
    m_pending.reset();
    return wait;
}

} // namespace device::component
