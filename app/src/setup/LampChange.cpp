#include "setup/LampChange.h"

#include "core/io/folder_steps.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/shutdown_latch.h"
#include "core/whole_number.h"
#include "device/component/DeviceResource.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "hesk3/Hesk3Help.h"
#include "methods/BlankClearing.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "setup/DueNotes.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <mutex>

namespace setup {

namespace lampchange_detail {

constexpr char kNotePrefix[] = "lamp_change_due";

using CellLease = device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession>;
using Status = device::component::IOpticalUnit::SlampStatus;
using Write = device::component::IOpticalUnit::LampCounterWrite;
using Answer = device::component::IOpticalUnit::LampCounterAnswer;

// One change at a time, the start's settle among them.
std::mutex g_oneAtATime;

// A counter as the history writes it: at most 2147483647.
std::string usageText(std::uint64_t usage)
{
    return std::to_string(std::min<std::uint64_t>(usage, std::numeric_limits<std::int32_t>::max()));
}

bool number(const std::string& text, std::uint64_t& value)
{
    const auto read = core::wholeUnsigned(text);
    if (read)
        value = *read;
    return read.has_value();
}

// What a change's note names: the lamp, the value written (-1 a reset), the
// counter its entry names as the old usage (or that it records nothing),
// the counters read before the command, and the entry's time (the note's
// own date).
struct Note
{
    std::uint8_t lamp = 0;
    std::int64_t value = -1;
    LampChange::Usage usage = LampChange::Usage::Last;
    std::uint64_t oldLast = 0;
    std::uint64_t oldTotal = 0;
    std::time_t at = 0;

    static char letter(LampChange::Usage usage)
    {
        return usage == LampChange::Usage::Last ? 'l' : usage == LampChange::Usage::Total ? 't' : 'n';
    }
    std::string name() const
    {
        return std::string(kNotePrefix) + '.' + std::to_string(lamp) + '.' +
               (value < 0 ? std::string("r") : std::to_string(value)) + '.' + letter(usage) + '.' +
               std::to_string(oldLast) + '.' + std::to_string(oldTotal);
    }
    std::string path() const { return core::platform::dataPath(name()); }
    Status before() const
    {
        Status status;
        status._totalUsage = oldTotal;
        status._lastUsage = oldLast;
        return status;
    }
    bool records() const { return usage != LampChange::Usage::NoRecord; }
    InstrumentHistoryOperationRecord entry() const
    {
        InstrumentHistoryOperationRecord record;
        record.m_operation_type = eInstrumentHistoryOperationType_General;
        record.m_operation_datetime = core::datetime(&at);
        record.m_old_lampUsage = usageText(usage == LampChange::Usage::Last ? oldLast : oldTotal);
        record.m_new_lampUsage = std::to_string(std::max<std::int64_t>(value, 0));
        return record;
    }

    // The note of that name, dated; false for a name no change gives (an
    // older form among them).
    static bool read(const std::string& name, Note& note)
    {
        const std::string prefix = std::string(kNotePrefix) + '.';
        if (name.compare(0, prefix.size(), prefix) != 0)
            return false;
        std::vector<std::string> parts(1);
        for (std::size_t i = prefix.size(); i < name.size(); ++i) {
            if (name[i] == '.')
                parts.emplace_back();
            else
                parts.back() += name[i];
        }
        std::uint64_t lamp = 0;
        std::uint64_t value = 0;
        if (parts.size() != 5 || !number(parts[0], lamp) || (lamp != 1 && lamp != 2) ||
            (parts[1] != "r" &&
             (!number(parts[1], value) || value > std::numeric_limits<std::int32_t>::max())) ||
            (parts[2] != "l" && parts[2] != "t" && parts[2] != "n") || !number(parts[3], note.oldLast) ||
            !number(parts[4], note.oldTotal))
            return false;
        note.lamp = static_cast<std::uint8_t>(lamp);
        note.value = parts[1] == "r" ? -1 : static_cast<std::int64_t>(value);
        note.usage = parts[2] == "l"   ? LampChange::Usage::Last
                     : parts[2] == "t" ? LampChange::Usage::Total
                                       : LampChange::Usage::NoRecord;
        return core::io::read_time_mark(core::platform::dataPath(name), note.at) && note.name() == name;
    }
};

bool readCounter(device::component::MeasureCellProxy& cell, std::uint8_t lamp, Status& status)
{
    return lamp == 1 ? cell.getTLampStatus(status) : cell.getXLampStatus(status);
}

// The change the cell took: the old lamp's blanks cleared, the entry made
// (kept for a later start when the history refuses it), then the note goes;
// it stays while a record could not be made (a method kept its blank, the
// entry was neither stored nor kept), for the next change or start to make
// it. Again after a stop in between: the blanks cleared once more and the
// entry, dated by the note, made once. A change that keeps no record, or
// one that left every counter as it was (no change), only lets its note go.
void finish(const LampChange::Resources& resources, const Note& note, LampChange::Result& result)
{
    bool whole = true;
    if (note.records() && !Write::unchanged(note.before(), note.value)) {
        // Either lamp: the stored blanks were measured with the old one.
        result.kept = method::BlankClearing::clearAll(resources);
        LampChange::steps("cleared");
        const InstrumentHistoryOperationRecord entry = note.entry();
        result.entered = Hesk3Help::write_serviceHistory_operation_once(resources, entry) ||
                         Hesk3Help::keep_serviceHistory_operation(entry);
        whole = result.kept.empty() && result.entered;
        // With the ones that wait (an earlier change's on a full root, say).
        Hesk3Help::enter_kept_serviceHistory_operations(resources);
        LampChange::steps("entered");
    }
    if (whole)
        duenotes::remove(note.name());
    else
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "LampChange::%s(%d) lamp %d: changed; %s, its note kept for the next start", "finish",
                       __LINE__, int(note.lamp),
                       result.kept.empty() ? "its entry not made" : "some methods kept their blanks");
    result.outcome = LampChange::Outcome::Done;
}

enum class Settled
{
    Finished, // the counters show it: finished
    Dropped,  // they do not, or the note names no change: gone, nothing changed
    Left,     // the counter did not read: the note stays
};

// A note an earlier change left, judged by the counters as the cell reads
// them now against those the note names.
Settled settle(const LampChange::Resources& resources, device::component::MeasureCellProxy& cell,
               const std::string& name, LampChange::Result& result)
{
    Note note;
    if (!Note::read(name, note)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "LampChange::%s(%d) '%s' names no lamp change: removed, nothing changed", "settle",
                       __LINE__, name.c_str());
        duenotes::remove(name);
        return Settled::Dropped;
    }
    Status status;
    if (!readCounter(cell, note.lamp, status)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "LampChange::%s(%d) lamp %d: the counter does not read; the change left half waits",
                       "settle", __LINE__, int(note.lamp));
        return Settled::Left;
    }
    if (!Write::shows(note.before(), status, note.value)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "LampChange::%s(%d) lamp %d: the counter (%llu, %llu) shows the change left half not "
                 "made: dropped, the blanks kept",
                 "settle", __LINE__, int(note.lamp), static_cast<unsigned long long>(status._totalUsage),
                 static_cast<unsigned long long>(status._lastUsage));
        duenotes::remove(name);
        LampChange::steps("settled");
        return Settled::Dropped;
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "LampChange::%s(%d) lamp %d: the counter shows the change left half made: its records made now",
             "settle", __LINE__, int(note.lamp));
    LampChange::Result finished;
    finish(resources, note, finished);
    for (const std::string& id : finished.kept)
        if (std::find(result.kept.begin(), result.kept.end(), id) == result.kept.end())
            result.kept.push_back(id);
    LampChange::steps("settled");
    return Settled::Finished;
}

} // namespace lampchange_detail

core::step_hook LampChange::steps;

LampChange::Result LampChange::change(const Resources& resources, std::uint8_t lamp, std::int64_t value,
                                      Usage oldUsage)
{
    using namespace lampchange_detail;
    Result result;
    std::unique_lock<std::mutex> one(g_oneAtATime, std::try_to_lock);
    if (!one.owns_lock()) {
        steps("waits");
        one.lock();
    }
    const core::shutdown_latch::hold held;
    if (!held.granted() || !resources || (lamp != 1 && lamp != 2)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "LampChange::%s(%d) lamp %d: not begun, the end has begun",
                 "change", __LINE__, int(lamp));
        return result;
    }
    Note note;
    note.lamp = lamp;
    note.value = value < 0 ? -1 : value;
    note.usage = oldUsage;
    {
        CellLease cell(resources.get(), "RES_MEASURECELL");
        if (!cell.isActive())
            return result;
        steps("leased");
        // An earlier change that a kill or a silent cell left is settled
        // first: each note names its own change, judged by the counters it
        // names. The methods its records left are told with this change.
        for (const std::string& name : duenotes::names(kNotePrefix, true))
            if (settle(resources, *cell.proxy(), name, result) == Settled::Left) {
                CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                               "LampChange::%s(%d) lamp %d: not begun, an earlier change is undecided",
                               "change", __LINE__, int(lamp));
                return result;
            }
        Status before;
        if (!readCounter(*cell.proxy(), lamp, before)) {
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                           "LampChange::%s(%d) lamp %d: not begun, the counter does not read", "change",
                           __LINE__, int(lamp));
            return result;
        }
        note.oldLast = before._lastUsage;
        note.oldTotal = before._totalUsage;
        note.at = std::time(nullptr);
        steps("read");
        // Noted before the command: what a kill leaves after it, the next
        // start settles by the counters. The cell holds the command back
        // once the end has begun (the one place that decides it).
        if (!core::io::write_time_mark(note.path(), note.at)) {
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                           "LampChange::%s(%d) lamp %d: not begun, the change could not be noted", "change",
                           __LINE__, int(lamp));
            return result;
        }
        steps("noted");
        Write written;
        cell.proxy()->writeLampCounter(lamp, note.value, written);
        steps("written");
        if (!written.taken(before, note.value)) {
            const bool undecided = written.answer != Answer::NotSent && !written.read;
            if (!undecided)
                duenotes::remove(note.name());
            result.outcome = written.answer == Answer::NotSent   ? Outcome::NotBegun
                             : undecided                         ? Outcome::Undecided
                             : written.answer == Answer::Refused ? Outcome::Refused
                                                                 : Outcome::NotTaken;
            CORE_LOG_ERROR(
                ALWAYS, core::log::kLevelError, "LampChange::%s(%d) lamp %d: the counter %s", "change",
                __LINE__, int(lamp),
                written.answer == Answer::NotSent ? "not sent: nothing changed"
                : undecided ? "does not read after the command: nothing changed now, a later "
                              "change or start reads it"
                : written.answer == Answer::Refused
                    ? "refused by the cell, and its read shows the change not made: nothing changed"
                : written.answer == Answer::Unanswered
                    ? "unanswered, and its read shows the change not made: nothing changed"
                    : "answered, but its read shows the change not made: nothing changed");
            return result;
        }
        if (written.answer != Answer::Done)
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "LampChange::%s(%d) lamp %d: the cell did not say so; its counter read after the "
                     "command shows the change made",
                     "change", __LINE__, int(lamp));
    }
    finish(resources, note, result);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "LampChange::%s(%d) lamp %d: changed, %zu method(s) kept blanks",
             "change", __LINE__, int(lamp), result.kept.size());
    return result;
}

std::vector<std::string> LampChange::settleAtStart(const Resources& resources, FirmwareState unit)
{
    using namespace lampchange_detail;
    Result result;
    const std::lock_guard<std::mutex> one(g_oneAtATime);
    const std::vector<std::string> names = duenotes::names(kNotePrefix, true);
    if (names.empty())
        return result.kept;
    const core::shutdown_latch::hold held;
    if (unit != FirmwareState::Runs || !held.granted() || !resources) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "LampChange::%s(%d) a lamp change left half waits for a start with the cell running",
                 "settleAtStart", __LINE__);
        return result.kept;
    }
    CellLease cell(resources.get(), "RES_MEASURECELL");
    if (!cell.isActive())
        return result.kept;
    for (const std::string& name : names)
        settle(resources, *cell.proxy(), name, result);
    return result.kept;
}

bool LampChange::readCounters(const Resources& resources, device::component::MeasureCellProxy& cell,
                              std::uint8_t lamp, device::component::IOpticalUnit::SlampStatus& status)
{
    using namespace lampchange_detail;
    // A change under way holds the lock and settles the notes itself; one
    // that waits for this caller's lease of the cell must not be waited for.
    std::unique_lock<std::mutex> one(g_oneAtATime, std::try_to_lock);
    if (one.owns_lock() && resources) {
        const std::vector<std::string> names = duenotes::names(kNotePrefix, true);
        if (!names.empty()) {
            const core::shutdown_latch::hold held;
            Result result;
            for (std::size_t i = 0; held.granted() && i < names.size(); ++i)
                settle(resources, cell, names[i], result);
            if (!result.kept.empty())
                CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                               "LampChange::%s(%d) %zu method(s) kept the old lamp's blanks; the note waits "
                               "for the next start",
                               "readCounters", __LINE__, result.kept.size());
        }
    }
    return readCounter(cell, lamp, status);
}

bool LampChange::due()
{
    return !duenotes::names(lampchange_detail::kNotePrefix, false).empty();
}

} // namespace setup
