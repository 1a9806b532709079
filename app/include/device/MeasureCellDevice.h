#pragma once
// The byte device the measuring-cell protocol writes frames to and reads
// replies from. The adapter implements it over the serial driver; tests
// implement it in memory.

#include <chrono>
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

    using Clock = std::chrono::steady_clock;
    // The line's time, by which the protocol measures its readers' quiet
    // windows and bounds: the steady clock for a real line, whose reads
    // wait out its time-out. A device whose reads come back at once keeps a
    // time of its own that its reads step, so a quiet window passes after
    // as many reads as on the line, without the wait.
    virtual Clock::time_point now() const { return Clock::now(); }
};

} // namespace device
