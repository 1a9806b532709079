#include "device/component/peripherals/UsbgadgetVDD.h"

#include "core/log.h"
#include "core/platform.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/PeripheralDrivers.h"
#include "remoteservice/CommandSet.h"
#include "setup/RunMode.h"
#include "util/SharedConstants.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <usbg/usbg.h>

namespace device::component {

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

void UsbgadgetDelegate::nextInputImpl(PcInputKind& kind)
{
    std::string bytes;
    kind = m_component->takeInput(bytes);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_line.clear();
    m_telegram.clear();
    if (kind == PcInputKind::Line)
        m_line = std::move(bytes);
    else if (kind == PcInputKind::Telegram)
        m_telegram = std::move(bytes);
}

void UsbgadgetDelegate::getUSBCommandStrImpl(std::string& command)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    command = util::pcCommandField(m_line);
}

void UsbgadgetDelegate::readPCCommandImpl(PcCommand& command)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    command = parsePcCommand(m_line);
}

void UsbgadgetDelegate::readFICommandImpl(FICommand& command)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    command = parseFICommand(m_line);
}

void UsbgadgetDelegate::readHESKCommandImpl(std::string& telegram)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    telegram = m_telegram;
}

void UsbgadgetDelegate::sendStringImpl(std::string& reply, errorhandling::ErrInfo& err)
{
    // A text dropped while the PC does not read was reported with the send
    // that failed.
    if (m_component->sendString(reply) == UsbgadgetVDD::Sent::Failed)
        err.SetErrInfo(errorhandling::errFinalInspectionConnection, 72);
}

UsbgadgetVDD::UsbgadgetVDD(UsbgadgetVDDProxyProvider* provider)
    : coreex::CActiveComponent(provider), m_provider(provider), m_delegate(this),
      m_receiver("UsbgadgetVDD", [this] { return receiveStep(); }), m_watch({controllerStatePath()}),
      m_commandSet(std::make_unique<remoteservice::CommandSet>(provider))
{
    g_CommandSet = m_commandSet.get();
    // Direct: the command set runs on the receiving thread, never on the GUI
    // thread, one input at a time.
    connect(this, &UsbgadgetVDD::DataFrameCompletedReceived, m_commandSet.get(),
            &remoteservice::CommandSet::DataReceived, Qt::DirectConnection);
    connect(this, &UsbgadgetVDD::HeskDataFrameCompletedReceived, m_commandSet.get(),
            &remoteservice::CommandSet::HeskDataReceived, Qt::DirectConnection);
    connect(
        this, &UsbgadgetVDD::updateUsbGadgetState, m_commandSet.get(),
        [set = m_commandSet.get()](bool connected) {
            if (!connected)
                set->linkLost();
            set->updateUsbGadgetState(connected ? 1 : 0);
        },
        Qt::DirectConnection);
}

UsbgadgetVDD::~UsbgadgetVDD()
{
    m_receiver.stop();
    closeLink();
    remoteservice::CommandSet* ours = m_commandSet.get();
    g_CommandSet.compare_exchange_strong(ours, nullptr);
}

std::string UsbgadgetVDD::controllerStatePath()
{
    return core::platform::sysfsPath("class/udc/ci_hdrc.0/state");
}

bool UsbgadgetVDD::controllerConfigured()
{
    const std::string path = controllerStatePath();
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
    m_openNode = node;
    // Not announced as a connection: the PC software connects by its
    // command, and a host on the line may speak the remote protocol.
    m_linkOpen = true;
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
        // The PC is gone: what it sent is not answered to the next one.
        std::lock_guard<std::mutex> lock(m_mutex);
        consumeInput(m_input.size());
        m_pending.clear();
        m_discard = Discard::None;
        m_telegramOpen = false;
    }
    {
        std::lock_guard<std::mutex> lock(m_sendMutex);
        m_pcNotReading = false;
    }
    Q_EMIT updateUsbGadgetState(false);
}

bool UsbgadgetVDD::nodeReplaced() const
{
    return m_openNode && !(lineNode(lineName()) == *m_openNode);
}

WaitFor UsbgadgetVDD::receiveStep()
{
    // What changed from here on wakes the next pass: the controller's state
    // and the line's node (it appears, goes or is replaced).
    m_watch.setPaths({controllerStatePath(), core::platform::devPath(lineName())});
    m_watch.rearm();
    WaitFor wait;
    m_watch.addTo(wait);
    if (!controllerConfigured()) {
        closeLink();
        m_failedNode.reset();
        return wait;
    }
    if (!m_linkOpen) {
        // A lost line is tried again once per period (and opens only once
        // its node has changed, when it failed to open before).
        if (m_line.lost() && !m_line.retryDue())
            return wait.within(m_line.untilRetryMs());
        if (!openLink())
            return m_line.lost() ? wait.within(m_line.untilRetryMs()) : wait;
        m_line.reopened(lineName());
    }
    // What waits first: inputs not taken yet, input not split for want of
    // room. Not a sign of a quiet PC: its bytes may wait unread meanwhile.
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        splitInput();
    }
    announcePending();
    char buffer[1024];
    while (pendingInputs() < kMaxPendingInputs) {
        std::uint32_t got = 0;
        if (m_serial)
            m_serial->read(buffer, sizeof buffer, got);
        else
            m_hid->read(buffer, sizeof buffer, got, 20);
        receive(std::string(buffer, got));
        if (got == 0)
            break;
    }
    // A line that hung up (the host went: a cable pulled) or whose node was
    // replaced (another host) is closed, which ends what its PC held, and
    // opened again for the next PC.
    if (m_line.noticeLoss((m_serial && m_serial->hungUp()) || nodeReplaced(), lineName())) {
        closeLink();
        return wait.within(m_line.untilRetryMs());
    }
    // An input that was not taken is announced again after a while; a full
    // queue leaves the PC's bytes waiting on the line.
    const std::size_t pending = pendingInputs();
    if (pending > 0)
        wait.within(kLookAgainMs);
    if (pending < kMaxPendingInputs) {
        const int line = m_serial ? m_serial->descriptor() : m_hid->descriptor();
        if (line >= 0)
            wait.input(line);
        else
            wait.within(kLookAgainMs);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_telegramOpen) {
        const auto quiet =
            std::chrono::duration_cast<std::chrono::milliseconds>(m_lastInputAt + kQuietTime - Clock::now());
        wait.within(static_cast<int>(std::max<std::int64_t>(0, quiet.count()) + 1));
    }
    return wait;
}

void UsbgadgetVDD::receive(const std::string& bytes, Clock::time_point now)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (bytes.empty() && m_telegramOpen && now - m_lastInputAt >= kQuietTime) {
            // A read found nothing a quiet second after the last bytes: the
            // PC has gone quiet in the middle of a telegram, which will not
            // end, and what follows is not part of it. Bytes that are read
            // late (the port was busy) never count as quiet.
            if (m_discard == Discard::None)
                CORE_LOG_ERROR(DEVICE, core::log::kLevelError,
                               "UsbgadgetVDD::%s() unfinished %zu-byte telegram dropped", __func__,
                               m_input.size());
            consumeInput(m_input.size());
            m_discard = Discard::None;
            m_telegramOpen = false;
        }
        if (!bytes.empty()) {
            m_input += bytes;
            m_lastInputAt = now;
        }
        splitInput();
    }
    announcePending();
}

void UsbgadgetVDD::splitInput()
{
    m_telegramOpen = false;
    // Telegrams are text while the PC software is connected.
    const bool telegrams = g_ApplicationMode != 3;
    while (m_pending.size() < kMaxPendingInputs && !m_input.empty()) {
        if (m_discard != Discard::None) {
            if (!discardUnit())
                return;
            continue;
        }
        if (m_input[0] != '\0') {
            if (!splitLine())
                return;
            continue;
        }
        // 0x00 bytes: padding, delimiters, or the opening of a telegram.
        const auto next = m_input.find_first_not_of('\0');
        if (next == std::string::npos) {
            // The last one may open a telegram: the next byte tells.
            consumeInput(m_input.size() - (telegrams ? 1 : 0));
            return;
        }
        if (!telegrams || static_cast<std::uint8_t>(m_input[next]) != kTelegramStart) {
            consumeInput(next);
            continue;
        }
        consumeInput(next - 1);
        if (!splitTelegram()) {
            m_telegramOpen = true;
            return;
        }
    }
}

void UsbgadgetVDD::consumeInput(std::size_t count)
{
    m_input.erase(0, count);
    m_scanned = 0;
}

// Where the unit at the front ends: its closing 0x00 (telegram), or its LF
// or a 0x00 that cuts it short (text). The search goes on from where the
// last one for the same unit stopped, so that a long unit arriving in small
// pieces is not searched from its start again and again.
std::size_t UsbgadgetVDD::findEnd(PcInputKind kind)
{
    if (m_scanKind != kind)
        m_scanned = 0;
    m_scanKind = kind;
    const std::size_t from = kind == PcInputKind::Telegram ? std::max<std::size_t>(2, m_scanned) : m_scanned;
    const std::size_t end =
        kind == PcInputKind::Telegram ? m_input.find('\0', from) : m_input.find_first_of(kTextEnds, from, 2);
    m_scanned = end == std::string::npos ? m_input.size() : end;
    return end;
}

// Drops the rest of a unit over its size bound: a line through its LF, a
// telegram up to its 0x00 (which may open the next one); false when the
// input ran out first.
bool UsbgadgetVDD::discardUnit()
{
    const auto end = m_discard == Discard::Line ? m_input.find_first_of(kTextEnds, 0, 2) : m_input.find('\0');
    if (end == std::string::npos) {
        consumeInput(m_input.size());
        m_telegramOpen = m_discard == Discard::Telegram;
        return false;
    }
    consumeInput(m_input[end] == '\n' ? end + 1 : end);
    m_discard = Discard::None;
    return true;
}

// The input starts with 0x00 and the start byte.
bool UsbgadgetVDD::splitTelegram()
{
    const auto end = findEnd(PcInputKind::Telegram);
    if (end == std::string::npos) {
        if (m_input.size() > kMaxTelegramSize) {
            CORE_LOG_ERROR(DEVICE, core::log::kLevelError,
                           "UsbgadgetVDD::%s() telegram over %zu bytes dropped", __func__, kMaxTelegramSize);
            consumeInput(m_input.size());
            m_discard = Discard::Telegram;
        }
        return false;
    }
    const std::size_t size = end + 1;
    if (size > kMaxTelegramSize)
        CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "UsbgadgetVDD::%s() telegram over %zu bytes dropped",
                       __func__, kMaxTelegramSize);
    else if (size < kMinTelegramSize)
        CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "UsbgadgetVDD::%s() %zu-byte telegram dropped",
                       __func__, size);
    else
        m_pending.push_back({PcInputKind::Telegram, m_input.substr(0, size)});
    // Its closing 0x00 may open the next one.
    consumeInput(end);
    return true;
}

// The input starts with text.
bool UsbgadgetVDD::splitLine()
{
    const auto end = findEnd(PcInputKind::Line);
    if (end == std::string::npos) {
        if (m_input.size() > kMaxInputSize) {
            CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "UsbgadgetVDD::%s() line over %zu bytes dropped",
                           __func__, kMaxInputSize);
            consumeInput(m_input.size());
            m_discard = Discard::Line;
        }
        return false;
    }
    if (m_input[end] == '\0') {
        CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "UsbgadgetVDD::%s() text cut short by 0x00 dropped",
                       __func__);
        consumeInput(end);
        return true;
    }
    if (end > kMaxInputSize) {
        CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "UsbgadgetVDD::%s() line over %zu bytes dropped",
                       __func__, kMaxInputSize);
        consumeInput(end + 1);
        return true;
    }
    std::string line = m_input.substr(0, end);
    consumeInput(end + 1);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    m_pending.push_back({PcInputKind::Line, std::move(line)});
    return true;
}

void UsbgadgetVDD::announcePending()
{
    for (;;) {
        PcInputKind kind;
        std::uint64_t taken;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_pending.empty())
                return;
            kind = m_pending.front().kind;
            taken = m_taken;
        }
        if (kind == PcInputKind::Telegram)
            Q_EMIT HeskDataFrameCompletedReceived();
        else
            Q_EMIT DataFrameCompletedReceived();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_taken == taken)
            return; // not taken: announced again on the next period
    }
}

PcInputKind UsbgadgetVDD::takeInput(std::string& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pending.empty())
        return PcInputKind::None;
    Input input = std::move(m_pending.front());
    m_pending.pop_front();
    ++m_taken;
    bytes = std::move(input.bytes);
    return input.kind;
}

std::size_t UsbgadgetVDD::pendingInputs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending.size();
}

bool UsbgadgetVDD::lineWritable() const
{
    return m_serial ? m_serial->writable() : m_hid->writable();
}

UsbgadgetVDD::Sent UsbgadgetVDD::sendString(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_sendMutex);
    if ((!m_serial && !m_hid) || !m_linkOpen)
        return Sent::Failed;
    if (text.empty())
        return Sent::All;
    if (m_pcNotReading) {
        if (!lineWritable())
            return Sent::Dropped;
        m_pcNotReading = false;
        CORE_LOG(DEVICE, core::log::kLevelAny, "UsbgadgetVDD::%s() the PC reads again", __func__);
    }
    for (std::size_t done = 0; done < text.size();) {
        const auto chunk = static_cast<std::uint32_t>(std::min<std::size_t>(kPacketSize, text.size() - done));
        std::uint32_t written = 0;
        const bool ok = m_serial ? m_serial->write(text.data() + done, chunk, written)
                                 : m_hid->write(text.data() + done, chunk, written);
        if (!ok || written != chunk) {
            // A line that is gone is not a PC that does not read.
            if (!(m_serial && m_serial->hungUp())) {
                m_pcNotReading = true;
                CORE_LOG_ERROR(DEVICE, core::log::kLevelError,
                               "UsbgadgetVDD::%s() the PC does not read: sending is dropped until it does",
                               __func__);
            }
            return Sent::Failed;
        }
        done += chunk;
    }
    return Sent::All;
}

} // namespace device::component
