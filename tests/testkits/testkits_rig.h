#pragma once
// The coded test-kit screens in the running user interface (the setup
// menu's page rig: HMI component, application plug-in, real store, and the
// simulated measuring cell on request) over a store that holds the coded
// test-kit method "501" and a data root with the installed synthetic kit
// definitions. Kits are read through their 2D codes, built here; pictures go
// to screenshots/testkits/.

#include "setupmenu/setupmenu_rig.h"

#include "context/SpectroMainContext.h"
#include "context/SpectroMeasureContext.h"
#include "importexport/FactoryMethods.h"
#include "support/parameter_tables.h"

#include <QByteArray>

#include <filesystem>

namespace testkitstest {

class TestKitsRig : public setupmenutest::SetupMenuPages
{
protected:
    void SetUp() override
    {
        SetupMenuPages::SetUp();
        namespace fs = std::filesystem;
        for (const char* folder : {"uvspec/watertest/", "uvspec/watertest_differetiation/"}) {
            fs::create_directories(roots.dataRoot() + folder);
            for (const auto& file : fs::directory_iterator(testsupport::sourcePath(std::string("resources/") + folder)))
                fs::copy_file(file.path(), roots.dataRoot() + folder + file.path().filename().string());
        }
        addMethod(*importexport::codedTestMethod());
    }

    // A kit's 2D code as the built-in reader hands it on (35 bytes).
    static QByteArray code(std::uint16_t testNumber, const char* lot = "LOT00001", int month = 12, int year = 40)
    {
        QByteArray payload(35, ' ');
        payload[0] = 'T';
        payload[1] = char(testNumber & 0xff);
        payload[2] = char(testNumber >> 8);
        for (int i = 0; i < 8; ++i)
            payload[3 + i] = lot[i];
        payload[11] = char(month);
        payload[12] = char(year);
        return payload;
    }

    // The main screen as the home screen's coded-test button opens it.
    context::SpectroMainContext* openMain()
    {
        g_homeContext->appSpectroBtnClicked();
        page = rig->waitFor("spectroMainScreen");
        auto* main = qobject_cast<context::SpectroMainContext*>(top());
        EXPECT_NE(main, nullptr);
        return main;
    }
    // The measurement screen, once pushed.
    context::SpectroMeasureContext* measurement()
    {
        testsupport::waitUntil([&] { return qobject_cast<context::SpectroMeasureContext*>(top()) != nullptr; });
        return qobject_cast<context::SpectroMeasureContext*>(top());
    }
    // The cell with a cuvette at the position and the lid as given.
    void cellWith(int position, bool lidClosed = true)
    {
        if (!cell.sim) {
            ASSERT_NO_FATAL_FAILURE(startCell("uv"));
        }
        ASSERT_TRUE(cell.control("position=" + std::to_string(position) + "\nlid=" + (lidClosed ? "1" : "0")));
    }
    void screenshot(const std::string& name)
    {
        testsupport::settle();
        rig->screenshot(name, "testkits");
    }
    QString popupMessage() const
    {
        QObject* text = find("okCancelMessage");
        return text != nullptr && text->property("visible").toBool() ? text->property("text").toString() : QString();
    }

    QObject* page = nullptr;
};

} // namespace testkitstest
