#include "device/component/peripherals/BarcodeReaderVDD.h"

#include "core/log.h"
#include "core/platform.h"
#include "device/component/DeviceNames.h"
#include "device/component/DeviceResource.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace device::component {

namespace barcodereader_detail {

// The character of a keyboard usage; 0 for none.
char usageChar(std::uint8_t usage, bool shift)
{
    if (usage >= 0x04 && usage <= 0x1D)
        return static_cast<char>((shift ? 'A' : 'a') + (usage - 0x04));
    if (usage >= 0x1E && usage <= 0x26)
        return shift ? "!@#$%^&*("[usage - 0x1E] : static_cast<char>('1' + (usage - 0x1E));
    switch (usage) {
    case 0x27:
        return shift ? ')' : '0';
    case 0x2C:
        return ' ';
    case 0x2D:
        return shift ? '_' : '-';
    case 0x2E:
        return shift ? '+' : '=';
    case 0x33:
        return shift ? ':' : ';';
    case 0x36:
        return shift ? '<' : ',';
    case 0x37:
        return shift ? '>' : '.';
    case 0x38:
        return shift ? '?' : '/';
    default:
        return 0;
    }
}

} // namespace barcodereader_detail

HIDBCRVDDAdapter::HIDBCRVDDAdapter(BarcodeReaderVDD& component)
    : m_component(component), m_reader("HIDBCRReader", [this] {
          // Until the next report; a device that has gone (its release comes
          // from the USB observer) is not waited on.
          WaitFor wait;
          if (readStep())
              wait.input(m_fd);
          return wait;
      })
{
}

HIDBCRVDDAdapter::~HIDBCRVDDAdapter()
{
    release();
}

bool HIDBCRVDDAdapter::prepare(const std::string& node)
{
    release();
    m_fd = ::open(core::platform::devPath(node).c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        return false;
    m_node = node;
    return m_reader.start();
}

void HIDBCRVDDAdapter::release()
{
    m_reader.stop();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool HidKeyboardDecoder::addReport(const std::uint8_t* report, std::string& code)
{
    const bool shift = (report[0] & 0x22) != 0;
    bool ended = false;
    for (std::size_t i = 2; i < kReportSize; ++i) {
        const std::uint8_t usage = report[i];
        if (usage == 0 || m_pending.find(static_cast<char>(usage)) != std::string::npos)
            continue;
        if (usage == 0x28 || usage == 0x58) {
            if (m_overlong)
                CORE_LOG_ERROR(DEVICE, core::log::kLevelError,
                               "HidKeyboardDecoder: code longer than %zu characters dropped", kMaxCodeLength);
            code = m_overlong ? std::string() : m_collecting;
            m_collecting.clear();
            m_overlong = false;
            ended = true;
        } else if (char c = barcodereader_detail::usageChar(usage, shift)) {
            if (m_collecting.size() < kMaxCodeLength)
                m_collecting += c;
            else
                m_overlong = true;
        }
    }
    m_pending.assign(reinterpret_cast<const char*>(report + 2), kReportSize - 2);
    return ended;
}

bool HIDBCRVDDAdapter::readStep()
{
    std::uint8_t report[8];
    for (;;) {
        const ssize_t n = ::read(m_fd, report, sizeof report);
        if (n < 0)
            return errno == EAGAIN || errno == EINTR;
        if (n != static_cast<ssize_t>(sizeof report))
            return n > 0;
        std::string code;
        if (!addReport(report, code) || code.empty())
            continue;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lastCode = code;
        }
        m_component.deliver(code, m_node);
    }
}

bool HIDBCRVDDAdapter::readBarcode(std::string& code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    code = m_lastCode;
    return code != "-1";
}

bool HIDBCRVDDAdapter::flushBuffers()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastCode = "-1";
    return true;
}

bool BuiltInBCRVDDAdapter::prepare(DriverManagerDriverRegistryProxy* registry, const std::string& node)
{
    release();
    if (registry == nullptr)
        return false;
    std::shared_ptr<AbstractDriver> driver;
    registry->getDriver(node, driver);
    m_serial = std::dynamic_pointer_cast<AbstractSerialDriver>(driver);
    if (!m_serial || !m_serial->open() || !m_serial->setCommParameters(7, 1, 0, 0, 0)) {
        release();
        return false;
    }
    return true;
}

void BuiltInBCRVDDAdapter::release()
{
    if (m_serial)
        m_serial->close();
    m_serial.reset();
}

bool BuiltInBCRVDDAdapter::send(const std::string& command)
{
    std::uint32_t written = 0;
    return m_serial && m_serial->write(command.data(), static_cast<std::uint32_t>(command.size()), written) &&
           written == command.size();
}

bool BuiltInBCRVDDAdapter::setTimeout(std::int16_t timeout)
{
    if (timeout <= 0)
        return false;
    m_timeoutMs = timeout;
    return m_serial != nullptr;
}

bool BuiltInBCRVDDAdapter::readCodeLine(AbstractSerialDriver& serial, std::string& code)
{
    std::string line;
    char c = 0;
    std::uint32_t got = 0;
    while (serial.read(&c, 1, got) && got == 1 && c != '\n' && line.size() < kMaxLineLength)
        if (c != '\r')
            line += c;
    code = line;
    return !line.empty() && line != "NR";
}

bool BuiltInBCRVDDAdapter::readBarcode(std::string& code)
{
    if (!m_serial || !m_serial->setCommTimeouts(static_cast<std::uint32_t>(m_timeoutMs), 0, 1000, 0))
        return false;
    return readCodeLine(*m_serial, code);
}

bool BuiltInBCRVDDAdapter::enableCentering(bool enable)
{
    return send(std::string("DECWIN") + (enable ? '1' : '0') + "!");
}

bool BuiltInBCRVDDAdapter::setCenter(std::int16_t top, std::int16_t bottom, std::int16_t left,
                                     std::int16_t right)
{
    char command[64];
    std::snprintf(command, sizeof command, "DECTOP%hd,BOT%hd,LFT%hd,RGT%hd!", top, bottom, left, right);
    return send(command);
}

bool BuiltInBCRVDDAdapter::flushBuffers()
{
    return m_serial && m_serial->flushIOBuffers();
}

BarcodeReaderVDD::BarcodeReaderVDD(BarcodeReaderVDDProxyProvider* provider)
    : coreex::CActiveComponent(provider), m_provider(provider), m_hand(*this),
      m_builtInHid(*this), m_readers{{"HandBCR", "Hand_BCR", &m_hand, {}, nullptr, false},
                                     {"BuiltInBCR", "BuiltIn_BCR", &m_builtIn, {}, nullptr, false},
                                     {"BuiltInHIDBCR", "BuiltInHID_BCR", &m_builtInHid, {}, nullptr, false}}
{
}

BarcodeReaderVDD::~BarcodeReaderVDD()
{
    for (Reader& reader : m_readers)
        release(reader);
}

void BarcodeReaderVDD::systemStartInProgressImpl(bool& ok)
{
    ok = false;
    auto service = m_provider ? m_provider->getResourceServiceProxy() : nullptr;
    if (!service)
        return;
    std::vector<std::string> names;
    {
        std::lock_guard<std::mutex> lock(m_registrationMutex);
        for (Reader& reader : m_readers) {
            if (auto registry = m_provider->getDriverRegistryProxy())
                registry->getModuleNodeName(reader.key, reader.node);
            if (!reader.node.empty())
                names.push_back(reader.node);
        }
    }
    ok = registerWithUsbObserver(*service, this, names);
}

void BarcodeReaderVDD::systemShutdownImpl(bool& ok)
{
    std::lock_guard<std::mutex> lock(m_registrationMutex);
    for (Reader& reader : m_readers) {
        if (reader.published)
            if (auto service = m_provider->getResourceServiceProxy())
                withdrawDeviceProxy<resource::BarcodeReaderProxy_DelSession>(*service, reader.resourceName);
        reader.published = false;
        release(reader);
    }
    ok = true;
}

BarcodeReaderVDD::Reader* BarcodeReaderVDD::readerOf(const std::string& node)
{
    for (Reader& reader : m_readers)
        if (!node.empty() && reader.node == node)
            return &reader;
    return nullptr;
}

bool BarcodeReaderVDD::prepare(Reader& reader)
{
    if (reader.adapter == &m_builtIn)
        return m_builtIn.prepare(m_provider->getDriverRegistryProxy().get(), reader.node);
    return static_cast<HIDBCRVDDAdapter*>(reader.adapter)->prepare(reader.node);
}

void BarcodeReaderVDD::release(Reader& reader)
{
    if (reader.adapter == &m_builtIn)
        m_builtIn.release();
    else
        static_cast<HIDBCRVDDAdapter*>(reader.adapter)->release();
}

bool BarcodeReaderVDD::connect(const std::string& device, std::string& resourceName)
{
    std::lock_guard<std::mutex> lock(m_registrationMutex);
    Reader* reader = readerOf(device);
    if (reader == nullptr || reader->published)
        return false;
    if (!reader->delegate)
        reader->delegate = std::make_unique<BarcodeReaderDelegate>(reader->adapter, reader->node);
    if (!prepare(*reader))
        return false;
    auto service = m_provider->getResourceServiceProxy();
    auto proxy = std::make_shared<BarcodeReaderProxy>();
    reader->delegate->initProxy(*proxy, reader->resourceName, m_provider->getScheduler());
    resourceName = reader->resourceName;
    if (!service ||
        !publishDeviceProxy<resource::BarcodeReaderProxy_AddSession>(*service, resourceName, proxy)) {
        release(*reader);
        return false;
    }
    reader->published = true;
    return true;
}

bool BarcodeReaderVDD::disconnect(const std::string& device, std::string& resourceName)
{
    std::lock_guard<std::mutex> lock(m_registrationMutex);
    Reader* reader = readerOf(device);
    if (reader == nullptr || !reader->published)
        return false;
    if (auto service = m_provider->getResourceServiceProxy())
        withdrawDeviceProxy<resource::BarcodeReaderProxy_DelSession>(*service, reader->resourceName);
    reader->published = false;
    release(*reader);
    resourceName = reader->resourceName;
    return true;
}

void BarcodeReaderVDD::deliver(const std::string& code, const std::string& node)
{
    std::lock_guard<std::mutex> lock(m_pluginMutex);
    for (coreex::CComponentPlugin* plugin : plugins())
        if (auto* reader = dynamic_cast<IBarcodeReaderPlugin*>(plugin))
            reader->deliverBarcode(code, node);
}

} // namespace device::component
