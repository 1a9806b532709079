// The parameter rows and their list: building, refresh passes, validation,
// write-back and the combo box's choices.

#include "model/ParameterButtonModel.h"
#include "model/ParameterCheckBoxModel.h"
#include "model/ParameterComboBoxModel.h"
#include "model/ParameterDataFieldModel.h"
#include "model/ParameterListModel.h"
#include "support/qmlrig.h"
#include "support/testsupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using model::ParameterListModel;

TEST(ParameterListModel, BuildsAnnouncesAndNotifiesItsOwner)
{
    ParameterListModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    int changes = 0;
    list.onChanged = [&] { ++changes; };

    EXPECT_FALSE(list.endBuild());
    ASSERT_TRUE(list.beginBuild());
    EXPECT_FALSE(list.beginBuild());
    EXPECT_FALSE(list.syncAll(true));
    EXPECT_TRUE(list.endBuild());
    EXPECT_EQ(inserted.count(), 0); // an empty build announces nothing
    EXPECT_EQ(changes, 0);

    bool flag = false;
    std::string name = "abc";
    list.beginBuild();
    auto* check = list.addCheckBox("Flag", &flag, "no", "yes");
    auto* text = list.addTextField("Name", "Name", &name, 1, 10);
    list.addButton("More");
    EXPECT_EQ(list.size(), 0); // shown at the end of the build
    list.endBuild();
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(list.data(list.index(1), Qt::UserRole + 1).toString(), "DataField");

    text->setValue(QString("xyz"));
    EXPECT_EQ(name, "xyz");
    EXPECT_EQ(changes, 1);
    check->setValue(1); // partially checked unchecks: no change
    check->setValue(2);
    EXPECT_TRUE(flag);
    EXPECT_EQ(changes, 2);

    name = "changed elsewhere";
    EXPECT_TRUE(list.syncAll(false));
    EXPECT_EQ(text->value(), "changed elsewhere");
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(list.syncAll(false));
}

TEST(ParameterListModel, RefreshSettlesAndStopsAfterTwentyTwoPasses)
{
    ParameterListModel list;
    list.beginBuild();
    auto* first = list.addButton("first");
    auto* second = list.addButton("second");
    list.endBuild();
    // Each row's label follows the other's: settles in a few passes.
    first->labelProvider = [&] { return second->label() == "second" ? QString("A") : QString("B"); };
    second->labelProvider = [&] { return first->label() + "'"; };
    list.refreshAll();
    EXPECT_EQ(first->label(), "B");
    EXPECT_EQ(second->label(), "B'");

    int calls = 0;
    first->labelProvider = [&] { return QString::number(++calls); }; // never settles
    list.refreshAll();
    EXPECT_EQ(calls, 22);
}

TEST(ParameterListModel, ValidateAllCorrectsEveryRowAndReportsTheFirstFailure)
{
    ParameterListModel list;
    int tooSmall = -5, tooLarge = 50, infinite = -1;
    decfloat precise("1.234");
    std::string longText = "abcdefg";
    core::datetime when(2026, 1, 2, 3, 4, 5);
    std::string formula = "12.345";
    list.beginBuild();
    list.addIntField("a", "a", &tooSmall, 0, 10, false, "");
    auto* infiniteRow = list.addIntField("b", "b", &infinite, 0, 10, true, "");
    list.addIntField("c", "c", &tooLarge, 0, 10, false, "");
    list.addDecimalField("d", "d", &precise, decfloat("0"), decfloat("5"), 2, false, "");
    list.addTextField("e", "e", &longText, 0, 5);
    list.addDateTimeField("f", "f", &when, 2, 0);
    list.addNumberFormulaField("g", "g", &formula, decfloat("0"), decfloat("100"), 2, "");
    list.endBuild();

    EXPECT_EQ(infiniteRow->value(), QString::fromUtf8("∞"));
    EXPECT_FALSE(list.validateAll(false));
    EXPECT_FALSE(list.validateAll(true)); // the number formula cannot be corrected
    EXPECT_EQ(tooSmall, 0);
    EXPECT_EQ(infinite, -1);
    EXPECT_EQ(tooLarge, 10);
    EXPECT_EQ(precise.toString(), "1.23");
    EXPECT_EQ(longText, "abcde");
    formula = "A1*2";
    EXPECT_TRUE(list.validateAll(false));
}

TEST(ParameterDataFieldModel, EditsValuesAndAnswers)
{
    int count = -1;
    model::BoundField field;
    field.kind = model::BoundField::IntEntry;
    field.integer = &count;
    field.intMin = 0;
    field.intMax = 9;
    field.infiniteEnabled = true;
    int hooks = 0;
    model::ParameterDataFieldModel row(nullptr, "Count", "Count", field, "", {});
    row.textChangedHook = [&](const QString&) { ++hooks; };
    row.setValue(QString("-1")); // already "∞"
    EXPECT_EQ(hooks, 0);
    row.setValue(QString("4"));
    EXPECT_EQ(count, 4);
    row.setValue(QString("four")); // no number: refused
    EXPECT_EQ(count, 4);
    EXPECT_EQ(hooks, 1);

    model::KeyboardInteractionModel::KeyboardResult cancel{
        model::KeyboardInteractionModel::KeyboardResult_Cancel,
        model::KeyboardInteractionModel::KeyboardSampleButton_None, "7"};
    row.keyboardResult(cancel);
    EXPECT_EQ(row.pendingInteractionId(), -1);
    EXPECT_EQ(count, 4);
    model::KeyboardInteractionModel::KeyboardResult ok = cancel;
    ok.result = model::KeyboardInteractionModel::KeyboardResult_Ok;
    row.keyboardResult(ok);
    EXPECT_EQ(count, 7);

    std::string secret = "pw";
    model::BoundField password;
    password.kind = model::BoundField::TextEntry;
    password.text = &secret;
    password.passwordMode = true;
    password.maxLength = 10;
    model::ParameterDataFieldModel passwordRow(nullptr, "Password", "Password", password, "", {});
    EXPECT_EQ(passwordRow.value(), "******");
    passwordRow.setValue(QString(""));
    EXPECT_EQ(passwordRow.value(), "");

    model::ParameterDataFieldModel fromQml;
    fromQml.clicked();
    EXPECT_FALSE(fromQml.validate(true));
    EXPECT_EQ(fromQml.pendingInteractionId(), -1);

    // A list made without an interaction controller opens nothing.
    ParameterListModel list;
    list.beginBuild();
    auto* text = list.addTextField("Name", "Name", &secret, 0, 10);
    list.endBuild();
    text->clicked();
    EXPECT_EQ(text->pendingInteractionId(), -1);
}

namespace {
// Choices 0 to 99 while asked; value 3 is bad.
class Choices : public model::ParameterComboBoxDataModel
{
public:
    int limit = 1000;
    bool filter = false;
    QString itemText(int value, bool, bool& ok) override
    {
        ok = value < limit;
        return QString("item %1").arg(value);
    }
    bool needsRebuild(int) override { return true; }
    bool isBadValue(int value) override { return value == 3; }
    bool isFilterActive() override { return filter; }
};
} // namespace

TEST(ParameterComboBoxDataModel, RebuildsAtMostAHundredItemsAndHidesBadValues)
{
    Choices choices;
    QAbstractItemModelTester tester(&choices, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(choices.rebuild(0));
    EXPECT_EQ(choices.size(), 100);
    EXPECT_EQ(choices.enumValueAt(99), 99);

    choices.limit = 5;
    choices.filter = true;
    choices.rebuild(0);
    EXPECT_EQ(choices.size(), 4);
    EXPECT_EQ(choices.indexOfValue(3), -1);
    EXPECT_TRUE(choices.refreshShownItems(3)); // the current value stays shown, marked bad
    EXPECT_EQ(choices.indexOfValue(3), 3);
    EXPECT_TRUE(choices.badIdAt(3));
    int fallback = -1;
    EXPECT_FALSE(choices.isValidValue(3, &fallback));
    EXPECT_EQ(fallback, 0);

    model::ParameterComboBoxModel row;
    row.setDataModel(&choices);
    row.setCurrentIndex(2);
    EXPECT_EQ(row.value(), 2);
}
