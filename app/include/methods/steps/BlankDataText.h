#pragma once

#include "device/component/cell/IOpticalUnit.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace method {

// The saved-blank data text of MFBlankRecord: one entry per wavelength, each closed
// by ";", its fields separated by ",": wavelength in nm, blank value text, gain text
// (may be absent). An empty text means the slot holds no blank.
//
//   546.0,0.8123,3;840.0,0.7710,3;
//
// The steps write and read it only through fromBlanks and toBlanks, which hand
// the cell its wavelengths in tenths of a nanometre. A wavelength written as a
// whole number above 1100 is an older form in tenths and reads as such.
namespace blankdatatext {

using Blank = device::component::IOpticalUnit::SwaveBlank; // _sampleBlank the gain, _referBlank the value

struct Entry
{
    std::string wavelength; // decimal text, nanometres
    std::string value;
    std::string gain; // empty when the entry has no third field

    // The wavelength as a number, or nothing when it is none.
    std::optional<double> wavelengthNm() const;
    // The wavelength in tenths of a nanometre (the older whole-number form
    // above 1100 taken as tenths), or nothing when it is no positive number.
    std::optional<std::uint32_t> wavelengthTenths() const;
};

// Splits at ";" (empty entries dropped), then each entry at "," with the fields
// kept in their places; an entry needs a wavelength and a value, one without
// either is skipped.
std::vector<Entry> parse(const std::string& text);
// Each entry as "wavelength,value,gain;" ("wavelength,value;" without a gain).
std::string write(const std::vector<Entry>& entries);

// Tenths of a nanometre as nanometres with one decimal: 5460 -> "546.0".
std::string nanometres(std::uint32_t tenths);
// The saved text of the cell's blank values, in order; values at wavelength 0
// are left out, no value gives the empty text.
std::string fromBlanks(const std::vector<Blank>& blanks);
// The blank values of a saved text for the cell; entries without a usable
// wavelength or a value are skipped. A text with a value or gain that is no
// number holds no blank at all (none is sent to the cell; a new one is measured).
std::vector<Blank> toBlanks(const std::string& text);

} // namespace blankdatatext
} // namespace method
