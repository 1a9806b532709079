// The line-printer template's layout of printout items, on the line printer's
// primitives with an adapter that collects the lines.

#include "printout_rig.h"

#include "qdreport/collecting_adapter.h"

#include "protocolservice/LinePrinterNativeTemplate.h"
#include "qdreport/DevicePrimitiveLinePrinter.h"
#include "qdreport/Document.h"
#include "qdreport/LinePrinterProxyAdapter.h"
#include "qdreport/Page.h"

#include <gtest/gtest.h>

using namespace protocolservice;

namespace {

std::vector<std::string> printed(const PrintoutList& items)
{
    reporttest::CollectingAdapter adapter;
    qdreport::DevicePrimitiveLinePrinter printer(&adapter);
    {
        qdreport::Page page(&printer);
        LinePrinterNativeTemplate::layoutDocument(items)->render(page);
    }
    return adapter.lines;
}

std::string pad(const std::string& text)
{
    return text + std::string(24 - text.size(), ' ');
}

std::shared_ptr<Section> section(const std::string& title, int values)
{
    auto s = std::make_shared<Section>(title);
    for (int i = 0; i < values; ++i)
        s->m_items.push_back(std::make_shared<Value>("v" + std::to_string(i), std::to_string(i)));
    return s;
}

} // namespace

TEST(LinePrinterTemplate, SectionsAndValues)
{
    printouttest::EnglishTexts english;
    EXPECT_TRUE(printed({}).empty());
    EXPECT_EQ(printed({std::make_shared<Value>("Label only", "")}),
              (std::vector<std::string>{pad("Label only")}));
    EXPECT_EQ(printed({section("", 3)}),
              (std::vector<std::string>{pad("v0          0"), pad("v1          1"), pad("v2          2")}));
    EXPECT_EQ(printed({section("Peaks", 3)}).size(), 4u);
    EXPECT_EQ(printed({section("Peaks", 0)}), (std::vector<std::string>{pad("Peaks")}));
    // Nested sections print in place.
    auto outer = section("Outer", 1);
    outer->m_items.push_back(section("Inner", 1));
    EXPECT_EQ(printed({outer}), (std::vector<std::string>{pad("Outer"), pad("v0          0"), pad("Inner"),
                                                          pad("v0          0")}));
    // A section shares its items: a change after building shows.
    auto shared = std::make_shared<Value>("before", "x");
    auto holder = std::make_shared<Section>("", PrintoutList{shared});
    shared->m_label = "after";
    EXPECT_EQ(printed({holder}), (std::vector<std::string>{pad("after       x")}));
}

TEST(LinePrinterTemplate, HeaderLines)
{
    printouttest::EnglishTexts english;
    // Performance test: short form, no instrument type, no serial number:
    // three lines, then two blank lines for the sample pairs.
    auto shortHeader = std::make_shared<Header>("Application category", 8, "Method name", "Photometric noise",
                                                "Date/Time", "", "Instrument type", 0, "Instrument SNR", "",
                                                "FW version", "", "Operator", "");
    EXPECT_EQ(printed({shortHeader}),
              (std::vector<std::string>{pad("Application category"), pad("            Performance"),
                                        "             test       ", pad("Method name Photometric"),
                                        pad("             noise"), pad("Date/Time"), pad(""), pad("")}));
}
