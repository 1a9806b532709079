#pragma once
// The instrument's edition for a test of a part that reads it (a step, a
// printout, a service), put back as it was when the test ends: the one way
// such a test names an edition. A test of a screen or of the start reaches
// the edition through a real start instead (support/started_edition.h).

#include "setup/InstrumentEdition.h"

#include <cstdint>

namespace testsupport {

class EditionFor
{
public:
    // The edition as it stands, until set() names one.
    EditionFor() : m_saved(g_InstrumentType.state()) {}
    explicit EditionFor(std::int32_t type) : EditionFor() { g_InstrumentType.set(type); }
    ~EditionFor() { g_InstrumentType.restoreForTesting(m_saved); }
    EditionFor(const EditionFor&) = delete;
    EditionFor& operator=(const EditionFor&) = delete;

    // Another edition for the rest of the test.
    void set(std::int32_t type) { g_InstrumentType.set(type); }

private:
    setup::InstrumentEdition::State m_saved;
};

} // namespace testsupport
