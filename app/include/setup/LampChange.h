#pragma once
// A change of a lamp's usage counter, recorded only once the cell took it and
// whole at any end: the counter in the cell, the old lamp's stored blanks
// cleared (ContextHelper::clearAllBlankValueWhenResetLamp) and the change's
// instrument-history entry. The settings screen's reset, a PC's lamp write
// and the start call it.
//
//   const setup::LampChange::Outcome done =
//       setup::LampChange::change(resources, 1, -1, setup::LampChange::Usage::Last);
//
// One change at a time: a second one waits for the first to end. Before the
// counter's command goes to the cell a note in the data root names the
// change: the lamp, what is written, the counters read before it and the
// entry's time ("lamp_change_due.<lamp>.<value>.<l|t>.<last>.<total>", an
// empty file dated by that time, which needs no room). What decides is the
// cell: its answer to the command or, when it gives none, a read of its
// counter (IOpticalUnit::LampCounterWrite). A change the cell took clears the
// blanks, enters the entry (kept for a later start when the history refuses
// it) and then lets the note go; one it did not take lets the note go with
// nothing changed. A note that a kill or an undecided change leaves is
// settled by the next change or by the start (settleAtStart), each with the
// cell at hand: the counter read shows the change (finished as above) or not
// (the note goes, the blanks kept, no entry), and a counter that does not
// read leaves the note for later. A change that leaves the counter as it
// was adds no entry.
//
// A change holds the end (core/shutdown_latch.h): it is not begun once the
// end has begun, and the end waits for one under way, the cell's answer to
// its command and the read after it among it.

#include "core/step_hook.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace resource::component {
class ResourceServiceProxy;
}

namespace setup {

class LampChange
{
public:
    using Resources = std::shared_ptr<resource::component::ResourceServiceProxy>;

    enum class Outcome
    {
        NotBegun,  // nothing sent to the cell, nothing changed
        Refused,   // the cell refused the command: nothing changed
        NotTaken,  // the cell did not answer and its counter shows the change not made
        Undecided, // neither the command nor the read after it answered: nothing
                   // changed now; a later change or start reads the counter
        Done,      // the cell took it, the records with it
    };
    struct Result
    {
        Outcome outcome = Outcome::NotBegun;
        bool entered = false;          // an entry was made (stored, or kept for a later start)
        std::vector<std::string> kept; // the methods that kept a stored blank
        bool done() const { return outcome == Outcome::Done; }
    };
    // Which of the lamp's counters the entry names as the old usage.
    enum class Usage
    {
        Last,  // the usage since the last reset
        Total, // the total usage
    };

    // Lamp 1 is the VIS edition's T lamp, 2 the UV edition's X lamp; a
    // negative value resets the counter, any other is written as its total.
    // Not begun when the counter does not read first, or a note of an
    // earlier change lies there that the counter cannot settle.
    static Result change(const Resources& resources, std::uint8_t lamp, std::int64_t value, Usage oldUsage);

    // The start, the optical unit's state known (its firmware runs): removes
    // what a kill left of a note's write and settles the notes the counter
    // can (left as they are while the optical unit runs no firmware). The
    // methods that kept their blanks.
    static std::vector<std::string> settleAtStart(const Resources& resources, bool unitRuns);

    // A note of a change lies in the data root.
    static bool due();

    // Heard by tests after each step of a change: "leased", "read", "noted",
    // "written", "cleared", "entered", by the settle of a note "settled", and
    // by a change that waits for another under way "waits".
    static core::step_hook steps;
};

} // namespace setup
