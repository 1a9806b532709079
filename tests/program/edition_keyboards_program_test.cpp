// The wavelength range of either edition as a user meets it: the whole
// program started in this process (one edition a process, see
// tests/own-process.txt) against the simulated cell and EEPROM of that
// edition, nothing else told of the edition. Past the warm-up, the screens
// are reached by taps from the home screen: every wavelength keyboard
// refuses half a nanometre (a nanometre where it takes whole ones) below the
// edition's first wavelength, naming the range, and takes the first
// wavelength; a method file at 250 nm from the stick is imported on the UV
// edition and refused on the VIS edition.
#include "editions.h"

#include "context/home/HomeContext.h"
#include "context/lists/MethodListContext.h"
#include "context/measurement/OnlineScreenBlankContext.h"
#include "context/performance/PerformanceListContext.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "importexport/MethodDocument.h"
#include "importexport/XmlMethodReader.h"
#include "methods/steps/MF_WavePath.h"
#include "support/parameter_tables.h"
#include "support/program_in_process.h"
#include "support/qmlrig.h"
#include "support/shown_window.h"
#include "support/testsupport.h"
#include "translator/UVTranslator.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

using programtest::Edition;
using translator::UVTranslator;

QString nm(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

class EditionKeyboards : public ::testing::TestWithParam<Edition>, public testsupport::ShownWindow
{
protected:
    QQmlApplicationEngine* engine() const override
    {
        return m_shown.window != nullptr ? qobject_cast<QQmlApplicationEngine*>(qmlEngine(m_shown.window))
                                         : nullptr;
    }

    void skipLampWarmUp();
    void performanceTests();
    void importAt250nm();
    void scan();
    void quantification();
    void photometricAndItsRun();

    // The edition's first wavelength and the value below it, as a keyboard
    // with that many decimals shows them.
    QString first(int decimals = 1) const { return nm(firstNm(), decimals); }
    QString below(int decimals = 1) const { return nm(firstNm() - (decimals == 0 ? 1 : 0.5), decimals); }
    double firstNm() const { return QString::fromLatin1(GetParam().first).toDouble(); }

    context::ContextBase* top() const
    {
        const auto stack = m_shown.screens->getContextStack();
        return stack.empty() ? nullptr : stack.back();
    }
    template <typename Screen> Screen* waitForTop()
    {
        Screen* screen = nullptr;
        testsupport::waitUntil([&] { return (screen = qobject_cast<Screen*>(top())) != nullptr; });
        return screen;
    }
    bool homeOnTop()
    {
        return testsupport::waitUntil([&] { return top() == nullptr || top() == g_homeContext; });
    }
    // Makes the shown page of that name, whose screen is on top, the page
    // the taps below go to, once it shows.
    void onPage(const char* name)
    {
        const std::function<QQuickItem*(QQuickItem*)> search = [&](QQuickItem* item) -> QQuickItem* {
            if (item->objectName() == QLatin1String(name) && item->isVisible() &&
                item->property("context").value<QObject*>() == top())
                return item;
            for (QQuickItem* child : item->childItems())
                if (QQuickItem* found = search(child))
                    return found;
            return nullptr;
        };
        m_page = nullptr;
        const bool shownOnTop = testsupport::waitUntil(
            [&] { return (m_page = search(m_shown.window->contentItem())) != nullptr; });
        EXPECT_TRUE(shownOnTop) << name << " is not shown";
    }
    void tapOnPage(const char* name)
    {
        ASSERT_NE(m_page, nullptr);
        tapBelow(m_page, name);
        testsupport::settle();
    }
    // Taps a row of the page's list, scrolled into view first.
    void tapListRow(int row)
    {
        ASSERT_NE(m_page, nullptr);
        if (QObject* view = testsupport::findObject(m_page, QStringLiteral("listView")))
            QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 4));
        testsupport::renderStill(m_shown.window);
        tapOnPage(QStringLiteral("row%1").arg(row).toLatin1().constData());
    }
    // Opens the slot's parameters from the method list of the home button,
    // on their second tab (the method's measuring settings).
    void openParameters(const char* homeButton, int row, const char* pageName)
    {
        ASSERT_TRUE(homeOnTop());
        tapBelow(find("homeContent"), homeButton);
        auto* list = waitForTop<context::MethodListContext>();
        ASSERT_NE(list, nullptr) << homeButton;
        onPage("methodListPage");
        if (!list->getIsEditMode())
            tapOnPage("editModeButton");
        ASSERT_TRUE(list->getIsEditMode());
        tapListRow(row);
        onPage(pageName);
        tapOnPage("tab1");
    }
    // From a parameter page back home, the method stored.
    void leaveParameters()
    {
        tapOnPage("backButton");
        ASSERT_NE(waitForTop<context::MethodListContext>(), nullptr);
        onPage("methodListPage");
        tapOnPage("homeButton");
        ASSERT_TRUE(homeOnTop());
    }

    QObject* table(const char* name) const
    {
        return m_page != nullptr ? testsupport::findObject(m_page, QString::fromLatin1(name)) : nullptr;
    }
    // Taps the row of the page's table that carries the label, turning the
    // table's pages to it first.
    void tapTableRow(const char* tableName, const QString& label)
    {
        QObject* grid = table(tableName);
        ASSERT_NE(grid, nullptr) << tableName;
        const int index = testsupport::tableRowLabels(m_page, tableName).indexOf(label);
        ASSERT_GE(index, 0) << label.toStdString() << " is no row of " << tableName;
        for (int turns = 0; turns < 8; ++turns) {
            const int shown = grid->property("currentSelectedTablePageIndex").toInt();
            if (shown == index / 6)
                break;
            tapBelow(grid, shown < index / 6 ? "pageRight" : "pageLeft");
            // A held picture button blocks the grid until its release is handled.
            QObject* block = testsupport::findObject(grid, "inputBlock");
            EXPECT_TRUE(testsupport::waitUntil(
                [&] { return block == nullptr || !block->property("visible").toBool(); }));
        }
        ASSERT_EQ(grid->property("currentSelectedTablePageIndex").toInt(), index / 6);
        tapBelow(grid, QStringLiteral("tableCell%1").arg(index % 6 + 1).toLatin1().constData());
        testsupport::settle();
    }
    std::string rowValue(const char* tableName, const QString& label) const
    {
        return testsupport::tableRowValue(m_page, tableName, label).toStdString();
    }

    // Types the text into the open keyboard and confirms it.
    void typeIntoKeyboard(const QString& text)
    {
        ASSERT_TRUE(waitShown("keyboardInput"));
        find("keyboardInput")->setProperty("text", text);
        tap("keyboardConfirm");
        testsupport::settle();
    }
    // The message of the OK/Cancel popup on top, empty while none shows.
    QString popupMessage() const
    {
        QObject* text = find("okCancelMessage");
        if (text == nullptr || !text->property("visible").toBool())
            return QString();
        const QVariant given = text->property("plainText");
        return (given.isValid() ? given : text->property("text")).toString();
    }
    // Confirms the text on the open keyboard; the message of the popup that
    // refused it, or empty when the keyboard took it and went.
    QString answerKeyboard(const QString& text)
    {
        typeIntoKeyboard(text);
        QString refusal;
        EXPECT_TRUE(testsupport::waitUntil([&] {
            refusal = popupMessage();
            return !refusal.isEmpty() || !shown("keyboardInput");
        })) << text.toStdString()
            << ": neither refused nor taken";
        return refusal;
    }
    // The open keyboard refuses `refused`, naming the range from `lowest`
    // to `highest`, and takes `lowest`; then it is gone. The refusal's
    // picture is saved under the name, unless it is empty.
    void refusesBelowAndTakes(const QString& refused, const QString& lowest, const QString& highest,
                              const std::string& grab = {})
    {
        const QString refusal = answerKeyboard(refused);
        EXPECT_EQ(refusal.toStdString(), UVTranslator::current()
                                             .getKeyboardValidationOutOfRangeText()
                                             .arg(refused, lowest, highest)
                                             .toStdString())
            << refused.toStdString() << " is refused naming the range";
        if (refusal.isEmpty())
            return; // taken: the keyboard is gone
        if (!grab.empty())
            screenshot(grab);
        tapPopupButton();
        const QString second = answerKeyboard(lowest);
        EXPECT_EQ(second.toStdString(), "") << lowest.toStdString() << " is taken";
        if (second.isEmpty())
            return;
        // Refused: the popup answered and the keyboard left as a user leaves it.
        tapPopupButton();
        tap("keyboardCancel");
        EXPECT_TRUE(waitGone("keyboardInput"));
    }
    // The keyboard of the table's row does so, and the row then shows the
    // value taken.
    void rowTakesTheLowest(const char* tableName, const QString& label, const QString& refused,
                           const QString& lowest, const QString& highest, const std::string& grab = {})
    {
        tapTableRow(tableName, label);
        refusesBelowAndTakes(refused, lowest, highest, grab);
        EXPECT_EQ(rowValue(tableName, label), (lowest + " nm").toStdString()) << label.toStdString();
    }
    void screenshot(const std::string& name)
    {
        EXPECT_TRUE(
            testsupport::saveWindowScreenshot(m_shown.window, "editions", name + "-" + GetParam().name));
    }

    testsupport::HostRoots m_roots;
    testsupport::ProgramWindow m_shown;
    QQuickItem* m_page = nullptr;
};

void EditionKeyboards::skipLampWarmUp()
{
    // The VIS lamp's warm-up is skipped as its tip offers.
    if (g_homeContext->isKVISMachineSpecialTipVisible()) {
        ASSERT_TRUE(waitShown("okCancelPopup"));
        tapPopupButton();
    }
    ASSERT_TRUE(testsupport::waitUntil([] { return g_homeContext->isInitialized(); }));
    ASSERT_TRUE(waitShown("homeContent"));
}

// Setup, Diagnostics, Performance tests: the noise test's wavelength (whole
// nanometres) and a photometric accuracy test's reference wavelength.
void EditionKeyboards::performanceTests()
{
    const UVTranslator& tr = UVTranslator::current();
    ASSERT_TRUE(homeOnTop());
    tapBelow(find("homeContent"), "settingBtn");
    ASSERT_TRUE(waitShown("setupPage"));
    tap("setupDiagnosticsButton");
    ASSERT_TRUE(waitShown("setupDiagnosticsPage"));
    tap("performanceTestButton");
    const auto openTest = [&](const char* id, const char* pageName) {
        auto* list = waitForTop<context::PerformanceListContext>();
        ASSERT_NE(list, nullptr);
        onPage("performanceListPage");
        if (!list->getIsEditMode())
            tapOnPage("editModeButton");
        ASSERT_TRUE(list->getIsEditMode());
        int row = -1;
        for (std::size_t i = 0; i < list->tests().size(); ++i)
            if (list->tests()[i].id == QLatin1String(id))
                row = static_cast<int>(i);
        ASSERT_GE(row, 0) << id;
        tapListRow(row);
        onPage(pageName);
        tapOnPage("tab1");
    };

    openTest("801", "photometricNoisePage");
    rowTakesTheLowest("photometricNoise", tr.getWavelengthStr(), below(0), first(0), "1000",
                      "performance-noise");
    tapOnPage("backButton");

    openTest("701", "photometricAccuracyPage");
    tapTableRow("photometricAccuracy", tr.getRefValuesStr());
    onPage("performanceValuesListPage");
    tapListRow(0);
    onPage("performanceValueParamPage");
    const QString wavelength1 = tr.getWavelengthStr() + " 1";
    rowTakesTheLowest("valueTable", wavelength1, below(), first(), "1000.0");
    tapOnPage("backButton");
    onPage("performanceValuesListPage");
    tapOnPage("backButton");
    onPage("photometricAccuracyPage");
    tapOnPage("backButton");
    onPage("performanceListPage");
    tapOnPage("backButton");
    ASSERT_TRUE(waitShown("setupDiagnosticsPage"));
    tap("backButton");
    ASSERT_TRUE(waitShown("setupPage"));
    tap("homeButton");
    ASSERT_TRUE(homeOnTop());
}

// The scan's minimum takes the first wavelength; its maximum then takes
// half a nanometre above it.
void EditionKeyboards::scan()
{
    const UVTranslator& tr = UVTranslator::current();
    openParameters("appScanBtn", 0, "scanParametersPage");
    // The minimum's keyboard ends half a nanometre below the maximum.
    const double maximum =
        QString::fromStdString(rowValue("scanTable", tr.getMaxWavelengthStr())).section(' ', 0, 0).toDouble();
    rowTakesTheLowest("scanTable", tr.getMinWavelengthStr(), below(), first(), nm(maximum - 0.5, 1),
                      "scan-minimum");
    rowTakesTheLowest("scanTable", tr.getMaxWavelengthStr(), first(), nm(firstNm() + 0.5, 1), "1100.0");
    leaveParameters();
}

// The quantification's correction wavelength and its first measuring
// wavelength (on the page of the formulas' wavelengths).
void EditionKeyboards::quantification()
{
    const UVTranslator& tr = UVTranslator::current();
    openParameters("appQuantificationBtn", 0, "quantificationParametersPage");
    rowTakesTheLowest("quantificationTable", tr.getLambdaCorrStr(), below(), first(), "1100.0");
    tapTableRow("quantificationTable", tr.getAandTStr());
    onPage("quantificationLamadaListPage");
    tapListRow(0);
    onPage("quantificationLamadaParamPage");
    rowTakesTheLowest("lamadaTable", tr.getValueStr(), below(), first(), "1100.0");
    tapOnPage("backButton");
    onPage("quantificationLamadaListPage");
    tapOnPage("backButton");
    onPage("quantificationParametersPage");
    leaveParameters();
}

// A method file from the stick whose first wavelength is 250 nm, imported
// into slot 102: stored on the UV edition, refused on the VIS edition.
void EditionKeyboards::importAt250nm()
{
    const UVTranslator& tr = UVTranslator::current();
    ASSERT_TRUE(homeOnTop());
    tapBelow(find("homeContent"), "appPhotometricBtn");
    auto* list = waitForTop<context::MethodListContext>();
    ASSERT_NE(list, nullptr);
    onPage("methodListPage");
    // The stick plugged in, as the program sees one outside the instrument.
    const std::string stick = m_roots.devRoot() + "usb/sda1/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(stick)));
    ASSERT_TRUE(testsupport::waitUntil([&] { return list->isUsbMemoryStickConnected(); }));
    // The file: slot 101 as this instrument exports it, its wavelength
    // and title changed, sealed again as the PC software seals its files.
    const auto provider = m_shown.screens->getProxyProvider();
    ASSERT_TRUE(provider->getImportExportProxy()->exportMethodToUsbStick("101"));
    const QString folder = QString::fromStdString(stick) + "Photometric/";
    const QStringList exported = QDir(folder).entryList({"*.xml"}, QDir::Files);
    ASSERT_EQ(exported.size(), 1);
    pugi::xml_document file;
    ASSERT_TRUE(file.load_file((folder + exported[0]).toStdString().c_str()));
    const auto param = [&](const char* step, const char* name) {
        return importexport::stepParam(
            importexport::XmlMethodReader::findStepElement(file.document_element(), step), name);
    };
    ASSERT_TRUE(param("MFWavePathRecord", "m_wavelength1"));
    importexport::setParamValue(param("MFWavePathRecord", "m_wavelength1"), "250.0");
    importexport::setParamValue(param("MFTitleRecord", "m_method_title"), "At 250 nm");
    ASSERT_TRUE(QFile::remove(folder + exported[0]));
    ASSERT_TRUE(importexport::writeSealed(file, (folder + "Photometric_At 250 nm_101_x.xml").toStdString()));

    const auto storedWavelength = [&] {
        return testsupport::storedStep<method::MF_WavePath>(*provider->getResourceServiceProxy(), "102")
            .m_wavelength1.toString();
    };
    const std::string before = storedWavelength();
    tapOnPage("importExportButton");
    tapListRow(1);
    ASSERT_TRUE(waitShown("importAndExportPopup"));
    tap("importButton");
    onPage("importAndExportSubPage");
    tapListRow(0);
    ASSERT_TRUE(waitShown("okCancelPopup"));
    tapPopupButton(tr.getBoolYesStr());
    const bool uv = GetParam().type == eInstrumentTypeid_InstrumentType_Kova_UV;
    if (uv) {
        ASSERT_TRUE(waitForPopup(tr.getPopupImportSuccessContentStr().arg("At 250 nm").arg(2).arg("102")));
        EXPECT_EQ(storedWavelength(), "250.0");
    } else {
        ASSERT_TRUE(waitForPopup(tr.getPopupImportFailedContentStr()));
        EXPECT_EQ(storedWavelength(), before);
    }
    screenshot("import-250nm");
    tapPopupButton();
    list = waitForTop<context::MethodListContext>();
    ASSERT_NE(list, nullptr);
    onPage("methodListPage");
    if (list->getIsImportOrExportMode())
        tapOnPage("backButton");
    onPage("methodListPage");
    tapOnPage("homeButton");
    ASSERT_TRUE(homeOnTop());
}

// Photometric 101: wavelength 1 and the correction wavelength; then with its
// wavelength asked at the start, the start's keyboard, and the running
// method's wavelength prompt on its blank screen.
void EditionKeyboards::photometricAndItsRun()
{
    const UVTranslator& tr = UVTranslator::current();
    openParameters("appPhotometricBtn", 0, "photometricParametersPage");
    rowTakesTheLowest("photometricTable", tr.getWavelength1Str(), below(), first(), "1100.0",
                      "photometric-wavelength");
    rowTakesTheLowest("photometricTable", tr.getLambdaCorrStr(), below(), first(), "1100.0");

    tapTableRow("photometricTable", tr.getPromptForWavelengthStr());
    ASSERT_EQ(rowValue("photometricTable", tr.getPromptForWavelengthStr()), tr.getBoolYesStr().toStdString());
    tapOnPage("startButton");
    refusesBelowAndTakes(below(), first(), "1100.0");
    auto* blank = waitForTop<context::OnlineScreenBlankContext>();
    ASSERT_NE(blank, nullptr) << "the run did not start";
    onPage("onlineBlankScreen");
    // The run waits for the blank; no step of the shipped methods asks for
    // wavelengths while it runs, so the prompt is called as a step's
    // adaptor calls it.
    ASSERT_TRUE(testsupport::waitUntil([&] { return blank->isShowPromptStartButton(); }));
    ASSERT_TRUE(QMetaObject::invokeMethod(blank, "setPromptWavelength", Qt::QueuedConnection));
    refusesBelowAndTakes(below(), first(), "1100.0");
    EXPECT_EQ(blank->wavePathStep().getCopy()->getRecord().m_wavelength1.toString(), first().toStdString());
    screenshot("photometric-run");
    tapOnPage("homebutton");
    ASSERT_TRUE(homeOnTop());
}

TEST_P(EditionKeyboards, EveryWavelengthKeyboardTakesTheEditionsWholeRange)
{
    // The program's state is the process's: one start a process.
    static bool startedBefore = false;
    if (std::exchange(startedBefore, true))
        GTEST_SKIP() << "runs in a process of its own (tests/own-process.txt)";
    const Edition& edition = GetParam();
    testsupport::guiApplication();
    programtest::SimulatedDevices devices(m_roots, programtest::simulatorsOf(edition));
    const std::string cellControl = m_roots.devRoot() + "ttyCell.ctl";
    const bool started = testsupport::runProgramInProcess([&](const testsupport::ProgramWindow& shown) {
        m_shown = shown;
        ASSERT_NE(shown.screens, nullptr) << "the user interface did not come up";
        ASSERT_EQ(testsupport::passWarmUp([&](const std::string& line) {
                      return testsupport::controlSimulator(cellControl, line);
                  }),
                  "");
        ASSERT_NO_FATAL_FAILURE(skipLampWarmUp());
        const std::pair<const char*, std::function<void()>> steps[] = {
            {"performance tests", [this] { performanceTests(); }},
            {"method import", [this] { importAt250nm(); }},
            {"scan", [this] { scan(); }},
            {"quantification", [this] { quantification(); }},
            {"photometric", [this] { photometricAndItsRun(); }}};
        for (const auto& [what, step] : steps) {
            SCOPED_TRACE(what);
            ASSERT_NO_FATAL_FAILURE(step());
        }
    });
    EXPECT_TRUE(started) << "the program did not start";
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionKeyboards, programtest::bothEditions(), programtest::editionName);

} // namespace
