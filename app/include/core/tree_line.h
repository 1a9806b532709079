#pragma once
// One entry of the indented tree dumps that the debug logs print.

#include <string>

namespace core {

// Appends an entry at the given depth (indent: two spaces per level).
// kind 0: a branch ("|-+ "), preceded by a connector line ("O" at depth 0,
// "|" deeper); kind 1: a leaf ("|-> "), no connector line; any other kind:
// connector line and the text without a marker.
void append_tree_line(std::string& out, int depth, const std::string& text, int kind);

} // namespace core
