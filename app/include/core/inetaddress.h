#pragma once
// IPv4 addresses: of a host (one or more), a net mask or a broadcast address.
//
// Addresses are kept in network byte order. A dotted quad other than
// 255.255.255.255 is taken as it is; any other text is looked up (IPv4
// results in the order returned; an empty list when the lookup fails).

#include <cstdint>
#include <string>
#include <vector>

namespace core {

class inetaddress
{
public:
    inetaddress();                            // 0.0.0.0
    explicit inetaddress(uint32_t address);   // network byte order
    explicit inetaddress(const char* host);   // null, "" and "*" give 0.0.0.0
    inetaddress(const inetaddress& other);
    inetaddress& operator=(const inetaddress& other);
    virtual ~inetaddress() = default;

    void setAddress(uint32_t address);
    void setAddress(const char* host);
    // A dotted quad other than 255.255.255.255; false leaves the address unchanged.
    bool setIPAddress(const char* text);

    // The first address; 0.0.0.0 when the list is empty.
    uint32_t getAddress() const;
    std::string getAddressText() const;
    // Reverse lookup of the first address (cached); empty for 0.0.0.0.
    const std::string& getHostname();
    const std::vector<uint32_t>& addresses() const { return m_addresses; }

    inetaddress& operator&=(const inetaddress& mask);
    // Every address of the shorter list occurs in the longer one.
    bool operator==(const inetaddress& other) const;
    bool operator!=(const inetaddress& other) const { return !(*this == other); }

protected:
    void resolve(const char* host);
    void setList(std::vector<uint32_t> list);

private:
    std::vector<uint32_t> m_addresses;
    std::string m_hostname;
};

class inethostaddress : public inetaddress
{
public:
    // Null or "" resolve the local host name.
    explicit inethostaddress(const char* host = nullptr);
    explicit inethostaddress(uint32_t address) : inetaddress(address) {}
};

class inetmaskaddress : public inetaddress
{
public:
    // A dotted quad, or a prefix length 0 to 31; anything else is 0.0.0.0.
    explicit inetmaskaddress(const char* mask);
};

class broadcastaddress : public inetaddress
{
public:
    explicit broadcastaddress(const char* host = nullptr) : inetaddress(host) {}
};

// A masked copy of a host address.
inethostaddress operator&(const inethostaddress& host, const inetmaskaddress& mask);

} // namespace core
