#include "core/md5.h"
#include "coreex/xml_checksum.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using coreex::xml_checksum;

namespace {

pugi::xml_document parse(const char* text)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text)) << text;
    return doc;
}

std::string checksumOf(const char* text)
{
    pugi::xml_document doc;
    doc.load_string(text);
    xml_checksum sum;
    sum.update(static_cast<const pugi::xml_node&>(doc));
    return sum.hexdigest();
}

std::string md5Of(const std::string& text)
{
    core::md5 m;
    m.update(text);
    m.finalize();
    return m.hexdigest();
}

} // namespace

TEST(XmlChecksum, HashesPugixmlPrintWithoutLineFeeds)
{
    const auto doc =
        parse("<orv-db app-version=\"1.1\">\n  <a x=\"1\"/>\n  <b>text</b>\n  <c></c>\n</orv-db>\n");
    const std::string printed = xml_checksum::printed(doc);
    EXPECT_EQ(printed, "<orv-db app-version=\"1.1\"><a x=\"1\" /><b>text</b><c /></orv-db>");
    EXPECT_EQ(checksumOf("<orv-db app-version=\"1.1\"><a x=\"1\"/><b>text</b><c/></orv-db>"), md5Of(printed));

    xml_checksum text;
    text.update("abc");
    EXPECT_EQ(text.hexdigest(), "900150983cd24fb0d6963f7d28e17f72"); // finalises by itself
}

// A document far larger than one output chunk of the printer, with line
// feeds in text (dropped) and attribute values (kept, escaped) at every
// offset: the digest is the MD5 of the whole printed text.
TEST(XmlChecksum, LargeDocumentHashesItsPrintedText)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("orv-db");
    for (int i = 0; i < 3000; ++i) {
        pugi::xml_node child = root.append_child("param");
        const std::string name = std::string(std::size_t(i % 7), 'n') + "\n" + std::to_string(i);
        const std::string text =
            std::string(std::size_t(i % 13), 'x') + "\n\n" + std::string(std::size_t(i % 5), 'y');
        child.append_attribute("name") = name.c_str();
        child.text().set((text + "\n").c_str());
    }
    const std::string printed = xml_checksum::printed(doc);
    ASSERT_GT(printed.size(), 100000u);
    EXPECT_EQ(printed.find('\n'), std::string::npos);
    xml_checksum sum;
    sum.update(static_cast<const pugi::xml_node&>(doc));
    EXPECT_EQ(sum.hexdigest(), md5Of(printed));
}

TEST(XmlChecksum, CoversTheParsedTreeNotTheFileBytes)
{
    const std::string base = checksumOf("<r a=\"1\" b=\"2\"><v>xy</v></r>");
    struct Case
    {
        const char* what;
        const char* text;
        bool same;
    };
    const Case cases[] = {
        {"other spacing between tags", "<r a='1'  b='2'>\n\n<v>xy</v>\n</r>", true},
        {"line feed in text content", "<r a=\"1\" b=\"2\"><v>x\ny\n</v></r>", true},
        {"line feed in an attribute value", "<r a=\"1&#10;\" b=\"2\"><v>xy</v></r>", false},
        {"attribute order", "<r b=\"2\" a=\"1\"><v>xy</v></r>", false},
        {"one changed character", "<r a=\"1\" b=\"3\"><v>xy</v></r>", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checksumOf(c.text) == base, c.same) << c.what;

    pugi::xml_document withLineFeed;
    withLineFeed.load_string("<r a=\"1&#10;\"/>");
    EXPECT_EQ(xml_checksum::printed(withLineFeed), "<r a=\"1&#10;\" />");
}

TEST(XmlChecksum, SealAndVerifyRule)
{
    auto doc = parse("<orv-db checksum=\"stale\" app-version=\"1.1.04\"><rec n=\"1\"/></orv-db>");
    ASSERT_TRUE(xml_checksum::seal(doc));
    const pugi::xml_node root = doc.document_element();
    EXPECT_STREQ(root.last_attribute().name(), "checksum");
    const std::string sealed = root.attribute("checksum").value();
    EXPECT_EQ(sealed, checksumOf("<orv-db app-version=\"1.1.04\"><rec n=\"1\"/></orv-db>"));

    // Saved and read back: it verifies and keeps its value as the last attribute.
    std::ostringstream saved;
    doc.save(saved);
    auto reread = parse(saved.str().c_str());
    EXPECT_TRUE(xml_checksum::verify(reread));
    EXPECT_STREQ(reread.document_element().last_attribute().value(), sealed.c_str());
    EXPECT_TRUE(xml_checksum::verify(reread)); // verifying twice changes nothing

    struct Case
    {
        const char* what;
        std::string text;
    };
    const Case broken[] = {
        {"changed value",
         "<orv-db app-version=\"1.1.05\" checksum=\"" + sealed + "\"><rec n=\"1\"/></orv-db>"},
        {"upper-case digest",
         "<orv-db app-version=\"1.1.04\" checksum=\"" + std::string(sealed.size(), 'A') + "\"/>"},
        {"no checksum", "<orv-db app-version=\"1.1.04\"><rec n=\"1\"/></orv-db>"},
    };
    for (const Case& c : broken) {
        auto bad = parse(c.text.c_str());
        EXPECT_FALSE(xml_checksum::verify(bad)) << c.what;
    }
    pugi::xml_document empty;
    EXPECT_FALSE(xml_checksum::seal(empty));
    EXPECT_FALSE(xml_checksum::verify(empty));
}

// The digest read from a text is the tree's wherever the text is printed the
// way pugixml prints; any other text gives no digest or another one, which
// leaves the answer to the tree.
TEST(XmlChecksum, TextDigestReadsTheTextAsTheTreeWouldPrint)
{
    const auto treeDigest = [](const std::string& text) {
        pugi::xml_document doc;
        doc.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single);
        doc.document_element().remove_attribute("checksum");
        xml_checksum sum;
        sum.update(static_cast<const pugi::xml_node&>(doc));
        return sum.hexdigest();
    };
    struct Case
    {
        const char* what;
        std::string text;
        bool same;
    };
    const Case cases[] = {
        {"saved raw", "<?xml version=\"1.0\"?><orv-db checksum=\"0a\"><a x=\"1\"/><b>t</b></orv-db>", true},
        {"no declaration", "<orv-db app-version=\"2\" checksum=\"0a\"><a/></orv-db>", true},
        {"printed unindented", "<orv-db checksum=\"0a\">\n<a x=\"1\" />\n<b>t\nu</b>\n</orv-db>\n", true},
        {"values holding tag marks",
         "<orv-db checksum=\"0a\"><a v=\"x/>y>\" n=\" checksum=&quot;z&quot;\"/></orv-db>", true},
        {"empty root", "<orv-db checksum=\"0a\"/>", true},
        {"checksum not first", "<orv-db a=\"1\" checksum=\"0a\" b=\"2\"><c/></orv-db>", true},
        {"second checksum stays", "<orv-db checksum=\"0a\" checksum=\"0b\"/>", true},
        {"character data", "<orv-db><c><![CDATA[a/>b]]></c><d>a &amp; b &lt; c</d></orv-db>", true},
        {"comment", "<orv-db><!-- c --><a/></orv-db>", false},
        {"indented", "<orv-db>\n  <a/>\n</orv-db>", false},
        {"single quotes", "<orv-db><a x='1'/></orv-db>", false},
        {"character reference", "<orv-db><b>&#65;</b></orv-db>", false},
        {"no root", "<?xml version=\"1.0\"?>", false},
        {"unended tag", "<orv-db><a x=\"1", false},
    };
    for (const Case& c : cases) {
        const std::string digest = xml_checksum::textDigest(c.text);
        EXPECT_EQ(!digest.empty() && digest == treeDigest(c.text), c.same) << c.what;
    }
}
