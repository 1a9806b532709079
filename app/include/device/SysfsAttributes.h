#pragma once
// Reading and writing one sysfs attribute file: each call opens the file,
// transfers once and closes it. Instrument paths ("/sys/...") are mapped onto
// BRELANTIS_SYSFS_ROOT on a host. The error number, when asked for, is 0 on
// success and errno of the failing system call otherwise. Failures log an
// error on the "DEVICES" channel.

#include <string>

namespace device {

// The value is exactly the bytes read (at most 64), trailing newline included;
// an empty file fails.
bool getStringValue(const std::string& path, std::string& value, int* error = nullptr);
// Base-10 integer; text that is no number, or out of the int range, gives 0
// and still succeeds.
bool getIntValue(const std::string& path, int& value, int* error = nullptr);
// Writes the value once; a short write succeeds.
bool setStringValue(const std::string& path, const std::string& value, int* error = nullptr);
bool setIntValue(const std::string& path, int value, int* error = nullptr);

} // namespace device
