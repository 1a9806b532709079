#pragma once
// The installed set of test-kit method definitions: one file in
// "uvspec/watertest/" and one in "uvspec/watertest_differetiation/" under
// the data root, of one date ("TKyyyymmdd_norm.xml", "TKyyyymmdd_diff.xml").
//
// A new set replaces the installed one as one step. Its files are written
// whole into "uvspec/watertest_update.part/" beside the kit folders and, for
// an update, read there with the readers of the kit lookup
// (WatertestMethodLookup) and of the coded-test screens
// (context::testkit::loadTestDefinition, loadDifferentiationDefinition).
// Renaming that folder to "uvspec/watertest_update/" records the update as
// made; the two kit folders are then swapped for the record's, and the old
// ones removed (a swap whose rename fails is taken back, the record dropped
// and the answer notWritten). finish(), run at start before anything reads
// the kits, completes a recorded update that a power cut cut short and
// removes an unrecorded one, so that both folders hold one whole set of one
// date.
//
// After an update the record stays, holding only the time the update was
// made, until the instrument history has an entry for the set (entryDue /
// entryWritten), also when the update was completed at the next start.
//
//   using Set = importexport::WatertestMethodSet;
//   if (Set::install({normName, normBytes}, {diffName, diffBytes}) == Set::Result::installed) ...

#include "core/datetime.h"

#include <cstddef>
#include <functional>
#include <string>

namespace importexport {

class WatertestMethodSet
{
public:
    // One definition file: its name in its folder and its bytes. An empty
    // name leaves the folder empty.
    struct File
    {
        std::string name;
        std::string bytes;
    };

    enum class Result
    {
        installed,
        notKitFiles, // a file is not a definition file of its kind, or lists no kit for this instrument
        otherSet,    // the files are of two sets (dates, or differentiation kits the main file lacks)
        older,       // dated before the installed set
        noRoom,      // the data root is full
        notWritten,  // any other failure to write; the installed set stays
    };

    // Kit files above this are refused before they are read.
    static constexpr std::size_t kMaxFileBytes = std::size_t(4) << 20;

    // Checks an update's set (both files named, of one date, not older than
    // the installed set, each read by the readers of its kind), installs it
    // as one step and leaves an instrument-history entry due. Nothing
    // installed changes unless the answer is installed. Any thread; one
    // install at a time.
    static Result install(const File& norm, const File& differentiation);
    // The installation's own set, taken as it is (no checks, no entry due).
    static Result installUnchecked(const File& norm, const File& differentiation);
    // Reads a set's two files (by path) as install() checks them: installed
    // when both are kit lists that the instrument's readers take whole and
    // every differentiation kit is the main file's; else notKitFiles or
    // otherSet. Each file is parsed once: the cost grows with its size.
    static Result check(const std::string& normPath, const std::string& differentiationPath);
    // Completes or drops an update cut short, and removes temporary files
    // left in the kit folders.
    static void finish();

    // An update was installed that the instrument history does not yet name;
    // madeAt, when given, gets the time it was made, which its entry carries
    // (so that a second try for it finds the first: the entry is written
    // before entryWritten() ends what asks for it).
    static bool entryDue(core::datetime* madeAt = nullptr);
    // The history now names the installed set.
    static void entryWritten();

    // The "TKyyyymmdd" of a file name: its base name before the first '_'.
    static std::string tagOf(const std::string& name);

    // Tests: called with the name of each step as the set is replaced (a
    // test kills the process there); an empty function ends the calls.
    static void setHookForTesting(std::function<void(const std::string& step)> hook);
};

} // namespace importexport
