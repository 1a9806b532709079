// Every user method as the instrument ships it: the store made from the
// factory databases (UV edition) by the importer, the method started from its
// slot list as its user starts it (a row tapped in start mode), the simulated
// cell holding what the README names for it. Each run ends on its result
// screen with a value.

#include "context/lists/MethodListContext.h"
#include "context/measurement/BlankResultContext.h"
#include "context/measurement/OnlineScreenBlankContext.h"
#include "context/photometric/PhotometricResultContext.h"
#include "context/scanquantcolour/ColorResultContext.h"
#include "context/scanquantcolour/OnlineScreenColorContext.h"
#include "context/scanquantcolour/QuantificationResultContext.h"
#include "context/scanquantcolour/ScanOnlineResultContext.h"
#include "support/factory_store.h"
#include "support/online_run_rig.h"
#include "support/testsupport.h"
#include "util/MethodSlotIds.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace factoryusermethods {

struct UserMethod
{
    std::string id;
    // What the user puts in the holder before each prompt's start, in order
    // (the blank is measured against the empty beam).
    std::vector<const char*> samples;
    // The sample weight typed in at the start, when the method asks for one.
    const char* weight;
    // The value the result screen shows: the absorbance at 546.0 nm less that
    // at the correction wavelength, 840.0 nm (photometric, and the formula's
    // A1); the scan's first point, at 400.0 nm; the anisidine value,
    // 30 * (A1 - A2 - A0) / (m * 1 cm).
    double value;
};

void PrintTo(const UserMethod& method, std::ostream* os)
{
    *os << method.id;
}

// The 20 slots of each list, with the dye in the holder. The colour slots
// measure the anisidine value: the sample blank (air), the unreacted and the
// reacted solution (neutral filters) of 2 g of sample.
std::vector<UserMethod> shippedUserMethods()
{
    const double corrected = steptest::modelAbsorbance(546.0) - steptest::modelAbsorbance(840.0);
    const UserMethod kinds[] = {
        {{}, {"dye"}, nullptr, corrected},
        {{}, {"dye"}, nullptr, steptest::modelAbsorbance(400.0)},
        {{}, {"dye"}, nullptr, corrected},
        {{}, {"air", "neutral:0.2", "neutral:1.0"}, "2.000", 30 * (1.0 - 0.0 - 0.2) / (2.0 * 1.0)},
    };
    std::vector<UserMethod> methods;
    for (int type = 1; type <= 4; ++type)
        for (const QString& id : util::methodSlotIdList(type)) {
            methods.push_back(kinds[type - 1]);
            methods.back().id = id.toStdString();
        }
    return methods;
}

// The first number of a value text (behind a limit arrow, before a unit).
std::optional<double> numberIn(const QString& text)
{
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool number = false;
        const double value = word.toDouble(&number);
        if (number)
            return value;
    }
    return std::nullopt;
}

class FactoryUserMethods : public testsupport::OnlineRunRig, public ::testing::WithParamInterface<UserMethod>
{
protected:
    void SetUp() override
    {
        OnlineRunRig::SetUp();
        if (HasFatalFailure())
            return;
        // The store as a new UV instrument makes it at its first start.
        ASSERT_NO_FATAL_FAILURE(testsupport::importFactoryStore(steps->run.resources));
    }

    // Taps the method's row of its list in start mode and plays its user:
    // the sample weight, the blank prompt, then each sample put in before its
    // prompt's start. The result screen once it is on top, or null.
    context::ContextBase* runFromList(const UserMethod& method)
    {
        const int type = method.id[0] - '0';
        const int row = util::methodSlotIdList(type).indexOf(QString::fromStdString(method.id));
        auto* list = new context::MethodListContext(navigator(), type);
        navigator()->pushContext(list);
        EXPECT_NE(hmi->waitFor("methodListPage"), nullptr);
        EXPECT_NE(list->getModel()->rowState(row), model::RowPropertiesModel::Disabled)
            << "the slot is stored";
        watchSteps();
        list->rowClicked(row);
        if (method.weight != nullptr) {
            QObject* input = hmi->waitFor("keyboardInput");
            if (input == nullptr)
                return nullptr;
            input->setProperty("text", QString::fromLatin1(method.weight));
            testsupport::settle();
            hmi->tap("keyboardConfirm");
        }
        auto* blank = waitForTop<context::OnlineScreenBlankContext>();
        if (blank == nullptr)
            return nullptr;
        std::size_t next = 0;
        bool blankAnswered = false;
        context::ContextBase* shown = nullptr;
        const bool ended = testsupport::waitUntil(
            [&] {
                context::ContextBase* now = top();
                if (now == blank) {
                    if (!blank->isShowPrompt() || !blank->isShowPromptStartButton())
                        return false;
                    if (!blankAnswered && !blank->isShowSamplePrompt()) {
                        if (!stepLog || stepLog->text().find(kBlankStepWaits) == std::string::npos)
                            return false;
                        blankAnswered = true;
                        stepLog.reset();
                        blank->promptStartButtonEvent();
                    } else if (blank->isShowSamplePrompt() && next == 0) {
                        EXPECT_TRUE(steps->cellControl(std::string("sample=") + method.samples[next++]));
                        blank->promptStartButtonEvent();
                    }
                    return false;
                }
                // The colour screen asks for each further solution.
                if (auto* colour = qobject_cast<context::OnlineScreenColorContext*>(now)) {
                    if (colour->isShowPrompt() && next < method.samples.size()) {
                        EXPECT_TRUE(steps->cellControl(std::string("sample=") + method.samples[next++]));
                        colour->startButtonEvent();
                    }
                    return false;
                }
                // The blank's result screen stands below the sample's.
                shown = now;
                return qobject_cast<context::UVContextResultBase*>(now) != nullptr &&
                       qobject_cast<context::BlankResultContext*>(now) == nullptr;
            },
            180000);
        if (!ended)
            ADD_FAILURE() << "stuck on " << (top() != nullptr ? top()->metaObject()->className() : "nothing")
                          << " after " << next << " samples";
        stepLog.reset();
        return ended ? shown : nullptr;
    }
};

TEST_P(FactoryUserMethods, StartFromTheirListAndEndOnTheirResultWithAValue)
{
    const UserMethod& method = GetParam();
    ASSERT_TRUE(steps->cellControl(std::string("sample=") + method.samples.front()));
    context::ContextBase* shown = runFromList(method);
    ASSERT_NE(shown, nullptr) << "no result screen";
    ASSERT_NE(hmi->waitFor("resultScreen"), nullptr) << shown->metaObject()->className();
    QString value;
    switch (method.id[0]) {
    case '1': {
        auto* result = qobject_cast<context::PhotometricResultContext*>(shown);
        ASSERT_NE(result, nullptr) << shown->metaObject()->className();
        value = result->singleWavelengthAbsorbance();
        break;
    }
    case '2': {
        auto* result = qobject_cast<context::ScanOnlineResultContext*>(shown);
        ASSERT_NE(result, nullptr) << shown->metaObject()->className();
        EXPECT_FALSE(result->getIsBlankMeasurementStopped());
        ASSERT_FALSE(result->scanPoints().empty());
        value = QString::number(result->scanPoints().front().y);
        break;
    }
    case '3': {
        auto* result = qobject_cast<context::QuantificationResultContext*>(shown);
        ASSERT_NE(result, nullptr) << shown->metaObject()->className();
        ASSERT_EQ(result->resultRows().size(), 1u);
        const model::TextRow& row = result->resultRows().front();
        ASSERT_GE(row.size(), 3u);
        EXPECT_FALSE(row[0].isEmpty()) << "a name";
        EXPECT_FALSE(row[2].isEmpty()) << "a unit";
        value = row[1];
        break;
    }
    default: {
        auto* result = qobject_cast<context::ColorResultContext*>(shown);
        ASSERT_NE(result, nullptr) << shown->metaObject()->className();
        ASSERT_FALSE(result->colorResultRows().empty());
        ASSERT_GE(result->colorResultRows().back().size(), 2u);
        value = result->colorResultRows().back()[1];
        break;
    }
    }
    const std::optional<double> number = numberIn(value);
    ASSERT_TRUE(number.has_value()) << value.toStdString();
    EXPECT_NEAR(*number, method.value, 0.01 * std::max(1.0, method.value)) << value.toStdString();
    testsupport::settle();
    if (method.id.substr(1) == "01")
        hmi->screenshot("ResultScreen-factory-" + method.id, "lists");
}

INSTANTIATE_TEST_SUITE_P(Factory, FactoryUserMethods, ::testing::ValuesIn(shippedUserMethods()),
                         [](const ::testing::TestParamInfo<UserMethod>& info) { return info.param.id; });

} // namespace factoryusermethods
