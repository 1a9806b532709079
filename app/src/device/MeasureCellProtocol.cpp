#include "device/MeasureCellProtocol.h"

#include "core/log.h"
#include "device/MeasureCellFrame.h"

#include <sys/ioctl.h>

#include <algorithm>
#include <chrono>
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

constexpr uint32_t kIdClop = 34;
constexpr uint32_t kIdCdkc = 40;
constexpr uint32_t kIdCsbl = 42;
constexpr uint32_t kIdSblk = 48;
constexpr uint32_t kIdSspl = 50;
constexpr uint32_t kIdSsbk = 53;
constexpr uint32_t kIdStpm = 57;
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

bool isStatusWord(const std::string& payload)
{
    return payload == "<1>" || payload == "<-1>";
}

bool isStop(uint32_t id)
{
    return id == kIdStpm || id == kIdClop;
}

bool isStopCode(const std::string& code)
{
    return code == MeasureCellProtocol::kCommandTable[kIdStpm].code ||
           code == MeasureCellProtocol::kCommandTable[kIdClop].code;
}

// Removes the whole reply frames at the front of `text`; returns how many.
// `stopAnswered` is set when a stop's answer was among them.
int dropLeadingFrames(std::string& text, bool& stopAnswered)
{
    int dropped = 0;
    for (;;) {
        cellframe::ReplyFrame frame;
        const cellframe::ParseResult r =
            cellframe::parseReply(reinterpret_cast<const uint8_t*>(text.data()), text.size(), frame);
        if (r.status != cellframe::ParseStatus::Frame)
            return dropped;
        if (isStopCode(frame.code))
            stopAnswered = true;
        text.erase(0, r.consumed);
        ++dropped;
    }
}

// When a reading for a reply ends: once a read finds nothing after the line
// has been quiet for the quiet window (from the start, or from the last
// bytes that came), and at the latest with the first read after the bound.
// While a stop's late answer is due, only the bound ends it. Times are the
// line's (MeasureCellDevice::now()), taken around each read, so a reader
// that stalls between reads still reads what came meanwhile before it ends.
class ReadWindow
{
public:
    using Time = MeasureCellDevice::Clock::time_point;

    void beforeRead(Time now, bool stopAnswerDue)
    {
        if (!m_begun) {
            m_start = m_heard = now;
            m_begun = true;
        }
        m_recent = now - m_heard < std::chrono::milliseconds(MeasureCellProtocol::kQuietWindowMs);
        m_quietEnough = !stopAnswerDue && !m_recent;
        m_bounded = now - m_start >= std::chrono::milliseconds(MeasureCellProtocol::kReadBoundMs);
    }
    // True when the reading ends with this read, which brought `got` bytes.
    bool endsAfter(int got, Time now)
    {
        if (got > 0)
            m_heard = now;
        m_coming = got > 0 || m_recent;
        return m_bounded || (got == 0 && m_quietEnough);
    }
    // The stopped stream's tail has ended: the reply is awaited from here.
    void restart(Time now)
    {
        m_start = m_heard = now;
        m_recent = true;
        m_quietEnough = m_bounded = false;
    }
    // Bytes came within the quiet window before the end.
    bool stillComing() const { return m_coming; }

private:
    bool m_begun = false;
    Time m_start;
    Time m_heard;
    bool m_recent = true;
    bool m_quietEnough = false;
    bool m_bounded = false;
    bool m_coming = false;
};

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
        m_heardSinceCommand = false;
        m_stopAnswerDue = false;
        m_tailDue.clear();
    }
    // The monitor leaves the earlier device's descriptor.
    m_monitor.wake();
}

void MeasureCellProtocol::setCollectedListener(std::function<void()> listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_collectedListener = std::move(listener);
}

void MeasureCellProtocol::setReadCut(std::function<bool()> cut)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_readCut = std::move(cut);
}

uint32_t MeasureCellProtocol::writeFrame(const MeasureCellCommandInfo& info)
{
    const std::string frame = cellframe::buildRequest(kCommandTable[info.commandId].code, info.commandParams);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_device)
        return eSendNoDevice;
    // An answer cut short, by a stop or by its code's next command, may
    // still send the rest of its stream, unless its last frame has come.
    const char* code = replyCode(info.commandId);
    auto earlier = m_answers.find(code);
    if (earlier != m_answers.end() && !earlier->second.complete() && !earlier->second.ended())
        m_tailDue[code] = tailDueOf(earlier->second);
    if (cellprotocoldetail::isStop(info.commandId) && m_replyPending.load()) {
        const uint8_t running = m_currentCommand.load();
        const char* runningCode = cellprotocoldetail::isStop(running) ? nullptr : replyCode(running);
        if (runningCode) {
            auto cut = m_answers.find(runningCode);
            if (cut == m_answers.end())
                m_tailDue[runningCode] = TailDue{};
            else if (!cut->second.complete() && !cut->second.ended())
                m_tailDue[runningCode] = tailDueOf(cut->second);
        }
    }
    m_currentCommand.store(static_cast<uint8_t>(info.commandId));
    // A new command makes whatever an earlier one left under its reply code stale.
    m_answers.erase(code);
    // A new stop reads its own answer; an earlier one's late answer is as good.
    if (cellprotocoldetail::isStop(info.commandId))
        m_stopAnswerDue = false;
    else
        m_heardSinceCommand = false;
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
    // nothing of the answer to come. Without such a tail due, it is the
    // awaited answer whose first frame was lost.
    if (number > 1 && it == m_answers.end()) {
        if (tailFrameLocked(code, count, number)) {
            auto due = m_tailDue.find(code);
            if (due != m_tailDue.end() && due->second.takes(count, number)) {
                if (number == count)
                    m_tailDue.erase(due);
                else
                    due->second.next = static_cast<uint16_t>(number + 1);
            }
            return false;
        }
        CORE_LOG(DEVICE, core::log::kLevelAny,
                 "MeasureCellProtocol: %s frame %u of %u came before its first: the answer is broken",
                 code.c_str(), static_cast<unsigned>(number), static_cast<unsigned>(count));
        Answer& broken = m_answers[code];
        broken.broken = true;
        broken.count = count;
        broken.highest = number;
        return true;
    }
    Answer& answer = it != m_answers.end() ? it->second : m_answers[code];
    // A frame of the answer that comes again is taken once; one that comes
    // again changed, or a first frame once the answer is being handed out,
    // breaks it.
    if (number >= 1 && number <= answer.packages.size() && count == answer.count) {
        if (answer.packages[number - 1] == payload) {
            CORE_LOG(DEVICE, core::log::kLevelAny,
                     "MeasureCellProtocol: %s frame %u of %u came again: taken once", code.c_str(),
                     static_cast<unsigned>(number), static_cast<unsigned>(count));
            return false;
        }
        if (number > 1 || (answer.delivered > 0 && !answer.complete())) {
            answer.broken = true;
            return true;
        }
    }
    // The first frame of an answer refused after its last frame came (held
    // back on the line) begins nothing: that answer is over.
    if (number == 1 && answer.ended() && !answer.complete()) {
        CORE_LOG(DEVICE, core::log::kLevelAny,
                 "MeasureCellProtocol: %s frame 1 of %u came after its answer ended", code.c_str(),
                 static_cast<unsigned>(count));
        return false;
    }
    if (number == 1) {
        answer = Answer();
        m_tailDue.erase(code);
    }
    answer.highest = std::max(answer.highest, number);
    if (count == 0 || number == 0 || number > count || number != answer.packages.size() + 1 ||
        (answer.count != 0 && answer.count != count)) {
        answer.broken = true;
        if (answer.count == 0)
            answer.count = count;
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

int MeasureCellProtocol::readAndFileLocked(ReadTally& t, std::size_t wanted, const char* onlyCode)
{
    uint8_t chunk[kReplyBufferSize];
    const int got = m_device->read(chunk, static_cast<int>(std::min(wanted, sizeof chunk)));
    if (got <= 0)
        return 0;
    m_heardSinceCommand = true;
    m_rx.append(reinterpret_cast<const char*>(chunk), static_cast<std::size_t>(got));
    for (;;) {
        cellframe::ReplyFrame frame;
        const cellframe::ParseResult r =
            cellframe::parseReply(reinterpret_cast<const uint8_t*>(m_rx.data()), m_rx.size(), frame);
        if (r.status == cellframe::ParseStatus::NeedMore)
            break;
        if (r.status == cellframe::ParseStatus::Overlong) {
            t.overlong = true;
            t.kept = true;
            m_rx.clear();
            if (m_monitorOn.load() && !m_monitorCode.empty())
                m_answers[m_monitorCode].broken = true;
            break;
        }
        if (r.status == cellframe::ParseStatus::BadCrc) {
            t.badFrame = true;
            t.kept = true;
            if (m_monitorOn.load() && !m_monitorCode.empty())
                m_answers[m_monitorCode].broken = true;
        } else if (r.status == cellframe::ParseStatus::Frame) {
            // A stop's answer, late or not, ends the stopped stream's tail.
            // So does the first frame of the answer to a command sent after
            // the stop: the cell answers in order, so the stop's answer
            // cannot come behind it any more.
            const char* current = replyCode(m_currentCommand.load());
            if (cellprotocoldetail::isStopCode(frame.code) ||
                (frame.number == 1 && current && frame.code == current))
                m_stopAnswerDue = false;
            if (cellprotocoldetail::isStopCode(frame.code))
                stopAnsweredLocked();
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

bool MeasureCellProtocol::begunFrameIsLeftoverLocked(const char* code, bool otherCodesDropped) const
{
    if (m_rx.size() < cellframe::kCodeSize)
        return false;
    const std::string begunCode = m_rx.substr(0, cellframe::kCodeSize);
    if (begunCode != code && otherCodesDropped)
        return true;
    // The frame's number: bytes 6 and 7, low byte first.
    if (m_rx.size() < 8)
        return false;
    // Its count and number: bytes 4 to 7, low bytes first.
    const auto u16At = [this](std::size_t at) {
        return static_cast<uint16_t>(static_cast<uint8_t>(m_rx[at]) |
                                     static_cast<unsigned>(static_cast<uint8_t>(m_rx[at + 1])) << 8);
    };
    return u16At(6) > 1 && m_answers.find(begunCode) == m_answers.end() &&
           tailFrameLocked(begunCode, u16At(4), u16At(6));
}

void MeasureCellProtocol::stopAnsweredLocked()
{
    // The cell answers in order: behind a stop's answer nothing of what it
    // stopped can come.
    m_tailDue.clear();
    for (auto& [code, answer] : m_answers)
        answer.stopped = true;
}

bool MeasureCellProtocol::tailFrameLocked(const std::string& code, uint16_t count, uint16_t number) const
{
    const char* awaited = replyCode(m_currentCommand.load());
    if (!awaited || code != awaited)
        return true;
    auto due = m_tailDue.find(code);
    return due != m_tailDue.end() && due->second.takes(count, number);
}

bool MeasureCellProtocol::deliverLocked(const char* code, char* buffer, uint8_t& rc)
{
    auto it = m_answers.find(code);
    if (it == m_answers.end())
        return false;
    Answer& answer = it->second;
    if (answer.broken) {
        m_answers.erase(it);
        m_replyPending.store(false);
        rc = eReplyError;
        return true;
    }
    if (answer.delivered >= answer.packages.size())
        return false;
    const std::string& payload = answer.packages[answer.delivered++];
    std::memset(buffer, 0, kReplyBufferSize);
    std::memcpy(buffer, code, cellframe::kCodeSize);
    std::memcpy(buffer + cellframe::kCodeSize, payload.data(), payload.size());
    if (answer.delivered == answer.packages.size() && answer.complete())
        m_answers.erase(it);
    m_replyPending.store(false);
    rc = eReplyComplete;
    return true;
}

void MeasureCellProtocol::noteStopUnansweredLocked(uint8_t commandId)
{
    if (!cellprotocoldetail::isStop(commandId) || !m_heardSinceCommand)
        return;
    m_stopAnswerDue = true;
    CORE_LOG(DEVICE, core::log::kLevelAny,
             "MeasureCellProtocol::receiveMessage %s unanswered, its answer is due behind the stopped stream",
             kCommandTable[commandId].code);
}

uint8_t MeasureCellProtocol::receiveMessage(uint8_t commandId, char* buffer)
{
    if (!buffer)
        return eReplyNoBuffer;
    const char* code = replyCode(commandId);
    if (!code)
        return eReplyError;
    ReadTally tally;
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
    cellprotocoldetail::ReadWindow window;
    bool ended = false;
    for (;;) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_device)
            return eReplyNoDevice;
        uint8_t rc = eReplyNothing;
        if (deliverLocked(code, buffer, rc)) {
            if (rc != eReplyComplete)
                noteStopUnansweredLocked(commandId);
            return rc;
        }
        // With the monitor collecting, frames of another code belong to its
        // readers; without it, nobody asked for them any more.
        const bool dropOthers = !m_monitorOn.load();
        if (ended) {
            const bool begun = !m_rx.empty() && !begunFrameIsLeftoverLocked(code, dropOthers);
            const bool coming = window.stillComing();
            if (m_stopAnswerDue && !coming) {
                // Nothing came for the whole bound: the stop's answer is lost.
                m_stopAnswerDue = false;
                CORE_LOG(DEVICE, core::log::kLevelAny,
                         "MeasureCellProtocol::receiveMessage the stop's late answer did not come");
            }
            // Only left-overs came, and then quiet: for the command, that is silence.
            rc = tally.kept || begun || coming ? eReplyError : eReplyNothing;
            noteStopUnansweredLocked(commandId);
            return rc;
        }
        if (m_readCut && m_readCut()) {
            noteStopUnansweredLocked(commandId);
            return eReplyCut;
        }
        const bool due = m_stopAnswerDue;
        window.beforeRead(m_device->now(), due);
        const int got = readAndFileLocked(tally, kReplyBufferSize, dropOthers ? code : nullptr);
        if (tally.overlong || tally.badFrame) {
            m_replyPending.store(false);
            noteStopUnansweredLocked(commandId);
            return eReplyError;
        }
        if (due && !m_stopAnswerDue)
            window.restart(m_device->now());
        ended = window.endsAfter(got, m_device->now());
    }
}

uint8_t MeasureCellProtocol::receivePlainMessage(uint8_t commandId, char* buffer)
{
    const char* code = commandCode(commandId);
    if (!buffer)
        return eReplyNoDevice;
    std::string text;
    int dropped = 0;
    bool stopAnswered = false;
    cellprotocoldetail::ReadWindow window;
    const std::size_t limit = kReplyBufferSize - 1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_device)
            return eReplyNoDevice;
        text.swap(m_rx);
    }
    for (;;) {
        // Whole reply frames before the plain text are an earlier exchange's.
        dropped += cellprotocoldetail::dropLeadingFrames(text, stopAnswered);
        if (text.size() >= limit || text.find('\n') != std::string::npos)
            break;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_device)
            return eReplyNoDevice;
        if (m_readCut && m_readCut())
            return eReplyCut;
        uint8_t chunk[kReplyBufferSize];
        window.beforeRead(m_device->now(), false);
        const int got = m_device->read(chunk, static_cast<int>(limit - text.size()));
        if (got > 0) {
            m_heardSinceCommand = true;
            text.append(reinterpret_cast<const char*>(chunk), static_cast<std::size_t>(got));
        }
        if (window.endsAfter(got, m_device->now()))
            break;
    }
    // Whole frames that came with the last read.
    dropped += cellprotocoldetail::dropLeadingFrames(text, stopAnswered);
    if (dropped > 0)
        CORE_LOG(DEVICE, core::log::kLevelAny, "MeasureCellProtocol::receivePlainMessage dropped %d frames",
                 dropped);
    if (text.size() > limit)
        text.resize(limit);
    const bool framed = text.find('<') != std::string::npos && text.find('>') != std::string::npos;
    const bool matches = code && text.compare(0, cellframe::kCodeSize, code) == 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    // A stop's late answer dropped here, or this command's own answer behind
    // it, ends the wait for that answer as in receiveMessage().
    if (stopAnswered || (framed && matches))
        m_stopAnswerDue = false;
    if (stopAnswered)
        stopAnsweredLocked();
    if (text.empty())
        return window.stillComing() && dropped > 0 ? eReplyError : eReplyNothing;
    std::memset(buffer, 0, kReplyBufferSize);
    std::memcpy(buffer, text.data(), text.size());
    m_replyPending.store(false);
    return framed && matches ? eReplyComplete : eReplyError;
}

uint8_t MeasureCellProtocol::receiveCollected(uint8_t commandId, std::string& text)
{
    std::vector<CollectedPackage> packages;
    const uint8_t rc = receivePackages(commandId, packages);
    for (std::size_t i = 0; i < packages.size(); ++i) {
        if (i != 0)
            text += ',';
        text += packages[i].text;
    }
    return rc;
}

uint8_t MeasureCellProtocol::receivePackages(uint8_t commandId, std::vector<CollectedPackage>& packages)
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
        // Refused: nothing of it is awaited any more.
        answer.broken = false;
        m_replyPending.store(false);
        return eReplyError;
    }
    if (answer.delivered >= answer.packages.size()) {
        if (answer.packages.empty())
            return eReplyNothing;
        return answer.complete() ? eReplyAlreadyDelivered : eReplyNothingNew;
    }
    std::size_t i = answer.delivered;
    while (i < answer.packages.size()) {
        const std::string& payload = answer.packages[i];
        const bool status = cellprotocoldetail::isStatusWord(payload);
        // A completion word travels alone, so that its reader sees the data
        // before it in an earlier delivery.
        if (status && i != answer.delivered)
            break;
        // Frames are filed in their order from 1: the index tells the number.
        packages.push_back(
            {static_cast<uint16_t>(i + 1), keepBrackets ? payload : cellframe::innerText(payload)});
        ++i;
        if (status)
            break;
    }
    m_packagesDelivered += i - answer.delivered;
    answer.delivered = i;
    if (answer.complete() && answer.delivered == answer.packages.size())
        m_replyPending.store(false);
    return eReplyComplete;
}

bool MeasureCellProtocol::refuseCutAnswer(uint8_t commandId)
{
    const char* code = replyCode(commandId);
    if (!code)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_answers.find(code);
    if (it == m_answers.end())
        return false;
    Answer& answer = it->second;
    if (answer.packages.empty() || answer.complete() || answer.broken)
        return false;
    CORE_LOG(DEVICE, core::log::kLevelAny,
             "MeasureCellProtocol: %s answer cut short: %zu of its %u frames came, the rest never did", code,
             answer.packages.size(), static_cast<unsigned>(answer.count));
    // Left in place: a frame of it that still comes is the tail of a cut
    // answer for the next command of its code, and is dropped.
    answer.broken = true;
    return true;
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
        if (readAndFileLocked(tally, wanted) == 0)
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
