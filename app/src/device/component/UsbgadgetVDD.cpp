#include "device/component/UsbgadgetVDD.h"

#include "core/log.h"
#include "core/platform.h"
#include "device/component/DeviceResource.h"
#include "device/component/PeripheralDrivers.h"
#include "util/SharedConstants.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <usbg/usbg.h>

namespace device::component {

std::atomic<bool> UsbgadgetVDD::s_telegramsAsText{false};

namespace usbgadget_detail {

// The CDC gadget "g1" with one ACM function in configfs (instrument only).
bool setUpAcmGadget()
{
    usbg_state* state = nullptr;
    if (usbg_init("/sys/kernel/config", &state) != USBG_SUCCESS)
        return false;
    bool ok = usbg_get_gadget(state, "g1") != nullptr;
    if (!ok) {
        usbg_gadget* gadget = nullptr;
        usbg_function* function = nullptr;
        usbg_config* config = nullptr;
        ok = usbg_create_gadget(state, "g1", nullptr, nullptr, &gadget) == USBG_SUCCESS &&
             usbg_create_function(gadget, USBG_F_ACM, "GS0", nullptr, &function) == USBG_SUCCESS &&
             usbg_create_config(gadget, 1, "c", nullptr, nullptr, &config) == USBG_SUCCESS &&
             usbg_add_config_function(config, "acm.GS0", function) == USBG_SUCCESS &&
             usbg_enable_gadget(gadget, nullptr) == USBG_SUCCESS;
    }
    usbg_cleanup(state);
    return ok;
}

} // namespace usbgadget_detail

void UsbgadgetDelegate::isOpenImpl(bool& open)
{
    auto serial = m_component->serialDriver();
    auto hid = m_component->hidDriver();
    open = serial ? serial->isOpen() : (hid && hid->isOpen());
}

void UsbgadgetDelegate::setCommParametersImpl(std::uint32_t& baud, std::uint32_t& dataBits,
                                              std::uint32_t& parity, std::uint32_t& stopBits,
                                              std::uint32_t& flowControl, bool& result)
{
    auto serial = m_component->serialDriver();
    result = serial && serial->setCommParameters(baud, dataBits, parity, stopBits, flowControl);
}

void UsbgadgetDelegate::setCommTimeoutsImpl(std::uint32_t& readConstant, std::uint32_t& readPerByte,
                                            std::uint32_t& writeConstant, std::uint32_t& writePerByte,
                                            bool& result)
{
    auto serial = m_component->serialDriver();
    result = serial && serial->setCommTimeouts(readConstant, readPerByte, writeConstant, writePerByte);
}

void UsbgadgetDelegate::drainWriteBufferImpl(bool& result)
{
    auto serial = m_component->serialDriver();
    result = serial && serial->drainWriteBuffer();
}

void UsbgadgetDelegate::flushInputBufferImpl(bool& result)
{
    auto serial = m_component->serialDriver();
    result = serial && serial->flushInputBuffer();
}

void UsbgadgetDelegate::flushOutputBufferImpl(bool& result)
{
    auto serial = m_component->serialDriver();
    result = serial && serial->flushOutputBuffer();
}

void UsbgadgetDelegate::flushIOBuffersImpl(bool& result)
{
    auto serial = m_component->serialDriver();
    result = serial && serial->flushIOBuffers();
}

void UsbgadgetDelegate::readImpl(void* buffer, std::uint32_t& length, bool& ok)
{
    ok = false;
    auto serial = m_component->serialDriver();
    auto hid = m_component->hidDriver();
    std::uint32_t got = 0;
    if (buffer == nullptr)
        return;
    if (serial)
        serial->read(buffer, length, got);
    else if (hid)
        hid->read(buffer, length, got, 100);
    ok = got > 0;
}

void UsbgadgetDelegate::writeImpl(const void* const& data, std::uint32_t& length, bool& ok)
{
    ok = false;
    if (data == nullptr) {
        CORE_LOG(DEVICE, core::log::kLevelAny, "UsbgadgetDelegate::writeImpl() invalid pointer");
        return;
    }
    auto serial = m_component->serialDriver();
    auto hid = m_component->hidDriver();
    std::uint32_t written = 0;
    if (serial)
        serial->write(data, length, written);
    else if (hid)
        hid->write(data, length, written);
    ok = written > 0;
}

void UsbgadgetDelegate::splitCommand(const std::string& line, std::string& command, std::string& content)
{
    if (!line.empty() && line[0] == '@') {
        command = line.substr(0, 5);
        content = line.size() > 5 ? line.substr(5) : std::string();
        return;
    }
    const auto blank = line.find(' ');
    command = line.substr(0, blank);
    content = blank == std::string::npos ? std::string() : line.substr(blank + 1);
}

void UsbgadgetDelegate::getUSBCommandStrImpl(std::string& command)
{
    CORE_LOG(DEVICE, core::log::kLevelAny,
             "--------------enter UsbgadgetDelegate::getUSBCommandStrImpl-----");
    command = m_component->lastCommandLine();
    splitCommand(command, m_command, m_content);
}

void UsbgadgetDelegate::readHESKCommandImpl(std::string& telegram)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "UsbgadgetDelegate::readHESKCommandImpl()");
    telegram = m_component->lastTelegram();
}

void UsbgadgetDelegate::sendStringImpl(std::string& reply, errorhandling::ErrInfo& err)
{
    if (!m_component->sendString(reply))
        err.SetErrInfo(errorhandling::errFinalInspectionConnection, 72);
}

UsbgadgetVDD::UsbgadgetVDD(UsbgadgetVDDProxyProvider* provider)
    : coreex::CActiveComponent(provider), m_provider(provider), m_delegate(this),
      m_receiver("UsbgadgetVDD", 20, [this] { receiveStep(); })
{
}

UsbgadgetVDD::~UsbgadgetVDD()
{
    m_receiver.stop();
    closeLink();
}

bool UsbgadgetVDD::controllerConfigured()
{
    const std::string path = core::platform::sysfsPath("class/udc/ci_hdrc.0/state");
    struct stat st;
    if (!core::platform::kTargetBuild && ::stat(path.c_str(), &st) != 0)
        return true;
    std::ifstream state(path);
    std::stringstream text;
    text << state.rdbuf();
    return text.str() == "configured\n";
}

void UsbgadgetVDD::systemStartInProgressImpl(bool& ok)
{
    if constexpr (core::platform::kTargetBuild) {
        if (!usbgadget_detail::setUpAcmGadget())
            CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "UsbgadgetVDD::%s gadget set-up failed", __func__);
    }
    ok = true;
}

void UsbgadgetVDD::systemStartedImpl(bool& ok)
{
    // The drivers are registered while the system starts (by the setup
    // delegate, after this component's own start step): take them now.
    if (m_provider) {
        auto* registry = m_provider->getDriverRegistryProxy().get();
        m_serial = findDeviceDriver<AbstractSerialDriver>(registry, util::devname::kUsbGadgetCDC);
        if (!m_serial)
            m_hid = findDeviceDriver<UsbgadgetHidDriverLinux>(registry, util::devname::kUsbGadgetHID);
    }
    if (m_serial || m_hid)
        m_receiver.start();

    ok = false;
    auto service = m_provider ? m_provider->getResourceServiceProxy() : nullptr;
    if (!service)
        return;
    auto proxy = std::make_shared<UsbgadgetProxy>();
    m_delegate.initProxy(*proxy, kResourceName, m_provider->getScheduler());
    ok = publishDeviceProxy<resource::UsbgadgetProxy_AddSession>(*service, kResourceName, proxy);
}

void UsbgadgetVDD::systemShutdownImpl(bool& ok)
{
    m_receiver.stop();
    if (auto service = m_provider ? m_provider->getResourceServiceProxy() : nullptr)
        withdrawDeviceProxy<resource::UsbgadgetProxy_DelSession>(*service, kResourceName);
    closeLink();
    ok = true;
}

const std::string& UsbgadgetVDD::lineName() const
{
    static const std::string none;
    return m_serial ? m_serial->getNodeName() : m_hid ? m_hid->getNodeName() : none;
}

UsbgadgetVDD::LineNode UsbgadgetVDD::lineNode(const std::string& name)
{
    LineNode node;
    struct stat st;
    if (name.empty() || ::stat(core::platform::devPath(name).c_str(), &st) != 0)
        return node;
    node.exists = true;
    node.device = st.st_dev;
    node.inode = st.st_ino;
    node.rdev = st.st_rdev;
    node.mode = st.st_mode;
    node.uid = st.st_uid;
    node.gid = st.st_gid;
    return node;
}

bool UsbgadgetVDD::openLink()
{
    // After a failure the line is tried again only once its node has
    // changed (appeared, replaced, other rights) or the PC was plugged anew.
    const LineNode node = lineNode(lineName());
    if (m_failedNode && *m_failedNode == node)
        return false;
    bool opened = node.exists;
    if (opened && m_serial) {
        opened = m_serial->open();
        if (opened) {
            m_serial->setCommParameters(7, 1, 0, 0, 0);
            m_serial->setCommTimeouts(20, 0, 1000, 1);
        }
    } else if (opened) {
        opened = m_hid->open();
    }
    if (!opened) {
        if (!m_lineFailed)
            CORE_LOG_ERROR(DEVICE, core::log::kLevelError,
                           "UsbgadgetVDD::%s() cannot open %s, waiting for it", __func__, lineName().c_str());
        m_lineFailed = true;
        m_failedNode = node;
        return false;
    }
    if (m_lineFailed)
        CORE_LOG(DEVICE, core::log::kLevelAny, "UsbgadgetVDD::%s() %s open", __func__, lineName().c_str());
    m_lineFailed = false;
    m_failedNode.reset();
    m_linkOpen = true;
    Q_EMIT updateUsbGadgetState(true);
    return true;
}

void UsbgadgetVDD::closeLink()
{
    if (!m_linkOpen.exchange(false))
        return;
    if (m_serial)
        m_serial->close();
    if (m_hid)
        m_hid->close();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_input.clear();
    }
    Q_EMIT updateUsbGadgetState(false);
}

void UsbgadgetVDD::receiveStep()
{
    if (!controllerConfigured()) {
        closeLink();
        m_failedNode.reset();
        return;
    }
    if (!m_linkOpen && !openLink())
        return;
    char buffer[1024];
    for (;;) {
        std::uint32_t got = 0;
        if (m_serial)
            m_serial->read(buffer, sizeof buffer, got);
        else
            m_hid->read(buffer, sizeof buffer, got, 20);
        if (got == 0)
            break;
        receive(std::string(buffer, got));
    }
}

void UsbgadgetVDD::receive(const std::string& bytes)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_input += bytes;
    for (;;) {
        if (m_input.empty())
            break;
        if (m_input[0] == '\0' && !s_telegramsAsText) {
            if (m_input.size() < 6)
                break;
            const auto end = m_input.find('\0', 1);
            if (end == std::string::npos)
                break;
            if (end + 1 >= 6) {
                m_lastTelegram = m_input.substr(0, end + 1);
                m_input.erase(0, end + 1);
                lock.unlock();
                Q_EMIT HeskDataFrameCompletedReceived();
                lock.lock();
                continue;
            }
        }
        const auto text = m_input.find_first_not_of('\0');
        if (text == std::string::npos) {
            m_input.clear();
            break;
        }
        m_input.erase(0, text);
        const auto lf = m_input.find('\n');
        if (lf == std::string::npos)
            break;
        std::string line = m_input.substr(0, lf);
        m_input.erase(0, lf + 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        m_lastLine = line;
        lock.unlock();
        Q_EMIT DataFrameCompletedReceived();
        lock.lock();
    }
}

std::string UsbgadgetVDD::lastCommandLine() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastLine;
}

std::string UsbgadgetVDD::lastTelegram() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastTelegram;
}

bool UsbgadgetVDD::sendString(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_sendMutex);
    if ((!m_serial && !m_hid) || !m_linkOpen)
        return false;
    for (std::size_t done = 0; done < text.size();) {
        const auto chunk = static_cast<std::uint32_t>(std::min<std::size_t>(kPacketSize, text.size() - done));
        std::uint32_t written = 0;
        const bool ok = m_serial ? m_serial->write(text.data() + done, chunk, written)
                                 : m_hid->write(text.data() + done, chunk, written);
        if (!ok || written != chunk)
            return false;
        done += chunk;
    }
    return true;
}

} // namespace device::component
