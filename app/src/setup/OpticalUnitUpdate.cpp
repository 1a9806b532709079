#include "setup/OpticalUnitUpdate.h"

#include "core/io/folder_steps.h"
#include "core/io/path_spec.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/shutdown_latch.h"
#include "core/whole_number.h"
#include "device/component/cell/InstrumentDeviceInfo.h"
#include "hesk3/Hesk3Help.h"
#include "methods/BlankClearing.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "setup/DueNotes.h"
#include "setup/InstrumentEdition.h"
#include "setup/UpgradeMarker.h"

#include <algorithm>
#include <ctime>

namespace setup {

namespace opticalunitupdate_detail {

constexpr char kNotePrefix[] = "opticalunit_update_due";

// The image a note names: one of the editions' firmware files and its size.
struct Image
{
    std::string file;
    std::int64_t size = 0;

    std::string noteName() const
    {
        return std::string(kNotePrefix) + '.' + file + '.' + std::to_string(size);
    }

    static bool fromNote(const std::string& name, Image& image)
    {
        const std::string prefix = std::string(kNotePrefix) + '.';
        const std::size_t dot = name.rfind('.');
        if (name.compare(0, prefix.size(), prefix) != 0 || dot == std::string::npos || dot < prefix.size())
            return false;
        image.file = name.substr(prefix.size(), dot - prefix.size());
        const auto size = core::wholeNumber(name.substr(dot + 1), 1, 999999999);
        if (!size)
            return false;
        image.size = *size;
        return image.file == InstrumentEdition::firmwareFileName(InstrumentEdition::kVis) ||
               image.file == InstrumentEdition::firmwareFileName(InstrumentEdition::kUv);
    }
    // The data root holds the image as the update sent it.
    bool found() const
    {
        const core::io::path_spec spec(core::platform::dataPath(file));
        return spec.is_file() && spec.file_size() == size;
    }
};

void removeNotes()
{
    for (const std::string& name : duenotes::names(kNotePrefix, false))
        duenotes::remove(name);
}

// The old optics' blanks: the coded test's, then every method's; whole when
// no method kept one. The methods that kept theirs.
std::vector<std::string> clearBlanks(const OpticalUnitUpdate::Resources& resources, bool& whole)
{
    whole = method::BlankClearing::clearCodedTest(resources);
    OpticalUnitUpdate::steps("coded test cleared");
    std::vector<std::string> kept = method::BlankClearing::clearAll(resources);
    OpticalUnitUpdate::steps("cleared");
    whole = whole && kept.empty();
    return kept;
}

// The completion the start makes of a note the screen did not finish: the
// blanks, then the update's entry with the board's version, dated by the
// note (so that a start that makes it again enters it once), kept for a
// later start when the history refuses it; then the marker the screen may
// have set goes, and the note last. A step that fails leaves the note for
// the next start.
std::vector<std::string> completeAtStart(const OpticalUnitUpdate::Resources& resources,
                                         const std::string& note, const std::string& version)
{
    bool whole = false;
    std::vector<std::string> kept = clearBlanks(resources, whole);
    std::time_t at = 0;
    if (whole && !core::io::read_time_mark(core::platform::dataPath(note), at))
        whole = false;
    if (whole) {
        InstrumentHistoryOperationRecord entry;
        entry.m_operation_type = eInstrumentHistoryOperationType_General;
        entry.m_operation_datetime = core::datetime(&at);
        entry.m_opticalUnit_FW = version;
        whole = Hesk3Help::write_serviceHistory_operation_once(resources, entry) ||
                Hesk3Help::keep_serviceHistory_operation(entry);
    }
    OpticalUnitUpdate::steps("entered");
    whole = whole && UpgradeMarker::eeprom(resources).finish();
    if (whole)
        removeNotes();
    else
        CORE_LOG_ERROR(
            ALWAYS, core::log::kLevelError,
            "OpticalUnitUpdate::%s(%d) the optical unit update not whole: its note kept for the next "
            "start",
            "completeAtStart", __LINE__);
    return kept;
}

} // namespace opticalunitupdate_detail

core::step_hook OpticalUnitUpdate::steps;

bool OpticalUnitUpdate::markDue()
{
    using namespace opticalunitupdate_detail;
    Image image;
    image.file = InstrumentEdition::firmwareFileName(g_InstrumentType.type());
    const core::io::path_spec spec(core::platform::dataPath(image.file));
    image.size = !image.file.empty() && spec.is_file() ? spec.file_size() : 0;
    if (image.size > 0 &&
        core::io::write_time_mark(core::platform::dataPath(image.noteName()), std::time(nullptr)))
        return true;
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                   "OpticalUnitUpdate::%s(%d) the optical unit update's completion could not be noted",
                   "markDue", __LINE__);
    return false;
}

bool OpticalUnitUpdate::due()
{
    return !duenotes::names(opticalunitupdate_detail::kNotePrefix, false).empty();
}

std::vector<std::string> OpticalUnitUpdate::complete(const Resources& resources)
{
    bool whole = false;
    const std::vector<std::string> kept = opticalunitupdate_detail::clearBlanks(resources, whole);
    // Marked only with the blanks cleared: a note left completes at the
    // next start, which enters the update itself.
    if (whole && !UpgradeMarker::writeEeprom(resources, UpgradeMarker::kOpticalUnitFw)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "OpticalUnitUpdate::%s(%d) the optical unit update is not marked for the history",
                       "complete", __LINE__);
        whole = false;
    }
    steps("marked");
    // Gone only now, and only with all of it made: an end before this
    // point, or a step that failed, leaves it for the next start.
    if (whole)
        opticalunitupdate_detail::removeNotes();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "OpticalUnitUpdate::%s(%d) the optical unit update completed%s",
             "complete", __LINE__, whole ? "" : "; its note kept for the next start");
    return kept;
}

std::vector<std::string> OpticalUnitUpdate::settleAtStart(const Resources& resources, FirmwareState unit,
                                                          const std::string& unitVersion)
{
    using namespace opticalunitupdate_detail;
    std::vector<std::string> kept;
    // The board runs firmware that names itself: what the completion and its
    // entry wait for.
    const bool versionKnown =
        unit == FirmwareState::Runs && device::component::InstrumentDeviceInfo::isVersionText(unitVersion);
    const core::shutdown_latch::hold held;
    if (!held.granted() || !resources)
        return kept;
    bool completedHere = false;
    const std::vector<std::string> names = duenotes::names(kNotePrefix, true);
    if (!names.empty()) {
        // Any note that names the image it completes will do: each one
        // names the one update a board can run.
        Image image;
        const auto named = std::find_if(names.begin(), names.end(), [&image](const std::string& name) {
            return Image::fromNote(name, image);
        });
        if (named == names.end()) {
            CORE_LOG_ERROR(
                ALWAYS, core::log::kLevelError,
                "OpticalUnitUpdate::%s(%d) a note that names no update: removed, nothing completed",
                "settleAtStart", __LINE__);
            removeNotes();
        } else if (unit == FirmwareState::BootLoader || (unit == FirmwareState::Runs && !image.found())) {
            CORE_LOG(
                ALWAYS, core::log::kLevelAny,
                "OpticalUnitUpdate::%s(%d) the update of %s not completed: %s; nothing entered, the update "
                "is offered again",
                "settleAtStart", __LINE__, image.file.c_str(),
                unit == FirmwareState::BootLoader ? "the board runs no firmware" : "its image is gone");
            removeNotes();
        } else if (!versionKnown) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "OpticalUnitUpdate::%s(%d) the update of %s waits for a start that knows the board's "
                     "firmware (%s)",
                     "settleAtStart", __LINE__, image.file.c_str(),
                     unit == FirmwareState::Unknown ? "the board did not answer" : "it reports no version");
        } else {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "OpticalUnitUpdate::%s(%d) the board runs the firmware of %s: the update completed now",
                     "settleAtStart", __LINE__, image.file.c_str());
            kept = completeAtStart(resources, *named, unitVersion);
            completedHere = true;
        }
    }
    // An update the screen completed: its entry holds the version the board
    // reports; the marker of an instrument update was taken by the start
    // before. One completed here has entered itself, dated by its note.
    if (versionKnown && !completedHere)
        UpgradeMarker::eeprom(resources).enter(resources, UpgradeMarker::kOpticalUnitFw,
                                               [&unitVersion](InstrumentHistoryOperationRecord& entry) {
                                                   entry.m_opticalUnit_FW = unitVersion;
                                               });
    return kept;
}

} // namespace setup
