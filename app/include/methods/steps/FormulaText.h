#pragma once

#include <string>

namespace method {

// Formula texts of MFQuantificationRecord store powers 2 to 5 as the superscript
// digits U+00B2, U+00B3, U+2074 and U+2075 (UTF-8); screens and the calculation work
// with the caret forms "^2" to "^5".
namespace formulatext {

std::string toCaretForm(const std::string& stored);
std::string toStoredForm(const std::string& edited);

} // namespace formulatext
} // namespace method
