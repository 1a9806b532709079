#pragma once
// The control panel's result override: one program-wide switch (off at
// start) and six texts that stand in for computed values while it is on.
//
// The control panel writes it from the GUI thread; evaluations in job threads
// read it as one snapshot per evaluation, so switch and texts always belong
// together. Every member takes the store's lock.

#include <array>
#include <mutex>
#include <string>

namespace context {

class ResultOverride
{
public:
    static constexpr int kTexts = 6;

    struct Snapshot
    {
        bool enabled = false;
        // Texts 1 to 6 at indices 0 to 5.
        std::array<std::string, kTexts> texts{"0", "0", "0", "0", "0", "0"};
    };

    // The program's store.
    static ResultOverride& instance();

    void setEnabled(bool enabled);
    // Text 1 to 6; an empty text is kept as "0", other numbers are ignored.
    void setText(int number, const std::string& text);
    Snapshot snapshot() const;

private:
    mutable std::mutex m_lock;
    Snapshot m_state;
};

} // namespace context
