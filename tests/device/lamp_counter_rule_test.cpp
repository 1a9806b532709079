// The one rule that judges a change of a lamp's counters by what the cell
// reports after it against what it reported before, over a model of the
// cell: the counters before, the change (a reset, a total write below or
// above the total, a write of the total the lamp has), the cell taking it or
// not, and the lamp's use between the change and the read (none, less than
// the total before, as much, more); on a cell whose reset zeroes both
// counters and on one whose reset keeps the total. Where the counters tell
// (no use of the lamp under the other outcome leaves the same counters) the
// rule gives what the cell did; where they cannot, a change that leaves
// every counter as it was on any cell is no change (it shows), and any other
// is taken as not made.

#include "device/component/cell/IOpticalUnit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace {

using Write = device::component::IOpticalUnit::LampCounterWrite;
using Status = device::component::IOpticalUnit::SlampStatus;

struct Counters
{
    std::uint64_t total, last;
    bool operator==(const Counters& other) const { return total == other.total && last == other.last; }
};

enum class Cell
{
    ResetZeroesBoth,
    ResetKeepsTotal,
};

// What the modelled cell reports once the change was or was not taken and
// the lamp then burned `use`.
Counters cellAfter(Counters before, std::int64_t value, Cell cell, bool taken, std::uint64_t use)
{
    Counters now = before;
    if (taken && value < 0) {
        now.last = 0;
        if (cell == Cell::ResetZeroesBoth)
            now.total = 0;
    } else if (taken) {
        now.total = static_cast<std::uint64_t>(value);
    }
    now.total += use;
    now.last += use;
    return now;
}

// Some use of the lamp under the other outcome leaves the same counters.
bool otherOutcomeReadsAlike(Counters before, std::int64_t value, Cell cell, bool taken, Counters seen)
{
    for (std::uint64_t use = 0; use <= seen.total + seen.last; ++use)
        if (cellAfter(before, value, cell, !taken, use) == seen)
            return true;
    return false;
}

Status status(Counters counters)
{
    Status s;
    s._totalUsage = counters.total;
    s._lastUsage = counters.last;
    return s;
}

} // namespace

TEST(LampCounterRule, AChangeIsMadeWhereTheCountersShowItAndNotMadeWhereTheyCannotTell)
{
    // With the use the field met after an undecided reset: 1300 flashes of
    // the X lamp, 12 hours of the T lamp.
    const struct
    {
        Counters before;
        std::uint64_t fieldUse;
    } befores[] = {{{1234, 3}, 1300}, {{10, 4}, 12}, {{1234, 12}, 0}, {{1234, 0}, 0},
                   {{0, 12}, 0},      {{0, 0}, 0},   {{5, 5}, 0}};
    int told = 0;
    int cannotTell = 0;
    for (const auto& [before, fieldUse] : befores) {
        const std::int64_t values[] = {-1, 500, 2000, static_cast<std::int64_t>(before.total)};
        const std::uint64_t uses[] = {0, before.total / 2, before.total, before.total + before.total / 20 + 2,
                                      fieldUse};
        for (const std::int64_t value : values)
            for (const Cell cell : {Cell::ResetZeroesBoth, Cell::ResetKeepsTotal})
                for (const bool taken : {true, false})
                    for (const std::uint64_t use : uses) {
                        const Counters seen = cellAfter(before, value, cell, taken, use);
                        const bool tells = !otherOutcomeReadsAlike(before, value, cell, taken, seen);
                        const bool noChange =
                            cellAfter(before, value, Cell::ResetZeroesBoth, true, 0) == before &&
                            cellAfter(before, value, Cell::ResetKeepsTotal, true, 0) == before;
                        const bool expected = tells ? taken : noChange;
                        (tells ? told : cannotTell) += 1;
                        std::ostringstream row;
                        row << "before (" << before.total << ", " << before.last << "), "
                            << (value < 0 ? std::string("reset") : "write " + std::to_string(value))
                            << (cell == Cell::ResetZeroesBoth ? ", reset zeroes both"
                                                              : ", reset keeps the total")
                            << (taken ? ", taken" : ", not taken") << ", use " << use << ": read ("
                            << seen.total << ", " << seen.last << ")" << (tells ? "" : ", cannot tell");
                        EXPECT_EQ(Write::shows(status(before), status(seen), value), expected) << row.str();
                    }
    }
    // The table holds both kinds of row.
    EXPECT_GT(told, 0);
    EXPECT_GT(cannotTell, 0);
}
