#pragma once
// The byte device the measuring-cell protocol writes frames to and reads
// replies from. The adapter implements it over the serial driver; tests
// implement it in memory.

#include <cstdint>

namespace device {

class MeasureCellDevice
{
public:
    virtual ~MeasureCellDevice() = default;
    // Number of bytes written (0 on failure).
    virtual int write(const uint8_t* bytes, int length) = 0;
    // Number of bytes read, at most `capacity`; returns when that many arrived
    // or the line's read time-out passed (0 when nothing came).
    virtual int read(uint8_t* buffer, int capacity) = 0;
    // The descriptor that polls readable when input waits; -1 when there is
    // none (the reader then looks at intervals).
    virtual int descriptor() const { return -1; }
};

} // namespace device
