#pragma once
// Growable byte buffer that record blobs are written into and read from.
//
// Writes append at the write position (the data size) and grow the storage;
// reads copy from the read position. A read is bounded by the capacity, not by
// the write position: storage never written holds zero, so a blob that ends
// early reads its missing numbers as 0. The buffer has no lock; one thread
// uses it at a time.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace core {

class bytebuffer
{
public:
    static constexpr std::uint32_t kDefaultCapacity = 992;
    static constexpr std::uint32_t kDefaultGrowStep = 1024;

    explicit bytebuffer(std::uint32_t capacity = kDefaultCapacity, std::uint32_t growStep = kDefaultGrowStep);
    bytebuffer(const bytebuffer& other);
    bytebuffer& operator=(const bytebuffer& other);
    bytebuffer(bytebuffer&& other) noexcept;
    bytebuffer& operator=(bytebuffer&& other) noexcept;
    ~bytebuffer();

    // Appends n bytes at the write position. Growth: when the data would reach
    // or pass the end of the storage, the new capacity is size + n for n of at
    // least a grow step, otherwise size + grow step. Always true.
    bool write(const void* bytes, std::uint32_t n);
    // Puts n bytes in front of the data; both positions move up by n so the
    // read position keeps pointing at the same byte. Always true.
    bool prepend(const void* bytes, std::uint32_t n);
    // Copies n bytes from the read position. False, with nothing copied and
    // the read position unchanged, when they would pass the capacity.
    bool read(void* destination, std::uint32_t n);
    // Grows the storage to exactly n bytes when it is smaller. Always true.
    bool reserve(std::uint32_t n);
    // Sets the data size (write position) when n is at most the capacity.
    void setSize(std::uint32_t n);
    void rewind() { m_readPos = 0; }
    // Zeroes the whole storage and both positions; the capacity stays.
    void clear();

    // Integers in little-endian byte order, unaligned, no padding.
    template <typename T> bool writeLE(T value)
    {
        static_assert(std::is_integral_v<T>);
        unsigned char bytes[sizeof(T)];
        std::uint64_t u = static_cast<std::make_unsigned_t<T>>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i, u >>= 8)
            bytes[i] = static_cast<unsigned char>(u & 0xFF);
        return write(bytes, sizeof(T));
    }
    template <typename T> bool readLE(T& value)
    {
        static_assert(std::is_integral_v<T>);
        unsigned char bytes[sizeof(T)];
        if (!read(bytes, sizeof(T)))
            return false;
        std::uint64_t u = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            u |= std::uint64_t(bytes[i]) << (8 * i);
        value = static_cast<T>(u);
        return true;
    }

    // Bytes of storage from the read position to the end of the capacity:
    // the most any length read from this buffer can stand for.
    std::uint32_t remaining() const { return m_readPos < m_capacity ? m_capacity - m_readPos : 0; }

    std::uint32_t capacity() const { return m_capacity; }
    std::uint32_t growStep() const { return m_growStep; }
    std::uint32_t size() const { return m_writePos; }
    std::uint32_t readPosition() const { return m_readPos; }
    unsigned char* data() { return m_data; }
    const unsigned char* data() const { return m_data; }

private:
    void growFor(std::uint32_t n);
    void resizeStorage(std::uint32_t capacity);

    std::uint32_t m_capacity = 0;
    std::uint32_t m_growStep = kDefaultGrowStep;
    std::uint32_t m_writePos = 0;
    std::uint32_t m_readPos = 0;
    unsigned char* m_data = nullptr;
};

} // namespace core
