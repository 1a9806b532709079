// The photometric road as a person walks it, with the real job and result
// services on the rig's store and tools/measurecell-sim: home, the method
// list in edit mode, method "101" renamed and set to both units, back,
// the start from the list, the blank and sample prompts, the online screen,
// the result, a restart on the stored blank and home again. Each step is
// grabbed as screenshots/photometric/walk-<n>-<Page>.png.

#include "photometric/walk_rig.h"

#include "context/photometric/OnlineScreenPhotometricContext.h"
#include "context/photometric/PhotometricResultContext.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Title.h"
#include "translator/UVTranslator.h"

#include <QPointer>

#include <algorithm>

namespace {

using translator::UVTranslator;

class PhotometricWalkEndToEnd : public photometrictest::WalkRig
{
protected:
    // Taps the row of that label on the table's first page.
    void tapLabelled(const char* table, const QString& label)
    {
        const int index = rowLabels(table).indexOf(label);
        ASSERT_TRUE(index >= 0 && index < 6) << label.toStdString();
        const QByteArray cell = "tableCell" + QByteArray::number(index + 1);
        tapIn(table, cell.constData());
    }
    // Taps the choice of the open list that reads the text.
    void choose(const QString& text)
    {
        ASSERT_NE(rig->waitFor("parameterChoices"), nullptr);
        for (const char* name : {"choice0", "choice1", "choice2", "choice3", "choice4"})
            if (QObject* choice = rig->find(name))
                for (QObject* child : choice->findChildren<QObject*>())
                    if (child->property("text").toString() == text) {
                        rig->tap(name);
                        testsupport::settle();
                        return;
                    }
        ADD_FAILURE() << "no choice " << text.toStdString();
    }
    // The result of the run, its single view checked and grabbed.
    context::PhotometricResultContext* checkResult(const char* grab)
    {
        auto* result = waitForTop<context::PhotometricResultContext>();
        EXPECT_NE(result, nullptr);
        if (result == nullptr)
            return nullptr;
        QObject* shownPage = rig->waitFor("resultScreen");
        EXPECT_NE(shownPage, nullptr);
        EXPECT_EQ(result->pageTitle(), "PHOT: Iron");
        const auto rows = result->rows();
        const auto measured = std::find_if(rows.begin(), rows.end(),
                                           [](const auto& row) { return !row.empty() && row[0] == "546.0"; });
        EXPECT_NE(measured, rows.end());
        if (measured != rows.end() && measured->size() == 3) {
            EXPECT_NEAR((*measured)[1].toDouble(), 0.850, 0.002) << (*measured)[1].toStdString();
            EXPECT_NEAR((*measured)[2].toDouble(), 14.13, 0.05) << (*measured)[2].toStdString();
        }
        if (grab != nullptr) {
            testsupport::waitUntil([&] { return rig->find("waitingPopup") == nullptr; });
            screenshot(grab);
        }
        return result;
    }

    // The blank measurements the cell was asked for.
    std::size_t blanksMeasured() const { return cell.commands("MBLK").size() + cell.commands("SBLK").size(); }
};

} // namespace

TEST_F(PhotometricWalkEndToEnd, FromHomeThroughAnEditedMethodsRunToItsResultAndHomeAgain)
{
    const UVTranslator& tr = UVTranslator::current();
    QObject* home = rig->waitFor("homeContent");
    ASSERT_NE(home, nullptr);
    screenshot("walk-1-Home");

    // The photometric list, switched to edit mode.
    tapOn(home, "appPhotometricBtn");
    auto* list = waitForTop<context::MethodListContext>();
    ASSERT_NE(list, nullptr);
    QObject* listPage = rig->waitFor("methodListPage");
    ASSERT_NE(listPage, nullptr);
    tapOn(listPage, "editModeButton");
    ASSERT_TRUE(testsupport::waitUntil([&] { return list->getIsEditMode(); }));
    screenshot("walk-2-List_method");

    // Method "101": its two tabs, the results set to both units, the name
    // typed on the keyboard.
    ListsPages::page = listPage;
    tapRow(0);
    auto* screen = waitForTop<context::PhotometricParametersContext>();
    ASSERT_NE(screen, nullptr);
    page = rig->waitFor("photometricParametersPage");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(screen->methodId(), "101");
    screenshot("walk-3-PhotometricParameters");

    showTab(1);
    tapLabelled("photometricTable", tr.getResultsStr());
    choose(tr.getEUnit_bothStr());
    EXPECT_EQ(rowValue("photometricTable", tr.getResultsStr()), tr.getEUnit_bothStr());
    // Without the background correction the absorbance is the cell's own.
    tapLabelled("photometricTable", tr.getBackGroundCorrStr()); // a Yes/No row flips
    EXPECT_EQ(rowValue("photometricTable", tr.getBackGroundCorrStr()), tr.getBoolNoStr());
    screenshot("walk-4-PhotometricParameters-photometric");

    showTab(0);
    tapLabelled("methodTable", tr.getMethodNameStr());
    QObject* input = rig->waitFor("keyboardInput");
    ASSERT_NE(input, nullptr);
    input->setProperty("text", QStringLiteral("Iron"));
    testsupport::settle();
    screenshot("walk-5-Keyboard");
    rig->tap("keyboardConfirm");
    EXPECT_TRUE(keyboardClosed());
    EXPECT_EQ(rowValue("methodTable", tr.getMethodNameStr()), "Iron");

    // Back stores the method; out of edit mode a tap on it starts it.
    tapOn(page, "backButton");
    list = waitForTop<context::MethodListContext>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(stored<method::MF_Title>("101").m_method_title, "Iron");
    EXPECT_EQ(stored<method::MF_Photometric>("101").m_unit, eUnitid_Unit_both);
    listPage = rig->waitFor("methodListPage");
    ASSERT_NE(listPage, nullptr);
    if (list->getIsEditMode())
        tapOn(listPage, "editModeButton");
    ASSERT_FALSE(list->getIsEditMode());
    ListsPages::page = listPage;
    tapRow(0);

    // The blank is measured: its prompt, its start, the sample prompt.
    auto* blank = waitForTop<context::OnlineScreenBlankContext>();
    ASSERT_NE(blank, nullptr);
    QPointer<context::OnlineScreenBlankContext> firstBlank(blank);
    startFromPrompt(*blank, false, "walk-6-OnlineBlankScreen-prompt");
    startFromPrompt(*blank, true, "walk-7-OnlineBlankScreen-sampleprompt");

    auto* online = waitForTop<context::OnlineScreenPhotometricContext>();
    ASSERT_NE(online, nullptr);
    if (qobject_cast<context::OnlineScreenPhotometricContext*>(top()) == online) {
        rig->waitFor("onlineScreen");
        screenshot("walk-8-OnlineScreen");
    }
    context::PhotometricResultContext* result = checkResult("walk-9-ResultScreen");
    ASSERT_NE(result, nullptr);
    const std::size_t blanks = blanksMeasured();
    EXPECT_GT(blanks, 0u);

    // Restart: the stored blank is used, so the sample prompt comes first.
    QObject* resultPage = rig->waitFor("resultScreen");
    ASSERT_NE(resultPage, nullptr);
    tapOn(resultPage, "restartBtn");
    blank = waitForTop<context::OnlineScreenBlankContext>();
    ASSERT_NE(blank, nullptr);
    EXPECT_FALSE(blank->isBlankRestart());
    startFromPrompt(*blank, true, nullptr);
    result = checkResult(nullptr);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(blanksMeasured(), blanks) << "no new blank";

    resultPage = rig->waitFor("resultScreen");
    ASSERT_NE(resultPage, nullptr);
    tapOn(resultPage, "homebutton");
    ASSERT_TRUE(testsupport::waitUntil([&] { return top() == nullptr || top() == g_homeContext; }, 60000));
    EXPECT_NE(rig->waitFor("homeContent"), nullptr);
}
