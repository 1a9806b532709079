// The test-kit settings screen over the stored "SpectroSetting": the page's
// three switches, their change stored when the screen is left, and the
// screen without the record's lease.

#include "setupmenu/setupmenu_rig.h"

#include "context/setupmenu/SetupTervalinContext.h"
#include "support/foreign_lease.h"

#include <QSignalSpy>

namespace setupmenutest {

namespace {

SpectroSettingRecord storedSpectro(resource::component::ResourceServiceProxy& service)
{
    SpectroSettingRecord record;
    resource::SpectroSettingRecord_ReadSession read("SpectroSetting");
    service.requestSession(read);
    EXPECT_TRUE(read.isActive());
    if (read.isActive())
        record = read.getRecord();
    service.releaseSession(read);
    return record;
}

void storeSpectro(resource::component::ResourceServiceProxy& service, bool rapid, bool sampleId, bool exportPc)
{
    resource::SpectroSettingRecord_AddSession add;
    service.requestSession(add);
    ASSERT_TRUE(add.isActive());
    add.getRecord().m_rapidMeasure = rapid;
    add.getRecord().m_sampleId = sampleId;
    add.getRecord().m_exportKovaDirect = exportPc;
    ASSERT_TRUE(add.commit());
    service.releaseSession(add);
}

} // namespace

TEST_F(SetupMenuPages, TestKitSettingsShowTheSwitchesAndStoreATapWhenLeft)
{
    using translator::UVTranslator;
    const UVTranslator& tr = UVTranslator::current();
    storeSpectro(*serviceProxy, true, false, true);
    usb->setInnerBarcodeRdFlag(true);
    openSetup();
    tapOnPage("setupTervalinButton");
    auto* screen = shownScreen<context::SetupTervalinContext>("setupTervalinPage");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(gridRows("tervalinTable"),
              (QList<QStringList>{{tr.getRapidMeasureStr(), tr.getBoolYesStr()},
                                  {tr.getSampleIDStr(), tr.getBoolNoStr()},
                                  {tr.getResultExportToKovaDirectStr(), tr.getBoolYesStr()}}));
    screenshot("Setup_Tervalin");

    // The same value again and a text that is not the yes text exactly.
    QSignalSpy sampleChanged(screen, &context::SetupTervalinContext::sampleIDValueChanged);
    screen->setSampleIDValue(tr.getBoolNoStr());
    screen->setRapidMeasureValue(tr.getBoolYesStr().toUpper());
    EXPECT_EQ(sampleChanged.count(), 0);
    EXPECT_FALSE(screen->record().m_rapidMeasure);

    tapOnPage("tableCell2");
    EXPECT_EQ(gridValue("tervalinTable", tr.getSampleIDStr()), tr.getBoolYesStr());
    // Nothing reaches the store before the screen is left.
    EXPECT_FALSE(storedSpectro(*serviceProxy).m_sampleId);
    QObject* table = testsupport::findObject(page, QStringLiteral("tervalinTable"));
    ASSERT_NE(table, nullptr);
    QMetaObject::invokeMethod(table, "backClick");
    testsupport::settle();
    const SpectroSettingRecord stored = storedSpectro(*serviceProxy);
    EXPECT_FALSE(stored.m_rapidMeasure);
    EXPECT_TRUE(stored.m_sampleId);
    EXPECT_TRUE(stored.m_exportKovaDirect);
}

TEST_F(SetupMenuPages, TestKitSettingsWithoutTheLeaseShowTheStoredSwitchesAndTakeNoTaps)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    storeSpectro(*serviceProxy, false, true, false);
    testsupport::ForeignLease<resource::SpectroSettingRecord_EditSession> other(serviceProxy, "SpectroSetting");
    ASSERT_TRUE(other.isActive());
    auto* screen = new context::SetupTervalinContext(navigator());
    navigator()->pushContext(screen);
    page = rig->waitFor("setupTervalinPage");
    EXPECT_FALSE(screen->editable());
    EXPECT_EQ(gridValue("tervalinTable", tr.getSampleIDStr()), tr.getBoolYesStr());
    EXPECT_FALSE(testsupport::findObject<QQuickItem>(page, QStringLiteral("tableCell2"))->isEnabled());
    screen->setSampleIDValue(tr.getBoolNoStr());
    EXPECT_EQ(screen->sampleIDValue(), tr.getBoolYesStr());
    screen->goBackButtonEvent();
    testsupport::settle();
}

TEST_F(SetupMenuPages, TestKitSettingsInRoutineModeOnlyShowTheSwitches)
{
    storeSpectro(*serviceProxy, false, false, false);
    g_UserMode = eRoutineMode;
    auto* screen = new context::SetupTervalinContext(navigator());
    navigator()->pushContext(screen);
    page = rig->waitFor("setupTervalinPage");
    EXPECT_TRUE(screen->editable());
    EXPECT_FALSE(screen->isExpertMode());
    for (const char* cell : {"tableCell1", "tableCell2", "tableCell3"})
        EXPECT_FALSE(testsupport::findObject<QQuickItem>(page, QString::fromLatin1(cell))->isEnabled()) << cell;
    g_UserMode = eExpertMode;
}

} // namespace setupmenutest
