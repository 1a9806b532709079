#include "setup/OpticalUnitUpdate.h"

#include "context/shared/ContextHelper.h"
#include "core/io/folder_steps.h"
#include "core/io/path_spec.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/whole_number.h"
#include "device/component/cell/MeasureCellVDDAdapter.h"
#include "setup/DueNotes.h"
#include "setup/InstrumentEdition.h"
#include "setup/SystemInfo.h"

#include <algorithm>
#include <ctime>
#include <optional>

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
        using Adapter = device::component::MeasureCellVDDAdapter;
        return image.file == Adapter::firmwareFileName(1) || image.file == Adapter::firmwareFileName(2);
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

} // namespace opticalunitupdate_detail

core::step_hook OpticalUnitUpdate::steps;

bool OpticalUnitUpdate::markDue()
{
    using namespace opticalunitupdate_detail;
    Image image;
    image.file = device::component::MeasureCellVDDAdapter::firmwareFileName(
        static_cast<std::uint8_t>(g_InstrumentType.type()));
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
    ContextHelper::clearCodedTestBlankValues(resources);
    steps("coded test cleared");
    std::vector<std::string> kept = ContextHelper::clearAllBlankValueWhenResetLamp(resources);
    steps("cleared");
    if (!ContextHelper::setUpgradeDateEepromData(resources, ContextHelper::kUpgradeTypeOpticalUnitFw))
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "OpticalUnitUpdate::%s(%d) the optical unit update is not marked for the history",
                       "complete", __LINE__);
    steps("marked");
    // Gone only now: an end before this point leaves it for the next start.
    opticalunitupdate_detail::removeNotes();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "OpticalUnitUpdate::%s(%d) the optical unit update completed",
             "complete", __LINE__);
    return kept;
}

std::vector<std::string> OpticalUnitUpdate::settleAtStart(const Resources& resources, bool unitRuns,
                                                          const std::string& unitVersion)
{
    using namespace opticalunitupdate_detail;
    std::vector<std::string> kept;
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
        } else if (!unitRuns || !image.found()) {
            CORE_LOG(
                ALWAYS, core::log::kLevelAny,
                "OpticalUnitUpdate::%s(%d) the update of %s not completed: %s; nothing entered, the update "
                "is offered again",
                "settleAtStart", __LINE__, image.file.c_str(),
                unitRuns ? "its image is gone" : "the board runs no firmware");
            removeNotes();
        } else {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "OpticalUnitUpdate::%s(%d) the board runs the firmware of %s: the update completed now",
                     "settleAtStart", __LINE__, image.file.c_str());
            kept = complete(resources);
        }
    }
    // The entry holds the version the board reports; the marker of an
    // instrument update was taken by the start before.
    const SystemInfo::UpgradeMarker marker = SystemInfo::eepromUpgradeMarker(resources);
    std::uint32_t type = ContextHelper::kUpgradeTypeNone;
    if (marker.read(type) && type == ContextHelper::kUpgradeTypeOpticalUnitFw)
        SystemInfo::recordFirmwareUpgrade(
            resources, marker,
            unitRuns && !unitVersion.empty() ? std::optional<std::string>(unitVersion) : std::nullopt);
    return kept;
}

} // namespace setup
