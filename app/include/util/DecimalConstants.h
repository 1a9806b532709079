#pragma once
// Decimal constants shared by the numeric routines (curve fitting, number
// formatting, text-to-number conversion). Each is made on first use, so it
// is ready also for code that runs during static initialisation.

#include "core/decfloat.h"

namespace util {

const decfloat& decimalZero();
const decfloat& decimalOne();
const decfloat& decimalTwo();

} // namespace util
