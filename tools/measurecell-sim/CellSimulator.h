#pragma once
// The protocol core of the simulated measuring cell: takes the bytes the
// instrument writes, answers every command of the cell's command set with
// reply frames (single or in several packages, spaced in time), and takes a
// sub-board firmware image through the boot loader's update mode. Time is
// passed in by the caller in milliseconds; nothing here touches a file or a
// terminal.

#include "OpticalModel.h"
#include "core/whole_number.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace cellsim {

// The waits the cell keeps before it answers, named by what the command
// does; a bench takes them as the cell's own time.
constexpr int64_t kReplyDelayMs = 10;        // every answer at least
constexpr int64_t kMotorDelayMs = 150;       // a move to a wavelength or a filter position
constexpr int64_t kPositioningDelayMs = 600; // positioning, calibrations, the energy check
constexpr int64_t kDefaultPackageSpacingMs = 20;

// When the first package of the answer to the command line's code is due
// after the command (the time the cell is told to take).
inline int64_t answerDelayMs(const std::string& code, const std::string& firstParam)
{
    if (code == "GTWL" || code == "GFLW")
        return kMotorDelayMs;
    if (code == "GMFL" || code == "GMWL") {
        // Steps travel as the unsigned form of a signed 64-bit number.
        const int64_t steps = static_cast<int64_t>(core::leadingUnsigned(firstParam, UINT64_MAX));
        return kReplyDelayMs + std::min<int64_t>(std::llabs(steps), 1000) / 4;
    }
    if (code == "PFLW" || code == "PGRT" || code == "CAWL" || code == "CHKE" || code == "CDKC" ||
        code == "CSBL")
        return kPositioningDelayMs;
    return kReplyDelayMs;
}

// Failure modes a test selects by name.
enum class FailureMode
{
    None,           // "normal"
    Silent,         // "silent": never answers
    Busy,           // "busy": refuses every command except stop and cancel with "<0>"
    GarbledCrc,     // "garbled-crc": every reply frame carries a wrong checksum
    StopMidStream,  // "stop-mid-stream": answers in several packages stop halfway
    LostIdentity,   // "lost-identity": the first "RDVC" goes unanswered (a reply lost on a busy line)
    ShortStream,    // "short-stream": answers in several packages end complete, one package short
    StallMidStream, // "stall-mid-stream": answers in several packages stall halfway, the cell still
                    // at the operation until a stop
};
bool parseFailureMode(const std::string& name, FailureMode& mode);
const char* failureModeName(FailureMode mode);

// One reply, or one frame of a streamed answer, that goes astray once: lost
// on the line, held until the cell receives its next command and sent then,
// ahead of (and with) that command's answer, sent with its last value
// spoilt (text that is no number), sent twice (the copy behind the next
// frame the cell sends), or left out of the answer by the cell, which counts
// and numbers the frames without it.
struct LineFault
{
    enum class Kind
    {
        None,
        Lose,
        Late,
        Spoil,
        Repeat,
        Omit,
    };
    enum class Frame
    {
        Whole,  // every frame of the answer
        Number, // the frame `number` (1 the first)
        First,
        Middle, // the frame (count + 1) / 2
        Last,
    };
    Kind kind = Kind::None;
    std::string code;  // the command answered
    std::string param; // its first parameter as sent; empty: any
    Frame frame = Frame::Whole;
    unsigned number = 0;
    // Of a spoilt answer: the value replaced (1 the first; 0 the last) and
    // the text that stands in its place (a number out of its range, say).
    unsigned value = 0;
    std::string with = "x";
};
// "<CODE>[:<first parameter>][@<frame number>|first|middle|last][#<value>][=<text>]";
// false for another text. The kind is left for the caller.
bool parseLineFault(const std::string& text, LineFault& fault);

class CellSimulator
{
public:
    CellSimulator(bool uvEdition, uint32_t seed);

    void setFailureMode(FailureMode mode) { m_mode = mode; }
    FailureMode failureMode() const { return m_mode; }
    void setHolderPosition(int position) { m_holderPosition = position; }
    int holderPosition() const { return m_holderPosition; }
    // Time between the packages of a streamed answer (a slow cell).
    // 0 sends the whole answer in one write.
    void setPackageSpacing(int ms) { m_packageSpacingMs = std::max(ms, 0); }
    // The lamp as the energy check finds it: 3 sufficient, 2 low, 1 faulty.
    void setLampLevel(int level) { m_lampLevel = level; }
    // Positioning of filter disc and grating and the wavelength calibration
    // fail.
    void setInitFails(bool fails) { m_initFails = fails; }
    // While on, the answers of the operations a stop ends (positioning,
    // energy check, measurements) wait: a stop drops them; the end of the
    // hold lets them go, each as long after it as it was due after its
    // command. A slow cell the instrument stops in the middle.
    void setHold(bool hold, int64_t nowMs);
    // From now on a stop or cancel no longer drops what the running
    // operation still had to send (a slow cell emptying its send queue
    // late): the packages leave behind the next command the cell receives,
    // no earlier than its answer would, spread over `ms` from then (the last
    // `ms` after it, all at once for 0), ahead of the stop's own answer and
    // of every later one. Negative: dropped, as at start.
    void setStopTail(int ms) { m_stopTailMs = ms; }
    // Arms the fault for the next answer it names; it strikes once. Kind
    // None disarms it.
    void setLineFault(LineFault fault) { m_fault = std::move(fault); }
    bool lineFaultArmed() const { return m_fault.kind != LineFault::Kind::None; }
    // Commands the cell takes without sending their acknowledgement (a
    // missing reply counts as one); refusals are still sent.
    void setSilentAcks(std::set<std::string> codes) { m_silentAcks = std::move(codes); }
    // Commands that never reach the cell (lost on the line): neither taken
    // nor answered.
    void setIgnored(std::set<std::string> codes) { m_ignored = std::move(codes); }
    // A whole image leaves the board in its boot loader: its boot ("GTMA")
    // is refused, as a board does with an image it cannot start.
    void setBootFails(bool fails) { m_bootFails = fails; }
    // The total usage both lamps report (hours of the T lamp, flashes of
    // the X lamp).
    void setLampUsage(uint64_t total)
    {
        m_lampTotal[0] = m_lampTotal[1] = total;
        lampCountersChanged();
    }
    // Both lamps' counters (total, then the usage since the last reset; the
    // T lamp first), as a cell keeps them from one power-up to the next.
    void setLampCounters(const uint64_t total[2], const uint64_t last[2])
    {
        for (int i = 0; i < 2; ++i) {
            m_lampTotal[i] = total[i];
            m_lampLast[i] = last[i];
        }
        lampCountersChanged();
    }
    // What a lamp's reset sets: both its counters to 0, or, as some cells
    // do, only the usage since the last reset, the total kept.
    void setResetKeepsTotal(bool keeps) { m_resetKeepsTotal = keeps; }
    // The lamps burned on: both counters of both lamps grow by the usage.
    void burnLamps(uint64_t usage)
    {
        for (int i = 0; i < 2; ++i) {
            m_lampTotal[i] += usage;
            m_lampLast[i] += usage;
        }
        lampCountersChanged();
    }
    // The sample in the beam and the bench's faults.
    Bench& bench() { return m_model.bench(); }
    // The board without firmware: an update's header erased it and its image
    // never came whole, `part` being what came of it. The boot loader
    // answers only itself ("SRST", "UDFM", the update's header and packages,
    // "GTMA" with "<0>" until a whole image came); a whole image brings the
    // firmware back.
    void startInBootLoader(std::string part);
    bool inBootLoader() const { return !m_hasFirmware; }

    // Bytes from the instrument, received at `nowMs`.
    void receive(const std::string& bytes, int64_t nowMs);
    // Answer bytes due at `nowMs`, in order.
    std::string takeDue(int64_t nowMs);
    // Time of the next answer, or -1 when none is waiting.
    int64_t nextDue() const;

    // Called with the whole image once a firmware update has received it.
    std::function<void(const std::string&)> onFirmware;
    // Called with every command line the cell accepted (for a trace), and
    // with "(update header <size>)" and "(update package <number>, <n> bytes)"
    // for each header and package of an update it took.
    std::function<void(const std::string&)> onCommand;
    // Called with both lamps' counters (the T lamp's total and last usage,
    // then the X lamp's) whenever a command or a key changed them.
    std::function<void(const uint64_t total[2], const uint64_t last[2])> onLampCounters;
    // Called with the part of an image received so far after each package
    // of an update not yet whole (and with "" at its header).
    std::function<void(const std::string&)> onImagePart;

private:
    struct Output
    {
        int64_t due;
        std::string bytes;
        bool work; // part of a running operation (cancelled by stop)
        // A stopped operation's tail: waits for the next command, `due`
        // counted from it.
        bool afterNextCommand = false;
    };
    enum class Input
    {
        Text,
        UpdateHeader,
        UpdatePackage,
    };

    void handleLine(const std::string& line, int64_t now);
    void handleUpdateBytes(int64_t now);
    void frame(const std::string& code, const std::string& payload, int64_t due, bool work = false);
    void plain(const std::string& text, int64_t due);
    void queue(Output out);
    // The line fault's part in the answer to the command being handled:
    // which of `count` frames it takes (0 none, UINT_MAX all); disarms it.
    unsigned faultedFrame(std::size_t count);
    // A frame the cell built: queued, lost or held by the line fault.
    void send(Output out, bool faulted);
    // The payload of a frame the line fault spoils: its last value no number.
    std::string spoilt(const std::string& payload) const;
    void stream(const std::string& code, const std::vector<std::string>& payloads, int64_t first,
                bool work = true);
    bool operationRunning(int64_t now) const;
    void cancelOperation();
    // The stop of a running operation: its outputs dropped, or sent late.
    void stopOperation();
    // A command came: a stopped operation's tail waiting for it leaves.
    void releaseTail(int64_t now);
    std::vector<std::string> chunked(const std::vector<std::string>& items, std::size_t perPackage) const;
    void lampCountersChanged()
    {
        if (onLampCounters)
            onLampCounters(m_lampTotal, m_lampLast);
    }

    OpticalModel m_model;
    FailureMode m_mode = FailureMode::None;
    std::deque<Output> m_out;
    bool m_hold = false;
    int64_t m_now = 0;         // of the command being answered
    std::deque<Output> m_held; // due relative to their command while held
    LineFault m_fault;
    LineFault::Kind m_striking = LineFault::Kind::None; // of the answer being built
    LineFault m_strikingFault;                          // the fault that strikes it
    std::string m_code;                                 // the command being answered
    std::string m_firstParam;                           // and its first parameter
    std::deque<std::string> m_late;                     // held by the line fault for the next command
    std::string m_repeat;                               // sent again by the line fault behind the next frame
    std::string m_line;
    Input m_input = Input::Text;
    std::string m_updateBuffer;
    std::string m_image;
    uint32_t m_imageSize = 0;
    uint8_t m_nextPackage = 1;
    bool m_hasFirmware = true;

    // Cell state.
    int m_holderPosition = 1;
    int64_t m_packageSpacingMs = kDefaultPackageSpacingMs;
    int m_stopTailMs = -1;
    std::set<std::string> m_silentAcks;
    std::set<std::string> m_ignored;
    bool m_bootFails = false;
    int m_lampLevel = 3;
    bool m_initFails = false;
    bool m_identityAsked = false;
    uint32_t m_wavelength = 5460;
    int m_filterPosition = 0;
    unsigned m_gain = 3;
    bool m_lampOn[2] = {true, true};
    bool m_resetKeepsTotal = false;
    uint64_t m_lampTotal[2] = {1234, 456};
    uint64_t m_lampLast[2] = {12, 3};
    std::string m_psn = "OU-0001";
    std::string m_msn = "MB-0001";
    std::string m_oem = "BRELANTIS";
    std::map<uint32_t, double> m_scanBlank; // wavelength -> blank energy (from WBLK)
};

} // namespace cellsim
