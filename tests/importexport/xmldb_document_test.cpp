// XML database documents: writer, reader and the checksum that seals them.

#include "core/bytebuffer.h"
#include "core/datetime.h"
#include "coreex/RecordDefine.h"
#include "importexport/RecordConverter.h"
#include "importexport/ExporterToXML.h"
#include "importexport/RecordFactory.h"
#include "importexport/RecordTypeTable.h"
#include "importexport/ResourceDescXML.h"
#include "importexport/XmlOrvDb.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "result/ResultEnums.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#define XMLDB_SCALAR_TEST_RECORD_FIELDS(F)                                                                   \
    F(m_flag, Bool, true)                                                                                    \
    F(m_short, Short, 7)                                                                                     \
    F(m_long, Long, 70)                                                                                      \
    F(m_decimal, Decimal, "1.50")                                                                            \
    F(m_text, String, "text")                                                                                \
    F(m_wide, WString, "wide")                                                                               \
    F(m_time, DateTime, 2020, 1, 2, 3, 4, 5)                                                                 \
    F(m_unit, Enum(ECommonUnit), eCommonUnit_nm)
COREEX_RECORD(XmldbScalarTestRecord, XMLDB_SCALAR_TEST_RECORD_FIELDS)
COREEX_DEFINE_RECORD(XmldbScalarTestRecord, 0, XMLDB_SCALAR_TEST_RECORD_FIELDS)

namespace {

// The same description without lent texts, so that every field is read
// through getParam.
class ParamsOnly : public importexport::ResourceDesc
{
public:
    explicit ParamsOnly(const importexport::ResourceDesc& desc) : m_desc(desc) {}
    resource::Session* createAddSession() const override { return nullptr; }
    resource::Session* createDelSession() const override { return nullptr; }
    std::string getType() const override { return m_desc.getType(); }
    std::string getSubtype() const override { return m_desc.getSubtype(); }
    importexport::ResourceParam getParam(const std::string& name) const override { return m_desc.getParam(name); }
    std::list<std::string> getParamNames() const override { return m_desc.getParamNames(); }

private:
    const importexport::ResourceDesc& m_desc;
};

class XmldbDocument : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(importexport::recordFactoryRegistrar(), nullptr); }

    static GeneralSettingsRecord changedSettings()
    {
        GeneralSettingsRecord record;
        record.m_audioSignal = false;
        record.m_lampUsageHours = 1234;
        record.m_snrInstrument = "SN <7> & \"x\"";
        record.m_datetime = core::datetime(2024, 2, 29, 13, 5, 9);
        return record;
    }

    // A sealed document with one record and a version, saved to a file.
    std::string writeSample(bool withChecksum = true)
    {
        importexport::Exporter exporter(path, 3);
        EXPECT_TRUE(exporter.addRecord(changedSettings()));
        exporter.addRootAttribute("SerialNumber", "A1");
        EXPECT_TRUE(exporter.finish(withChecksum));
        return testsupport::readFile(path);
    }

    testsupport::TempDir dir;
    std::string path = dir.file("db.xml");
};

// A save that fails half-way (the file size limit stands for a full medium)
// leaves the older file as it was and no partial file.
TEST_F(XmldbDocument, FailedSaveKeepsTheOlderFile)
{
    const std::string before = writeSample();
    importexport::Exporter exporter(path, 3);
    for (int i = 0; i < 20; ++i)
        exporter.addRecord(changedSettings());
    {
        const testsupport::FileSizeLimit full(before.size() + 16);
        EXPECT_FALSE(exporter.finish(true));
    }
    EXPECT_EQ(testsupport::readFile(path), before);
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST_F(XmldbDocument, EmptyDocumentsPrintExactlyAndSealByTheChecksumRule)
{
    importexport::ExporterToXML plain(0);
    plain.finish(false);
    std::string text;
    plain.toString(text);
    EXPECT_EQ(text, "<orv-db><resources/></orv-db>");

    // The digests below are MD5 of the pugixml print without line feeds,
    // "<orv-db><resources /></orv-db>" and the same with two attributes,
    // computed outside this code.
    importexport::ExporterToXML sealed(0);
    sealed.finish(true);
    sealed.toString(text);
    EXPECT_EQ(text, "<orv-db checksum=\"a8a5cfac77d6558fc810b5832c494540\"><resources/></orv-db>");

    importexport::ExporterToXML versioned(3);
    versioned.addRootAttribute("Date", "x");
    versioned.finish(true);
    versioned.toString(text);
    EXPECT_EQ(text, "<orv-db app-version=\"3\" Date=\"x\" checksum=\"3ff361cedf61e0138382b058c7f25465\">"
                    "<resources/></orv-db>");
}

TEST_F(XmldbDocument, SavedRecordReadsBackAndVerifies)
{
    const std::string saved = writeSample();
    EXPECT_EQ(
        saved.rfind("<?xml version=\"1.0\"?><orv-db app-version=\"3\" SerialNumber=\"A1\" checksum=\"", 0),
        0u)
        << saved;
    EXPECT_EQ(saved.find('\n'), std::string::npos);

    importexport::XmlOrvDb reader(path);
    ASSERT_FALSE(reader.hasError());
    EXPECT_TRUE(reader.verifyChecksum(true));
    EXPECT_TRUE(reader.checkAppVersion(3, 0));
    EXPECT_EQ(reader.getAppVersion(), 3);
    EXPECT_EQ(reader.getRootAttribute("SerialNumber"), "A1");
    ASSERT_EQ(reader.getResourceCount(), 1);
    EXPECT_EQ(reader.getResourceElementName(0), "record");

    const std::shared_ptr<importexport::ResourceDesc> desc = reader.getResource(0);
    ASSERT_TRUE(desc);
    EXPECT_EQ(desc->getType(), "GeneralSettingsRecord");
    EXPECT_EQ(desc->getParam("m_dateFormat").getSubtype(), "EDateFormat");
    std::unique_ptr<coreex::abstractrecord> read(
        importexport::RecordFactory::instance()->importRecord(*desc));
    ASSERT_TRUE(read);
    EXPECT_TRUE(*dynamic_cast<GeneralSettingsRecord*>(read.get()) == changedSettings());
}

TEST_F(XmldbDocument, ChecksumCoversTheTreeNotTheLayout)
{
    const std::string saved = writeSample();
    const std::size_t digestAt = saved.find("checksum=\"") + 10;
    const std::string digest = saved.substr(digestAt, 32);
    std::string upper = digest;
    for (char& ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    ASSERT_NE(upper, digest); // the sample's digest has a letter

    struct Case
    {
        const char* what;
        std::string from;
        std::string to;
        bool verifies;
    };
    const Case cases[] = {
        {"line breaks and indentation between elements", "<resources><record", "<resources>\n  <record",
         true},
        {"a changed character in a value", ">GeneralSettings<", ">GeneralSettingz<", false},
        {"a changed attribute value", "SerialNumber=\"A1\"", "SerialNumber=\"A2\"", false},
        {"a changed element name", "<param-list>", "<param-lisT>", false},
        {"white space inside an empty element", "type=\"wstring\"/>", "type=\"wstring\"> </param>", false},
        {"upper-case digest", digest, upper, false},
    };
    for (const Case& c : cases) {
        std::string text = saved;
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        text.replace(at, c.from.size(), c.to);
        ASSERT_TRUE(testsupport::writeFile(path, text));
        importexport::XmlOrvDb reader(path);
        EXPECT_EQ(reader.verifyChecksum(true), c.verifies) << c.what;
    }
}

TEST_F(XmldbDocument, ChecksumAttributeAnywhereVerifiesAndIsOptionalUnlessRequired)
{
    importexport::ExporterToXML exporter(3);
    exporter.finish(true);
    std::string sealed;
    exporter.toString(sealed);
    // The digest moved to the front of the root's attributes.
    const std::size_t at = sealed.find(" checksum=");
    const std::string attribute = sealed.substr(at, 44);
    std::string moved = sealed;
    moved.erase(at, attribute.size());
    moved.insert(std::string("<orv-db").size(), attribute);
    ASSERT_TRUE(testsupport::writeFile(path, moved));
    importexport::XmlOrvDb reader(path);
    EXPECT_TRUE(reader.verifyChecksum(true));
    EXPECT_TRUE(reader.verifyChecksum(true)); // and again, now that it stands last

    writeSample(false);
    importexport::XmlOrvDb unsealed(path);
    EXPECT_TRUE(unsealed.verifyChecksum(false));
    EXPECT_FALSE(unsealed.verifyChecksum(true));
}

TEST_F(XmldbDocument, ReaderRefusesWhatIsNoDocument)
{
    importexport::XmlOrvDb directory(dir.path());
    EXPECT_TRUE(directory.hasError());
    importexport::XmlOrvDb missing(dir.file("none.xml"));
    EXPECT_TRUE(missing.hasError());
    EXPECT_FALSE(missing.getErrorText().empty());
    EXPECT_EQ(missing.getResourceCount(), 0);
    EXPECT_FALSE(missing.verifyChecksum(false));
    EXPECT_FALSE(missing.checkAppVersion(0, 3));

    ASSERT_TRUE(testsupport::writeFile(path, "<?xml version=\"1.0\"?>"));
    EXPECT_FALSE(importexport::XmlOrvDb().load(path));
    ASSERT_TRUE(testsupport::writeFile(path, ""));
    EXPECT_FALSE(importexport::XmlOrvDb().load(path));

    ASSERT_TRUE(testsupport::writeFile(path, "<other><resources><record type=\"X\"/></resources></other>"));
    importexport::XmlOrvDb wrongRoot;
    EXPECT_TRUE(wrongRoot.load(path));
    EXPECT_FALSE(wrongRoot.hasError());
    EXPECT_EQ(wrongRoot.getResourceCount(), 0);
    EXPECT_FALSE(wrongRoot.verifyChecksum(false));
    EXPECT_FALSE(wrongRoot.checkAppVersion(0, 0));

    // Loading again replaces the document and the text it was parsed in.
    ASSERT_TRUE(testsupport::writeFile(path, "<orv-db app-version=\"7\"><resources><record "
                                             "type=\"LanguageSettingsRecord\"/></resources></orv-db>"));
    EXPECT_TRUE(wrongRoot.load(path));
    EXPECT_EQ(wrongRoot.getAppVersion(), 7);
    EXPECT_EQ(wrongRoot.getResourceElementName(0), "record");
    EXPECT_FALSE(wrongRoot.load(dir.file("none.xml")));
    EXPECT_EQ(wrongRoot.getResourceCount(), 0);
}

TEST_F(XmldbDocument, OnlyRecordsAndMethodsAreResources)
{
    ASSERT_TRUE(testsupport::writeFile(path, "<orv-db><resources><record type=\"A\"/><thing/>"
                                             "<method/><record type=\"B\"/></resources></orv-db>"));
    importexport::XmlOrvDb reader(path);
    ASSERT_EQ(reader.getResourceCount(), 3);
    EXPECT_EQ(reader.getResourceElementName(1), "method");
    EXPECT_EQ(reader.getResource(2)->getType(), "B");
    EXPECT_FALSE(reader.getResource(3));
    EXPECT_EQ(reader.createAddSession(3), nullptr);
}

TEST_F(XmldbDocument, VersionCheckModes)
{
    struct Case
    {
        const char* appVersion; // nullptr: no attribute
        unsigned version;
        int mode;
        bool passes;
    };
    const Case cases[] = {
        {"3", 3, 0, true},  {"03", 3, 0, true},    {"3a", 3, 0, true},          {"x", 3, 0, false},
        {"x", 0, 0, true},  {nullptr, 0, 0, true}, {nullptr, 3, 3, false},      {"3", 2, 1, true},
        {"3", 2, 2, false}, {"-1", 7, 1, true},    {"99999999999", 0, 0, true}, {"5", 9, 3, true},
        {"5", 5, 4, false},
    };
    for (const Case& c : cases) {
        const std::string root = c.appVersion ? std::string("<orv-db app-version=\"") + c.appVersion + "\">"
                                              : std::string("<orv-db>");
        ASSERT_TRUE(testsupport::writeFile(path, root + "<resources/></orv-db>"));
        importexport::XmlOrvDb reader(path);
        EXPECT_EQ(reader.checkAppVersion(c.version, c.mode), c.passes)
            << (c.appVersion ? c.appVersion : "none") << " " << c.version << " mode " << c.mode;
    }
}

TEST_F(XmldbDocument, ParameterFormsTheReaderAccepts)
{
    ASSERT_TRUE(testsupport::writeFile(
        path,
        "<orv-db><resources><record type=\"InstrumentHistoryRecord\">"
        "<param name=\"m_name\" type=\"wstring\">first</param>"
        "<param name=\"m_name\" type=\"wstring\">second</param>"
        "<param name=\"inner\" type=\"record\" subtype=\"GeneralSettingsRecord\">"
        "<param name=\"m_routineMode\" type=\"boolean\">true</param></param>"
        "<param name=\"OperationList\" type=\"sequence\" sequenceType=\"record\">"
        "<item><record type=\"InstrumentHistoryOperationRecord\"><param-list>"
        "<param name=\"m_operation_type\" type=\"enum\" subtype=\"EInstrumentHistoryOperationType\">3</param>"
        "<param name=\"m_instrument_SNR\" type=\"wstring\">S1</param>"
        "</param-list></record></item></param>"
        "</record></resources></orv-db>"));
    importexport::XmlOrvDb reader(path);
    const auto desc = reader.getResource(0);
    ASSERT_TRUE(desc);
    EXPECT_EQ(desc->getParam("m_name").getValue(), "second");

    const importexport::ResourceParam inner = desc->getParam("inner");
    ASSERT_TRUE(inner.getRecord());
    EXPECT_EQ(inner.getRecord()->getType(), "GeneralSettingsRecord");
    EXPECT_TRUE(inner.getRecord()->getParam("m_routineMode").getBool());

    std::unique_ptr<coreex::abstractrecord> read(
        importexport::RecordFactory::instance()->importRecord(*desc));
    auto* history = dynamic_cast<InstrumentHistoryRecord*>(read.get());
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->m_name, "second");
    ASSERT_EQ(history->OperationList.size(), 1u);
    EXPECT_EQ(history->OperationList[0].m_operation_type, eInstrumentHistoryOperationType_Initial);
    EXPECT_EQ(history->OperationList[0].m_instrument_SNR, "S1");
}

// Lookups go through an index of names: the last "param" of a name wins
// wherever it stands and whatever its type, nested names stay inside their
// record, names alike in length and ends are told apart, attributes count in
// any order, and asking again gives the same answer. The borrowed texts of a
// plain parameter are the ones getParam gives, asked one by one or all at once.
TEST_F(XmldbDocument, LastParameterOfANameWinsWhereverItStands)
{
    ASSERT_TRUE(testsupport::writeFile(
        path, "<orv-db><resources><record type=\"InstrumentHistoryRecord\"><param-list>"
              "<param name=\"b\" type=\"wstring\">b1</param>"
              "<param name=\"a\" type=\"record\" subtype=\"GeneralSettingsRecord\">"
              "<param name=\"deep\" type=\"wstring\">x</param></param>"
              "<param name=\"b\" type=\"int\">2</param>"
              "<param name=\"c\" type=\"wstring\">c1</param>"
              "<param name=\"a\" type=\"wstring\">a2</param>"
              "<param name=\"ab\" type=\"wstring\">ab1</param>"
              "<param name=\"m_prefix_one_suffix_x\" type=\"short\">1</param>"
              "<param type=\"short\" name=\"m_prefix_two_suffix_x\">2</param>"
              "<param name=\"s\" type=\"sequence\" sequenceType=\"wstring\"><item>i</item></param>"
              "</param-list></record></resources></orv-db>"));
    importexport::XmlOrvDb reader(path);
    const auto desc = reader.getResource(0);
    ASSERT_TRUE(desc);
    struct Case
    {
        const char* name;
        const char* type; // nullptr: no such parameter
        const char* value;
    };
    const Case cases[] = {
        {"a", "wstring", "a2"},
        {"b", "int", "2"},
        {"c", "wstring", "c1"},
        {"ab", "wstring", "ab1"},
        {"deep", nullptr, ""},
        {"aa", nullptr, ""},
        {"b", "int", "2"},
        {"m_prefix_one_suffix_x", "short", "1"},
        {"m_prefix_two_suffix_x", "short", "2"},
        {"m_prefix_six_suffix_x", nullptr, ""},
    };
    for (const Case& c : cases) {
        const importexport::ResourceParam param = desc->getParam(c.name);
        importexport::ResourceDesc::ScalarTexts texts;
        EXPECT_EQ(desc->getScalarTexts(c.name, texts), c.type != nullptr) << c.name;
        EXPECT_EQ(param.isValid(), c.type != nullptr) << c.name;
        if (c.type == nullptr)
            continue;
        EXPECT_EQ(param.getName(), c.name);
        EXPECT_EQ(param.getType(), c.type) << c.name;
        EXPECT_EQ(param.getValue(), c.value) << c.name;
        EXPECT_FALSE(param.getRecord()) << c.name;
        EXPECT_STREQ(texts.type, c.type) << c.name;
        EXPECT_STREQ(texts.value, c.value) << c.name;
    }
    // A sequence lends no texts; getParam has its items.
    importexport::ResourceDesc::ScalarTexts texts;
    EXPECT_FALSE(desc->getScalarTexts("s", texts));
    EXPECT_EQ(desc->getParam("s").getItems().size(), 1u);

    // Asked all at once, in an order unlike the document's, the names get the
    // same answers; only names without any parameter are absent.
    const char* const names[] = {
        "m_prefix_six_suffix_x", "c", "a", nullptr, "s", "b", "deep", "m_prefix_two_suffix_x", "ab", "aa",
        "m_prefix_one_suffix_x"};
    std::vector<importexport::ResourceDesc::ScalarLookup> lookups;
    for (const char* name : names) {
        lookups.emplace_back();
        lookups.back().name = name;
        lookups.back().found = lookups.back().absent = true;
    }
    desc->getScalarTexts(lookups.data(), lookups.size());
    for (const auto& lookup : lookups) {
        const std::string name = lookup.name ? lookup.name : "(none)";
        importexport::ResourceDesc::ScalarTexts single;
        const bool found = lookup.name != nullptr && desc->getScalarTexts(lookup.name, single);
        EXPECT_EQ(lookup.found, found) << name;
        EXPECT_EQ(lookup.absent, lookup.name != nullptr && !desc->getParam(lookup.name).isValid()) << name;
        if (found) {
            EXPECT_EQ(lookup.texts.type, single.type) << name;
            EXPECT_EQ(lookup.texts.value, single.value) << name;
        }
    }
}

TEST_F(XmldbDocument, MethodIdComesFromTheMainOrTitleStep)
{
    ASSERT_TRUE(testsupport::writeFile(
        path,
        "<orv-db><resources>"
        "<method><mf type=\"MFSampleRecord\"><param-list/></mf>"
        "<mf type=\"MFTitleRecord\"><param-list><param name=\"method_id\" type=\"wstring\">101</param>"
        "</param-list></mf></method>"
        "<method><mf type=\"MFTitleRecord\"><param-list><param name=\"method_id\" type=\"wstring\">1</param>"
        "</param-list></mf><mf type=\"MAMainRecord\"><param-list><param name=\"method_id\" type=\"wstring\">"
        "2</param></param-list></mf></method>"
        "<method><mf type=\"MFSampleRecord\"/></method>"
        "<method type=\"Photometric\"/>"
        "</resources></orv-db>"));
    importexport::XmlOrvDb reader(path);
    ASSERT_EQ(reader.getResourceCount(), 4);
    EXPECT_EQ(reader.getResource(0)->getSubtype(), "101");
    EXPECT_EQ(reader.getResource(1)->getSubtype(), "2");
    EXPECT_EQ(reader.getResource(2)->getSubtype(), "<No method_id found>");
    EXPECT_EQ(reader.getResource(0)->getType(), "Method");

    // A method type that nothing knows gives no session and names the type.
    const auto typed = reader.getResource(3);
    EXPECT_EQ(typed->createAddSession(), nullptr);
    EXPECT_EQ(typed->errorText(), "Method type \"Photometric\" is unknown");
    std::unique_ptr<resource::Session> add(reader.createAddSession(0));
    EXPECT_NE(add, nullptr);
}

TEST_F(XmldbDocument, SchemaAnnotatedRecord)
{
    InstrumentHistoryRecord history;
    history.OperationList.resize(1);
    history.OperationList[0].m_operation_type = eInstrumentHistoryOperationType_Initial;
    std::string text;
    ASSERT_TRUE(importexport::recordToXmlString("urn:d", "urn:xsd", "urn:xsi", text, history));
    EXPECT_EQ(text.rfind(
                  "<InstrumentHistoryRecord xmlns:xsd=\"urn:xsd\" xmlns:xsi=\"urn:xsi\" xmlns=\"urn:d\">"
                  "<m_name>InstrumentHistory</m_name><OperationList><ArrayOfInstrumentHistoryOperationRecord>"
                  "<m_operation_type>eInstrumentHistoryOperationType_Initial</m_operation_type>",
                  0),
              0u)
        << text;
}

} // namespace

// A record read from a document takes its plain fields from the document's
// own texts; it comes out byte for byte as the same record read through
// parameters does, for well-formed, odd and missing values alike.
TEST_F(XmldbDocument, PlainFieldsReadFromTheTextsAsThroughParameters)
{
    const char* const rows[] = {
        // well-formed values
        "<param name=\"m_flag\" type=\"boolean\">false</param>"
        "<param name=\"m_short\" type=\"short\">-12</param>"
        "<param name=\"m_long\" type=\"long\">2147483647</param>"
        "<param name=\"m_decimal\" type=\"decfloat\">0.0250</param>"
        "<param name=\"m_text\" type=\"string\">a &amp; b</param>"
        "<param name=\"m_wide\" type=\"wstring\">\xc3\xa4</param>"
        "<param name=\"m_time\" type=\"datetime\">2024-02-29T13:05:09.0000</param>"
        "<param name=\"m_unit\" type=\"enum\" subtype=\"ECommonUnit\">3</param>",
        // odd values: leading numbers, overflow, case, no date, empty texts
        "<param name=\"m_flag\" type=\"boolean\">True</param>"
        "<param name=\"m_short\" type=\"short\"> 70000x</param>"
        "<param name=\"m_long\" type=\"long\">-2147483649</param>"
        "<param name=\"m_decimal\" type=\"decfloat\">x</param>"
        "<param name=\"m_text\" type=\"STRING\"/>"
        "<param name=\"m_wide\" type=\"wstring\"/>"
        "<param name=\"m_time\" type=\"datetime\">no date</param>"
        "<param name=\"m_unit\" type=\"enum\">9z</param>",
        // parameters that count as missing, and a record where a text stands
        "<param name=\"m_flag\" type=\"\">false</param>"
        "<param name=\"m_short\" type=\"short\"/>"
        "<param name=\"m_decimal\" type=\"decfloat\"/>"
        "<param name=\"m_text\" type=\"record\" subtype=\"GeneralSettingsRecord\">"
        "<param name=\"m_routineMode\" type=\"boolean\">true</param></param>",
    };
    for (const char* row : rows) {
        ASSERT_TRUE(testsupport::writeFile(path, std::string("<orv-db><resources><record type=\"X\">") + row +
                                                     "</record></resources></orv-db>"));
        importexport::XmlOrvDb reader(path);
        const auto desc = reader.getResource(0);
        ASSERT_TRUE(desc) << row;
        XmldbScalarTestRecord fromTexts;
        XmldbScalarTestRecord fromParams;
        importexport::importRecordTree(fromTexts, *desc);
        importexport::importRecordTree(fromParams, ParamsOnly(*desc));
        core::bytebuffer a;
        core::bytebuffer b;
        ASSERT_TRUE(coreex::writeRecord(fromTexts, a));
        ASSERT_TRUE(coreex::writeRecord(fromParams, b));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(a.data()), a.size()),
                  std::string(reinterpret_cast<const char*>(b.data()), b.size()))
            << row;
    }
}
