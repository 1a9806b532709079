#pragma once
// The tags of the installed test-kit method definition sets: the base name of
// the first "*.xml" file (by name, character-code order; readable files only,
// no directories or hidden files) of the folder under the data root, cut
// before its first "_" ("TK20231115_norm.xml" gives "TK20231115"). The empty
// text when the folder holds no such file. Only read the folder; safe from any
// thread.

#include <QString>

// "uvspec/watertest/".
QString getWatertestMethodFiles();
// "uvspec/watertest_differetiation/".
QString getWatertestDifferentiationMethodFiles();
