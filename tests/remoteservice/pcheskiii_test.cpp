// The remote-protocol side's command set sends an XML text to the PC as one
// line, and nothing while another holder leases the port.

#include "pclink_rig.h"

#include "device/component/DeviceResource.h"
#include "remoteservice/PcHeskIII.h"
#include "remoteservice/xml_handler.h"

using pclinktest::PcLinkRig;

TEST_F(PcLinkRig, HeskCommandSetSendsXmlAsOneLine)
{
    remoteservice::PcHeskIII set(gadgetProvider.get());
    std::string reply = "left over";
    set.DataReceived(0, reply);
    EXPECT_TRUE(reply.empty());

    set.SendXmlFile("<a>\n  <b x=\"1\"/>\n  <!-- note -->\n</a>\n");
    EXPECT_EQ(readLine(), "SM <a><b x=\"1\"/><!-- note --></a>\r\n");

    // While the port is leased elsewhere nothing goes out.
    {
        device::component::DeviceLease<resource::UsbgadgetProxy_ExecuteSession> held(serviceProxy.get(),
                                                                                     "DeviceUsbGadget");
        ASSERT_TRUE(held.isActive());
        pclinktest::runOnThread("Sender", [&] { set.SendXmlFile("<c/>"); });
    }
    set.SendXmlFile("<d/>");
    EXPECT_EQ(readLine(), "SM <d/>\r\n");
}
