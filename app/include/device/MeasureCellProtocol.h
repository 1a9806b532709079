#pragma once
// The measuring cell's serial command protocol: request framing, reply
// framing with its CRC, the command table and the collecting of replies that
// arrive in several packages.
//
// Threads: the cell adapter calls it from the measuring-cell component's
// threads (under the component's request mutex) and from the cuvette monitor's
// timer thread; the data monitor collects on its own thread. Every access
// to the device and to the collected packages is taken under one internal
// mutex, so the three never interleave bytes of one frame. Reads of the device
// happen under that mutex and last at most the line's read time-out.
//
// Collecting: every reply frame read, by whichever caller, is filed under its
// four-letter code (but for the left-overs receiveMessage() drops). A frame
// numbered 1 starts a new answer for that code; the answer is complete when
// the frame numbered with the answer's frame count has arrived; a frame of
// it that comes again unchanged is taken once. A later frame while no answer
// of its code has begun since that code's command went out is the tail of a
// stream stopped before it, and is dropped, while such a tail may still come:
// a stop or a new command cut that code's answer short before its last frame
// came; none of the tail's last frame, a new first frame of the code and the
// stop's answer has come since; and the frame counts as many frames as the
// cut answer. Otherwise such a frame of the awaited answer tells that the
// answer's first frame was lost: the answer is broken, and refusing it
// leaves nothing that changes how the next answer of its code is read.
//
// Reading for a reply: the reading goes on while only left-overs arrive and
// ends once the line has been quiet for kQuietWindowMs, or at the latest
// kReadBoundMs after it began, both in the device's time
// (MeasureCellDevice::now()). A stop or cancel left unanswered by a cell
// that was sending is answered late, behind the stopped stream's tail: until
// that answer comes, quiet does not end a reading, and once it came, both
// times count again from there. The first frame of the answer to a later
// command counts as that answer too: the cell answers in order, so the
// stop's answer can no longer come behind it.
// receiveMessage() takes one frame of its code, receiveCollected() everything
// new of its code. Once the reading cut (setReadCut()) holds, a reading for
// a reply ends before its next read of the line, however long it had left.

#include "device/MeasureCellDevice.h"
#include "device/component/EventWorker.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace device {

// One command for the cell, built by the adapter's command operations.
struct MeasureCellCommandInfo
{
    uint32_t commandId = 0;                 // index into the command table
    std::vector<std::string> commandParams; // already decimal text, in frame order
    uint32_t repeat = 0;                    // send attempts until one succeeds
};

class MeasureCellProtocol
{
public:
    struct CommandEntry
    {
        uint32_t id;
        const char* code;
    };
    static constexpr uint32_t kCommandCount = 94;
    static constexpr uint32_t kMaxCommandId = kCommandCount - 1;
    // Entry i has identifier i. Identifiers that no operation of this system
    // sends hold reserved codes.
    static const CommandEntry kCommandTable[kCommandCount];

    // Reply buffer size of receiveMessage() and receivePlainMessage().
    static constexpr std::size_t kReplyBufferSize = 255;
    // Quiet on the line that ends a reading for a reply (from its start, or
    // from the last bytes that came): a hundred reads of the line's 5 ms.
    static constexpr int kQuietWindowMs = 500;
    // The longest one reading goes on while left-overs keep coming or a
    // stop's late answer is due: the cuvette monitor's bounded wait for a
    // pending reply (100 looks, 60 ms apart).
    static constexpr int kReadBoundMs = 6000;

    // Results of sendMessage().
    enum SendResult : uint32_t
    {
        eSendOk = 0,
        eSendShort = 1,
        eSendBadCommand = 5,
        eSendNoDevice = 8,
    };
    // Results of the receive operations.
    enum ReplyResult : uint8_t
    {
        eReplyComplete = 2,
        eReplyError = 4,
        eReplyNoBuffer = 5,
        eReplyNoDevice = 8,
        eReplyAlreadyDelivered = 11,
        eReplyNothingNew = 12,
        eReplyNothing = 13,
        eReplyCut = 14,
    };

    // The four-letter code of an identifier; nullptr above the table.
    static const char* commandCode(uint32_t id);
    // The identifier of a code; -1 when it is not in the table.
    static int commandId(const std::string& code);
    // The code the cell answers a command with ("SBLK" is answered as "SSBK",
    // "SSPL" as "SSSP"); nullptr above the table.
    static const char* replyCode(uint32_t id);

    explicit MeasureCellProtocol(uint32_t instrumentType);
    ~MeasureCellProtocol();
    MeasureCellProtocol(const MeasureCellProtocol&) = delete;
    MeasureCellProtocol& operator=(const MeasureCellProtocol&) = delete;

    // Not owned; must outlive the protocol or be replaced first. Whatever
    // was read or collected from the earlier device is dropped.
    void setDevice(MeasureCellDevice* device);
    uint32_t instrumentType() const { return m_instrumentType; }

    // Writes "CODE<params>\n"; 0 when the whole frame went out, 1 when fewer
    // bytes did, 5 for an identifier above the table, 8 without device. Sets
    // the current command and the reply-pending flag, and forgets whatever was
    // collected earlier for the command's reply code.
    uint32_t sendMessage(const MeasureCellCommandInfo& info);
    // The same frame for the single-wavelength scans, logging each parameter.
    uint32_t sendMessageForFI(const MeasureCellCommandInfo& info);

    // One framed reply of the identifier's code into `buffer`
    // (kReplyBufferSize bytes): the code letters, the payload and a NUL.
    // While the data monitor is stopped, whole frames of another code are
    // left-overs of an earlier exchange (the late tail of a stopped stream,
    // a late answer to a stop) and are dropped while the reading goes on;
    // so is a frame begun whose code already names another, or whose number
    // above 1 belongs to no answer begun.
    // 2 complete; 4 bad CRC, overlong frame, no complete frame of its code
    // although something other than left-overs came, or left-overs still
    // coming when the reading's bound ran out; 5 no buffer; 8 no device;
    // 13 nothing but left-overs, and then quiet; 14 the reading cut short.
    uint8_t receiveMessage(uint8_t commandId, char* buffer);
    // One plain-text reply (the boot loader's answer to "GTMA"), read as
    // receiveMessage() reads, whole frames before it dropped: 2 when it
    // holds "<" and ">" and starts with the code; 4 otherwise, or left-overs
    // still coming at the bound; 13 nothing but left-overs, and then quiet;
    // 14 the reading cut short; 8 without device or buffer.
    uint8_t receivePlainMessage(uint8_t commandId, char* buffer);
    // Appends what was collected for the identifier since the last call: the
    // payloads between "<" and ">" (kept with their brackets for "CDKC" and
    // "CSBL"), packages joined by ",". A package that is only a status word
    // ("<1>", "<-1>") is handed over on its own. 2 delivered; 4 a broken frame
    // was read for it; 11 the answer is complete and was delivered; 12 part of
    // an answer was delivered, nothing new since; 13 nothing collected.
    uint8_t receiveCollected(uint8_t commandId, std::string& text);
    // One package of a collected answer: its frame number and its payload as
    // receiveCollected() hands it over.
    struct CollectedPackage
    {
        uint16_t number = 0;
        std::string text;
    };
    // receiveCollected(), package by package: appends one entry per package.
    uint8_t receivePackages(uint8_t commandId, std::vector<CollectedPackage>& packages);
    // Gives up the awaited answer of the identifier when part of it came
    // and the rest never did (its last frame lost): it is broken, so that
    // its next read answers 4 and the answer is refused whole, as one whose
    // first frame was lost. False, nothing changed, when nothing of it came
    // (a silent cell) or it came whole.
    bool refuseCutAnswer(uint8_t commandId);

    // Start and stop collecting in the background: as soon as the device's
    // descriptor polls readable, or every kMonitorPeriodMs for a device
    // without one.
    void startDataMonitor();
    void stopDataMonitor();
    bool dataMonitorRunning() const { return m_monitorOn.load(); }
    static constexpr int kMonitorPeriodMs = 50;
    // Called on the monitor's thread, outside the protocol's lock, after a
    // collecting pass that filed a frame (the reader of the collected
    // answers wakes instead of polling).
    void setCollectedListener(std::function<void()> listener);
    // Asked before every read of a reading for a reply: true ends the
    // reading at once with eReplyCut (what was already collected for it is
    // still taken). Called under the protocol's lock: it only looks at flags.
    void setReadCut(std::function<bool()> cut);
    // One collecting pass: reads what the device holds and files the frames.
    void collectOnce();

    // Forgets the bytes of a frame begun but not complete: called when the
    // line's input has been flushed, which took the rest of that frame.
    void discardInput();

    // Packages receiveCollected() has handed out so far: a test learns that
    // the reader took one.
    uint64_t packagesDeliveredForTesting();

    uint8_t currentCommand() const { return m_currentCommand.load(); }
    void setCurrentCommand(uint8_t id) { m_currentCommand.store(id); }
    bool replyPending() const { return m_replyPending.load(); }
    void clearReplyPending() { m_replyPending.store(false); }

private:
    struct Answer
    {
        uint16_t count = 0;
        uint16_t highest = 0; // the highest frame number that came, taken or not
        std::vector<std::string> packages;
        std::size_t delivered = 0;
        bool broken = false;
        bool stopped = false; // a stop's answer came behind it
        bool complete() const { return count != 0 && packages.size() >= count; }
        // Its last frame, or the answer of the stop that cut it, has come:
        // nothing more of it is to be sent.
        bool ended() const { return stopped || (count != 0 && highest >= count); }
    };

    // What reads left aside: the whole frames dropped as left-overs, whether
    // anything else came (another frame, a broken one, noise), and whether a
    // frame was overlong or failed its check.
    struct ReadTally
    {
        int dropped = 0;
        bool kept = false;
        bool overlong = false;
        bool badFrame = false;
    };

    uint32_t writeFrame(const MeasureCellCommandInfo& info);
    // Reads once from the device (at most `wanted` bytes) and files every
    // complete frame; with `onlyCode` given, frames of another code are
    // dropped instead. Returns the number of bytes read. Caller holds m_mutex.
    int readAndFileLocked(ReadTally& tally, std::size_t wanted = kReplyBufferSize,
                          const char* onlyCode = nullptr);
    // False when the frame was a left-over and dropped.
    bool fileFrameLocked(const std::string& code, uint16_t count, uint16_t number, std::string payload);
    // Whether the frame begun in m_rx, not yet whole, is a left-over (see
    // receiveMessage()). Caller holds m_mutex.
    bool begunFrameIsLeftoverLocked(const char* code, bool otherCodesDropped) const;
    // A frame numbered above 1 of a code with no answer begun: whether it is
    // the tail of a stopped stream (or of another code than the awaited
    // answer's) rather than the awaited answer without its first frame.
    // Caller holds m_mutex.
    bool tailFrameLocked(const std::string& code, uint16_t count, uint16_t number) const;
    // A stop's or cancel's answer came. Caller holds m_mutex.
    void stopAnsweredLocked();
    // The next undelivered package of the code's answer into `buffer`: true
    // with `rc` 2, or with 4 for a broken answer. Caller holds m_mutex.
    bool deliverLocked(const char* code, char* buffer, uint8_t& rc);
    // A stop or cancel read without its answer: when the cell was sending,
    // the answer is due behind the stopped stream. Caller holds m_mutex.
    void noteStopUnansweredLocked(uint8_t commandId);
    // collectOnce() with m_mutex held.
    void collectLocked();
    // One pass of the monitor's thread and what it waits for next.
    device::component::WaitFor monitorPass();

    const uint32_t m_instrumentType;
    MeasureCellDevice* m_device = nullptr;
    std::atomic<uint8_t> m_currentCommand{0};
    std::atomic<bool> m_replyPending{false};

    std::mutex m_mutex;
    std::string m_rx; // bytes read but not yet a whole frame
    std::map<std::string, Answer> m_answers;
    std::string m_monitorCode; // reply code the monitor collects for

    bool m_heardSinceCommand = false; // bytes read since the last command other than a stop
    bool m_stopAnswerDue = false;     // a stop's late answer is still to come
    // A cut answer's tail that may still come: the answer's frame count (0:
    // no frame of it came) and the lowest number a frame of the tail can
    // have, one above the highest of it that came. A frame numbered below
    // is no part of it, even where frames between were flushed unread.
    struct TailDue
    {
        uint16_t count = 0;
        uint16_t next = 2;
        // A frame of another count than the cut stream's, or numbered below
        // where its tail goes on, is no part of it.
        bool takes(uint16_t frameCount, uint16_t number) const
        {
            return (count == 0 || count == frameCount) && number >= next;
        }
    };
    std::map<std::string, TailDue> m_tailDue;
    static TailDue tailDueOf(const Answer& cut)
    {
        return TailDue{cut.count, static_cast<uint16_t>(std::max<unsigned>(2u, cut.highest + 1u))};
    }

    uint64_t m_framesFiled = 0;                // under m_mutex
    uint64_t m_packagesDelivered = 0;          // under m_mutex
    std::function<void()> m_collectedListener; // under m_mutex
    std::function<bool()> m_readCut;           // under m_mutex

    std::atomic<bool> m_monitorOn{false};
    device::component::EventWorker m_monitor;
};

} // namespace device
