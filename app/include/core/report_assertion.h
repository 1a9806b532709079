#pragma once
// Report of a failed core assertion.

namespace core {

// The application's report of a failed assertion (its popup); by default
// the line "CORE ASSERT! FILE: <file>, LINE: <line>" on "ALWAYS".
using assertion_handler = void (*)(const char* file, int line);
void setAssertionHandler(assertion_handler handler);

// Logs "<file>(<line>) : CORE_ASSERT COND '<cond>' failed in function
// '<function>'" on "ALWAYS" (when it passes level 0x008FFFFF), hands file and
// line to the assertion handler and returns 0.
int reportAssertion(const char* condition, const char* file, const char* function, int line);

} // namespace core

#define CORE_ASSERT(COND) ((COND) ? (void)0 : (void)::core::reportAssertion(#COND, __FILE__, __func__, __LINE__))
