#include "core/inetaddress.h"
#include "core/udpsocket.h"
#include "core/version.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstring>

namespace {

std::string dotted(uint32_t networkOrder)
{
    in_addr a{};
    a.s_addr = networkOrder;
    return inet_ntoa(a);
}

} // namespace

TEST(InetAddress, MasksHostsAndComparisons)
{
    struct Case
    {
        const char* text;
        const char* mask;
    };
    for (const Case& c : {Case{"24", "255.255.255.0"}, Case{"0", "0.0.0.0"}, Case{"32", "0.0.0.0"},
                          Case{"33", "0.0.0.0"}, Case{"255.255.255.0", "255.255.255.0"}, Case{"x", "0.0.0.0"}})
        EXPECT_EQ(dotted(core::inetmaskaddress(c.text).getAddress()), c.mask) << c.text;

    EXPECT_EQ(core::inethostaddress("*").getAddressText(), "0.0.0.0");
    core::inethostaddress host("192.168.1.20");
    EXPECT_EQ(host.addresses().size(), 1u);
    EXPECT_EQ(host.getAddressText(), "192.168.1.20");
    EXPECT_EQ((host & core::inetmaskaddress("24")).getAddressText(), "192.168.1.0");

    core::inetaddress a;
    EXPECT_TRUE(a.setIPAddress("10.0.0.1"));
    EXPECT_FALSE(a.setIPAddress("255.255.255.255"));
    EXPECT_FALSE(a.setIPAddress("no address"));
    EXPECT_EQ(a.getAddressText(), "10.0.0.1");
    EXPECT_EQ(a, core::inetaddress(inet_addr("10.0.0.1")));
    EXPECT_NE(a, core::inetaddress(inet_addr("10.0.0.2")));
    EXPECT_TRUE(core::inetaddress(static_cast<const char*>(nullptr)).getHostname().empty());
    EXPECT_STREQ(core::version(), "6.1.0");
}

TEST(UdpSocket, DatagramsLinesAndErrors)
{
    core::udpsocket receiver(core::inethostaddress("127.0.0.1"), 0);
    ASSERT_EQ(receiver.state(), core::socket::stateBound);
    uint16_t port = 0;
    EXPECT_EQ(receiver.getLocal(&port).getAddressText(), "127.0.0.1");
    ASSERT_NE(port, 0);

    core::udpsocket sender;
    sender.setPeer(core::inethostaddress("127.0.0.1"), port);
    ASSERT_EQ(sender.send("ab\r\n", 4), 4);
    char line[32];
    EXPECT_EQ(receiver.readData(line, sizeof(line), '\n', 10000), 3);
    EXPECT_STREQ(line, "ab\n");

    ASSERT_EQ(sender.send("xyz", 3), 3);
    char buffer[8] = {};
    EXPECT_EQ(receiver.receive(buffer, sizeof(buffer)), 3);
    EXPECT_EQ(std::string(buffer, 3), "xyz");
    uint16_t senderPort = 0;
    sender.getLocal(&senderPort);
    EXPECT_EQ(receiver.getPeerAddress().getAddressText(), "127.0.0.1");

    // Nothing to read: a time-out is recorded, not thrown.
    EXPECT_EQ(receiver.readData(buffer, sizeof(buffer), 0, 20), -1);
    EXPECT_EQ(receiver.getErrorNumber(), core::socket::kErrTimeout);
    EXPECT_TRUE(receiver.flags() & core::socket::flagError);

    // An unconnected datagram socket cannot send with send(): error 6.
    core::udpsocket unconnected;
    EXPECT_EQ(unconnected.writeData("x", 1), -1);
    EXPECT_EQ(unconnected.getErrorNumber(), core::socket::kErrOutput);
}

TEST(UdpSocket, DuplexBindsTwoNeighbouringPorts)
{
    // Find two free neighbouring ports.
    for (uint16_t base = 41000; base < 41100; base += 2) {
        core::udpduplex duplex(core::inethostaddress("127.0.0.1"), base);
        if (duplex.transmitter().descriptor() < 0 || duplex.receiver().descriptor() < 0)
            continue;
        uint16_t tx = 0, rx = 0;
        duplex.transmitter().getLocal(&tx);
        duplex.receiver().getLocal(&rx);
        EXPECT_EQ(tx, base + 1);
        EXPECT_EQ(rx, base);
        return;
    }
    GTEST_SKIP() << "no free port pair";
}
