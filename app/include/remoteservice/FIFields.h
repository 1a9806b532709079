#pragma once
// How the final-inspection commands read their parameter text (the text
// between "<" and ">" of the command line). Bounded by the text itself.
//
// A field that must be a number and holds none, or one outside the range it
// is handed on in, refuses the whole command: the readers then give nothing
// (an empty optional, or false with nothing filled), and the command answers
// its own failure without a word to the cell.

#include "device/component/cell/IOpticalUnit.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace remoteservice::fifields {

// The ranges the numbers are taken in: a signed 32-bit integer; one the
// cell is handed unsigned (a wavelength, a filter position, a single-mode
// value), so no sign; a 32-bit unsigned one.
struct Range
{
    std::int64_t min;
    std::int64_t max;
};
inline constexpr Range kInteger{INT32_MIN, INT32_MAX};
inline constexpr Range kNatural{0, INT32_MAX};
inline constexpr Range kUnsigned{0, UINT32_MAX};

// A field's number as the commands read it: the number the field begins
// with (core::leadingNumber); nothing without one or outside the range.
// The parts of the lists and the scans are read whole (core::wholeNumber).
std::optional<std::int64_t> leadingField(const std::string& field, Range range = kInteger);
// The parts between ",", empty parts dropped.
std::vector<std::string> splitList(const std::string& text);

// Field `index` (from 0; the parts between ",", empty ones kept) read as
// leadingField reads it; nothing when the text has no such field.
std::optional<std::int64_t> numberField(const std::string& text, std::size_t index, Range range = kInteger);
// The text after the first field; empty when the text has no ",".
std::string afterFirstField(const std::string& text);
// The parts of a list ("@MBLK", "@MENG" after its gain), empty parts
// dropped, each a whole number in the range; at most `most` of them.
bool numberList(const std::string& text, Range range, std::size_t most, std::vector<std::uint32_t>& numbers);
// "@MSPL"'s blank records after its unit: whole triples of wavelength
// (leading number), first value and blank value (finite numbers); at most
// `most` of them.
bool blankRecords(const std::string& text, std::size_t most,
                  std::vector<device::component::IOpticalUnit::SwaveBlank>& blanks);
// A scan's first `needed` parts ("@SBLK" 4, "@SSPL" 5), empty parts
// dropped, each a whole signed number, the fourth and fifth unsigned
// (single-mode values); and its point count, (end - start) / interval + 1.
// False, nothing to run, for a missing part, an interval of 0 or a count
// outside 1 to 65535.
bool scanFields(const std::string& text, std::size_t needed, std::vector<std::int32_t>& fields,
                std::uint16_t& count);

} // namespace remoteservice::fifields
