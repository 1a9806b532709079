#pragma once
// How the final-inspection commands read their parameter text (the text
// between "<" and ">" of the command line). Bounded by the text itself; bad
// bytes read as 0 or as empty texts, never as an error.

#include <cstdint>
#include <string>
#include <vector>

namespace remoteservice::fifields {

// The first field is taken off the front with splitFirstField, the parts
// between "," with splitFields (util/TextConversions.h).
// A number from the field's leading characters (white space and a sign
// allowed, the rest ignored); 0 without a number or beyond 32 bits.
std::int32_t leadingNumber(const std::string& field);
// A part that is a whole base-10 number (white space and a sign allowed
// before it); 0 for anything else or beyond 32 bits.
std::int32_t wholeNumber(const std::string& part);
// The parts between ",", empty parts dropped.
std::vector<std::string> splitList(const std::string& text);

} // namespace remoteservice::fifields
