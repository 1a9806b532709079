#include "core/bytebuffer.h"

#include <new>
#include <utility>

namespace core {

bytebuffer::bytebuffer(std::uint32_t capacity, std::uint32_t growStep)
    : m_capacity(capacity), m_growStep(growStep), m_data(new unsigned char[capacity ? capacity : 1]())
{
}

bytebuffer::bytebuffer(const bytebuffer& other)
    : m_capacity(other.m_capacity), m_growStep(other.m_growStep), m_writePos(other.m_writePos),
      m_readPos(other.m_readPos), m_data(new unsigned char[other.m_capacity ? other.m_capacity : 1]())
{
    std::memcpy(m_data, other.m_data, m_capacity);
}

bytebuffer& bytebuffer::operator=(const bytebuffer& other)
{
    if (this != &other) {
        bytebuffer copy(other);
        *this = std::move(copy);
    }
    return *this;
}

bytebuffer::bytebuffer(bytebuffer&& other) noexcept
    : m_capacity(other.m_capacity), m_growStep(other.m_growStep), m_writePos(other.m_writePos),
      m_readPos(other.m_readPos), m_data(other.m_data)
{
    other.m_data = nullptr;
    other.m_capacity = other.m_writePos = other.m_readPos = 0;
}

bytebuffer& bytebuffer::operator=(bytebuffer&& other) noexcept
{
    if (this != &other) {
        delete[] m_data;
        m_capacity = other.m_capacity;
        m_growStep = other.m_growStep;
        m_writePos = other.m_writePos;
        m_readPos = other.m_readPos;
        m_data = other.m_data;
        other.m_data = nullptr;
        other.m_capacity = other.m_writePos = other.m_readPos = 0;
    }
    return *this;
}

bytebuffer::~bytebuffer()
{
    delete[] m_data;
}

void bytebuffer::resizeStorage(std::uint32_t capacity)
{
    auto* storage = new unsigned char[capacity ? capacity : 1]();
    if (m_data != nullptr)
        std::memcpy(storage, m_data, m_writePos < capacity ? m_writePos : capacity);
    delete[] m_data;
    m_data = storage;
    m_capacity = capacity;
}

void bytebuffer::growFor(std::uint32_t n)
{
    const std::uint64_t end = std::uint64_t(m_writePos) + n;
    if (end < m_capacity)
        return;
    std::uint64_t wanted = n >= m_growStep ? end : std::uint64_t(m_writePos) + m_growStep;
    if (wanted < end) // a grow step of 0
        wanted = end;
    if (wanted > UINT32_MAX)
        throw std::bad_alloc();
    if (m_capacity < wanted)
        resizeStorage(static_cast<std::uint32_t>(wanted));
}

bool bytebuffer::write(const void* bytes, std::uint32_t n)
{
    growFor(n);
    if (n != 0)
        std::memcpy(m_data + m_writePos, bytes, n);
    m_writePos += n;
    return true;
}

bool bytebuffer::prepend(const void* bytes, std::uint32_t n)
{
    growFor(n);
    if (n != 0) {
        std::memmove(m_data + n, m_data, m_writePos);
        std::memcpy(m_data, bytes, n);
    }
    m_writePos += n;
    m_readPos += n;
    return true;
}

bool bytebuffer::read(void* destination, std::uint32_t n)
{
    if (std::uint64_t(m_readPos) + n > m_capacity)
        return false;
    if (n != 0)
        std::memcpy(destination, m_data + m_readPos, n);
    m_readPos += n;
    return true;
}

bool bytebuffer::reserve(std::uint32_t n)
{
    if (m_capacity < n)
        resizeStorage(n);
    return true;
}

void bytebuffer::setSize(std::uint32_t n)
{
    if (n <= m_capacity)
        m_writePos = n;
}

void bytebuffer::clear()
{
    std::memset(m_data, 0, m_capacity);
    m_writePos = 0;
    m_readPos = 0;
}

} // namespace core
