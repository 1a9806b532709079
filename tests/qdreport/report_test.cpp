// The report document model: styles and attributes, item layout, pages and
// the two rendering passes, on a printer that records what it is asked and on
// the line printer.

#include "collecting_adapter.h"

#include "qdreport/DevicePrimitiveLinePrinter.h"
#include "qdreport/Document.h"
#include "qdreport/LinePrinterProxyAdapter.h"
#include "qdreport/Page.h"

#include <gtest/gtest.h>

using namespace qdreport;

namespace {

// A character-cell printer that records its calls; texts are one line high
// and as wide as their bytes.
struct RecordingPrinter : DevicePrimitiveLinePrinter
{
    RecordingPrinter() : DevicePrimitiveLinePrinter(nullptr) {}
    std::vector<std::string> calls;
    int unit = 1;
    qdchart::Extent page{24, 70};
    int margin = 0;

    void drawLine(int x1, int y1, int x2, int y2) override
    {
        calls.push_back("line " + std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) +
                        "," + std::to_string(y2));
    }
    void drawText(const qdchart::ViewPort& box, const std::string& text, int h, int,
                  const qdchart::QdColor&) override
    {
        calls.push_back("text " + text + " @" + std::to_string(box.left) + "," + std::to_string(box.top) +
                        " h" + std::to_string(h));
    }
    void drawTextWrapped(const qdchart::ViewPort& box, const std::string& text,
                         const qdchart::QdColor&) override
    {
        calls.push_back("wrapped " + text + " @" + std::to_string(box.left) + "," + std::to_string(box.top));
    }
    qdchart::Extent textSize(const std::string&, int width) override { return {width, 2}; }
    int unitKind() override { return unit; }
    qdchart::Extent pageSize() override { return page; }
    bool getMargins(int& r, int& l, int& t, int& b) override
    {
        r = l = t = b = margin;
        return true;
    }
    void setFontSize(int size) override { calls.push_back("size " + std::to_string(size)); }
    void setFontStyle(int style) override { calls.push_back("style " + std::to_string(style)); }
    void beginPage() override { calls.push_back("begin"); }
    void endPage() override { calls.push_back("end"); }

    std::vector<std::string> only(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const auto& call : calls)
            if (call.compare(0, prefix.size(), prefix) == 0)
                out.push_back(call);
        return out;
    }
};

} // namespace

TEST(ReportModel, StylesAndAttributes)
{
    Document document("Chart");
    EXPECT_EQ(document.name(), "Document");
    ASSERT_EQ(document.styles().size(), 4u);
    EXPECT_EQ(document.style("normal"), document.style("normal"));
    EXPECT_EQ(document.style("Header::H2")->toString(),
              "AttributesBase:{FontStyle:FONT_BOLD }{FontSize:14}{BorderLine:LINE_BOTTOM }");
    EXPECT_EQ(document.style("Header::H1")->lineHeight(100), 150);
    EXPECT_EQ(document.headerStyle(0), document.style("Header::H1"));
    EXPECT_EQ(document.headerStyle(3), nullptr);
    EXPECT_EQ(document.headerStyle(-1), nullptr);
    EXPECT_TRUE(document.style("custom")->empty());
    EXPECT_EQ(document.styles().size(), 5u);

    Attributes set;
    EXPECT_EQ(set.toString(), "AttributesBase:");
    set.setFontSize(8);
    set.setFontSize(9);
    set.setFontStyle(FONT_BOLD | FONT_ITALIC);
    set.setBorderLine(15);
    EXPECT_EQ(set.size(), 3u);
    EXPECT_EQ(set.toString(), "AttributesBase:{FontStyle:FONT_BOLD FONT_ITALIC }{FontSize:9}"
                              "{BorderLine:LINE_BOTTOM LINE_LEFT LINE_RIGHT LINE_TOP }");
    EXPECT_EQ(set.textAlignment(7), 7);
    set.setLineHeight(150);
    set.setTextAlignment(TEXT_CENTER);
    EXPECT_EQ(LineHeightAttribute(150).toString(), "LineHeight:150%");
    EXPECT_EQ(TextAlignmentAttribute(9).toString(), "TextAlignment:");
    EXPECT_EQ(TextFlowAttribute(1).toString(), "TEXT_FLOW");

    // The nearest node wins per kind.
    auto sheet = document.addSheet("Overview");
    auto section = sheet->addFixedSection("S", 2);
    auto sectionStyle = std::make_shared<Attributes>();
    sectionStyle->setFontSize(12);
    section->setAttributes(sectionStyle);
    document.setAttributes(document.style("Header::H1"));
    auto text = section->addText("t");
    Attributes gathered;
    EXPECT_TRUE(text->collectAttributes(gathered));
    EXPECT_EQ(gathered.toString(),
              "AttributesBase:{FontStyle:FONT_BOLD }{FontSize:12}{LineHeight:150%}{BorderLine:LINE_BOTTOM }");
}

TEST(ReportModel, TreeBuilding)
{
    Document document("Chart");
    auto sheet = document.addSheet("Overview");
    EXPECT_EQ(sheet->document(), &document);
    auto list = sheet->addListSection("L", 3);
    EXPECT_EQ(list->parent(), sheet.get());
    EXPECT_EQ(list->columnWidth(0), 33);
    EXPECT_EQ(list->columnWidth(2), 33);
    auto row = list->addRow();
    EXPECT_EQ(row->name(), "row");
    ASSERT_EQ(row->cellCount(), 3u);
    auto first = row->cell(0);
    row->setText(1, "x", nullptr);
    EXPECT_EQ(row->cell(0), first);
    EXPECT_EQ(row->cell(1)->text(), "x");
    EXPECT_EQ(row->cell(1)->name(), "text");
    List empty(nullptr, "", 0);
    EXPECT_EQ(empty.addRow()->cellCount(), 0u);

    auto fixed = sheet->addFixedSection("F", 2);
    ASSERT_EQ(sheet->sections().size(), 2u);
    sheet->setHeader(fixed);
    EXPECT_EQ(sheet->sections().size(), 1u);
    auto title = fixed->setTitle("T", 0);
    EXPECT_EQ(title->attributes(), document.style("Header::H1"));
}

TEST(ReportLayout, TextsRowsAndTables)
{
    RecordingPrinter printer;
    Page page(&printer);
    Document document("Chart");
    auto sheet = document.addSheet("Overview");
    auto section = sheet->addFixedSection("S", 2);

    // Fixed flow: the full width, the line height of the text.
    auto text = section->addText("abc");
    EXPECT_EQ(text->layout({0, 0, 24, 70}, page, false).width, 24);
    EXPECT_EQ(text->layout({0, 0, 24, 70}, page, false).height, 1);
    auto tall = std::make_shared<Attributes>();
    tall->setLineHeight(150);
    text->setAttributes(tall);
    EXPECT_EQ(text->layout({0, 0, 24, 70}, page, false).height, 1); // 150 * 1 / 100
    tall->setTextFlow(TEXT_FLOW);
    EXPECT_EQ(text->layout({2, 0, 20, 70}, page, false).width, 18);
    tall->setTextFlow(TEXT_FIX);
    tall->setTextAlignment(TEXT_CENTER);
    printer.calls.clear();
    text->layout({0, 5, 24, 70}, page, true);
    EXPECT_EQ(printer.only("text"), (std::vector<std::string>{"text abc @0,5 h1"}));

    // Columns by percent of the whole width; a column without text leaves
    // the next one at the same left edge.
    auto list = section->addList("", 3);
    auto row = list->addRow();
    row->setText(0, "a");
    row->setText(1, "b");
    row->setText(2, "c");
    printer.calls.clear();
    EXPECT_EQ(row->layout({0, 0, 22, 70}, page, true).height, 1);
    EXPECT_EQ(printer.only("text"),
              (std::vector<std::string>{"text a @0,0 h0", "text b @7,0 h0", "text c @14,0 h0"}));
    row->setCell(0, nullptr);
    printer.calls.clear();
    row->layout({0, 0, 22, 70}, page, true);
    EXPECT_EQ(printer.only("text"), (std::vector<std::string>{"text b @0,0 h0", "text c @7,0 h0"}));

    // A table with one leading row in an area of three lines: three rows.
    auto table = section->addList("", 1);
    for (int i = 0; i < 5; ++i)
        table->addRow()->setText(0, "r" + std::to_string(i));
    printer.calls.clear();
    EXPECT_EQ(table->layout({0, 10, 24, 13}, page, false).height, 3);
    EXPECT_TRUE(printer.only("text").empty()) << "the counting pass draws nothing";
    // Its heading counts in its height.
    table->setHeader("H", 2);
    EXPECT_EQ(table->layout({0, 10, 24, 13}, page, false).height, 3);
    EXPECT_EQ(table->layout({0, 10, 24, 70}, page, false).height, 6);
}

TEST(ReportPages, PassesBreaksHeaderAndFooter)
{
    RecordingPrinter printer;
    {
        Page page(&printer);
        Document document("Chart");
        document.addSheet("one")->addFixedSection("a", 2);
        document.addSheet("two")->addFixedSection("b", 2);
        document.render(page);
        EXPECT_EQ(page.pageCount(), 2);
        EXPECT_EQ(printer.only("begin").size(), 2u);
        EXPECT_EQ(printer.only("end").size(), 2u);
    }

    // Sections of 15 and then 2 lines: the one that would end below line 70
    // starts a new page.
    printer.calls.clear();
    {
        Page page(&printer);
        Document document("Chart");
        auto sheet = document.addSheet("one");
        sheet->addFixedSection("header", 15);
        for (int i = 0; i < 28; ++i)
            sheet->addFixedSection("v", 2)->addText("v" + std::to_string(i));
        document.render(page);
        EXPECT_EQ(page.pageCount(), 2);
        qdchart::ViewPort area;
        page.getArea(area);
        EXPECT_EQ(area.top, 2); // v0 to v26 end at line 69; v27 starts the second page
    }

    // A footer of 3 lines takes the bottom band; a page header the top.
    printer.calls.clear();
    {
        Page page(&printer);
        Document document("Chart");
        auto sheet = document.addSheet("one");
        sheet->createFooter("footer", 3)->addText("f");
        sheet->createHeader("header", 2)->addText("h");
        document.render(page);
        EXPECT_EQ(printer.only("text"), (std::vector<std::string>{"text h @0,0 h0", "text f @0,67 h0"}));
    }

    // Pixel devices get default margins.
    RecordingPrinter pixels;
    pixels.unit = 2;
    pixels.page = {200, 100};
    Page pixelPage(&pixels);
    qdchart::ViewPort area;
    pixelPage.computeArea(area);
    EXPECT_EQ(area, (qdchart::ViewPort{10, 5, 190, 95}));

    // A section taller than an empty page is laid out there, once.
    printer.calls.clear();
    Page page(&printer);
    Document document("Chart");
    document.addSheet("one")->addFixedSection("huge", 80)->addText("x");
    document.render(page);
    EXPECT_EQ(page.pageCount(), 1);
}

TEST(ReportPages, ListSectionRepeatsItsLeadingRows)
{
    RecordingPrinter printer;
    printer.page = {24, 4};
    Page page(&printer);
    Document document("Chart");
    auto list = document.addSheet("one")->addListSection("L", 1);
    for (const char* text : {"head", "a", "b", "c", "d"})
        list->addRow()->setText(0, text);
    document.render(page);
    EXPECT_EQ(page.pageCount(), 2);
    EXPECT_EQ(printer.only("text"),
              (std::vector<std::string>{"text head @0,0 h0", "text a @0,1 h0", "text b @0,2 h0",
                                        "text head @0,0 h0", "text c @0,1 h0", "text d @0,2 h0"}));
}

TEST(ReportPages, TemplateLayoutOnTheLinePrinter)
{
    reporttest::CollectingAdapter adapter;
    DevicePrimitiveLinePrinter printer(&adapter);
    Page page(&printer);
    Document document("Chart");
    auto sheet = document.addSheet("Overview");
    // A fixed section of 2 lines holding a list of three rows lays out all
    // three; the next section starts on the line of the third.
    auto list = sheet->addFixedSection("s", 2)->addList("", 2);
    for (const char* label : {"one", "two", "three"})
        list->addRow()->setText(0, label);
    sheet->addFixedSection("next", 2)->addList("", 2)->addRow()->setText(0, "next");
    document.render(page);
    EXPECT_EQ(adapter.lines,
              (std::vector<std::string>{"one" + std::string(21, ' '), "two" + std::string(21, ' '),
                                        "three" + std::string(19, ' '), "next" + std::string(20, ' ')}));
}
