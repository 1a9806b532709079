#pragma once

#include <optional>
#include <string>
#include <vector>

namespace method {

// The saved-blank data text of MFBlankRecord: one entry per wavelength, each closed
// by ";", its fields separated by ",": wavelength in nm, blank value text, gain text
// (may be absent). An empty text means the slot holds no blank.
namespace blankdatatext {

struct Entry
{
    std::string wavelength; // decimal text, nanometres
    std::string value;
    std::string gain; // empty when the entry has no third field

    // The wavelength as a number, or nothing when it is none.
    std::optional<double> wavelengthNm() const;
};

// Splits at ";" and "," with empty parts dropped; an entry needs a wavelength and a
// value, a shorter one is skipped.
std::vector<Entry> parse(const std::string& text);
// Each entry as "wavelength,value,gain;" ("wavelength,value;" without a gain).
std::string write(const std::vector<Entry>& entries);

} // namespace blankdatatext
} // namespace method
