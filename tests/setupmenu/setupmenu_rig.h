#pragma once
// The rig of the setup menu's pages: the user interface as the program runs
// it (the HMI component with the application's plug-in) over a real store
// holding the language and general settings records and the methods, the
// USB observer with the stick as a folder of the test, and, for the tests
// that ask for them, the simulated measuring cell, the simulated EEPROM and
// the simulated line printer. The menu is opened as the home screen's
// settings button opens it; pages are driven through their objectNames and
// saved under screenshots/setupmenu/. Every *.cpp of this folder joins the
// program test_setupmenu (label setupmenu) through the folder glob of
// tests/CMakeLists.txt, as one unity batch: the folder needs no build file.

#include "core/reboot_request.h"
#include "lists/lists_rig.h"

#include "context/setupmenu/SetupContext.h"
#include "core/log.h"
#include "core/shutdown_latch.h"
#include "device/component/cell/InstrumentDeviceInfo.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_Blank.h"
#include "resource/MethodSessions.h"
#include "resource/settings/AdjustmentRecord.h"
#include "setup/SystemInfo.h"
#include "support/cell_parts.h"
#include "support/eeprom_rig.h"
#include "support/logcapture.h"
#include "support/started_edition.h"

#include <QPointer>
#include <QQuickItem>

#include <cstdlib>

namespace setupmenutest {

using testsupport::savedBlank;

class SetupMenuPages : public liststest::ListsPages
{
protected:
    void SetUp() override
    {
        ListsPages::SetUp();
        core::reboot_request::withdrawForTesting();
        core::shutdown_latch::lowerForTesting();
    }
    void TearDown() override
    {
        // Screens first: they may hold leases of the devices below.
        rig.reset();
        cell.stop();
        edition.stop();
        device::component::g_instrumentDeviceInfo.set(m_deviceInfo);
        core::reboot_request::withdrawForTesting();
        core::shutdown_latch::lowerForTesting();
        ListsPages::TearDown();
    }

    // The simulated measuring cell of the edition ("uv" or "vis"), leased
    // as "RES_MEASURECELL", and the start's identity check with the EEPROM
    // of the same edition.
    void startCell(const std::string& name)
    {
        cell.edition = name;
        ASSERT_NO_FATAL_FAILURE(cell.start(*this));
        ASSERT_NO_FATAL_FAILURE(startEdition(name));
    }
    // The edition ("uv" or "vis") as the start takes it: the simulated
    // EEPROM of the edition ("RES_EEPROM") and the start's identity check.
    void startEdition(const std::string& name) { ASSERT_NO_FATAL_FAILURE(edition.start(*this, name)); }
    // The simulated EEPROM ("RES_EEPROM"), its chip as given.
    void startEeprom(const std::string& chip = "identity")
    {
        edition.eeprom.eeprom = chip;
        ASSERT_NO_FATAL_FAILURE(edition.eeprom.start(*this));
    }

    // The setup menu as the home screen's settings button opens it.
    context::SetupContext* openSetup()
    {
        g_homeContext->settingBtnClicked();
        auto* menu = qobject_cast<context::SetupContext*>(top());
        EXPECT_NE(menu, nullptr);
        page = rig->waitFor("setupPage");
        return menu;
    }
    // The top screen as the type, its page once shown.
    template <typename Screen> Screen* shownScreen(const char* pageName)
    {
        auto* screen = qobject_cast<Screen*>(top());
        if (screen != nullptr)
            page = rig->waitFor(pageName);
        return screen;
    }
    // The rows of a parameter grid of the page: label and value text.
    QList<QStringList> gridRows(const char* grid) const
    {
        QList<QStringList> rows;
        QObject* table = testsupport::findObject(page, QString::fromLatin1(grid));
        if (table != nullptr)
            for (const QVariant& row : table->property("tableContents").toList())
                rows << QStringList{row.toList().value(0).toString(), row.toList().value(1).toString()};
        return rows;
    }
    QStringList gridLabels(const char* grid) const
    {
        QStringList labels;
        for (const QStringList& row : gridRows(grid))
            labels << row.value(0);
        return labels;
    }
    QString gridValue(const char* grid, const QString& label) const
    {
        for (const QStringList& row : gridRows(grid))
            if (row.value(0) == label)
                return row.value(1);
        return QString();
    }
    // Taps a visible item of one of the page's grids.
    void tapIn(const char* grid, const char* name)
    {
        QObject* table = testsupport::findObject(page, QString::fromLatin1(grid));
        ASSERT_NE(table, nullptr) << grid;
        const QPointer<QObject> shownGrid(table);
        tapBelow(table, name);
        // A picture button of the grid blocks its input until it lets go;
        // the back button takes the grid away.
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return !shownGrid || !shownGrid->property("inputBlocked").toBool(); }));
        testsupport::settle();
    }
    void screenshot(const std::string& name)
    {
        testsupport::settle();
        rig->screenshot(name, "setupmenu");
    }
    // The adjustment choice "AdjustmentSetting" stored with its defaults.
    void storeAdjustmentSetting()
    {
        if (resource::ResourceHandlerManager::findHandler(
                resource::AdjustmentRecord_Session::getResourceType()) == nullptr)
            resource::ResourceHandlerManager::registerHandler(new resource::AdjustmentRecord_ResourceHandler);
        resource::AdjustmentRecord_AddSession add;
        serviceProxy->requestSession(add);
        ASSERT_TRUE(add.isActive());
        ASSERT_TRUE(add.commit());
        serviceProxy->releaseSession(add);
    }
    // The general settings record as stored.
    GeneralSettingsRecord storedSettings()
    {
        GeneralSettingsRecord record;
        resource::GeneralSettingsRecord_EditSession read("GeneralSettings");
        serviceProxy->requestSession(read);
        EXPECT_TRUE(read.isActive());
        if (read.isActive())
            record = read.getRecord();
        serviceProxy->releaseSession(read);
        return record;
    }
    // Changes the stored general settings record.
    template <typename Change> void changeSettings(Change change)
    {
        resource::GeneralSettingsRecord_EditSession edit("GeneralSettings");
        serviceProxy->requestSession(edit);
        ASSERT_TRUE(edit.isActive());
        change(edit.getRecord());
        ASSERT_TRUE(edit.commit());
        serviceProxy->releaseSession(edit);
    }

    periphtest::CellParts cell;
    // Its EEPROM, which startEeprom starts too.
    testsupport::StartedEdition edition;

private:
    const device::component::IOpticalUnit::SdeviceInfo m_deviceInfo =
        device::component::g_instrumentDeviceInfo.get();
};

} // namespace setupmenutest
