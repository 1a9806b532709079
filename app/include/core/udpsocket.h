#pragma once
// IPv4 datagram sockets: plain, broadcast, transmit-only, receive-only and a
// transmit/receive pair.

#include "core/socket.h"

#include <netinet/in.h>

namespace core {

class udpsocket : public socket
{
public:
    udpsocket();
    // Bound (SO_REUSEADDR) to the first address and the port.
    udpsocket(const inetaddress& bind, uint16_t port);
    explicit udpsocket(uint16_t port);

    void setPeer(const inetaddress& host, uint16_t port);
    ssize_t send(const void* bytes, size_t size);
    // The sender becomes the peer.
    ssize_t receive(void* buffer, size_t size);
    // Peeks at the next datagram: its sender becomes the peer.
    inetaddress getPeer(uint16_t* port);
    inetaddress getPeerAddress() const;

protected:
    int connectTo(uint32_t address, uint16_t port);

    sockaddr_in m_peer{};
};

class udpbroadcast : public udpsocket
{
public:
    udpbroadcast(const inetaddress& bind, uint16_t port);
};

class udptransmit : protected udpsocket
{
public:
    udptransmit();
    udptransmit(const inetaddress& bind, uint16_t port);

    int connect(const inethostaddress& host, uint16_t port);
    int connect(const broadcastaddress& host, uint16_t port);
    int disconnect();
    ssize_t transmit(const void* bytes, size_t size) { return udpsocket::send(bytes, size); }
    using socket::getErrorNumber;
    using socket::descriptor;
    using socket::getLocal;
};

class udpreceive : protected udpsocket
{
public:
    udpreceive(const inetaddress& bind, uint16_t port);

    int connect(const inethostaddress& host, uint16_t port);
    int disconnect();
    ssize_t receive(void* buffer, size_t size) { return udpsocket::receive(buffer, size); }
    using socket::getErrorNumber;
    using socket::descriptor;
    using socket::getLocal;
};

class udpduplex : public udptransmit, public udpreceive
{
public:
    // The transmitting part is bound to port + 1, the receiving part to port.
    udpduplex(const inetaddress& bind, uint16_t port);

    int connect(const inethostaddress& host, uint16_t port);
    int disconnect();
    udptransmit& transmitter() { return *this; }
    udpreceive& receiver() { return *this; }
};

} // namespace core
