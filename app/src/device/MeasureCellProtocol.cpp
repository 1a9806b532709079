#include "device/MeasureCellProtocol.h"

#include "core/log.h"
#include "device/MeasureCellFrame.h"

#include <sys/ioctl.h>

#include <algorithm>
#include <cstring>

namespace device {

const MeasureCellProtocol::CommandEntry MeasureCellProtocol::kCommandTable[kCommandCount] = {
    {0, "NONE"},  {1, "GTMA"},  {2, "UDFM"},  {3, "SRST"},  {4, "CONN"},  {5, "DISC"},  {6, "RVAG"},
    {7, "RDVC"},  {8, "RVAI"},  {9, "RDKC"},  {10, "RVAK"}, {11, "RVAL"}, {12, "GTWL"}, {13, "RVAN"},
    {14, "RVAO"}, {15, "RFLW"}, {16, "GFLW"}, {17, "RVAR"}, {18, "RVAS"}, {19, "RSCT"}, {20, "RVAU"},
    {21, "RVAV"}, {22, "RGAN"}, {23, "GGAN"}, {24, "RVAY"}, {25, "RVAZ"}, {26, "RVBA"}, {27, "RVBB"},
    {28, "OITL"}, {29, "RTLS"}, {30, "RVBE"}, {31, "RXLS"}, {32, "RENG"}, {33, "RSBL"}, {34, "CLOP"},
    {35, "RVBJ"}, {36, "PFLW"}, {37, "PGRT"}, {38, "RVBM"}, {39, "RVBN"}, {40, "CDKC"}, {41, "CAWL"},
    {42, "CSBL"}, {43, "CHKE"}, {44, "MBLK"}, {45, "RVBT"}, {46, "MSPL"}, {47, "MENG"}, {48, "SBLK"},
    {49, "WBLK"}, {50, "SSPL"}, {51, "RVBZ"}, {52, "SSPA"}, {53, "SSBK"}, {54, "RVCC"}, {55, "SSEN"},
    {56, "SSEP"}, {57, "STPM"}, {58, "RVCG"}, {59, "RVCH"}, {60, "RVCI"}, {61, "RVCJ"}, {62, "RPSN"},
    {63, "WPSN"}, {64, "RMSN"}, {65, "WMSN"}, {66, "ROEM"}, {67, "WOEM"}, {68, "RWLS"}, {69, "RVCR"},
    {70, "RFLS"}, {71, "RVCT"}, {72, "RVCU"}, {73, "GMWL"}, {74, "RVCW"}, {75, "GMFL"}, {76, "RVCY"},
    {77, "RVCZ"}, {78, "RVDA"}, {79, "RVDB"}, {80, "RVDC"}, {81, "RVDD"}, {82, "RVDE"}, {83, "RVDF"},
    {84, "RVDG"}, {85, "SSSP"}, {86, "OIXL"}, {87, "TCLS"}, {88, "XCLS"}, {89, "WTUA"}, {90, "WXUA"},
    {91, "RDWL"}, {92, "SBCT"}, {93, "SSIM"},
};

namespace cellprotocoldetail {

constexpr uint32_t kIdCdkc = 40;
constexpr uint32_t kIdCsbl = 42;
constexpr uint32_t kIdSblk = 48;
constexpr uint32_t kIdSspl = 50;
constexpr uint32_t kIdSsbk = 53;
constexpr uint32_t kIdSssp = 85;
// Bytes kept while waiting for the rest of a frame; more than any frame.
constexpr std::size_t kMaxPendingBytes = 4 * cellframe::kMaxFrameSize;
// Reads per collecting pass while bytes keep coming.
constexpr int kReadsPerPass = 32;

// Bytes that have arrived on the descriptor and wait to be read; -1 when the
// line cannot tell.
int bytesWaiting(int descriptor)
{
    int waiting = 0;
    if (descriptor < 0 || ::ioctl(descriptor, FIONREAD, &waiting) != 0)
        return -1;
    return waiting;
}

// Removes the whole reply frames at the front of `text`; returns how many.
int dropLeadingFrames(std::string& text)
{
    int dropped = 0;
    for (;;) {
        cellframe::ReplyFrame frame;
        const cellframe::ParseResult r =
            cellframe::parseReply(reinterpret_cast<const uint8_t*>(text.data()), text.size(), frame);
        if (r.status != cellframe::ParseStatus::Frame)
            return dropped;
        text.erase(0, r.consumed);
        ++dropped;
    }
}

bool isStatusWord(const std::string& payload)
{
    return payload == "<1>" || payload == "<-1>";
}

} // namespace cellprotocoldetail

const char* MeasureCellProtocol::commandCode(uint32_t id)
{
    return id <= kMaxCommandId ? kCommandTable[id].code : nullptr;
}

int MeasureCellProtocol::commandId(const std::string& code)
{
    for (const CommandEntry& entry : kCommandTable)
        if (code == entry.code)
            return static_cast<int>(entry.id);
    return -1;
}

const char* MeasureCellProtocol::replyCode(uint32_t id)
{
    if (id == cellprotocoldetail::kIdSblk)
        return kCommandTable[cellprotocoldetail::kIdSsbk].code;
    if (id == cellprotocoldetail::kIdSspl)
        return kCommandTable[cellprotocoldetail::kIdSssp].code;
    return commandCode(id);
}

MeasureCellProtocol::MeasureCellProtocol(uint32_t instrumentType)
    : m_instrumentType(instrumentType), m_monitor("CellDataMonitor", [this] { return monitorPass(); })
{
    m_monitor.start();
}

MeasureCellProtocol::~MeasureCellProtocol()
{
    m_monitorOn.store(false);
    m_monitor.stop();
}

void MeasureCellProtocol::setDevice(MeasureCellDevice* device)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_device = device;
        // What the earlier device sent answers nothing asked of this one.
        m_rx.clear();
        m_answers.clear();
    }
    // The monitor leaves the earlier device's descriptor.
    m_monitor.wake();
}

void MeasureCellProtocol::setCollectedListener(std::function<void()> listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_collectedListener = std::move(listener);
}

uint32_t MeasureCellProtocol::writeFrame(const MeasureCellCommandInfo& info)
{
    const std::string frame = cellframe::buildRequest(kCommandTable[info.commandId].code, info.commandParams);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_device)
        return eSendNoDevice;
    m_currentCommand.store(static_cast<uint8_t>(info.commandId));
    // A new command makes whatever an earlier one left under its reply code stale.
    m_answers.erase(replyCode(info.commandId));
    m_replyPending.store(true);
    const int written =
        m_device->write(reinterpret_cast<const uint8_t*>(frame.data()), static_cast<int>(frame.size()));
    return written == static_cast<int>(frame.size()) ? eSendOk : eSendShort;
}

uint32_t MeasureCellProtocol::sendMessage(const MeasureCellCommandInfo& info)
{
    if (info.commandId > kMaxCommandId)
        return eSendBadCommand;
    return writeFrame(info);
}

uint32_t MeasureCellProtocol::sendMessageForFI(const MeasureCellCommandInfo& info)
{
    for (const std::string& param : info.commandParams)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "sendMessageForFI info.commandParams item is : %s",
                 param.c_str());
    if (info.commandId > kMaxCommandId)
        return eSendBadCommand;
    return writeFrame(info);
}

bool MeasureCellProtocol::fileFrameLocked(const std::string& code, uint16_t count, uint16_t number,
                                          std::string payload)
{
    auto it = m_answers.find(code);
    // The command forgot its code's earlier answer: a frame after the first
    // with none begun since is what a stopped stream still sent, and breaks
    // nothing of the answer to come.
    if (number > 1 && it == m_answers.end())
        return false;
    Answer& answer = it != m_answers.end() ? it->second : m_answers[code];
    if (number == 1)
        answer = Answer();
    if (count == 0 || number == 0 || number > count || number != answer.packages.size() + 1 ||
        (answer.count != 0 && answer.count != count)) {
        answer.broken = true;
        return true;
    }
    answer.count = count;
    answer.packages.push_back(std::move(payload));
    ++m_framesFiled;
    return true;
}

void MeasureCellProtocol::discardInput()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rx.clear();
}

int MeasureCellProtocol::readAndFileLocked(bool& overlong, bool& badFrame, std::size_t wanted,
                                           const char* onlyCode, ReadTally* tally)
{
    ReadTally unused;
    ReadTally& t = tally ? *tally : unused;
    uint8_t chunk[kReplyBufferSize];
    const int got = m_device->read(chunk, static_cast<int>(std::min(wanted, sizeof chunk)));
    if (got <= 0)
        return 0;
    m_rx.append(reinterpret_cast<const char*>(chunk), static_cast<std::size_t>(got));
    for (;;) {
        cellframe::ReplyFrame frame;
        const cellframe::ParseResult r =
            cellframe::parseReply(reinterpret_cast<const uint8_t*>(m_rx.data()), m_rx.size(), frame);
        if (r.status == cellframe::ParseStatus::NeedMore)
            break;
        if (r.status == cellframe::ParseStatus::Overlong) {
            overlong = true;
            t.kept = true;
            m_rx.clear();
            if (m_monitorOn.load() && !m_monitorCode.empty())
                m_answers[m_monitorCode].broken = true;
            break;
        }
        if (r.status == cellframe::ParseStatus::BadCrc) {
            badFrame = true;
            t.kept = true;
            if (m_monitorOn.load() && !m_monitorCode.empty())
                m_answers[m_monitorCode].broken = true;
        } else if (r.status == cellframe::ParseStatus::Frame) {
            if ((onlyCode && frame.code != onlyCode) ||
                !fileFrameLocked(frame.code, frame.count, frame.number, std::move(frame.payload)))
                ++t.dropped;
            else
                t.kept = true;
        } else {
            t.kept = true; // noise between frames
        }
        m_rx.erase(0, r.consumed);
    }
    if (m_rx.size() > cellprotocoldetail::kMaxPendingBytes)
        m_rx.clear();
    return got;
}

uint8_t MeasureCellProtocol::receiveMessage(uint8_t commandId, char* buffer)
{
    if (!buffer)
        return eReplyNoBuffer;
    const char* code = replyCode(commandId);
    if (!code)
        return eReplyError;
    ReadTally tally;
    // A frame begun and not yet whole when the reading ends.
    bool begun = false;
    // Said once per call, however the call ends.
    struct DroppedLog
    {
        const int& count;
        const char* code;
        ~DroppedLog()
        {
            if (count > 0)
                CORE_LOG(DEVICE, core::log::kLevelAny,
                         "MeasureCellProtocol::receiveMessage dropped %d left-over frames before %s", count,
                         code);
        }
    } droppedLog{tally.dropped, code};
    for (int i = 0; i <= kMaxReads; ++i) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_device)
            return eReplyNoDevice;
        auto it = m_answers.find(code);
        if (it != m_answers.end()) {
            Answer& answer = it->second;
            if (answer.broken) {
                m_answers.erase(it);
                m_replyPending.store(false);
                return eReplyError;
            }
            if (answer.delivered < answer.packages.size()) {
                const std::string& payload = answer.packages[answer.delivered++];
                std::memset(buffer, 0, kReplyBufferSize);
                std::memcpy(buffer, code, cellframe::kCodeSize);
                std::memcpy(buffer + cellframe::kCodeSize, payload.data(), payload.size());
                if (answer.delivered == answer.packages.size() && answer.complete())
                    m_answers.erase(it);
                m_replyPending.store(false);
                return eReplyComplete;
            }
        }
        if (i == kMaxReads)
            break;
        bool overlong = false;
        bool badFrame = false;
        // With the monitor collecting, frames of another code belong to its
        // readers; without it, nobody asked for them any more. The reads
        // stay bounded, so a cell that keeps sending them still ends here.
        if (readAndFileLocked(overlong, badFrame, kReplyBufferSize, m_monitorOn.load() ? nullptr : code,
                              &tally) > 0)
            begun = !m_rx.empty();
        if (overlong || badFrame) {
            m_replyPending.store(false);
            return eReplyError;
        }
    }
    // Only left-overs came: for the command, that is silence.
    return tally.kept || begun ? eReplyError : eReplyNothing;
}

uint8_t MeasureCellProtocol::receivePlainMessage(uint8_t commandId, char* buffer)
{
    const char* code = commandCode(commandId);
    if (!buffer)
        return eReplyNoDevice;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_device)
        return eReplyNoDevice;
    std::string text;
    text.swap(m_rx);
    const std::size_t limit = kReplyBufferSize - 1;
    // Whole reply frames before the plain text are an earlier exchange's.
    int dropped = cellprotocoldetail::dropLeadingFrames(text);
    for (int i = 0; i < kMaxReads && text.size() < limit && text.find('\n') == std::string::npos; ++i) {
        uint8_t chunk[kReplyBufferSize];
        const int got = m_device->read(chunk, static_cast<int>(limit - text.size()));
        if (got > 0)
            text.append(reinterpret_cast<const char*>(chunk), static_cast<std::size_t>(got));
        dropped += cellprotocoldetail::dropLeadingFrames(text);
    }
    if (dropped > 0)
        CORE_LOG(DEVICE, core::log::kLevelAny, "MeasureCellProtocol::receivePlainMessage dropped %d frames",
                 dropped);
    if (text.empty())
        return dropped > 0 ? eReplyError : eReplyNothing;
    if (text.size() > limit)
        text.resize(limit);
    std::memset(buffer, 0, kReplyBufferSize);
    std::memcpy(buffer, text.data(), text.size());
    m_replyPending.store(false);
    const bool framed = text.find('<') != std::string::npos && text.find('>') != std::string::npos;
    const bool matches = code && text.compare(0, cellframe::kCodeSize, code) == 0;
    return framed && matches ? eReplyComplete : eReplyError;
}

uint8_t MeasureCellProtocol::receiveCollected(uint8_t commandId, std::string& text)
{
    const char* code = replyCode(commandId);
    if (!code)
        return eReplyError;
    const bool keepBrackets =
        commandId == cellprotocoldetail::kIdCdkc || commandId == cellprotocoldetail::kIdCsbl;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_answers.find(code);
    if (it == m_answers.end())
        return eReplyNothing;
    Answer& answer = it->second;
    if (answer.broken) {
        answer.broken = false;
        return eReplyError;
    }
    if (answer.delivered >= answer.packages.size()) {
        if (answer.packages.empty())
            return eReplyNothing;
        return answer.complete() ? eReplyAlreadyDelivered : eReplyNothingNew;
    }
    std::string joined;
    std::size_t i = answer.delivered;
    bool first = true;
    while (i < answer.packages.size()) {
        const std::string& payload = answer.packages[i];
        const bool status = cellprotocoldetail::isStatusWord(payload);
        // A completion word travels alone, so that its reader sees the data
        // before it in an earlier delivery.
        if (status && !first)
            break;
        if (!first)
            joined += ',';
        joined += keepBrackets ? payload : cellframe::innerText(payload);
        first = false;
        ++i;
        if (status)
            break;
    }
    m_packagesDelivered += i - answer.delivered;
    answer.delivered = i;
    text += joined;
    if (answer.complete() && answer.delivered == answer.packages.size())
        m_replyPending.store(false);
    return eReplyComplete;
}

uint64_t MeasureCellProtocol::packagesDeliveredForTesting()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_packagesDelivered;
}

void MeasureCellProtocol::collectOnce()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    collectLocked();
}

void MeasureCellProtocol::collectLocked()
{
    if (!m_device)
        return;
    const int descriptor = m_device->descriptor();
    ReadTally tally;
    for (int i = 0; i < cellprotocoldetail::kReadsPerPass; ++i) {
        // A read asking for more than has arrived waits out the line's read
        // time-out: on a line that tells what waits, only that is read, and
        // with nothing waiting and no frame begun the pass ends (the monitor
        // sleeps on the descriptor until more comes). A frame begun is
        // awaited as before.
        std::size_t wanted = kReplyBufferSize;
        const int waiting = cellprotocoldetail::bytesWaiting(descriptor);
        if (waiting == 0 && m_rx.empty())
            break;
        if (waiting > 0)
            wanted = static_cast<std::size_t>(waiting);
        bool overlong = false;
        bool badFrame = false;
        if (readAndFileLocked(overlong, badFrame, wanted, nullptr, &tally) == 0)
            break;
    }
    if (tally.dropped > 0)
        CORE_LOG(DEVICE, core::log::kLevelAny, "MeasureCellProtocol collected: dropped %d late frames",
                 tally.dropped);
}

void MeasureCellProtocol::startDataMonitor()
{
    CORE_LOG(DEVICE, core::log::kLevelAny, "MeasureCellProtocolCallback start");
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const char* code = replyCode(m_currentCommand.load());
        m_monitorCode = code ? code : "";
    }
    m_monitorOn.store(true);
    m_monitor.wake();
}

void MeasureCellProtocol::stopDataMonitor()
{
    CORE_LOG(DEVICE, core::log::kLevelAny, "MeasureCellProtocolCallback stop");
    m_monitorOn.store(false);
    m_monitor.wake();
}

device::component::WaitFor MeasureCellProtocol::monitorPass()
{
    if (!m_monitorOn.load())
        return {}; // until started
    std::function<void()> listener;
    int descriptor = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const uint64_t filed = m_framesFiled;
        collectLocked();
        if (m_device)
            descriptor = m_device->descriptor();
        if (m_framesFiled != filed)
            listener = m_collectedListener;
    }
    if (listener)
        listener();
    if (descriptor < 0)
        return device::component::WaitFor::after(kMonitorPeriodMs);
    return device::component::WaitFor().input(descriptor);
}

} // namespace device
