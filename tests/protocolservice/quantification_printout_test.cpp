// The quantification printout: results by formula and by curve, short and
// long, the correction rows by unit, limits, sample factors and the values
// per wavelength, as display rows and CSV lines.

#include "printout_cases.h"

using namespace printouttest;

namespace {

struct QuantificationPrintout : PrintoutCases
{
    SlotWriter formula(int unit, const std::string& count)
    {
        auto writer = sample(3, unit).text("CalculationType", "1").text("ResultNum", count);
        for (int n = 1; n <= 4; ++n) {
            const std::string d = std::to_string(n);
            writer.text("Result" + d + "Name", "N" + d).text("Result" + d + "Value", d + ".5 mg/l");
        }
        return writer;
    }
    QStringList rows(bool longForm)
    {
        return rowsOf(display(builder(&ProtocolService::addQuantificationPrintout, longForm)));
    }
};

} // namespace

TEST_F(QuantificationPrintout, ShortFormListsTheResultsOfTheCount)
{
    const struct
    {
        const char* count;
        int results;
    } cases[] = {{"2", 2}, {"0", 0}, {"7", 4}, {"256", 0}, {"257", 1}, {"--", 0}, {"abc", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        formula(1, c.count);
        QStringList expected;
        for (int n = 1; n <= c.results; ++n)
            expected << QString("Result %1 name|N%1").arg(n) << QString("Result %1|%1.5 mg/l").arg(n);
        EXPECT_EQ(rows(false), expected);
    }
    // A curve prints its name and value; another calculation type nothing.
    sample(3).text("CalculationType", "2").text("CurveName", "NO3").text("CurveValue", "4.2 mg/l");
    EXPECT_EQ(rows(false), (QStringList{"Result name|NO3", "Result|4.2 mg/l"}));
    sample(3).text("CalculationType", "5");
    EXPECT_EQ(display(builder(&ProtocolService::addQuantificationPrintout)), (QStringList{"{", "}"}));
}

TEST_F(QuantificationPrintout, LongFormulaWithCorrectionsLimitsFactorsAndWavelengths)
{
    formula(3, "1")
        .integer("NormPathLength", 1)
        .integer("BackGroundCorr", 1)
        .decimal("LamdaCorr", "750.0", 5)
        .decimal("AbsorbanceCorr", "0.012", 1)
        .decimal("TransmittanceCorr", "97.3")
        .text("a", "1.0")
        .text("Result1Unit", "mg/l")
        .text("Result1Status", "OK")
        .text("Formula1", "a*A1")
        .text("Result1Limits", "1")
        .text("Lowerlimit1", "0.1")
        .text("Upperlimit1", "9.9")
        .text("Decimalplaces1", "2")
        .text("AuxValue", "1")
        .text("YActive", "1")
        .text("Yname", "dil")
        .text("Yvalue", "2")
        .decimal("Wavelength1", "410.0")
        .decimal("Wavelength2", "546.0");
    texts("BothResults", {"0.1/79.4", "0.2/63.1", "0.3/50.1"});
    const QStringList rows = this->rows(true);
    EXPECT_EQ(rows.mid(0, 6), (QStringList{"Norm. path length|Yes", "Background corr.|Yes", "λ corr.|750.0nm",
                                           "Absorbance corr.|0.012A", "Transmittance corr. [%]|97.3",
                                           "Calculation type|Formula"}));
    EXPECT_EQ(rows.mid(6, 3), (QStringList{"Constant a|1.0", "Constant b|--", "Constant c|--"}));
    EXPECT_EQ(rows[16], "Number of results|1");
    EXPECT_EQ(rows.mid(17, 9),
              (QStringList{"Result 1 name|N1", "Result 1|1.5", "Result 1 unit|mg/l", "Result 1 status|OK",
                           "Result 1 formula|a*A1", "Result 1 limits|Yes", "Result 1 lower limit|0.1",
                           "Result 1 upper limit|9.9", "Result 1 decimal places|2"}));
    EXPECT_EQ(rows.mid(26), (QStringList{"Sample factor|1", "Sample factor y name|dil", "Sample factor y|2",
                                         "Wavelength [nm]|Absorbance | Transmittance [%]", "410.0|0.1/79.4",
                                         "546.0|0.2/63.1", "--|0.3/50.1"}));

    // Without correction or limits, unit 0: no correction rows, no limit rows, the table head alone.
    formula(0, "1").integer("BackGroundCorr", 0).text("Result1Limits", "0");
    const QStringList plain = this->rows(true);
    EXPECT_EQ(plain.mid(0, 3),
              (QStringList{"Norm. path length|No", "Background corr.|No", "Calculation type|Formula"}));
    EXPECT_TRUE(plain.contains("Result 1 limits|No"));
    EXPECT_FALSE(plain.join(";").contains("lower limit"));
    EXPECT_EQ(plain.last(), "Wavelength [nm]|");

    // Correction rows by unit.
    for (int unit : {1, 2}) {
        formula(unit, "0").integer("BackGroundCorr", 1);
        const QStringList corrected = this->rows(true);
        EXPECT_EQ(corrected[3], unit == 1 ? "Absorbance corr.|--" : "Transmittance corr. [%]|--");
        EXPECT_EQ(corrected[4], "Calculation type|Formula");
    }
}

TEST_F(QuantificationPrintout, LongCurveListsItsCoefficientsByCurveType)
{
    const struct
    {
        const char* curveType;
        const char* curveName;
        QStringList coefficients;
    } cases[] = {
        {"0", "Linear", {"p0|0.1", "p1|1.1"}},
        {"1", "Quadratic", {"p0|0.1", "p1|1.1", "p2|2.1"}},
        {"2", "Cubic", {"p0|0.1", "p1|1.1", "p2|2.1", "p3|3.1"}},
        {"5", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curveType);
        sample(3)
            .text("CalculationType", "2")
            .text("CurveUnit", "mg/l")
            .integer("BackGroundCorr", 0)
            .decimal("LamdaMeas", "410.0")
            .text("ResultLimits", "0")
            .text("CalculationCurve", c.curveType)
            .text("Formula", "c(A)")
            .text("FormulaP0", "0.1")
            .text("FormulaP1", "1.1")
            .text("FormulaP2", "2.1")
            .text("FormulaP3", "3.1")
            .text("Force", "No")
            .text("CurveName", "NO3")
            .text("CurveValue", "4.2 mg/l")
            .text("CurveStatus", "OK");
        texts("AbsorbanceResults", {"0.456"});
        const QStringList expected =
            QStringList{"Unit|mg/l",        "Background corr.|No", "λ measure|410.0",
                        "Absorbance|0.456", "Result limits|No",    QString("Curve|") + c.curveName,
                        "Formula text|c(A)"} +
            c.coefficients + QStringList{"Force through 0|No", "R²|NaN",           "Result name|NO3",
                                         "Result|4.2",         "Result unit|mg/l", "Result status|OK"};
        EXPECT_EQ(rows(true), expected);
    }
    // No absorbance stored, limits on.
    sample(3)
        .text("CalculationType", "2")
        .text("ResultLimits", "1")
        .text("Lowerlimit", "1")
        .text("R2", "0.999");
    const QStringList rows = this->rows(true);
    EXPECT_EQ(rows.mid(3, 4),
              (QStringList{"Absorbance|--", "Result limits|Yes", "Lower limit|1", "Upper limit|--"}));
    EXPECT_TRUE(rows.contains("R²|0.999"));

    EXPECT_EQ(exported(builder(&ProtocolService::addQuantificationPrintout, true)).substr(0, 48),
              std::string("Unit,--,\r\nBackground corr.,No,\r\nλ measure,--,\r\n"));
}
