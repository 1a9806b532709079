#include "core/socket.h"

#include "core/version.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

namespace core {

const char* version() { return "6.1.0"; }

namespace detail_socket {

// select() for one descriptor, or two (the second only for reading).
int selectOn(int fd, int otherFd, int kind, uint32_t timeoutMs)
{
    fd_set read, write, except;
    FD_ZERO(&read);
    FD_ZERO(&write);
    FD_ZERO(&except);
    switch (kind) {
    case socket::pendingInput: FD_SET(fd, &read); break;
    case socket::pendingOutput: FD_SET(fd, &write); break;
    case socket::pendingError: FD_SET(fd, &except); break;
    default: return -1;
    }
    if (otherFd >= 0)
        FD_SET(otherFd, &read);
    timeval tv{static_cast<time_t>(timeoutMs / 1000), static_cast<suseconds_t>((timeoutMs % 1000) * 1000)};
    const int highest = std::max(fd, otherFd);
    const int n = ::select(highest + 1, &read, &write, &except, timeoutMs == socket::kNoLimit ? nullptr : &tv);
    if (n <= 0)
        return -1;
    const bool self = FD_ISSET(fd, &read) || FD_ISSET(fd, &write) || FD_ISSET(fd, &except);
    if (self)
        return 0;
    return otherFd >= 0 && FD_ISSET(otherFd, &read) ? 1 : -1;
}

inetaddress fromSockaddr(const sockaddr_in& sa, uint16_t* port)
{
    if (port != nullptr)
        *port = ntohs(sa.sin_port);
    return inetaddress(sa.sin_addr.s_addr);
}

} // namespace detail_socket

socket::socket(int domain, int type, int protocol)
    : m_flags(static_cast<uint16_t>(flagRouting | flagLoopback | (1u << 8)))
{
    m_fd = ::socket(domain, type | SOCK_CLOEXEC, protocol);
    if (m_fd < 0)
        error(kErrCreate);
    else
        m_state = stateAvailable;
}

socket::socket(const socket& other) : m_flags(other.m_flags), m_state(other.m_state)
{
    if (other.m_state != stateStream && other.m_fd >= 0) {
        m_fd = ::fcntl(other.m_fd, F_DUPFD_CLOEXEC, 0);
        if (m_fd < 0)
            error(kErrCopy);
    }
}

socket& socket::operator=(const socket& other)
{
    if (this == &other || (m_fd >= 0 && m_fd == other.m_fd))
        return *this;
    close();
    m_flags = other.m_flags;
    if (other.m_state != stateStream && other.m_fd >= 0) {
        m_fd = ::fcntl(other.m_fd, F_DUPFD_CLOEXEC, 0);
        if (m_fd < 0) {
            error(kErrCopy);
            m_state = stateInitial;
            return *this;
        }
    }
    m_state = other.m_state;
    return *this;
}

socket::~socket() { close(); }

int socket::error(int code)
{
    m_error = code;
    m_flags |= flagError;
    return code;
}

void socket::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_state = stateInitial;
}

bool socket::isPending(int kind, uint32_t timeoutMs)
{
    return m_fd >= 0 && detail_socket::selectOn(m_fd, -1, kind, timeoutMs) == 0;
}

int socket::waitWith(int otherFd, int kind, uint32_t timeoutMs)
{
    if (m_fd < 0)
        return 3;
    const int r = detail_socket::selectOn(m_fd, otherFd, kind, timeoutMs);
    return r < 0 ? 3 : r;
}

ssize_t socket::readData(void* buffer, size_t size, char separator, uint32_t timeoutMs)
{
    if (separator == '\n' || separator == '\r')
        return readLine(static_cast<char*>(buffer), size, timeoutMs);
    if (size == 0)
        return 0;
    if (separator == 0) {
        if (timeoutMs != 0 && !isPending(pendingInput, timeoutMs)) {
            error(kErrTimeout);
            return -1;
        }
        const ssize_t n = ::recv(m_fd, buffer, size, 0);
        if (n < 0) {
            error(kErrInput);
            return -1;
        }
        return n;
    }
    auto* out = static_cast<char*>(buffer);
    std::memset(out, 0, size);
    size_t total = 0;
    while (total < size) {
        if (timeoutMs != 0 && !isPending(pendingInput, timeoutMs)) {
            error(kErrTimeout);
            return -1;
        }
        const ssize_t peeked = ::recv(m_fd, out + total, size - total, MSG_PEEK);
        if (peeked <= 0) {
            error(kErrInput);
            return -1;
        }
        size_t take = static_cast<size_t>(peeked);
        bool found = false;
        if (const void* hit = std::memchr(out + total, separator, take)) {
            take = static_cast<size_t>(static_cast<const char*>(hit) - (out + total)) + 1;
            found = true;
        }
        const ssize_t got = ::recv(m_fd, out + total, take, 0);
        if (got <= 0)
            return static_cast<ssize_t>(total);
        total += static_cast<size_t>(got);
        if (found)
            break;
    }
    return static_cast<ssize_t>(total);
}

ssize_t socket::readLine(char* buffer, size_t size, uint32_t timeoutMs)
{
    if (buffer == nullptr || size == 0)
        return 0;
    buffer[0] = '\0';
    size_t total = 0;
    while (total < size - 1) {
        if (timeoutMs != 0 && !isPending(pendingInput, timeoutMs)) {
            error(kErrTimeout);
            return -1;
        }
        const ssize_t peeked = ::recv(m_fd, buffer + total, size - 1 - total, MSG_PEEK);
        if (peeked <= 0) {
            error(kErrInput);
            return -1;
        }
        size_t take = static_cast<size_t>(peeked);
        bool newline = false;
        if (const void* hit = std::memchr(buffer + total, '\n', take)) {
            take = static_cast<size_t>(static_cast<const char*>(hit) - (buffer + total)) + 1;
            newline = true;
        }
        const ssize_t got = ::recv(m_fd, buffer + total, take, 0);
        if (got <= 0)
            break;
        size_t stored = static_cast<size_t>(got);
        if (newline && stored >= 2 && buffer[total + stored - 2] == '\r') {
            buffer[total + stored - 2] = '\n';
            --stored;
        }
        total += stored;
        if (newline)
            break;
    }
    buffer[total] = '\0';
    return static_cast<ssize_t>(total);
}

ssize_t socket::writeData(const void* bytes, size_t size, uint32_t timeoutMs)
{
    if (size == 0)
        return 0;
    const auto* data = static_cast<const char*>(bytes);
    size_t sent = 0;
    ssize_t last = 0;
    while (sent < size) {
        if (timeoutMs != 0 && !isPending(pendingOutput, timeoutMs)) {
            error(kErrOutput);
            return -1;
        }
        last = ::send(m_fd, data + sent, size - sent, MSG_NOSIGNAL);
        if (last <= 0) {
            error(kErrOutput);
            return -1;
        }
        sent += static_cast<size_t>(last);
    }
    return last;
}

namespace detail_socket {
int setOption(int fd, int level, int option, bool on)
{
    const int value = on ? 1 : 0;
    return ::setsockopt(fd, level, option, &value, sizeof(value));
}
} // namespace detail_socket

int socket::setBroadcast(bool on)
{
    if (detail_socket::setOption(m_fd, SOL_SOCKET, SO_BROADCAST, on) != 0)
        return error(kErrBroadcast);
    m_flags = on ? (m_flags | flagBroadcast) : (m_flags & ~flagBroadcast);
    return 0;
}

int socket::setKeepAlive(bool on)
{
    if (detail_socket::setOption(m_fd, SOL_SOCKET, SO_KEEPALIVE, on) != 0)
        return error(kErrKeepAlive);
    m_flags = on ? (m_flags | flagKeepAlive) : (m_flags & ~flagKeepAlive);
    return 0;
}

int socket::setRouting(bool on)
{
    if (detail_socket::setOption(m_fd, SOL_SOCKET, SO_DONTROUTE, on) != 0)
        return error(kErrRouting);
    m_flags = on ? (m_flags | flagRouting) : (m_flags & ~flagRouting);
    return 0;
}

int socket::setNoDelay(bool on)
{
    if (detail_socket::setOption(m_fd, IPPROTO_TCP, TCP_NODELAY, on) != 0)
        return error(kErrNoDelay);
    return 0;
}

int socket::setCompletion(bool on)
{
    m_flags = on ? (m_flags | flagCompletion) : (m_flags & ~flagCompletion);
    const int fl = ::fcntl(m_fd, F_GETFL);
    if (fl >= 0)
        ::fcntl(m_fd, F_SETFL, on ? (fl & ~O_NONBLOCK) : (fl | O_NONBLOCK));
    return 0;
}

int socket::setMulticast(bool on)
{
    if (((m_flags & flagMulticast) != 0) == on)
        return 0;
    m_flags = on ? (m_flags | flagMulticast) : (m_flags & ~flagMulticast);
    in_addr a{};
    a.s_addr = on ? getLocal(nullptr).getAddress() : htonl(INADDR_ANY);
    ::setsockopt(m_fd, IPPROTO_IP, IP_MULTICAST_IF, &a, sizeof(a));
    return 0;
}

inetaddress socket::getSender(uint16_t* port)
{
    sockaddr_in from{};
    socklen_t len = sizeof(from);
    char byte = 0;
    if (::recvfrom(m_fd, &byte, 1, MSG_PEEK, reinterpret_cast<sockaddr*>(&from), &len) < 0) {
        error(kErrInput);
        if (port != nullptr)
            *port = 0;
        return inetaddress();
    }
    return detail_socket::fromSockaddr(from, port);
}

inetaddress socket::getLocal(uint16_t* port)
{
    sockaddr_in sa{};
    socklen_t len = sizeof(sa);
    if (::getsockname(m_fd, reinterpret_cast<sockaddr*>(&sa), &len) != 0) {
        error(kErrAddress);
        if (port != nullptr)
            *port = 0;
        return inetaddress();
    }
    return detail_socket::fromSockaddr(sa, port);
}

inetaddress socket::getPeer(uint16_t* port)
{
    sockaddr_in sa{};
    socklen_t len = sizeof(sa);
    if (::getpeername(m_fd, reinterpret_cast<sockaddr*>(&sa), &len) != 0) {
        error(kErrAddress);
        if (port != nullptr)
            *port = 0;
        return inetaddress();
    }
    return detail_socket::fromSockaddr(sa, port);
}

void socket::renewStream()
{
    if (m_state == stateConnected)
        close();
    else if (m_fd >= 0)
        close();
    m_flags = static_cast<uint16_t>(flagRouting | flagLoopback | (1u << 8));
    m_error = 0;
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (m_fd < 0)
        error(kErrCreate);
    else
        m_state = stateAvailable;
}

} // namespace core
