// The quantification screen's printout on the simulated line printer: after
// a summary row of the main page it lists what the row stands for.

#include "parameters/colour_helpers.h"
#include "parameters/quant_helpers.h"

#include <QVariantList>

namespace {
using parameterstest::ParametersPages;
} // namespace

TEST_F(ParametersPages, QuantificationPrintoutListsWhatTheSummaryRowsStandFor)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("USB-L17"));
    context::QuantificationParametersContext* screen = quanttest::openQuantification(navigator(), "314");
    ASSERT_TRUE(screen->hasMethod());
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    screen->setFormulaNumOfResValue("2");
    const std::string printed = parameterstest::printedDuring(*this, [&] {
        screen->printParamsEvent(QVariantList{QVariantList{tr.getConstantsStr(), "..."},
                                              QVariantList{tr.getResultsStr(), "..."}});
    });
    const std::string constants = tr.getConstantsStr().toStdString();
    const std::size_t constantsAt = printed.find(constants);
    ASSERT_NE(constantsAt, std::string::npos) << printed;
    EXPECT_NE(printed.find((tr.getConstantStr() + "a").toStdString(), constantsAt), std::string::npos) << printed;
    EXPECT_NE(printed.find((tr.getConstantStr() + "j").toStdString(), constantsAt), std::string::npos) << printed;
    int names = 0;
    const std::string name = "\n" + tr.getNameStr().toStdString() + " ";
    for (std::size_t at = printed.find(name); at != std::string::npos; at = printed.find(name, at + 1))
        ++names;
    EXPECT_EQ(names, 2) << "two results\n" << printed;
}
