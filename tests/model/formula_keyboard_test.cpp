// The formula keyboard: the formula check, the cursor states, the selection
// windows and the insertion of a chosen token.

#include "context/shared/FormulaKeyboard_PopupContext.h"
#include "support/qmlrig.h"
#include "support/testsupport.h"
#include "translator/UVTranslator.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

using context::FormulaKeyboard_PopupContext;
using model::BrelantisKeyboardInteractionModel;
using model::FormuSelWnd_Type;

namespace {

// A formula keyboard over wavelengths 254 and 540, constants a = 2, b = 0,
// c = x1, and the sample factor y alone.
struct Formula
{
    explicit Formula(const QString& value = QString(), int maxLength = 50)
    {
        auto data = std::make_unique<BrelantisKeyboardInteractionModel::FormulaSelectionData>(
            BrelantisKeyboardInteractionModel::FormulaSelectionData{
                {"254", "540"}, {"2", "0", "x1"}, {"false", "1", "true", "2.5", "false", "1"}});
        model = new BrelantisKeyboardInteractionModel(
            BrelantisKeyboardInteractionModel::BrelantisKeyboardType_Formula, std::move(data), "Formula",
            value, 0, maxLength, true);
        english.loadLanguage(translator::TranslatorBase::ELanguage::kEnglish);
        popup.setInteractionModel(model);
        popup.setErrorPresenter([this](const QString& message) { messages << message; });
    }
    // The token an entry of the window inserts at the cursor.
    QString choose(int window, int entry)
    {
        popup.prepareSelection(window);
        QSignalSpy inserted(&popup, &FormulaKeyboard_PopupContext::insertData);
        popup.formulaSelOK(entry);
        return inserted.isEmpty() ? QString("<none>") : inserted[0][1].toString();
    }
    QGuiApplication& app = testsupport::guiApplication();
    translator::UVTranslator english{false};
    FormulaKeyboard_PopupContext popup{nullptr};
    BrelantisKeyboardInteractionModel* model;
    QStringList messages;
};

} // namespace

TEST(FormulaKeyboard, FormulaCheck)
{
    const struct
    {
        const char* formula;
        bool valid;
    } cases[] = {
        {"", true},          {"A1", true},  {"-A1", false},   {"A1-", false},    {"A1A2", false},
        {"(A1-A2)/a", true}, {"x^2", true}, {"x^2^3", false}, {"(x", false},     {"()", false},
        {"a)+(b", false},    {"+", false},  {"*a", false},    {"a*(b+c)", true}, {"T5^3*z", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormulaKeyboard_PopupContext::formulaValid(c.formula), c.valid) << c.formula;

    Formula formula("A1+");
    EXPECT_FALSE(formula.popup.validate());
    EXPECT_EQ(formula.messages, QStringList{"Formula format should be corrected."});
    EXPECT_EQ(formula.model->value(), "A1+"); // left as typed
}

TEST(FormulaKeyboard, CursorStatesEnableTheGroups)
{
    Formula formula;
    struct Case
    {
        int position;
        const char* before;
        bool at, constants, operators, aux;
    };
    const Case cases[] = {
        {0, "", true, true, true, true},      {2, "A1", false, false, true, true},
        {1, "A", false, false, false, false}, {4, "1^", false, false, false, false},
        {4, "^2", false, false, true, true},  {3, "+(", true, true, false, true},
        {1, "x", false, false, true, true},
    };
    for (const Case& c : cases) {
        formula.popup.checkCursorPos(c.position, c.before);
        EXPECT_EQ(formula.popup.ATBtnEnable(), c.at) << c.before;
        EXPECT_EQ(formula.popup.constantsBtnEnable(), c.constants) << c.before;
        EXPECT_EQ(formula.popup.operatorsBtnEnable(), c.operators) << c.before;
        EXPECT_EQ(formula.popup.AuxBtnEnable(), c.aux) << c.before;
    }
    // At the start the operators window opens with every entry disabled.
    formula.popup.checkCursorPos(0, "");
    const model::SFormuWnd_SelInfo& operators =
        formula.popup.prepareSelection(FormuSelWnd_Type::EFormuWndType_Operators);
    EXPECT_EQ(operators.enables, QList<bool>(QVector<bool>(10, false).toList()));
}

TEST(FormulaKeyboard, WindowsAndInsertedTokens)
{
    Formula formula;
    formula.popup.checkCursorPos(0, "");
    const model::SFormuWnd_SelInfo& at =
        formula.popup.prepareSelection(FormuSelWnd_Type::EFormuWndType_AbsorbTransmis);
    EXPECT_EQ(at.texts[1], "A2 (540 nm)");
    EXPECT_EQ(at.texts[5], "T1 (254 nm)");
    EXPECT_FALSE(at.enables[2]);
    const model::SFormuWnd_SelInfo& constants =
        formula.popup.prepareSelection(FormuSelWnd_Type::EFormuWndType_Constants);
    EXPECT_EQ(constants.texts[0], "a = 2");
    EXPECT_EQ(constants.enables.mid(0, 3), QList<bool>({true, false, false})); // 0 and no number: disabled
    const model::SFormuWnd_SelInfo& factors =
        formula.popup.prepareSelection(FormuSelWnd_Type::EFormuWndType_AuxValue);
    EXPECT_EQ(factors.texts.mid(0, 4), QStringList({"(", ")", "y (2.5)", ""}));

    EXPECT_EQ(formula.choose(FormuSelWnd_Type::EFormuWndType_AbsorbTransmis, 6), "T2");
    EXPECT_EQ(formula.choose(FormuSelWnd_Type::EFormuWndType_AbsorbTransmis, 3), ""); // no third wavelength
    EXPECT_EQ(formula.choose(FormuSelWnd_Type::EFormuWndType_Constants, 1), "b");
    EXPECT_EQ(formula.choose(FormuSelWnd_Type::EFormuWndType_Constants, 5), "");
    EXPECT_EQ(formula.choose(FormuSelWnd_Type::EFormuWndType_Operators, 7), "^4");
    EXPECT_EQ(formula.choose(FormuSelWnd_Type::EFormuWndType_AuxValue, 2), "y");
    EXPECT_EQ(formula.choose(FormuSelWnd_Type::EFormuWndType_AuxValue, 3), ""); // beyond the factors

    Formula full("A1+A2", 5);
    EXPECT_EQ(full.choose(FormuSelWnd_Type::EFormuWndType_Constants, 0), "<none>");
}

TEST(FormulaKeyboard, TheSelectionWindowAnswersOnlyTheUsersChoice)
{
    const auto answers = [](bool chosen, int signal) {
        model::FormulaKeyboard_InteractionModel window{model::SFormuWnd_SelInfo()};
        QSignalSpy response(&window, &model::FormulaKeyboard_InteractionModel::interaction_response);
        QSignalSpy close(&window, &model::FormulaKeyboard_InteractionModel::interaction_close);
        if (chosen)
            window.markChosen();
        EXPECT_TRUE(window.handleSignal(signal));
        return response.isEmpty() ? (close.isEmpty() ? -2 : -1) : response[0][0].toInt();
    };
    EXPECT_EQ(answers(false, 0), -1); // the controller's cancel closes
    EXPECT_EQ(answers(true, 0), 0);
    EXPECT_EQ(answers(true, 9), 9);
    EXPECT_EQ(answers(false, 10), -1);
}
