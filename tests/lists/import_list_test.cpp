// The method import list's checks and rewrites of a stick file, against a
// real store and the real importer: sizes, analysis type, checksum, the
// target slot's id, a fresh blank, the VIS edition's inactive wavelengths.

#include "context/lists/ImportAndExportMethodListContext.h"
#include "core/platform.h"
#include "importexport/MethodDocument.h"
#include "importexport/XmlMethodReader.h"
#include "importexport/component/ImportExportDelegate.h"
#include "importexport/component/ImportExportProxy.h"
#include "importexport/component/ImportExportProxyProxyProvider.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_WavePath.h"
#include "methods/helper/MethodHelper.h"
#include "resource/MethodSessions.h"
#include "setup/SystemInfo.h"
#include "support/logcapture.h"
#include "support/store_rig.h"

#include <QDir>
#include <QFile>

namespace {

using context::ImportAndExportMethodListContext;

class ImportList : public periphtest::StoreRig
{
protected:
    void SetUp() override
    {
        StoreRig::SetUp();
        importExportProvider.setResourceServiceProxy(serviceProxy);
        stick = roots.dataRoot() + "stick/";
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(stick)));
        setup::SystemInfo::instance()->setRootPath(stick);
    }
    void TearDown() override
    {
        setup::SystemInfo::instance()->setRootPath(std::string());
        StoreRig::TearDown();
    }
    // A photometric method exported to the stick; its file's path.
    std::string exported(const std::string& id, const std::string& title)
    {
        method::Method m = testsupport::makeMethod(id, title, 1);
        auto wavePath = std::make_shared<method::MF_WavePath>();
        wavePath->getRecord().m_wavelength1 = decfloat("250.0");
        wavePath->getRecord().m_wavelength1Active = false;
        wavePath->getRecord().m_wavelength2 = decfloat("329.96");
        wavePath->getRecord().m_wavelength3 = decfloat("250.0");
        wavePath->getRecord().m_wavelength3Active = true;
        m.addChild(wavePath);
        auto blank = std::make_shared<method::MF_Blank>();
        blank->getRecord().m_remeasureBlank = false;
        m.addChild(blank);
        addMethod(m);
        const QString folder = QString::fromStdString(stick + "Photometric/");
        const QStringList before = QDir(folder).entryList(QDir::Files);
        EXPECT_TRUE(proxy->exportMethodToUsbStick(id));
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            if (!before.contains(name))
                return (folder + name).toStdString();
        ADD_FAILURE() << "nothing exported";
        return {};
    }
    int import(const std::string& path, const std::string& target, bool vis, std::string& title)
    {
        ImportAndExportMethodListContext::ImportRequest request{path, 1, target, vis,
                                                                core::platform::dataPath("temp.xml")};
        return ImportAndExportMethodListContext::importFile(request, serviceProxy, proxy, title);
    }
    method::Method stored(const std::string& id)
    {
        resource::MethodEditSession session(id);
        serviceProxy->requestSession(session);
        method::Method m;
        if (session.isActive())
            m = session.getMethod();
        serviceProxy->releaseSession(session);
        return m;
    }

    std::string stick;
    importexport::component::ImportExportProxyProxyProvider importExportProvider{&handler};
    importexport::component::ImportExportDelegate importExport{&importExportProvider};
    std::shared_ptr<importexport::component::ImportExportProxy> proxy =
        std::make_shared<importexport::component::ImportExportProxy>(&importExport);
};

} // namespace

TEST(ImportListNames, RowNamesFromFileNames)
{
    const std::pair<const char*, const char*> cases[] = {{"Scan_My method_a_b.xml", "My method"},
                                                         {"Color_A_b_c.xml", "A"},
                                                         {"Plain.xml", "Plain"},
                                                         {"Photometric_x.y_1_2.xml", "Photometric"},
                                                         {"One_two.xml", "One"}};
    for (const auto& [file, name] : cases)
        EXPECT_EQ(ImportAndExportMethodListContext::rowName(file), name) << file;
}

TEST_F(ImportList, AGoodFileLandsInTheTargetSlotWithABlankToMeasure)
{
    addMethod(testsupport::makeMethod("103", "Old", 1));
    const std::string file = exported("101", "My method");
    std::string title;
    EXPECT_EQ(import(file, "103", false, title), ImportAndExportMethodListContext::kStored);
    EXPECT_EQ(title, "My method");
    const method::Method m = stored("103");
    std::string id, storedTitle;
    ASSERT_TRUE(MethodHelper::getMethodId(m, id));
    EXPECT_EQ(id, "103");
    MethodHelper::getMethodTitle(m, storedTitle);
    EXPECT_EQ(storedTitle, "My method");
    std::shared_ptr<method::MFNode> blank;
    ASSERT_GE(MethodHelper::findMFByType(m, method::MF_Blank().getType(), blank), 0);
    EXPECT_TRUE(std::static_pointer_cast<method::MF_Blank>(blank)->getRecord().m_remeasureBlank);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(core::platform::dataPath("temp.xml"))));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(file))) << "the stick file stays";
}

TEST_F(ImportList, RefusedFilesLeaveNoTemporaryFile)
{
    const std::string file = exported("101", "My method");
    std::string text = testsupport::readFile(file);
    std::string title;

    // Edited after its checksum was made.
    const std::string edited = stick + "Photometric/Photometric_edited_101_x.xml";
    std::string changed = text;
    changed.replace(changed.find("My method"), 9, "My Method");
    ASSERT_TRUE(testsupport::writeFile(edited, changed));
    EXPECT_EQ(import(edited, "102", false, title), ImportAndExportMethodListContext::kRefused);

    // Too large: the limit is 1,049,599 bytes.
    testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "import");
    const std::string large = stick + "Photometric/Photometric_large_101_x.xml";
    ASSERT_TRUE(testsupport::writeFile(large, std::string(1049600, ' ')));
    EXPECT_EQ(import(large, "102", false, title), ImportAndExportMethodListContext::kTooLarge);
    EXPECT_NE(log.text().find("size of import file 1025 KB"), std::string::npos);
    ASSERT_TRUE(testsupport::writeFile(large, std::string(1049599, ' ')));
    EXPECT_EQ(import(large, "102", false, title), ImportAndExportMethodListContext::kRefused)
        << "read, then refused as no method";

    // Another analysis type.
    std::string other;
    ImportAndExportMethodListContext::ImportRequest scan{file, 2, "202", false,
                                                         core::platform::dataPath("temp.xml")};
    EXPECT_EQ(ImportAndExportMethodListContext::importFile(scan, serviceProxy, proxy, other),
              ImportAndExportMethodListContext::kRefused);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(core::platform::dataPath("temp.xml"))));
    EXPECT_TRUE(stored("102").getChildCount() == 0) << "nothing stored";
}

// A file that is not well-formed is damaged although the parser built the
// whole tree and its checksum still matches.
TEST_F(ImportList, AFileThatIsNotWellFormedIsRefused)
{
    addMethod(testsupport::makeMethod("103", "Old", 1));
    const std::string file = exported("101", "My method");
    const std::string text = testsupport::readFile(file);
    std::string crossed = text;
    const std::string::size_type end = crossed.rfind("</resources>");
    ASSERT_NE(end, std::string::npos);
    crossed.replace(end, 12, "</resourcez>");
    const std::string cut = text.substr(0, text.find_last_not_of("\r\n"));
    for (const std::string& damaged : {crossed, cut}) {
        ASSERT_TRUE(testsupport::writeFile(file, damaged));
        std::string title;
        EXPECT_EQ(import(file, "103", false, title), ImportAndExportMethodListContext::kRefused)
            << damaged.substr(damaged.size() - 30);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(core::platform::dataPath("temp.xml"))));
    }
    std::string title;
    MethodHelper::getMethodTitle(stored("103"), title);
    EXPECT_EQ(title, "Old") << "the slot keeps its method";
    ASSERT_TRUE(testsupport::writeFile(file, text));
    EXPECT_EQ(import(file, "103", false, title), ImportAndExportMethodListContext::kStored);
}

TEST_F(ImportList, TheVisEditionRepairsOnlyInactiveShortWavelengths)
{
    const std::string file = exported("101", "My method");
    std::string title;
    ASSERT_EQ(import(file, "104", true, title), ImportAndExportMethodListContext::kStored);
    std::shared_ptr<method::MFNode> step;
    const method::Method m = stored("104");
    ASSERT_GE(MethodHelper::findMFByType(m, method::MF_WavePath().getType(), step), 0);
    const MFWavePathRecord& record = std::static_pointer_cast<method::MF_WavePath>(step)->getRecord();
    EXPECT_EQ(record.m_wavelength1.toString(), "400.0") << "inactive 250.0";
    EXPECT_EQ(record.m_wavelength2.toString(), "329.96") << "rounds to 330.0";
    EXPECT_EQ(record.m_wavelength3.toString(), "250.0") << "active";

    ASSERT_EQ(import(file, "105", false, title), ImportAndExportMethodListContext::kStored);
    const method::Method uv = stored("105");
    ASSERT_GE(MethodHelper::findMFByType(uv, method::MF_WavePath().getType(), step), 0);
    EXPECT_EQ(std::static_pointer_cast<method::MF_WavePath>(step)->getRecord().m_wavelength1.toString(),
              "250.0");
}

// A method file on the stick that is a link, or lies in a type folder that
// is one, is not read: the import is refused as a link and nothing is
// stored. A stick gone since the list was made is named as gone.
TEST_F(ImportList, AFileReachedThroughALinkIsNotRead)
{
    const std::string file = exported("101", "My method");
    const std::string outside = roots.dataRoot() + "outside/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(outside)));
    ASSERT_TRUE(QFile::rename(QString::fromStdString(file), QString::fromStdString(outside + "good.xml")));
    const std::string linked = stick + "Photometric/Photometric_linked_101_x.xml";
    ASSERT_TRUE(QFile::link(QString::fromStdString(outside + "good.xml"), QString::fromStdString(linked)));
    std::string title;
    EXPECT_EQ(import(linked, "102", false, title), ImportAndExportMethodListContext::kLink);

    ASSERT_TRUE(QDir(QString::fromStdString(stick + "Photometric")).removeRecursively());
    ASSERT_TRUE(QFile::copy(QString::fromStdString(outside + "good.xml"),
                            QString::fromStdString(outside + "Photometric_good_101_x.xml")));
    ASSERT_TRUE(QFile::link(QString::fromStdString(outside.substr(0, outside.size() - 1)),
                            QString::fromStdString(stick + "Photometric")));
    EXPECT_EQ(import(stick + "Photometric/Photometric_good_101_x.xml", "102", false, title),
              ImportAndExportMethodListContext::kLink);
    EXPECT_EQ(stored("102").getChildCount(), 0u) << "nothing stored";

    QDir().rename(QString::fromStdString(stick), QString::fromStdString(roots.dataRoot() + "pulled"));
    EXPECT_EQ(import(stick + "Photometric/Photometric_good_101_x.xml", "102", false, title),
              ImportAndExportMethodListContext::kStickMissing);
}
