#pragma once
// The instrument update's arming, whole or not at all whatever ends the
// program meanwhile (the end, a kill, a power cut, a full medium).
//
// Arming changes what the rescue system and the next starts read: the user
// data (wiped unless kept), the version in "config.ini", the EEPROM's
// factory-reset flag and upgrade entry, "update_state.json", and the rescue
// slot marked active, which makes the next boot install the update. The
// program's own changes come first, each one undoable: the arming's folder
// "update_arming/" in the data root keeps the files it replaces and, in its
// journal and once more in a record of its own ("before"), the EEPROM's
// records as they were; the wipe moves the user data into the folder, and the
// new files are written there and renamed into the data root. The rescue slot
// is marked last; once the mark is answered the update is armed whole, and
// only then does the wiped data go for good.
//
// The journal's stage tells a start what a kill left:
//   prepare  nothing marked: undone (the data back, the files and the
//            EEPROM's records as they were);
//   marking  the mark asked for, its answer not seen: the slot is marked
//            again and the instrument restarts into the rescue system at
//            once, before the start reads any record the update left for
//            after its installation; no mark (the update service refuses,
//            is not there or does not answer): undone, and the mark the
//            killed run may have left is taken back ("Mark" "active"
//            "booted"), now or, without the service, at a later start;
//   armed    whole: the wiped data that is left goes.
// A journal that does not read is undone from the record of its own (and
// the mark taken back): a start never leaves an update state that a later
// boot would take. An undo needs no room on the medium (it renames, and its
// marks are empty files), and goes on where a kill cut it. Its renames, marks
// and EEPROM writes are tried again when they fail; a mark that cannot be
// made is kept by the run (the step is done again by a later start), and an
// undo that cannot say it has begun lets a journal go that would have the
// arming finished (or, where that cannot go either, does not begin). A start whose undo could not put the
// user data or the files back stops before anything makes a store or a file in their place, and leaves them
// in the arming's folder for the next start; a failed arming tells it. What an arming cut before it changed
// anything leaves (its folder, its files cut in their writes) goes, and stops no later arming.
// settleFilesAtStart() is the first step of a start, before anything uses
// the data root; settleEepromAtStart() ends an undo once the EEPROM is
// reachable, before anything reads its records.
//
// The arming holds the end (core/shutdown_latch.h): it does not begin once
// the end has begun, and the end waits for one under way, for the update
// service's answer to the mark only kEndAllowanceMs more (logged); a mark
// without its answer by then is left to the journal. The settle at a start
// waits no longer once the end has begun. The wiped data's removal holds no
// end: an end cuts it and the next start finishes it.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace resource::component {
class ResourceServiceProxy;
}

namespace setup {

// The EEPROM's records that an arming changes and an undo puts back.
class UpdateArmingEeprom
{
public:
    virtual ~UpdateArmingEeprom() = default;
    // The identity record's first-start flag, which a start takes for a
    // factory reset; false when the record does not read.
    virtual bool readFirstStart(bool& on) = 0;
    // Reads the identity record, sets the flag and writes the record back;
    // writes nothing when the read fails (a default record written back
    // would wipe the instrument's identity). True when written.
    virtual bool writeFirstStart(bool on) = 0;
    // The upgrade marker (0 none, 1 instrument firmware, 2 optical unit).
    virtual bool readUpgradeEntry(std::uint32_t& type) = 0;
    virtual bool writeUpgradeEntry(std::uint32_t type) = 0;
};

// The EEPROM over "RES_EEPROM", with the resource service proxy taken at
// each use (none: no EEPROM).
class ResourceArmingEeprom : public UpdateArmingEeprom
{
public:
    using Resources = std::function<std::shared_ptr<resource::component::ResourceServiceProxy>()>;
    explicit ResourceArmingEeprom(Resources resources);

    bool readFirstStart(bool& on) override;
    bool writeFirstStart(bool on) override;
    bool readUpgradeEntry(std::uint32_t& type) override;
    bool writeUpgradeEntry(std::uint32_t type) override;

private:
    Resources m_resources;
};

class UpdateArming
{
public:
    // How long the end waits for the update service's answer to a mark
    // under way, once it has begun: the instrument switching off allows no
    // more; the journal keeps the rest for the next start.
    static constexpr std::uint32_t kEndAllowanceMs = 5000;

    enum class Armed
    {
        armed,           // the rescue slot marked, everything else in place
        endBegun,        // not begun: the end had begun
        failed,          // not armed: undone at once (what could not be is logged)
        failedDataAside, // not armed, and the user data could not be put back: the next start puts it back
        leftMarked,      // the end came before the mark's answer: the next start marks again
    };
    // Arms the update of the bundle at the path: the update state file of
    // stage "trigger", unless kept the user data wiped with the factory-reset
    // flag set, the running version in "config.ini", the EEPROM's instrument
    // firmware upgrade entry, then the rescue slot "rescue.0" marked active.
    // The EEPROM may be null (nothing written to it). An earlier arming's
    // folder that only waits for its mark to be taken back is ended first.
    static Armed arm(const std::string& bundlePath, bool keepUserData, UpdateArmingEeprom* eeprom);

    // After an armed update: removes what the wipe moved aside (as the wipe
    // removes, hidden entries and the folders that hold them kept) and then
    // the arming's folder. False when the end cut it short: the next start
    // finishes it.
    static bool finishWipe();

    // Removes the folder's entries that the wipe lists (folders, files and
    // drives; hidden entries left out), files by their name in their folder
    // and the rest in turn, then, as QDir::rmpath does, the folder and each
    // parent left empty. False for an empty path, when the folder stays (a
    // hidden entry) or when the end cut it short; true for a path that names
    // no folder.
    static bool removeDirectoryRecursively(const QString& path);

    enum class AtStart
    {
        nothing,  // no arming was left (or only what one cut before it changed anything)
        finished, // an armed update's wipe finished
        restart,  // the arming finished: the instrument restarts into the rescue system
        undone,   // the arming undone (or its undo gone on); the EEPROM's part follows
        kept,     // the end came first: kept as it was for the next start
        stopped,  // the user data or the files not back (or the undo could not begin): the start
                  // stops, with nothing made in their place, and the next start goes on with the undo
    };
    // The files' part of what an arming left, with the line to log. A step
    // that fails is tried again first.
    static AtStart settleFilesAtStart(std::string& told);
    // The EEPROM's records of an arming that this start's settle went on
    // undoing put back; logged. False when they could not be: the start
    // stops (a start must not take the arming's records for an update's),
    // and the next start tries again.
    static bool settleEepromAtStart(UpdateArmingEeprom& eeprom);

    // Tests: called with each step's name once it is done ("begins" before
    // the first), also after each of the arming's and the undo's own writes;
    // an empty function ends the calls.
    static void setStepHookForTesting(std::function<void(const std::string&)> hook);
};

} // namespace setup
