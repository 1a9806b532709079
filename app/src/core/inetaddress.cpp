#include "core/inetaddress.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cstdlib>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace core {

inetaddress::inetaddress() : m_addresses{htonl(INADDR_ANY)} {}

inetaddress::inetaddress(uint32_t address) : m_addresses{address} {}

inetaddress::inetaddress(const char* host)
{
    if (host == nullptr || *host == '\0' || std::string(host) == "*")
        m_addresses = {htonl(INADDR_ANY)};
    else
        resolve(host);
}

inetaddress::inetaddress(const inetaddress& other) : m_addresses(other.m_addresses) {}

inetaddress& inetaddress::operator=(const inetaddress& other)
{
    if (this != &other)
        setList(other.m_addresses);
    return *this;
}

void inetaddress::setList(std::vector<uint32_t> list)
{
    m_addresses = std::move(list);
    m_hostname.clear();
}

void inetaddress::setAddress(uint32_t address) { setList({address}); }

void inetaddress::setAddress(const char* host) { resolve(host); }

void inetaddress::resolve(const char* host)
{
    if (host == nullptr) {
        setList({htonl(INADDR_ANY)});
        return;
    }
    in_addr a{};
    if (::inet_pton(AF_INET, host, &a) == 1 && a.s_addr != htonl(INADDR_BROADCAST)) {
        setList({a.s_addr});
        return;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    std::vector<uint32_t> list;
    if (::getaddrinfo(host, nullptr, &hints, &result) == 0) {
        for (addrinfo* p = result; p != nullptr; p = p->ai_next)
            if (p->ai_family == AF_INET)
                list.push_back(reinterpret_cast<const sockaddr_in*>(p->ai_addr)->sin_addr.s_addr);
        ::freeaddrinfo(result);
    }
    setList(std::move(list));
}

bool inetaddress::setIPAddress(const char* text)
{
    in_addr a{};
    if (text == nullptr || ::inet_pton(AF_INET, text, &a) != 1 || a.s_addr == htonl(INADDR_BROADCAST))
        return false;
    setList({a.s_addr});
    return true;
}

uint32_t inetaddress::getAddress() const { return m_addresses.empty() ? htonl(INADDR_ANY) : m_addresses.front(); }

std::string inetaddress::getAddressText() const
{
    char text[INET_ADDRSTRLEN] = {};
    in_addr a{};
    a.s_addr = getAddress();
    ::inet_ntop(AF_INET, &a, text, sizeof(text));
    return text;
}

const std::string& inetaddress::getHostname()
{
    if (!m_hostname.empty() || m_addresses.empty() || m_addresses.front() == htonl(INADDR_ANY))
        return m_hostname;
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = m_addresses.front();
    char name[16] = {};
    if (::getnameinfo(reinterpret_cast<const sockaddr*>(&sa), sizeof(sa), name, sizeof(name), nullptr, 0,
                      NI_NAMEREQD) == 0)
        m_hostname = name;
    else
        m_hostname = getAddressText();
    return m_hostname;
}

inetaddress& inetaddress::operator&=(const inetaddress& mask)
{
    std::vector<uint32_t> list = m_addresses;
    for (uint32_t& a : list)
        a &= mask.getAddress();
    setList(std::move(list));
    return *this;
}

bool inetaddress::operator==(const inetaddress& other) const
{
    const auto& a = m_addresses.size() <= other.m_addresses.size() ? m_addresses : other.m_addresses;
    const auto& b = m_addresses.size() <= other.m_addresses.size() ? other.m_addresses : m_addresses;
    return std::all_of(a.begin(), a.end(), [&](uint32_t x) { return std::find(b.begin(), b.end(), x) != b.end(); });
}

inethostaddress::inethostaddress(const char* host) : inetaddress(host != nullptr && *host != '\0' ? host : "*")
{
    if (host == nullptr || *host == '\0') {
        char name[256] = {};
        if (::gethostname(name, sizeof(name) - 1) == 0)
            setAddress(name);
    }
}

inetmaskaddress::inetmaskaddress(const char* mask)
{
    if (mask == nullptr)
        return;
    in_addr a{};
    if (::inet_pton(AF_INET, mask, &a) == 1) {
        setAddress(a.s_addr);
        return;
    }
    if (!std::isdigit(static_cast<unsigned char>(*mask)))
        return;
    const long bits = std::strtol(mask, nullptr, 10);
    if (bits > 0 && bits < 32)
        setAddress(htonl(~uint32_t(0) << (32 - bits)));
}

inethostaddress operator&(const inethostaddress& host, const inetmaskaddress& mask)
{
    inethostaddress result(host);
    result &= mask;
    return result;
}

} // namespace core
