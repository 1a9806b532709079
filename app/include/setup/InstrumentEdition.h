#pragma once
// The instrument's edition (EInstrumentType: 0 undefined, 1 VIS, 2 UV), the
// wavelength range it offers, in tenths of a nanometre, both ends included
// (330.0 to 1100.0 nm on the VIS edition, 190.0 to 1100.0 nm on any other),
// and the name of each edition's optical-unit firmware file. The one answer
// to "which edition is this": every screen, step and service reads it, and
// every writer sets the type and its range in one step, so no reader ever
// sees an edition with another edition's range.
//
// The cell's identity offers its type, which holds until the start's
// identity check (the EEPROM's type wins a disagreement) or the control
// panel sets the edition; a later identity of the cell changes nothing then.
// Until either, the edition is undefined and the VIS range holds.

#include <atomic>
#include <cstdint>

namespace setup {

class InstrumentEdition
{
public:
    static constexpr std::int32_t kUndefined = 0;
    static constexpr std::int32_t kVis = 1;
    static constexpr std::int32_t kUv = 2;
    static constexpr std::uint32_t kVisLowerLimit = 3300;
    static constexpr std::uint32_t kUvLowerLimit = 1900;
    static constexpr std::uint32_t kUpperLimit = 11000;

    struct State
    {
        std::int32_t type = kUndefined;
        std::uint32_t wavelengthLowerLimit = kVisLowerLimit;
        // Set by the start's identity check or the control panel.
        bool settled = false;
    };

    // The edition as the start's identity check or the control panel
    // decided it.
    void set(std::int32_t type);
    // The type named by the cell's identity (1 or 2; other values are no
    // edition): taken unless the edition has been set.
    void offer(std::int32_t type);

    std::int32_t type() const { return state().type; }
    operator std::int32_t() const { return type(); }
    std::uint32_t wavelengthLowerLimit() const { return state().wavelengthLowerLimit; }
    static constexpr std::uint32_t wavelengthUpperLimit() { return kUpperLimit; }
    State state() const;
    // The edition's optical-unit firmware file in the data root: "KovaVIS.bin"
    // for the VIS edition, "KovaUV.bin" for the UV edition, empty for any
    // other type.
    static const char* firmwareFileName(std::int32_t type)
    {
        return type == kVis ? "KovaVIS.bin" : type == kUv ? "KovaUV.bin" : "";
    }

    // Puts a state back that state() gave, as a test leaves the process.
    void restoreForTesting(const State& state);

private:
    static std::uint64_t pack(const State& state);
    std::atomic<std::uint64_t> m_word{pack(State{})};
};

} // namespace setup

// The running instrument's edition.
extern setup::InstrumentEdition g_InstrumentType;
