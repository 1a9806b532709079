// The printout of a parameter table, which every parameter screen shares, on
// the simulated line printer: the rows as label and value and four feed
// lines, the rows a screen adds after one of them, and the prints that give
// up without output; the activity word is busy until the print has ended.

#include "colour_helpers.h"

#include "context/parameters/ParameterContext.h"
#include "protocolservice/PrintoutData.h"
#include "support/foreign_lease.h"

using namespace parameterstest;

namespace {

// A parameter screen that prints a constant after the "Constants" row.
class ExpandingParameterScreen : public context::ParameterContext
{
public:
    using ParameterContext::ParameterContext;

protected:
    void appendPrintExpansion(const QString& label, protocolservice::Section& section) override
    {
        if (label == QLatin1String("Constants"))
            section.m_items.push_back(std::make_shared<protocolservice::Value>("Constant a", "1.0000"));
    }
};

const std::string kEnglishCodePage = "\x1b"
                                     "CS3\r\n";
const std::string kFeed = std::string(24, ' ') + "\r\n" + std::string(24, ' ') + "\r\n" +
                          std::string(24, ' ') + "\r\n" + std::string(24, ' ') + "\r\n";

QVariantList row(const QString& label, const QString& value)
{
    return QVariantList{label, value};
}

} // namespace

TEST_F(ParametersPages, ParameterPrintoutPrintsTheRowsAndFourFeedLines)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("USB-L17"));
    ExpandingParameterScreen screen(QString(), navigator());
    const struct
    {
        const char* what;
        QVariant params;
        std::string printed;
    } cases[] = {
        {"an empty list", QVariantList{}, kFeed},
        {"rows in order; short elements and no lists left out; an empty value leaves the label alone",
         QVariantList{row("Name", "Red"), QVariantList{"Solo"}, QString("loose"),
                      QVariantMap{{"Name", "Blue"}}, QVariantList{"Unit", "mg/l", "extra"}, row("Note", "")},
         "Name        Red         \r\n"
         "Unit        mg/l        \r\n"
         "Note                    \r\n" +
             kFeed},
        {"no list at all", QVariantMap{{"Name", "Red"}}, kFeed},
        {"the screen's rows right after theirs", QVariantList{row("Constants", "..."), row("Name", "Red")},
         "Constants   ...         \r\n"
         "Constant a  1.0000      \r\n"
         "Name        Red         \r\n" +
             kFeed},
    };
    for (const auto& c : cases) {
        const std::string printed = printedDuring(*this, [&] {
            screen.printParamsEvent(c.params);
            EXPECT_EQ(g_JobActivity, 2) << c.what;
        });
        EXPECT_EQ(printed, kEnglishCodePage + c.printed) << c.what;
    }

    // Another print holds the printer: nothing, and idle again.
    const std::string printed = printedDuring(*this, [&] {
        testsupport::ForeignLease<resource::LinePrinterProxy_ExecuteSession> other(
            serviceProxy, device::component::LinePrinterVDD::kResourceName);
        ASSERT_TRUE(other.isActive());
        screen.printParamsEvent(QVariantList{row("Name", "Red")});
        EXPECT_TRUE(testsupport::waitUntil([] { return g_JobActivity == 1; }, kShownWaitMs));
    });
    EXPECT_EQ(printed, "");
}

TEST_F(ParametersPages, ParameterPrintoutGivesUpWithoutAPrinterOfItsKind)
{
    ExpandingParameterScreen screen(QString(), navigator());
    // No printer registered.
    screen.printParamsEvent(QVariantList{row("Name", "Red")});
    EXPECT_EQ(g_JobActivity, 2);
    EXPECT_TRUE(testsupport::waitUntil([] { return g_JobActivity == 1; }, kShownWaitMs));

    // A printer of another kind prints nothing of it.
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    const std::string printed =
        printedDuring(*this, [&] { screen.printParamsEvent(QVariantList{row("Name", "Red")}); });
    EXPECT_EQ(printed, "");
}
