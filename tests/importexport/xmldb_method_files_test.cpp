// Method files of the import/export component on a temporary data root with
// the real step classes: exports to the USB stick and for the PC software,
// their imports, and the check of a method file against the VIS edition.

#include "coreex/xml_checksum.h"
#include "importexport/ExporterToXML.h"
#include "importexport/FavoriteXml.h"
#include "importexport/MFFactory.h"
#include "importexport/XMLMethodFactory.h"
#include "importexport/XmlMethodReader.h"
#include "importexport/component/ImportExportProxy.h"
#include "importexport/component/ImportExportProxyProxyProvider.h"
#include "methods/MFFactory.h"
#include "methods/MFStepClasses.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_Title.h"
#include "methods/steps/MF_WavePath.h"
#include "resource/MethodResourceHandler.h"
#include "resource/MethodSessions.h"
#include "setup/InstrumentEdition.h"
#include "setup/SystemInfo.h"
#include "support/pulled_stick.h"
#include "xmldb_fixture.h"
#include "support/edition.h"

#include <pugixml.hpp>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>

namespace {

namespace fs = std::filesystem;
using importexport::ImportResult;
using importexport::component::ImportExportDelegate;
using importexport::component::ImportExportProxy;
using importexport::component::ImportExportProxyProxyProvider;
using testsupport::namesIn;

struct MethodSpec
{
    MethodSpec(std::string id_, std::string title_ = "Iron",
               EAnalysisType type_ = eAnalysisTypeid_AnalysisType_Photometric, std::string barcode_ = "",
               std::string wavelength2_ = "400.0", EColorScale scale_ = eColorScale_av)
        : id(std::move(id_)), title(std::move(title_)), type(type_), barcode(std::move(barcode_)),
          wavelength2(std::move(wavelength2_)), scale(scale_)
    {
    }

    std::string id;
    std::string title;
    EAnalysisType type;
    std::string barcode;
    std::string wavelength2;
    EColorScale scale;
};

// Title, wave path, blank with stored values, and for colour methods the
// colour step.
method::Method makeMethod(const MethodSpec& spec)
{
    method::Method m;
    auto title = std::make_shared<method::MF_Title>();
    title->getRecord().method_id = spec.id;
    title->getRecord().m_method_title = spec.title;
    title->getRecord().m_analysisType = spec.type;
    title->getRecord().m_methodBarcodeStr = spec.barcode;
    m.addChild(title);
    auto wavePath = std::make_shared<method::MF_WavePath>();
    wavePath->getRecord().m_wavelength2 = decfloat(spec.wavelength2);
    m.addChild(wavePath);
    auto blank = std::make_shared<method::MF_Blank>();
    blank->getRecord().m_remeasureBlank = false;
    blank->getRecord().m_content = "546.0,0.123,3;";
    blank->getRecord().m_savedTime = "2024-03-05 14:07:09";
    m.addChild(blank);
    if (spec.type == eAnalysisTypeid_AnalysisType_Color) {
        auto color = std::make_shared<method::MF_Color>();
        color->getRecord().m_colorScale = spec.scale;
        m.addChild(color);
    }
    return m;
}

// Type id and parameter bytes of every step, depth first.
std::string treeBytes(const method::MFNode& node)
{
    std::string text;
    for (std::uint32_t i = 0; i < node.getChildCount(); ++i) {
        const auto child = node.getChild(i);
        core::bytebuffer buffer;
        EXPECT_TRUE(child->writeParameters(buffer));
        text += std::to_string(child->getType()) + ":" +
                std::string(reinterpret_cast<const char*>(buffer.data()), buffer.size()) + "{" +
                treeBytes(*child) + "}";
    }
    return text;
}

// The method ids of a document, in order.
std::vector<std::string> methodIds(const std::string& path)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(path.c_str()));
    std::vector<std::string> ids;
    for (const pugi::xml_node& m : document.child("orv-db").child("resources").children("method")) {
        std::string id;
        importexport::XmlMethodReader::findParamText(
            importexport::XmlMethodReader::findStepElement(m, "MFTitleRecord"), "method_id", id);
        ids.push_back(id);
    }
    return ids;
}

// Version first, checksum last, and the checksum verifies.
void expectSealed(const std::string& path)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(path.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single)) << path;
    const pugi::xml_node root = document.child("orv-db");
    EXPECT_STREQ(root.first_attribute().name(), "app-version");
    EXPECT_STREQ(root.first_attribute().value(), "3");
    EXPECT_STREQ(root.last_attribute().name(), "checksum");
    EXPECT_TRUE(coreex::xml_checksum::verify(document)) << path;
}

class XmldbMethodFiles : public XmldbStoreFixture
{
protected:
    void SetUp() override
    {
        XmldbStoreFixture::SetUp();
        ASSERT_NE(method::stepExchangeRegistrar(), nullptr);
        method::MFFactory::destroyInstance();
        method::registerStepClasses();
        importexport::MFFactory::instance()->registerCreators(&method::createMFFromResourceDesc,
                                                              &method::createResourceDescFromMF);
        provider.setResourceServiceProxy(proxy);
        ASSERT_TRUE(fs::create_directories(stick));
        setup::SystemInfo::instance()->setRootPath(stick.substr(0, stick.size() - 1));
        fs::create_directories(roots.dataRoot() + "kovadirect");
        fs::create_directories(roots.dataRoot() + "favorites");
        edition.set(2);
    }
    void TearDown() override
    {
        setup::SystemInfo::instance()->setRootPath("");
        method::MFFactory::destroyInstance();
        XmldbStoreFixture::TearDown();
    }
    void registerHandlers() override
    {
        XmldbStoreFixture::registerHandlers();
        resource::ResourceHandlerManager::registerHandler(new resource::MethodResourceHandler);
    }

    testsupport::EditionFor edition;

    bool store(const MethodSpec& spec)
    {
        const method::Method m = makeMethod(spec);
        resource::MethodAddSession session;
        proxy->requestSession(session);
        for (std::uint32_t i = 0; i < m.getChildCount(); ++i)
            session.getMethod().addChild(m.getChild(i)->clone());
        const bool stored = session.isActive() && session.commit();
        proxy->releaseSession(session);
        return stored;
    }

    bool remove(const std::string& id)
    {
        resource::MethodDelSession session(id);
        proxy->requestSession(session);
        const bool removed = session.isActive() && session.commit();
        proxy->releaseSession(session);
        return removed;
    }

    // The stored method's steps as bytes; empty when it is not stored.
    std::string storedBytes(const std::string& id)
    {
        resource::MethodReadSession session(id);
        proxy->requestSession(session);
        const std::string bytes = session.isActive() ? treeBytes(session.getMethod()) : std::string();
        proxy->releaseSession(session);
        return bytes;
    }

    template <typename Record> Record storedRecord(const std::string& id, int type)
    {
        resource::MethodReadSession session(id);
        proxy->requestSession(session);
        Record record;
        std::shared_ptr<method::MFNode> step;
        if (session.isActive() && MethodHelper::findMFByType(session.getMethod(), type, step) >= 0) {
            core::bytebuffer buffer;
            step->writeParameters(buffer);
            EXPECT_TRUE(core::deserialize(record, buffer));
        }
        proxy->releaseSession(session);
        return record;
    }

    std::set<std::string> storedIds()
    {
        resource::ResourceMetaDataList list;
        proxy->getResources(list, resource::ResourceType(3, 3, 0));
        std::set<std::string> ids;
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string id;
            list.getMetaData(i)->getValue("method.id", id);
            ids.insert(id);
        }
        return ids;
    }

    // A sealed document of the methods, as the PC software or another
    // instrument writes it; edit changes it before it is sealed.
    static void writeDocument(const std::string& path, const std::vector<MethodSpec>& specs,
                              const std::string& edition = "VIS",
                              const std::function<void(pugi::xml_node)>& edit = nullptr)
    {
        importexport::ExporterToXML exporter(3);
        for (const MethodSpec& spec : specs)
            exporter.addMethod(makeMethod(spec), "");
        if (!edition.empty())
            exporter.addRootAttribute("InstrumentType", edition);
        if (edit)
            edit(exporter.getResourcesNode().parent());
        exporter.finish(true);
        ASSERT_TRUE(exporter.document().save_file(path.c_str(), "\t", pugi::format_indent));
    }

    testsupport::HostRoots roots;
    const std::string stick = roots.devRoot() + "usb/sda1/";
    const std::string kovadirect = roots.dataRoot() + "kovadirect/";
    const std::string favoritesFile = roots.dataRoot() + "favorites/favorites.xml";
    ImportExportProxyProxyProvider provider{nullptr};
    ImportExportDelegate delegate{&provider};
    ImportExportProxy importExport{&delegate};
};

TEST_F(XmldbMethodFiles, AMethodOnTheStickLandsInItsTypeFolderAndImportsBackEqual)
{
    edition.set(1);
    ASSERT_TRUE(store({"P01"}));
    const std::string original = storedBytes("P01");
    const core::datetime before(true);
    ASSERT_TRUE(importExport.exportMethodToUsbStick("P01"));
    const core::datetime after(true);

    const std::set<std::string> files = namesIn(stick + "Photometric");
    ASSERT_EQ(files.size(), 1u);
    const std::string name = *files.begin();
    // "Photometric_Iron_P01_dd-MM-yyyy hh-mm-ss.xml"
    int day = 0, month = 0, year = 0, hour = -1, minute = -1, second = -1;
    char end[8] = {};
    ASSERT_EQ(std::sscanf(name.c_str(), "Photometric_Iron_P01_%2d-%2d-%4d %2d-%2d-%2d%7s", &day, &month,
                          &year, &hour, &minute, &second, end),
              7)
        << name;
    EXPECT_STREQ(end, ".xml");
    EXPECT_EQ(name.size(), std::string("Photometric_Iron_P01_05-03-2024 14-07-09.xml").size());
    EXPECT_TRUE(day == before.day() || day == after.day()) << name;
    EXPECT_EQ(year, after.year());
    const std::string path = stick + "Photometric/" + name;
    EXPECT_EQ(testsupport::readFile(path).rfind("<?xml version=\"1.0\"?><orv-db", 0), 0u);
    expectSealed(path);

    ASSERT_TRUE(remove("P01"));
    ImportResult result;
    importExport.importMethodFile(result, path);
    EXPECT_EQ(result.state, 0);
    EXPECT_EQ(result.added, 1);
    EXPECT_EQ(storedBytes("P01"), original);
}

TEST_F(XmldbMethodFiles, TypeFoldersAndCleanedTitles)
{
    struct Case
    {
        MethodSpec spec;
        std::string folder;
        std::string prefix;
    };
    const std::vector<Case> cases = {
        {{"301", "a/b:c?", eAnalysisTypeid_AnalysisType_Quantification},
         "Quantification",
         "Quantification_abc_301_"},
        {{"501", "\\/:*?\"<>|", eAnalysisTypeid_AnalysisType_Tervalin}, "TerValin", "Tervalin__501_"},
        {{"201", "Spectrum", eAnalysisTypeid_AnalysisType_Scan}, "Scan", "Scan_Spectrum_201_"},
        {{"401", "Hazen", eAnalysisTypeid_AnalysisType_Color}, "Color", "Color_Hazen_401_"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(store(c.spec));
        EXPECT_TRUE(importExport.exportMethodToUsbStick(c.spec.id)) << c.spec.id;
        const std::set<std::string> files = namesIn(stick + c.folder);
        ASSERT_EQ(files.size(), 1u) << c.folder;
        EXPECT_EQ(files.begin()->rfind(c.prefix, 0), 0u) << *files.begin();
    }
}

TEST_F(XmldbMethodFiles, StickExportsRefuseWithoutWritingAnything)
{
    ASSERT_TRUE(store({"101"}));
    ASSERT_TRUE(store({"X9", "Undefined", eAnalysisTypeid_AnalysisType_Undefined}));
    for (const std::string name : {"a/b", "..", ".", "a\\b", "a\nb", "", "999", "X9"}) {
        EXPECT_FALSE(importExport.exportMethodToUsbStick(name)) << name;
        std::string text = "unchanged";
        bool ok = true;
        importExport.exportMethodDocument(text, name, ok);
        EXPECT_EQ(ok, name == "X9") << name;
    }
    fs::remove(stick + "export_method_X9.xml");
    EXPECT_TRUE(namesIn(stick).empty());

    // A method held by another user.
    resource::MethodEditSession held("101");
    held.setOwner("another user");
    proxy->requestSession(held);
    ASSERT_TRUE(held.isActive());
    EXPECT_FALSE(importExport.exportMethodToUsbStick("101"));
    proxy->releaseSession(held);

    // No stick.
    setup::SystemInfo::instance()->setRootPath("");
    EXPECT_FALSE(importExport.exportMethodToUsbStick("101"));
    bool ok = true;
    importExport.exportAllMethodsToUsbStick(ok);
    EXPECT_FALSE(ok);
    ImportResult result;
    importExport.importAllMethodsFromUsbStick(result);
    EXPECT_EQ(result.state, ImportResult::kUnreadable);
    EXPECT_TRUE(namesIn(stick).empty());
}

TEST_F(XmldbMethodFiles, AMethodTheWriterCanOnlyCommentIsNotExported)
{
    ASSERT_TRUE(store({"101"}));
    importexport::MFFactory::instance()->registerCreators(
        &method::createMFFromResourceDesc,
        [](const std::shared_ptr<method::MFNode>&) { return std::shared_ptr<importexport::ResourceDesc>(); });
    EXPECT_FALSE(importExport.exportMethodToUsbStick("101"));
    std::string text;
    bool ok = true;
    importExport.exportMethodDocument(text, "101", ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(namesIn(stick), std::set<std::string>{"Photometric"});
    EXPECT_TRUE(namesIn(stick + "Photometric").empty());
}

TEST_F(XmldbMethodFiles, MethodDocumentInTheStickRoot)
{
    ASSERT_TRUE(store({"P01"}));
    ASSERT_TRUE(store({"x{0}"}));
    std::string text;
    bool ok = false;
    importExport.exportMethodDocument(text, "P01", ok);
    EXPECT_TRUE(ok);
    const std::string file = testsupport::readFile(stick + "export_method_P01.xml");
    EXPECT_EQ(file, "<?xml version=\"1.0\"?>" + text);
    expectSealed(stick + "export_method_P01.xml");

    importExport.exportMethodDocument(text, "x{0}", ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(fs::exists(stick + "export_method_x{0}.xml"));
}

TEST_F(XmldbMethodFiles, AllMethodsForThePcAndTheStick)
{
    bool ok = true;
    importExport.exportKovaDirectAllMethods(ok);
    EXPECT_FALSE(ok) << "no methods";
    EXPECT_FALSE(fs::exists(kovadirect + "export_all_methods.xml"));

    for (const std::string id : {"101", "205", "412", "501", "B01", "M1", "MA"})
        ASSERT_TRUE(store({id}));
    importExport.exportKovaDirectAllMethods(ok);
    EXPECT_TRUE(ok);
    const std::vector<std::string> pc = methodIds(kovadirect + "export_all_methods.xml");
    EXPECT_EQ(std::set<std::string>(pc.begin(), pc.end()), (std::set<std::string>{"101", "205", "412"}));
    expectSealed(kovadirect + "export_all_methods.xml");

    importExport.exportAllMethodsToUsbStick(ok);
    EXPECT_TRUE(ok);
    const std::vector<std::string> all = methodIds(stick + "export_all_methods.xml");
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()),
              (std::set<std::string>{"101", "205", "412", "501", "B01", "MA"}));
    expectSealed(stick + "export_all_methods.xml");

    // A method held elsewhere ends the export; the older file stays.
    const std::string older = testsupport::readFile(stick + "export_all_methods.xml");
    resource::MethodDelSession held("205");
    held.setOwner("another user");
    proxy->requestSession(held);
    importExport.exportAllMethodsToUsbStick(ok);
    EXPECT_FALSE(ok);
    proxy->releaseSession(held);
    EXPECT_EQ(testsupport::readFile(stick + "export_all_methods.xml"), older);

    // The stick's file back into the store keeps what is stored.
    ASSERT_TRUE(remove("501"));
    ASSERT_TRUE(remove("101"));
    ASSERT_TRUE(store({"101", "Changed"}));
    const std::string changed = storedBytes("101");
    ImportResult result;
    importExport.importAllMethodsFromUsbStick(result);
    EXPECT_EQ(result.state, 0);
    EXPECT_EQ(result.added, 1);
    EXPECT_EQ(result.kept, 5);
    EXPECT_EQ(storedBytes("101"), changed);
    EXPECT_EQ(storedIds(), (std::set<std::string>{"101", "205", "412", "501", "B01", "M1", "MA"}));
}

// The stick pulled as the method's written part is about to take its
// name: the export fails as the stick's going, the mount folder is not made
// again (nor anything in it when a lazy unmount left it bare), and the part
// is cleaned off the pulled stick.
TEST_F(XmldbMethodFiles, AStickPulledAtTheMethodsPartEndsTheExport)
{
    ASSERT_TRUE(store({"P01"}));
    const std::string mount = stick.substr(0, stick.size() - 1);
    for (const bool bare : {false, true}) {
        SCOPED_TRACE(bare ? "bare mount folder" : "mount folder gone");
        fs::remove_all(stick);
        ASSERT_TRUE(fs::create_directories(stick));
        setup::SystemInfo::instance()->setRootPath(mount);
        const std::string away = dir.file(bare ? "pulled-bare" : "pulled");
        importexport::StickOutcome outcome;
        {
            const testsupport::PulledStick pull(mount, away, 0, true, bare);
            EXPECT_FALSE(importExport.exportMethodToUsbStick("P01", &outcome));
            EXPECT_TRUE(pull.pulled());
        }
        EXPECT_EQ(outcome.stop, importexport::StickOutcome::Stop::kStickMissing);
        EXPECT_EQ(outcome.written, 0);
        if (bare)
            EXPECT_TRUE(namesIn(mount).empty());
        else
            EXPECT_FALSE(fs::exists(mount));
        EXPECT_EQ(testsupport::treeOf(away), (std::map<std::string, std::string>{{"Photometric", "/"}}));
    }
}

// Links on the stick where the method exports write and the import reads,
// each leading out of the stick: the type folder (whose target holds a file
// named like a stale part of the export), a part named like the method
// document's, the all-methods file (a good document of its own). Each
// operation is refused; the links stay, and nothing outside the stick
// changes or is stored.
TEST_F(XmldbMethodFiles, LinksOnTheStickAreNeitherWrittenRemovedNorRead)
{
    ASSERT_TRUE(store({"P01"}));
    const std::string outside = dir.file("outside") + "/";
    ASSERT_TRUE(
        testsupport::writeFile(outside + "folder/Photometric_Old_P01_01-02-2024 10-11-12.xml.part", "x"));
    ASSERT_TRUE(testsupport::writeFile(outside + "kept.xml", "kept"));
    writeDocument(outside + "export_all_methods.xml", {{"777"}});
    struct Case
    {
        std::string name;
        std::string target;
        std::function<bool()> run; // true when refused
    };
    const std::vector<Case> cases = {
        {"Photometric", outside + "folder",
         [&] {
             importexport::StickOutcome outcome;
             return !importExport.exportMethodToUsbStick("P01", &outcome) &&
                    outcome.stop == importexport::StickOutcome::Stop::kLink;
         }},
        {"export_method_P01.xml.part", outside + "kept.xml",
         [&] {
             std::string text;
             bool ok = true;
             importExport.exportMethodDocument(text, "P01", ok);
             return !ok;
         }},
        {"export_all_methods.xml", outside + "export_all_methods.xml",
         [&] {
             bool ok = true;
             importExport.exportAllMethodsToUsbStick(ok);
             ImportResult result;
             importExport.importAllMethodsFromUsbStick(result);
             return !ok && result.state == ImportResult::kUnreadable && storedIds().count("777") == 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(stick);
        ASSERT_TRUE(fs::create_directories(stick));
        setup::SystemInfo::instance()->setRootPath(stick.substr(0, stick.size() - 1));
        fs::create_symlink(c.target, stick + c.name);
        const auto before = testsupport::treeOf(outside);
        EXPECT_TRUE(c.run());
        EXPECT_TRUE(fs::is_symlink(stick + c.name));
        EXPECT_EQ(testsupport::treeOf(outside), before);
    }
}

TEST_F(XmldbMethodFiles, VisEditionCheck)
{
    edition.set(1); // a VIS instrument: its range is 330.0 to 1100.0 nm
    struct Case
    {
        MethodSpec spec;
        bool fits;
        std::function<void(pugi::xml_node)> edit = nullptr;
    };
    auto dropParam = [](const char* type, const char* name) {
        return [=](pugi::xml_node root) {
            const pugi::xml_node step = importexport::XmlMethodReader::findStepElement(root, type);
            step.child("param-list")
                .remove_child(step.child("param-list").find_child_by_attribute("param", "name", name));
        };
    };
    const std::vector<Case> cases = {
        {{"101", "t", eAnalysisTypeid_AnalysisType_Photometric, "", "330.0"}, true},
        {{"101", "t", eAnalysisTypeid_AnalysisType_Photometric, "", "329.95"}, true},
        {{"101", "t", eAnalysisTypeid_AnalysisType_Photometric, "", "329.9"}, false},
        {{"101", "t", eAnalysisTypeid_AnalysisType_Photometric, "", "1100.0"}, true},
        {{"101", "t", eAnalysisTypeid_AnalysisType_Photometric, "", "1100.1"}, false},
        {{"101"}, true, dropParam("MFWavePathRecord", "m_wavelength1")},
        {{"101"}, false, dropParam("MFWavePathRecord", "m_wavelength2")},
        {{"101"}, false, dropParam("MFTitleRecord", "method_id")},
        {{"405", "c", eAnalysisTypeid_AnalysisType_Color, "", "400.0", eColorScale_saca254}, false},
        {{"405", "c", eAnalysisTypeid_AnalysisType_Color, "", "400.0", eColorScale_sacu254corr}, true},
        {{"405", "c", eAnalysisTypeid_AnalysisType_Color}, false, dropParam("MFColorRecord", "m_colorScale")},
        {{"101", "c", eAnalysisTypeid_AnalysisType_Color, "", "400.0", eColorScale_saca254}, true},
    };
    const std::string path = dir.file("method.xml");
    for (const Case& c : cases) {
        writeDocument(path, {c.spec}, "VIS", c.edit);
        EXPECT_EQ(ImportExportDelegate::checkMethodForVisEdition(path), c.fits)
            << c.spec.id << " " << c.spec.wavelength2 << " " << c.spec.scale;
    }
    // Every method of the file counts.
    writeDocument(path, {{"101"}, {"102", "t", eAnalysisTypeid_AnalysisType_Photometric, "", "329.9"}});
    EXPECT_FALSE(ImportExportDelegate::checkMethodForVisEdition(path));
    EXPECT_FALSE(ImportExportDelegate::checkMethodForVisEdition(dir.file("missing.xml")));

    // A refusal stores nothing; the UV edition takes the colour scale.
    writeDocument(path, {{"405", "c", eAnalysisTypeid_AnalysisType_Color, "", "400.0", eColorScale_saca254}});
    edition.set(1);
    ImportResult result;
    result.added = 7;
    importExport.importMethodFile(result, path);
    EXPECT_EQ(result.state, 1);
    EXPECT_EQ(result.added, 7);
    EXPECT_TRUE(storedIds().empty());
    edition.set(2);
    importExport.importMethodFile(result, path);
    EXPECT_EQ(result.state, 0);
    EXPECT_EQ(storedIds(), std::set<std::string>{"405"});
}

TEST_F(XmldbMethodFiles, SingleMethodFromThePc)
{
    const std::string exchange = kovadirect + "siglemethod.xml";
    ASSERT_TRUE(store({"103", "Owner", eAnalysisTypeid_AnalysisType_Photometric, "BC-1"}));
    writeDocument(exchange, {{"777", "Sent", eAnalysisTypeid_AnalysisType_Photometric, "BC-1"}});

    ImportResult result;
    importExport.importKovaDirectSingleMethod(result, "105");
    EXPECT_EQ(result.state, 0);
    const auto title = storedRecord<MFTitleRecord>("105", 1);
    EXPECT_EQ(title.method_id, "105");
    EXPECT_EQ(title.m_method_title, "Sent");
    EXPECT_EQ(title.m_methodBarcodeStr, "") << "the barcode stays with 103";
    EXPECT_TRUE(storedRecord<MFBlankRecord>("105", 8).m_remeasureBlank);
    EXPECT_EQ(storedIds(), (std::set<std::string>{"103", "105"}));
    EXPECT_TRUE(fs::exists(exchange));
    EXPECT_FALSE(fs::exists(kovadirect + "import_single_methods_temp.xml"));

    importExport.importKovaDirectSingleMethod(result, "103");
    EXPECT_EQ(result.state, 0);
    EXPECT_EQ(storedRecord<MFTitleRecord>("103", 1).m_methodBarcodeStr, "BC-1");
    EXPECT_EQ(storedRecord<MFTitleRecord>("103", 1).m_method_title, "Sent");

    // Refused: an id that is no decimal number, a wrong checksum.
    for (const std::string id : {"10a", "", "../1", "-5"}) {
        result = ImportResult();
        importExport.importKovaDirectSingleMethod(result, id);
        EXPECT_EQ(result.state, 1) << id;
    }
    std::string text = testsupport::readFile(exchange);
    text.replace(text.find("Sent"), 4, "Sant");
    ASSERT_TRUE(testsupport::writeFile(exchange, text));
    importExport.importKovaDirectSingleMethod(result, "106");
    EXPECT_EQ(result.state, 1);
    EXPECT_EQ(storedIds(), (std::set<std::string>{"103", "105"}));
}

class XmldbPcImport : public XmldbMethodFiles
{
protected:
    void SetUp() override
    {
        XmldbMethodFiles::SetUp();
        FavoriteXml favorites(favoritesFile);
        ASSERT_TRUE(favorites.createDefaultFile());
        ASSERT_TRUE(favorites.load());
        favorites.insertFavorite(0, "101", "Old");
        favorites.insertFavorite(1, "999", "Keep");
        ASSERT_TRUE(favorites.save(true));
        ASSERT_TRUE(store({"101", "Stored"}));
    }

    std::vector<FavoriteEntry> favoriteList()
    {
        FavoriteXml favorites(favoritesFile);
        EXPECT_TRUE(favorites.load());
        return favorites.getFavoriteList();
    }

    const std::string exchange = kovadirect + "export_all_methods.xml";
};

TEST_F(XmldbPcImport, MethodsAskForANewBlankAndFavouritesTakeTheirTitles)
{
    writeDocument(exchange, {{"101", "Nitrate"}, {"102", "Nitrite"}});
    const ImportResult result = importExport.importKovaDirectAllMethods();
    EXPECT_EQ(result.state, 0);
    EXPECT_EQ(result.added, 1);
    EXPECT_EQ(result.replaced, 1);
    for (const std::string id : {"101", "102"}) {
        const auto blank = storedRecord<MFBlankRecord>(id, 8);
        EXPECT_TRUE(blank.m_remeasureBlank) << id;
        EXPECT_EQ(blank.m_content, "") << id;
        EXPECT_EQ(blank.m_savedTime, "") << id;
        EXPECT_EQ(blank.m_zeroBlanksSaveTime, "") << id;
    }
    EXPECT_EQ(storedRecord<MFTitleRecord>("101", 1).m_method_title, "Nitrate");
    EXPECT_EQ(favoriteList(), (std::vector<FavoriteEntry>{{"101", "Nitrate"}, {"999", "Keep"}}));
    pugi::xml_document saved;
    ASSERT_TRUE(saved.load_file(favoritesFile.c_str()));
    EXPECT_TRUE(coreex::xml_checksum::verify(saved));
    EXPECT_FALSE(fs::exists(exchange));
    EXPECT_FALSE(fs::exists(kovadirect + "import_all_methods_temp.xml"));

    EXPECT_EQ(importExport.importKovaDirectAllMethods().state, ImportResult::kChecksum) << "no file any more";
}

TEST_F(XmldbPcImport, RefusedDocumentsLeaveStoreAndFavouritesAsTheyWere)
{
    struct Case
    {
        const char* what;
        std::string edition;
        std::function<void(pugi::xml_node)> edit;
        std::int32_t state;
        bool exchangeKept;
    };
    const std::vector<Case> cases = {
        {"upper-case checksum", "VIS", nullptr, ImportResult::kChecksum, true},
        {"UV document on VIS", "UV", nullptr, ImportResult::kResourceFailed, true},
        {"app-version 4", "VIS", [](pugi::xml_node root) { root.attribute("app-version") = "4"; },
         ImportResult::kVersion, false},
    };
    edition.set(1);
    const std::string favouritesBefore = testsupport::readFile(favoritesFile);
    const std::string storedBefore = storedBytes("101");
    for (const Case& c : cases) {
        writeDocument(exchange, {{"101", "Nitrate"}, {"102", "Nitrite"}}, c.edition, c.edit);
        if (c.state == ImportResult::kChecksum) {
            pugi::xml_document document;
            ASSERT_TRUE(document.load_file(exchange.c_str()));
            pugi::xml_attribute checksum = document.child("orv-db").attribute("checksum");
            std::string upper = checksum.value();
            for (char& ch : upper)
                ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            checksum = upper.c_str();
            ASSERT_TRUE(document.save_file(exchange.c_str()));
        }
        const ImportResult result = importExport.importKovaDirectAllMethods();
        EXPECT_EQ(result.state, c.state) << c.what;
        EXPECT_EQ(fs::exists(exchange), c.exchangeKept) << c.what;
        EXPECT_EQ(testsupport::readFile(favoritesFile), favouritesBefore) << c.what;
        EXPECT_EQ(storedBytes("101"), storedBefore) << c.what;
        EXPECT_EQ(storedIds(), std::set<std::string>{"101"}) << c.what;
    }

    // The UV edition takes the UV document; so does VIS a document without
    // an edition.
    edition.set(2);
    writeDocument(exchange, {{"102", "Nitrite"}}, "UV");
    EXPECT_EQ(importExport.importKovaDirectAllMethods().state, 0);
    edition.set(1);
    writeDocument(exchange, {{"103", "Sulfate"}}, "");
    EXPECT_EQ(importExport.importKovaDirectAllMethods().state, 0);
    EXPECT_EQ(storedIds(), (std::set<std::string>{"101", "102", "103"}));
}

} // namespace
