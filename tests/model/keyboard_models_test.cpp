// The keyboards: the answer of the keyboard model, the acceptance checks of
// the kit's and the application's keyboard contexts, and the field model
// that opens them for a screen value.

#include "context/shared/BrelantisKeyboardContext.h"
#include "hmi/InteractionController.h"
#include "model/BrelantisKeyboardInteractionModel.h"
#include "model/BrelantisKeyboardModel.h"
#include "model/KeyboardValueSelectionModel.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "support/qmlrig.h"
#include "support/testsupport.h"
#include "translator/UVTranslator.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using model::BrelantisKeyboardInteractionModel;
using model::KeyboardInteractionModel;

// The answers a keyboard model or field model sends (a signal by reference).
template <typename Sender> struct Answers
{
    explicit Answers(Sender* sender)
    {
        QObject::connect(
            sender, &Sender::keyboardResponse,
            [this](KeyboardInteractionModel::KeyboardResult& result) { results.push_back(result); });
    }
    std::vector<KeyboardInteractionModel::KeyboardResult> results;
};

// A controller whose contexts record the models they get.
struct Controller
{
    Controller()
    {
        english.loadLanguage(translator::TranslatorBase::ELanguage::kEnglish);
        for (int32_t type :
             {KeyboardInteractionModel::kInteractionType, BrelantisKeyboardInteractionModel::kOtherType,
              model::DateTimePickerModel::kInteractionType})
            controller.registerInteraction(type, [this] { return new Recording(models); });
        controller.setEnabled(true);
    }
    struct Recording : context::InteractionContext
    {
        explicit Recording(std::vector<QPointer<model::AbstractInteractionModel>>& models)
            : InteractionContext("qrc:/test/Keyboard.qml"), models(models)
        {
        }
        void setInteractionModel(model::AbstractInteractionModel* model) override
        {
            InteractionContext::setInteractionModel(model);
            models.push_back(model);
        }
        std::vector<QPointer<model::AbstractInteractionModel>>& models;
    };
    // The model started last, once the controller has it.
    template <typename T> T* last()
    {
        const size_t before = models.size();
        testsupport::waitUntil([&] { return models.size() > before || (!models.empty() && before > 0); });
        return models.empty() ? nullptr : qobject_cast<T*>(models.back().data());
    }

    QGuiApplication& app = testsupport::guiApplication();
    // The keyboards' texts in English.
    translator::UVTranslator english{false};
    std::vector<QPointer<model::AbstractInteractionModel>> models;
    QQmlApplicationEngine engine;
    hmi::InteractionController controller{&engine};
};

// A keyboard model under a context, as the controller joins them.
template <typename Context> struct Keyboard
{
    template <typename... Args>
    explicit Keyboard(KeyboardInteractionModel* model, Args&&... args) : context(std::forward<Args>(args)...)
    {
        context.setInteractionModel(model);
        context.setErrorPresenter([this](const QString& message) { messages << message; });
    }
    Context context;
    QStringList messages;
};

struct NumberCase
{
    const char* min;
    const char* max;
    int digits;
    bool infinite;
    const char* value;
    bool accepted;
    const char* stored; // the value after validate
};

} // namespace

TEST(KeyboardInteractionModel, AnswersWithTheValueAndSetsAKeptFuture)
{
    KeyboardInteractionModel kept("Title", "abc", true);
    core::future<KeyboardInteractionModel::KeyboardResult> copy = kept.result();
    Answers<KeyboardInteractionModel> answers(&kept);
    kept.setPressedSampleButton(KeyboardInteractionModel::KeyboardSampleButton_Next);
    EXPECT_TRUE(kept.handleSignal(KeyboardInteractionModel::KeyboardResult_Ok));
    KeyboardInteractionModel::KeyboardResult result;
    ASSERT_TRUE(copy.get(result, 0));
    EXPECT_EQ(result.result, KeyboardInteractionModel::KeyboardResult_Ok);
    EXPECT_EQ(result.pressedSampleButton, KeyboardInteractionModel::KeyboardSampleButton_Next);
    EXPECT_EQ(result.value, "abc");
    EXPECT_EQ(answers.results.size(), 1u);

    KeyboardInteractionModel alone("Title", "x", false);
    Answers<KeyboardInteractionModel> aloneAnswers(&alone);
    EXPECT_TRUE(alone.handleSignal(KeyboardInteractionModel::KeyboardResult_Cancel));
    EXPECT_FALSE(alone.result().isReady());
    EXPECT_EQ(aloneAnswers.results.size(), 1u);
}

TEST(KeyboardInteractionModel, SelectionListsAndProposalsAreDroppedWhenTheyGo)
{
    KeyboardInteractionModel keyboard("Formula", "", true);
    auto* list = new model::KeyboardValueSelectionModel;
    keyboard.setSelectionLists({{"Const.", list}});
    keyboard.setProposalListModel(list);
    EXPECT_EQ(keyboard.getSelectionListModel(0), list);
    EXPECT_EQ(keyboard.getSelectionListButtonLabel(0), "Const.");
    EXPECT_EQ(keyboard.getSelectionListModel(1), nullptr);
    EXPECT_EQ(keyboard.getSelectionListButtonLabel(-1), "");
    delete list;
    EXPECT_EQ(keyboard.getSelectionListModel(0), nullptr);
    EXPECT_EQ(keyboard.proposalListModel(), nullptr);
}

TEST(KeyboardInteractionContext, NumberCheckOfTheKitsKeyboard)
{
    testsupport::guiApplication();
    const NumberCase cases[] = {
        {"", "", 0, false, "2", true, "2"},         {"", "", 0, false, "2.0", false, ""},
        {"", "", 2, false, "1.25", true, "1.25"},   {"", "", 2, false, "1.250", false, ""},
        {"0", "100", 2, false, "100", true, "100"}, {"0", "100", 2, false, "100.01", false, ""},
        {"0", "", 1, true, "-1", true, "-1"},       {"0", "", 1, true, "-2", false, ""},
        {"", "", 2, false, "007.50", true, "7.50"}, {"", "", 0, false, "-0", true, "0"},
        {"", "", 0, false, "abc", false, ""},       {"", "", 0, false, "", false, ""},
        {"", "", 0, false, "1e3", false, ""},       {"", "", 0, false, "+5", false, ""},
    };
    for (const NumberCase& c : cases) {
        auto* model = new KeyboardInteractionModel("n", c.value, true);
        model->setNumberKeyboard(c.min, c.max, c.digits, c.infinite);
        Keyboard<context::KeyboardInteractionContext> keyboard(model, "qrc:/Keyboard.qml");
        EXPECT_EQ(keyboard.context.validNumber(), c.accepted) << c.value;
        EXPECT_EQ(keyboard.context.validate(), c.accepted) << c.value;
        if (c.accepted)
            EXPECT_EQ(model->value(), c.stored) << c.value;
        else
            EXPECT_EQ(keyboard.messages,
                      QStringList{QString("The entered value %1 is invalid.").arg(c.value)});
    }
}

TEST(KeyboardInteractionContext, LengthsKeysAndValidator)
{
    testsupport::guiApplication();
    auto* model = new KeyboardInteractionModel("t", "", true);
    model->setTextKeyboard(1, -1, false, false);
    Keyboard<context::KeyboardInteractionContext> keyboard(model, "qrc:/Keyboard.qml");
    EXPECT_FALSE(keyboard.context.validate());
    model->setValue(QString(500, 'x'));
    EXPECT_TRUE(keyboard.context.validate());
    model->setValidator([](const QString& value, QString& message) {
        message = "no x";
        return !value.contains('x');
    });
    EXPECT_FALSE(keyboard.context.validate());
    EXPECT_EQ(keyboard.messages.last(), "no x");

    model->setDisabledKeys({"A"});
    EXPECT_TRUE(keyboard.context.keyDisabled("a"));
    EXPECT_FALSE(keyboard.context.keyDisabled("b"));
    model->setEnabledKeys({"1", "2"});
    EXPECT_TRUE(keyboard.context.keyDisabled(" "));
    EXPECT_FALSE(keyboard.context.keyDisabled("2"));
}

TEST(BrelantisKeyboardContext, RangeTestAndMessages)
{
    Controller rig;
    struct Case
    {
        const char* min;
        const char* max;
        int digits;
        bool infinite;
        bool signedLimits;
        const char* value;
        bool accepted;
        const char* result; // the stored value, or the value the message shows
    };
    const Case cases[] = {
        {"0", "100", 1, false, false, "100", true, "100"},
        {"0", "100", 1, false, false, "100.0", true, "100.0"},
        {"0", "100", 1, false, false, "99.95", false, "99.95"},
        {"0", "100", 1, false, false, "-0", true, "0"},
        {"0", "100", 1, false, false, "5.50", false, "5.50"},
        {"0", "100", 1, false, false, "100.1", false, "100.1"},
        {"0", "100", 1, true, false, "-1", false, "-1"},
        {"0", "1000000000", 0, false, false, "123456789", true, "123456789"},
        {"0", "100", 0, false, false, "123456789", false, "12345..."},
        {"-5", "-10", 0, false, true, "-7", true, "-7"},
        {"-5", "10", 0, false, true, "11", false, "11"},
    };
    for (const Case& c : cases) {
        auto* model = new BrelantisKeyboardInteractionModel(
            "n", c.value, BrelantisKeyboardInteractionModel::BrelantisKeyboardType_Other, true);
        model->setNumberKeyboard(c.min, c.max, c.digits, c.infinite);
        model->setSignedLimits(c.signedLimits);
        Keyboard<context::BrelantisKeyboardContext> keyboard(model, nullptr);
        EXPECT_EQ(keyboard.context.validate(), c.accepted) << c.value;
        if (c.accepted) {
            EXPECT_EQ(model->value(), c.result) << c.value;
            continue;
        }
        ASSERT_EQ(keyboard.messages.size(), 1) << c.value;
        EXPECT_NE(keyboard.messages[0].indexOf(QString("'%1'").arg(c.result)), -1)
            << keyboard.messages[0].toStdString();
        const QString min = c.signedLimits ? QString("+") + c.max : c.min;
        EXPECT_NE(keyboard.messages[0].indexOf(c.signedLimits ? "-5" : c.min), -1);
        EXPECT_NE(keyboard.messages[0].indexOf(c.signedLimits ? "+10" : c.max), -1)
            << keyboard.messages[0].toStdString();
    }
    // A form the number keys cannot make (typed on a keyboard or by a reader
    // plugged in, or pasted) is named as the fault, never a range: an
    // exponent, a sign other than the sign key's, blanks, letters.
    for (const char* value :
         {"1e3", "2.5e2", "1e-7", "1E+3", "+5", " 5", "5 ", "0x10", "inf", "nan", "abc"}) {
        auto* model = new BrelantisKeyboardInteractionModel(
            "n", value, BrelantisKeyboardInteractionModel::BrelantisKeyboardType_Other, true);
        model->setNumberKeyboard("0", "1000000", 5, false);
        Keyboard<context::BrelantisKeyboardContext> keyboard(model, nullptr);
        EXPECT_FALSE(keyboard.context.validate()) << value;
        EXPECT_FALSE(keyboard.context.validNumber()) << value;
        EXPECT_EQ(model->value(), value);
        ASSERT_EQ(keyboard.messages.size(), 1) << value;
        EXPECT_EQ(keyboard.messages[0],
                  translator::UVTranslator::current().getKeyboardValidationFailedText().arg(value));
    }
    // Nothing entered, or no number: a value is asked for, no range named.
    for (const char* value : {"", " ", "-", "."}) {
        auto* model = new BrelantisKeyboardInteractionModel(
            "n", value, BrelantisKeyboardInteractionModel::BrelantisKeyboardType_Other, true);
        model->setNumberKeyboard("330.0", "1100.0", 1, false);
        Keyboard<context::BrelantisKeyboardContext> keyboard(model, nullptr);
        EXPECT_FALSE(keyboard.context.validate()) << value;
        ASSERT_EQ(keyboard.messages.size(), 1) << value;
        EXPECT_EQ(keyboard.messages[0],
                  translator::UVTranslator::current().getKeyboardValidationNoValueText());
    }
}

// A keyboard with a step offers only the texts that keep the value on it;
// texts that are no number yet pass, and without a step everything does.
TEST(BrelantisKeyboardContext, TheStepDecidesWhichTextsAKeyMayLeave)
{
    Controller rig;
    const std::pair<const char*, bool> cases[] = {{"500.5", true},  {"500.0", true},  {"500", true},
                                                  {"500.", true},   {"", true},       {"-", true},
                                                  {"500.1", false}, {"499.9", false}, {"-0.5", true}};
    auto* model = new BrelantisKeyboardInteractionModel(
        "n", "840.0", BrelantisKeyboardInteractionModel::BrelantisKeyboardType_Other, true);
    model->setNumberKeyboard("190.0", "1100.0", 1, false);
    model->setStep(decfloat("0.5"));
    Keyboard<context::BrelantisKeyboardContext> stepped(model, nullptr);
    for (const auto& [text, on] : cases)
        EXPECT_EQ(stepped.context.onStep(text), on) << text;
    auto* free = new BrelantisKeyboardInteractionModel(
        "n", "840.0", BrelantisKeyboardInteractionModel::BrelantisKeyboardType_Other, true);
    free->setNumberKeyboard("190.0", "1100.0", 1, false);
    Keyboard<context::BrelantisKeyboardContext> unstepped(free, nullptr);
    EXPECT_TRUE(unstepped.context.onStep("500.1"));
}

TEST(BrelantisKeyboardContext, CancelConfirmationAnswersOnlyOnYesAndGoesWithTheContext)
{
    Controller rig;
    rig.controller.registerInteraction(model::OkCancelPopupInteractionModel::kInteractionType,
                                       [&rig] { return new Controller::Recording(rig.models); });
    auto* model = new BrelantisKeyboardInteractionModel(
        "t", "x", BrelantisKeyboardInteractionModel::BrelantisKeyboardType_Other, true);
    Answers<KeyboardInteractionModel> answers(model);
    {
        context::BrelantisKeyboardContext keyboard(&rig.controller);
        keyboard.setInteractionModel(model);
        EXPECT_FALSE(keyboard.cancelShowPop(false));
        EXPECT_TRUE(keyboard.cancelShowPop(true));
        auto* no = rig.last<model::OkCancelPopupInteractionModel>();
        ASSERT_NE(no, nullptr);
        no->handleSignal(model::GenericPopupInteractionModel::Button2); // No
        EXPECT_EQ(answers.results.size(), 0u);
        EXPECT_TRUE(keyboard.cancelShowPop(true));
        testsupport::waitUntil([&] { return rig.models.size() == 2; });
        auto* yes = qobject_cast<model::OkCancelPopupInteractionModel*>(rig.models.back().data());
        ASSERT_NE(yes, nullptr);
        yes->handleSignal(model::GenericPopupInteractionModel::Button3); // Yes
        ASSERT_EQ(answers.results.size(), 1u);
        EXPECT_EQ(answers.results[0].result, KeyboardInteractionModel::KeyboardResult_Cancel);
        EXPECT_TRUE(keyboard.cancelShowPop(true));
        testsupport::waitUntil([&] { return rig.models.size() == 3; });
    }
    // The keyboard's context is gone: a late Yes reaches nothing.
    auto* late = qobject_cast<model::OkCancelPopupInteractionModel*>(rig.models.back().data());
    ASSERT_NE(late, nullptr);
    late->handleSignal(model::GenericPopupInteractionModel::Button3);
}

TEST(BrelantisKeyboardModel, OpensTheKeyboardOfItsFieldWithTitleAndLimits)
{
    Controller rig;
    decfloat limit("1.5");
    model::BrelantisKeyboardModel field(nullptr, nullptr, "Upper limit", &limit, decfloat("0"),
                                        decfloat("2.5"), 2, false, "mg/L");
    field.m_interactionController = &rig.controller;
    EXPECT_EQ(field.interactionId(), -1);
    field.closeKeyboard(); // never opened: nothing to close
    EXPECT_EQ(field.value(), "1.50");

    field.showNumericKeyboard();
    auto* numeric = rig.last<BrelantisKeyboardInteractionModel>();
    ASSERT_NE(numeric, nullptr);
    EXPECT_EQ(numeric->title(), "Upper limit [mg/L]");
    EXPECT_EQ(numeric->minValue(), "0.00");
    EXPECT_EQ(numeric->maxValue(), "2.50");
    EXPECT_GE(field.interactionId(), 0);

    field.showTextKeyboard(true, false, true);
    testsupport::waitUntil([&] { return rig.models.size() == 2; });
    auto* text = qobject_cast<BrelantisKeyboardInteractionModel*>(rig.models.back().data());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->minValue(), "0");
    EXPECT_EQ(text->maxValue(), "2.5"); // exact, not through double
    EXPECT_TRUE(text->cancelShowPop());

    field.setUnit("");
    field.showNumericKeyboard();
    testsupport::waitUntil([&] { return rig.models.size() == 3; });
    EXPECT_EQ(qobject_cast<KeyboardInteractionModel*>(rig.models.back().data())->title(), "Upper limit");
}

TEST(BrelantisKeyboardModel, WritesBackAndShowsTheValue)
{
    testsupport::guiApplication();
    int count = 3;
    model::BrelantisKeyboardModel counter(nullptr, nullptr, "Count", &count, 1, 10, true, "");
    QSignalSpy changed(&counter, &model::BrelantisKeyboardModel::valueChanged);
    counter.setValue(QString("-1"));
    EXPECT_EQ(counter.value(), QString::fromUtf8("∞"));
    EXPECT_EQ(count, -1);
    counter.setValue(QString::fromUtf8("∞")); // the display itself: nothing
    counter.setValue(QString("seven"));       // no number: refused, no silent 0
    EXPECT_EQ(count, -1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(counter.checkBoundValue(true));
    count = 12;
    EXPECT_TRUE(counter.checkBoundValue(true));
    EXPECT_EQ(count, 10);

    decfloat amount("1");
    model::BrelantisKeyboardModel decimal(nullptr, nullptr, "Amount", &amount, decfloat("0"), decfloat("5"),
                                          2, false, "");
    decimal.setValue(QString("NaN"));
    decimal.setValue(QString("2.5x"));
    EXPECT_EQ(amount.toString(), "1");
    decimal.setValue(QString("2.25"));
    EXPECT_EQ(amount.toString(), "2.25");

    std::string secret = "";
    model::BrelantisKeyboardModel password(nullptr, nullptr, "Password", &secret, 0, 8, false, true);
    EXPECT_EQ(password.value(), ""); // an empty password shows nothing
    password.setValue(QString("abc"));
    EXPECT_EQ(password.value(), "******");
    password.setValue(QString(""));
    EXPECT_EQ(password.value(), "");
    EXPECT_EQ(secret, "");

    std::string name = "ÄÖÜ ok"; // 3 two-byte letters
    model::BrelantisKeyboardModel text(nullptr, nullptr, "Name", &name, 0, 5, false, false);
    EXPECT_FALSE(text.checkBoundValue(false));
    EXPECT_TRUE(text.checkBoundValue(true));
    EXPECT_EQ(name, "ÄÖ"); // cut at a character, not inside one
}

TEST(BrelantisKeyboardModel, ScannedTextsReachTheOpenKeyboardWhileItLives)
{
    Controller rig;
    std::string id = "A";
    model::BrelantisKeyboardModel field(nullptr, nullptr, "Sample ID", &id, 0, 30, false, false);
    field.m_interactionController = &rig.controller;
    field.showTextKeyboard(false, false, true);
    auto* keyboard = rig.last<BrelantisKeyboardInteractionModel>();
    ASSERT_NE(keyboard, nullptr);
    const struct
    {
        const char* scanned;
        const char* passed;
    } scans[] = {
        {"(1234)*5678!", "12345678"}, {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST"}, {"#1%", "#1%"}};
    for (const auto& scan : scans) {
        field.setBarcodInputValue(scan.scanned);
        EXPECT_EQ(keyboard->value(), scan.passed);
    }
    EXPECT_EQ(id, "A"); // the field's own value is not changed

    // A cancel by the controller is not passed on.
    Answers<model::BrelantisKeyboardModel> responses(&field);
    KeyboardInteractionModel::KeyboardResult cancelled;
    field.keyboardResult(cancelled);
    EXPECT_TRUE(responses.results.empty());
    cancelled.result = KeyboardInteractionModel::KeyboardResult_Cancel;
    field.keyboardResult(cancelled);
    EXPECT_EQ(responses.results.size(), 1u);

    // Once its keyboard is gone, a scan reaches nothing.
    auto* gone = new BrelantisKeyboardInteractionModel(
        "t", "", BrelantisKeyboardInteractionModel::BrelantisKeyboardType_Other, true);
    field.setBarcodInputFunction(gone);
    field.setBarcodInputValue("1");
    EXPECT_EQ(gone->value(), "1");
    delete gone;
    field.setBarcodInputValue("2");
}

TEST(BoundField, DecimalLimitsAreWrittenInDecimalsNotThroughDouble)
{
    model::BoundField field;
    field.kind = model::BoundField::DecFloatEntry;
    field.minValue = decfloat("0");
    field.maxValue = decfloat("2.675"); // 2.67499... as a double
    field.digits = 2;
    KeyboardInteractionModel keyboard("Limit", "", true);
    field.configureKeyboard(keyboard, false, nullptr, {});
    EXPECT_EQ(keyboard.minValue(), "0.00");
    EXPECT_EQ(keyboard.maxValue(), "2.68");
}
