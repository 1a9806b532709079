#pragma once
// Byte readers: over a serial driver, and over bytes in memory.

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

// Reads bytes in memory from their start; fails, taking nothing, once fewer
// than asked for are left, as a line that falls silent.
class BytesReader : public Reader
{
public:
    // The bytes are not copied and must outlive the reader.
    BytesReader(const std::uint8_t* bytes, std::size_t count) : m_bytes(bytes), m_size(count) {}
    bool read(std::uint8_t* buffer, std::size_t n) override;
    std::size_t consumed() const { return m_pos; }

private:
    const std::uint8_t* m_bytes;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

} // namespace qdhesk3::transport
