#pragma once
// Byte reader over a serial driver.

#include <cstddef>
#include <cstdint>

namespace device {
class AbstractSerialDriver;
}

namespace qdhesk3::transport {

class Reader
{
public:
    // True only when all n bytes were read.
    virtual bool read(std::uint8_t* buffer, std::size_t n) = 0;

protected:
    ~Reader() = default;
};

// One driver read per call: true when the driver succeeded and delivered
// exactly n bytes within its read time-out.
class ComReader : public Reader
{
public:
    explicit ComReader(device::AbstractSerialDriver& driver) : m_driver(driver) {}
    bool read(std::uint8_t* buffer, std::size_t n) override;

private:
    device::AbstractSerialDriver& m_driver; // not owned
};

} // namespace qdhesk3::transport
