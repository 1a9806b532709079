#pragma once
// Byte writer over a serial driver.

#include <cstddef>
#include <cstdint>

namespace device {
class AbstractSerialDriver;
}

namespace qdhesk3::transport {

class Writer
{
public:
    // True when all n bytes were written.
    virtual bool write(const std::uint8_t* data, std::size_t n) = 0;

protected:
    ~Writer() = default;
};

// Repeats driver writes until every byte is out; false as soon as a driver
// call fails or makes no progress (the bytes already written stay written).
class ComWriter : public Writer
{
public:
    explicit ComWriter(device::AbstractSerialDriver& driver) : m_driver(driver) {}
    bool write(const std::uint8_t* data, std::size_t n) override;

private:
    device::AbstractSerialDriver& m_driver; // not owned
};

} // namespace qdhesk3::transport
