#pragma once
// Logging of the drivers, the printer models and the device components on the
// "DEVICES" channel: errors on level bit 23, notes on bit 5, "any" on bits 0..19.
// A statement is written only when the channel is on and has the level bit set.

namespace device {

void logDevicesError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logDevicesNote(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logDevicesAny(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace device
