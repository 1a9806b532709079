#pragma once
// The file names a writer gives, as the printf format it writes them with
// ("%s" a text, "%d" a number, "%0Nd" a number of N digits, "%%" a '%'), and
// the pattern of every name that format gives, in the form that
// whole_file::remove_stale_parts takes: '*' for a text, '#*' for a number,
// one '#' for each digit of a fixed width. The format's own text holds none
// of '#', '*', '?' and '['.
//
//   constexpr char kStatus[] = "status_%04d_%02d_%02d.csv";
//   name_pattern(kStatus) == "status_####_##_##.csv"

#include <string>

namespace core::io {

std::string name_pattern(const char* format);

} // namespace core::io
