#pragma once
// The coded test-kit screens in the running user interface (the setup
// menu's page rig: HMI component, application plug-in, real store, and the
// simulated measuring cell on request) over a store that holds the coded
// test-kit method "501" and a data root with the installed synthetic kit
// definitions. Kits are read through their 2D codes, built here; pictures go
// to screenshots/testkits/.

#include "setupmenu/setupmenu_rig.h"

#include "context/testkits/SpectroMainContext.h"
#include "context/shared/ContextHelper.h"
#include "context/measurement/ReceivingScreens.h"
#include "context/testkits/SpectroMeasureContext.h"
#include "importexport/FactoryMethods.h"
#include "setup/SystemInfo.h"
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
        // A fresh instrument: no command under way, no blanks kept.
        setup::SystemInfo::instance()->m_busy = false;
        for (auto set : {&ContextHelper::setSharedSpectroText1, &ContextHelper::setCurrentTestInfo,
                         &ContextHelper::setSharedSpectroText3, &ContextHelper::setSharedSpectroText4})
            set(std::string());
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
    // The measurement screen on the stack (a zero run's screen may be on it).
    context::SpectroMeasureContext* stackedMeasurement() const
    {
        for (context::ContextBase* screen : navigator()->getContextStack())
            if (auto* measure = qobject_cast<context::SpectroMeasureContext*>(screen))
                return measure;
        return nullptr;
    }
    // The measurement screen, once pushed.
    context::SpectroMeasureContext* measurement()
    {
        testsupport::waitUntil([&] { return stackedMeasurement() != nullptr; });
        return stackedMeasurement();
    }
    // Stops the run the measurement screen started and waits for its end.
    void endRun(context::SpectroMeasureContext* measure)
    {
        context::OnlineScreenSpectroBlankContext* online = measure->onlineScreen();
        if (online == nullptr || online->jobId() == 0)
            return;
        online->sendJobMessage(context::UVContextBase::kUserStop);
        // A stopped run leaves its screen at the end of the analysis.
        QPointer<context::OnlineScreenSpectroBlankContext> shown(online);
        EXPECT_TRUE(testsupport::waitUntil([&] { return shown.isNull() || top() != shown.data(); }, 30000));
    }
    // Home from the measurement screen and its run.
    void leave(context::SpectroMeasureContext* measure)
    {
        endRun(measure);
        while (top() != measure && top() != nullptr)
            ASSERT_TRUE(navigator()->popContext(nullptr));
        measure->goHomeButtonEvent();
        ASSERT_TRUE(testsupport::waitUntil([&] { return stackedMeasurement() == nullptr; }));
        testsupport::settle();
    }
    // The cell with a cuvette at the position and the lid as given.
    void cellWith(int position, bool lidClosed = true)
    {
        if (!cell.sim) {
            ASSERT_NO_FATAL_FAILURE(startCell("uv"));
        }
        ASSERT_TRUE(cell.control("position=" + std::to_string(position) + "\nlid=" + (lidClosed ? "1" : "0")));
    }
    // A zero blank of position 1 for the method "501", saved that long ago.
    // `toMeasure`: the zero is also marked to be measured again (as after a
    // zero measured before in the same case).
    void storeZeroBlank(const char* content, qint64 ageSeconds, bool toMeasure = false)
    {
        resource::MethodEditSession edit("501");
        serviceProxy->requestSession(edit);
        ASSERT_TRUE(edit.isActive());
        std::shared_ptr<method::MFNode> step;
        MethodHelper::findMFByType(edit.getMethod(), method::MF_Blank::kTypeId, step);
        auto& blank = std::static_pointer_cast<method::MF_Blank>(step)->getRecord();
        blank.m_content_1 = content;
        if (toMeasure)
            blank.m_remeasureBlank = true;
        blank.m_savedTime_1 =
            QDateTime::currentDateTime().addSecs(-ageSeconds).toString("yyyy-MM-dd hh:mm:ss").toStdString();
        ASSERT_TRUE(edit.commit());
        serviceProxy->releaseSession(edit);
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
