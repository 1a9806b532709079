#include "core/udpsocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace core {

udpsocket::udpsocket() : socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP)
{
    m_peer.sin_family = AF_INET;
    m_peer.sin_addr.s_addr = htonl(INADDR_ANY);
}

udpsocket::udpsocket(const inetaddress& bind, uint16_t port) : udpsocket()
{
    if (m_fd < 0)
        return;
    const int one = 1;
    ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = bind.getAddress();
    if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0) {
        close();
        error(kErrBinding);
        return;
    }
    m_state = stateBound;
}

udpsocket::udpsocket(uint16_t port) : udpsocket(inetaddress(), port) {}

void udpsocket::setPeer(const inetaddress& host, uint16_t port)
{
    m_peer.sin_family = AF_INET;
    m_peer.sin_port = htons(port);
    m_peer.sin_addr.s_addr = host.getAddress();
}

ssize_t udpsocket::send(const void* bytes, size_t size)
{
    return ::sendto(m_fd, bytes, size, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&m_peer), sizeof(m_peer));
}

ssize_t udpsocket::receive(void* buffer, size_t size)
{
    socklen_t len = sizeof(m_peer);
    return ::recvfrom(m_fd, buffer, size, 0, reinterpret_cast<sockaddr*>(&m_peer), &len);
}

inetaddress udpsocket::getPeer(uint16_t* port)
{
    socklen_t len = sizeof(m_peer);
    char byte = 0;
    if (::recvfrom(m_fd, &byte, 1, MSG_PEEK, reinterpret_cast<sockaddr*>(&m_peer), &len) < 0) {
        m_peer.sin_addr.s_addr = htonl(INADDR_ANY);
        m_peer.sin_port = 0;
        if (port != nullptr)
            *port = 0;
        return inetaddress();
    }
    if (port != nullptr)
        *port = ntohs(m_peer.sin_port);
    return inetaddress(m_peer.sin_addr.s_addr);
}

inetaddress udpsocket::getPeerAddress() const { return inetaddress(m_peer.sin_addr.s_addr); }

int udpsocket::connectTo(uint32_t address, uint16_t port)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = address;
    if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) == 0)
        return 0;
    switch (errno) {
    case ECONNREFUSED: return error(kErrConnectRefused);
    case EADDRNOTAVAIL: return error(kErrConnectInvalid);
    case EINPROGRESS: return error(kErrConnectBusy);
    case ENETUNREACH: return error(kErrConnectNoRoute);
    case ENETDOWN: return error(kErrAddress);
    default: return error(kErrConnect);
    }
}

udpbroadcast::udpbroadcast(const inetaddress& bind, uint16_t port) : udpsocket(bind, port)
{
    if (m_fd >= 0)
        setBroadcast(true);
}

udptransmit::udptransmit() : udpsocket()
{
    disconnect();
    ::shutdown(m_fd, SHUT_RD);
}

udptransmit::udptransmit(const inetaddress& bind, uint16_t port) : udpsocket(bind, port)
{
    disconnect();
    ::shutdown(m_fd, SHUT_RD);
}

int udptransmit::connect(const inethostaddress& host, uint16_t port)
{
    if (m_flags & flagBroadcast)
        setBroadcast(false);
    return connectTo(host.getAddress(), port);
}

int udptransmit::connect(const broadcastaddress& host, uint16_t port)
{
    if (!(m_flags & flagBroadcast))
        setBroadcast(true);
    return connectTo(host.getAddress(), port);
}

int udptransmit::disconnect()
{
    sockaddr_in none{};
    none.sin_family = AF_UNSPEC;
    // Dissolving the association; an unconnected socket accepts it as well.
    return ::connect(m_fd, reinterpret_cast<const sockaddr*>(&none), sizeof(none)) == 0 ? 0 : error(kErrConnect);
}

udpreceive::udpreceive(const inetaddress& bind, uint16_t port) : udpsocket(bind, port)
{
    ::shutdown(m_fd, SHUT_WR);
}

int udpreceive::connect(const inethostaddress& host, uint16_t port) { return connectTo(host.getAddress(), port); }

int udpreceive::disconnect()
{
    sockaddr_in none{};
    none.sin_family = AF_UNSPEC;
    return ::connect(m_fd, reinterpret_cast<const sockaddr*>(&none), sizeof(none)) == 0 ? 0 : error(kErrConnect);
}

udpduplex::udpduplex(const inetaddress& bind, uint16_t port)
    : udptransmit(bind, static_cast<uint16_t>(port + 1)), udpreceive(bind, port)
{
}

int udpduplex::connect(const inethostaddress& host, uint16_t port)
{
    const int rc = udptransmit::connect(host, port);
    if (rc != 0) {
        udptransmit::disconnect();
        udpreceive::disconnect();
        return rc;
    }
    return udpreceive::connect(host, static_cast<uint16_t>(port + 1));
}

int udpduplex::disconnect()
{
    const int t = udptransmit::disconnect();
    const int r = udpreceive::disconnect();
    return t != 0 ? t : r;
}

} // namespace core
