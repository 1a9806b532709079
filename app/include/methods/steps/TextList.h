#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace method {

// The list texts that step records keep in text fields: entries separated by ",",
// groups of entries separated by ";". Every reader drops empty parts, so a leading
// or trailing separator adds no entry; writers join without a trailing separator
// unless asked to (the kit fill ends path-length lists and coefficients with ",").
namespace textlist {

std::vector<std::string> split(const std::string& text, char separator = ',');
// Groups at ";", entries at ","; empty groups and entries are dropped.
std::vector<std::vector<std::string>> splitGroups(const std::string& text);

std::string join(const std::vector<std::string>& entries, char separator = ',', bool trailing = false);
std::string joinGroups(const std::vector<std::vector<std::string>>& groups, bool trailing = false);

// A decimal number with "." as decimal point (surrounding blanks allowed), or nothing.
std::optional<double> toNumber(const std::string& text);
// The number a text begins with, blanks before it skipped, "." as decimal
// point whatever the process locale: "1.25 abs" gives 1.25, "NaN" and a
// number beyond the double range NaN, "abc" nothing.
std::optional<double> leadingNumber(const std::string& text);
// Every entry read as a number; entries that are no number read as NaN.
std::vector<double> numbers(const std::string& text, char separator = ',');

// The index of a path length in a path-length list, compared numerically, or -1.
int indexOfNumber(const std::string& list, double value);

// Per-test texts: groups "entity,value" joined by ";". perTestValue answers the value
// of the group whose first entry is the entity number, or nothing; setPerTestValue
// replaces that group's value or appends a group, and gives the new text.
std::optional<std::string> perTestValue(const std::string& text, int32_t entityNo);
std::string setPerTestValue(const std::string& text, int32_t entityNo, const std::string& value);

} // namespace textlist
} // namespace method
