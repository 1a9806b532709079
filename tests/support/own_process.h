#pragma once
// The test programs' start (support/test_main.cpp): the cases that
// tests/own-process.txt names for a program run each in a process of their
// own, also when the program runs whole, and a program that needs a library
// preloaded starts itself again with it.

#include <string>
#include <vector>

namespace testsupport::own_process {

// "<area>" of a program "test_<area>".
std::string areaOf(const std::string& program);

// The patterns tests/own-process.txt names for the area, in its order.
std::vector<std::string> patterns(const std::string& area, const std::string& listText);

// Whether a case's full name ("Suite.Case", "Rows/Suite.Case/3") matches a
// GoogleTest filter ("A.*:B.*-A.Slow").
bool matchesFilter(const std::string& name, const std::string& filter);

// The filter without the cases given.
std::string excluding(const std::string& filter, const std::vector<std::string>& names);

// The library this program needs preloaded ("libfullroot-shim.so", below the
// build's bin folder): a namespace-scope Preload in one of its sources names
// it, and the program starts itself again with it when it is missing.
struct Preload
{
    explicit Preload(const char* library);
};
const char* preloadedLibrary();

// Set in a process the program started for cases of their own.
inline constexpr char kChildVariable[] = "BRELANTIS_OWN_PROCESS";

} // namespace testsupport::own_process
