// XmlMethodReader: step and parameter searches in the element tree of an XML
// database document, and the reads from a file.

#include "importexport/XmlMethodReader.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using importexport::XmlMethodReader;

namespace {

// Two methods; the first has title, blank and photometric steps.
const char* const kDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<orv-db>
  <resources>
      <method type="M">
        <mf type="MFTitleRecord"><param-list>
          <param name="method_id">101</param>
          <param name="m_method_title">Iron</param>
        </param-list></mf>
        <mf type="MFBlankRecord"><param-list>
          <param name="m_blank">546.0,0.1,1;</param>
          <param name="m_empty"></param>
          <param name="m_nested"><record type="X"/></param>
          <param name="m_count">12.5</param>
          <param name="m_word">abc</param>
          <param name="m_big">99999999999</param>
          <param name="m_value">0.125</param>
        </param-list></mf>
        <mf type="MFPhotometricRecord"><param-list/></mf>
      </method>
      <method type="M">
        <mf type="MFWavePathRecord"><param-list><param name="m_wl">546</param></param-list></mf>
      </method>
  </resources>
</orv-db>
)";

class XmlMethodReaderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_document.load_string(kDocument)); }
    pugi::xml_node root() const { return m_document.first_child(); }

    std::string writeFile() const
    {
        const std::string path = m_dir.file("method.xml");
        std::ofstream(path) << kDocument;
        return path;
    }

    pugi::xml_document m_document;
    testsupport::TempDir m_dir;
};

} // namespace

TEST_F(XmlMethodReaderTest, StepSearchCoversTheFirstMethodOnly)
{
    const pugi::xml_node blank = XmlMethodReader::findStepElement(root(), "MFBlankRecord");
    ASSERT_TRUE(blank);
    EXPECT_STREQ(blank.previous_sibling().attribute("type").value(), "MFTitleRecord");
    EXPECT_FALSE(XmlMethodReader::findStepElement(root(), "MFColorRecord"));
    EXPECT_FALSE(XmlMethodReader::findStepElement(root(), "MFWavePathRecord")) << "the second method";

    // From a "method", from the element above it and from a step.
    const pugi::xml_node method = blank.parent();
    EXPECT_EQ(XmlMethodReader::findStepElement(method, "MFBlankRecord"), blank);
    EXPECT_EQ(XmlMethodReader::findStepElement(method.parent(), "MFBlankRecord"), blank) << "resources";
    const pugi::xml_node title = XmlMethodReader::findStepElement(root(), "MFTitleRecord");
    EXPECT_EQ(XmlMethodReader::findStepElement(title, "MFPhotometricRecord"), blank.next_sibling());
    EXPECT_FALSE(XmlMethodReader::findStepElement(blank, "MFTitleRecord")) << "only later steps";
    EXPECT_FALSE(XmlMethodReader::findStepElement(pugi::xml_node(), "MFTitleRecord"));
}

TEST_F(XmlMethodReaderTest, ParameterTextsAndTheFirstParameterSet)
{
    const pugi::xml_node blank = XmlMethodReader::findStepElement(root(), "MFBlankRecord");
    std::string text = "kept";
    EXPECT_TRUE(XmlMethodReader::findParamText(blank, "m_count", text));
    EXPECT_EQ(text, "12.5");
    text = "kept";
    EXPECT_FALSE(XmlMethodReader::findParamText(blank, "m_empty", text));
    EXPECT_FALSE(XmlMethodReader::findParamText(blank, "m_missing", text));
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(XmlMethodReader::findParamText(blank, "m_nested", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(XmlMethodReader::findParamText(
        XmlMethodReader::findStepElement(root(), "MFPhotometricRecord"), "m_blank", text));

    EXPECT_TRUE(XmlMethodReader::setParamText(blank, "m_blank", "620.0,0.2,1;"));
    EXPECT_TRUE(XmlMethodReader::findParamText(blank, "m_blank", text));
    EXPECT_EQ(text, "620.0,0.2,1;");
    EXPECT_FALSE(XmlMethodReader::setParamText(blank, "m_count", "3")) << "only the first parameter";
    EXPECT_TRUE(XmlMethodReader::findParamText(blank, "m_count", text));
    EXPECT_EQ(text, "12.5");
}

TEST_F(XmlMethodReaderTest, ReadsFromAFile)
{
    const std::string path = writeFile();
    std::string text;
    EXPECT_TRUE(XmlMethodReader::readStepParam(path, "MFTitleRecord", "m_method_title", text));
    EXPECT_EQ(text, "Iron");

    const struct
    {
        const char* name;
        int value;
    } integers[] = {{"m_count", 12}, {"m_word", 0}, {"m_big", 0}};
    for (const auto& c : integers) {
        int value = -1;
        EXPECT_TRUE(XmlMethodReader::readStepParam(path, "MFBlankRecord", c.name, value)) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
    decfloat decimal;
    EXPECT_TRUE(XmlMethodReader::readStepParam(path, "MFBlankRecord", "m_value", decimal));
    EXPECT_EQ(decimal.toString(), "0.125");

    int value = 7;
    const std::string missing = m_dir.file("none.xml");
    EXPECT_FALSE(XmlMethodReader::readStepParam(missing, "MFTitleRecord", "method_id", text));
    EXPECT_FALSE(XmlMethodReader::readStepParam(missing, "MFTitleRecord", "method_id", value));
    EXPECT_FALSE(XmlMethodReader::readStepParam(missing, "MFTitleRecord", "method_id", decimal));
    EXPECT_FALSE(XmlMethodReader::readStepParam(path, "MFTitleRecord", "m_missing", value));
    EXPECT_EQ(value, 7);
}

TEST_F(XmlMethodReaderTest, LongAndDeepDocumentsCostNoStack)
{
    // 200000 steps before the wanted one, and a "param" nested 100000 deep.
    std::ostringstream xml;
    xml << "<orv-db><resources><method>";
    for (int i = 0; i < 200000; ++i)
        xml << "<mf type=\"MFSampleRecord\"><param-list/></mf>";
    xml << "<mf type=\"MFTitleRecord\"><param-list>";
    for (int i = 0; i < 100000; ++i)
        xml << "<param name=\"x\"><param-list>";
    xml << "<param name=\"deep\">found</param>";
    for (int i = 0; i < 100000; ++i)
        xml << "</param-list></param>";
    xml << "</param-list></mf></method></resources></orv-db>";
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(xml.str().c_str()));
    const pugi::xml_node title = XmlMethodReader::findStepElement(document.first_child(), "MFTitleRecord");
    ASSERT_TRUE(title);
    std::string text;
    EXPECT_TRUE(XmlMethodReader::findParamText(title, "deep", text));
    EXPECT_EQ(text, "found");
}
