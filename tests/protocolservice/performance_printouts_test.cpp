// The printouts of the performance tests: stray light, baseline flatness,
// noise and drift, wavelength and photometric accuracy and the coded check
// standard, as display rows and as CSV lines.

#include "printout_cases.h"

#include "setup/SystemInfo.h"
#include "support/edition.h"

using namespace printouttest;

namespace {

struct PerformancePrintouts : PrintoutCases
{
};

} // namespace

TEST_F(PerformancePrintouts, StrayLightReadsTheTransmittanceWhateverTheUnit)
{
    for (int unit : {1, 2}) {
        SCOPED_TRACE(unit);
        sample(12, unit)
            .text("ReferenceMaterialID", "KI-1")
            .text("CertificationID", "C-9")
            .decimal("RefWavelength1", "220.0")
            .decimal("LimitT", "1.0")
            .text("OverAllStatus", "passed");
        texts("TransmittanceResults", {"0.42", "0.40"}, 2);
        const auto build = builder(&ProtocolService::addStrayLightPrintout);
        EXPECT_EQ(display(build), (QStringList{"{", "Reference material ID|KI-1", "Certificate ID|C-9",
                                               "Wavelength [nm]|220.0", "Stray Light [%]|0.42",
                                               "Limit [%]|≤ 1.0", "Status|passed", "}"}));
    }
    // Nothing measured, no limit, no status.
    sample(12, 2);
    EXPECT_EQ(rowsOf(display(builder(&ProtocolService::addStrayLightPrintout, true))).mid(3),
              (QStringList{"Stray Light [%]|--", "Limit [%]|≤ --", "Status|--"}));
}

TEST_F(PerformancePrintouts, BaselineFlatnessPrintsItsResultAndExportsItsWavelengths)
{
    testsupport::EditionFor edition;
    const struct
    {
        int instrument;
        int unit;
        const char* label;
        const char* exported;
    } cases[] = {
        {2, 1, "Max. dev. from zero (190 nm – 1000 nm)|0.0031",
         "190.0,0.001,\r\n246.3,0.002,\r\n0.0,--,\r\n"},
        {1, 2, "Max. dev. from zero (330 nm – 1000 nm)|0.0031", "190.0,99.8,\r\n246.3,--,\r\n0.0,--,\r\n"},
        // An unknown instrument has no label; a unit that is neither reads absorbance.
        {0, 0, "|0.0031", "190.0,0.001,\r\n246.3,0.002,\r\n0.0,--,\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instrument);
        edition.set(c.instrument);
        sample(11, c.unit).text("LimitA", "0.0050").text("OverAllStatus", "Failed");
        texts("PerformanceResultValue", {"0.0031"});
        texts("Wavelengths", {"190", "246.26", "abc"});
        texts("AbsorbanceResults", {"0.001", "0.002"});
        texts("TransmittanceResults", {"99.8"});
        const auto build = builder(&ProtocolService::addBaselineFlatnessPrintout);
        const QStringList spectrumHead =
            c.unit == 2 ? QStringList{"{", "Spectrum|", "Wavelength [nm]|Transmittance [%]", "}"}
                        : QStringList{"{", "Spectrum|", "Wavelength [nm]|Absorbance", "}"};
        const QStringList result{"{", c.label, "Limit|0.0050", "Status|Failed", "}"};
        // The screen lists no heads without their rows; paper keeps them.
        EXPECT_EQ(display(build), result);
        EXPECT_EQ(printed(build),
                  result +
                      (c.unit == 0 ? QStringList{"{", "Spectrum|", "Wavelength [nm]|", "}"} : spectrumHead));
        const std::string csv = exported(build);
        EXPECT_NE(csv.find("Limit,0.0050,\r\nStatus,Failed,\r\nSpectrum,,\r\n"), std::string::npos) << csv;
        EXPECT_EQ(csv.substr(csv.size() - std::string(c.exported).size()), c.exported);
    }
}

TEST_F(PerformancePrintouts, NoiseAndDriftNameTheirUnitAndExportTheirReadings)
{
    const struct
    {
        int type;
        int unit;
        QStringList rows;
        const char* readings;
    } cases[] = {
        {8,
         1,
         {"Test media|Air", "Duration [s]|600", "Wavelength [nm]|500.0", "Photometric Noise|0.0002",
          "Limit|≤ 0.0005", "Status|Passed"},
         "1,0.0011,\r\n2,0.0013,\r\n"},
        {8,
         2,
         {"Test media|Air", "Duration [s]|600", "Wavelength [nm]|500.0", "Photometric Noise [%]|0.0002",
          "Limit [%]|≤ 0.05", "Status|Passed"},
         "1,99.1 [%],\r\n"},
        // Neither unit: absorbance, no row repeated.
        {8,
         5,
         {"Test media|Air", "Duration [s]|600", "Wavelength [nm]|500.0", "Photometric Noise|0.0002",
          "Limit|≤ 0.0005", "Status|Passed"},
         "1,0.0011,\r\n2,0.0013,\r\n"},
        {10,
         1,
         {"Photometric Drift|0.0002", "Unit|Absorbance", "Duration [s]|600", "Interval [s]|--",
          "Limit|≤ 0.0005", "Status|Passed"},
         "1,0.0011,\r\n2,0.0013,\r\n"},
        {10,
         2,
         {"Photometric Drift [%]|0.0002", "Unit|Transmittance", "Duration [s]|600", "Interval [s]|--",
          "Limit [%]|≤ 0.05", "Status|Passed"},
         "1 [%],99.1,\r\n"},
        {10,
         0,
         {"Photometric Drift|0.0002", "Unit|Absorbance", "Duration [s]|600", "Interval [s]|--",
          "Limit|≤ 0.0005", "Status|Passed"},
         "1,0.0011,\r\n2,0.0013,\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.unit);
        sample(c.type, c.unit)
            .text("TestMedia", "Air")
            .integer("Duration", 600)
            .decimal("RefWavelength1", "500.0")
            .text("LimitA", "0.0005")
            .text("LimitT", "0.05")
            .text("OverAllStatus", "Passed");
        texts("PerformanceResultValue", {"0.0002"});
        texts("AbsorbanceResults", {"0.0011", "0.0013"});
        texts("TransmittanceResults", {"99.1"});
        const auto build = builder(c.type == 8 ? &ProtocolService::addPhotometricNoisePrintout
                                               : &ProtocolService::addPhotometricDriftPrintout);
        EXPECT_EQ(display(build), QStringList{"{"} + c.rows + QStringList{"}"});
        const std::string csv = exported(build);
        EXPECT_EQ(csv.substr(csv.size() - std::string(c.readings).size()), c.readings) << csv;
        EXPECT_NE(csv.find("Status,Passed,\r\n"), std::string::npos);
    }
}

TEST_F(PerformancePrintouts, WavelengthAccuracyPrintsOnePairPerReferencePoint)
{
    const struct
    {
        const char* count;
        int pairs;
    } cases[] = {{"1", 1}, {"10", 10}, {"12", 10}, {"-3", 0}, {"--", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        auto writer = sample(6)
                          .text("ReferenceMaterialID", "Ho")
                          .text("CertificationID", "C1")
                          .text("PerformanceWavelengthNum", c.count)
                          .text("CalibrationUncertainty1", "0.14")
                          .text("InstrumentSpecification1", "1.5")
                          .text("WavelengthAccuracyLimit", "0.50")
                          .text("OverAllStatus", "PASSED");
        std::vector<std::string> deviations;
        for (int i = 1; i <= 11; ++i) {
            writer.text("RefWavelength" + std::to_string(i), std::to_string(240 + i) + ".0");
            deviations.push_back(i == 2 ? ">2.50 [Not OK]" : "0.12 [OK]");
        }
        texts("PerformanceResultValue", deviations);
        const QStringList rows = rowsOf(display(builder(&ProtocolService::createWavelengthAccuracyData)));
        ASSERT_EQ(rows.size(), 6 + 2 * c.pairs);
        EXPECT_EQ(rows.mid(0, 2), (QStringList{"Reference material ID|Ho", "Certificate ID|C1"}));
        if (c.pairs >= 2) {
            EXPECT_EQ(rows.mid(2, 4),
                      (QStringList{"Wavelength 1 [nm]|241.0", "Deviation 1 [nm]|0.12 [OK]",
                                   "Wavelength 2 [nm]|242.0", "Deviation 2 [nm]|>2.50 [Not OK]"}));
        }
        if (c.pairs == 10) {
            EXPECT_EQ(rows[21], "Deviation 10 [nm]|0.12 [OK]");
        }
        EXPECT_EQ(rows.mid(rows.size() - 4),
                  (QStringList{"Calibration uncertainty [nm]|0.14", "Instrument specification [nm]|1.5",
                               "Limit [nm]|± 0.50", "Status|PASSED"}));
    }
    // Fewer deviations than reference points, no limit.
    sample(6).integer("PerformanceWavelengthNum", 2);
    texts("PerformanceResultValue", {"0.05 [OK]"});
    const QStringList rows = rowsOf(display(builder(&ProtocolService::createWavelengthAccuracyData)));
    EXPECT_EQ(rows[5], "Deviation 2 [nm]|--");
    EXPECT_EQ(rows[8], "Limit [nm]|± --");
    EXPECT_EQ(exported(builder(&ProtocolService::createWavelengthAccuracyData)).substr(0, 65),
              std::string("Reference material ID,--,\r\nCertificate ID,--,\r\nWavelength 1 [nm],"));
}

TEST_F(PerformancePrintouts, PhotometricAccuracyPrintsABlockPerFilter)
{
    const struct
    {
        int count;
        int blocks;
    } cases[] = {{1, 1}, {5, 5}, {7, 5}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        auto writer = sample(7)
                          .text("ReferenceMaterialID", "F1")
                          .text("CertificationID", "C2")
                          .integer("PerformanceWavelengthNum", c.count)
                          .text("OverAllStatus", "Failed");
        for (int i = 1; i <= 5; ++i) {
            const std::string n = std::to_string(i);
            writer.text("RefWavelength" + n, "546.1")
                .text("RefAbsorbance" + n, "0.500" + n)
                .text("CalibrationUncertainty" + n, "0.0030")
                .text("InstrumentSpecification" + n, "0.0050");
        }
        texts("AbsorbanceResults", {"0.5034", "1.0021", "1.5", "2.0", "2.5"});
        texts("PerformanceResultValue", {"0.0033 [OK]", "0.0123 [Not OK]", "0", "0", "0"});
        texts("PhotometricAccuracyLimit", {"± 0.0050", "± 0.0090", "x", "x", "x"});
        const QStringList rows =
            rowsOf(display(builder(&ProtocolService::createPhotometricAccuracyData, true)));
        ASSERT_EQ(rows.size(), 3 + 7 * c.blocks);
        EXPECT_EQ(rows.last(), "Status|Failed");
        if (c.blocks >= 2) {
            EXPECT_EQ(rows.mid(9, 7),
                      (QStringList{"Wavelength 2 [nm]|546.1", "Ref. Abs. 2|0.5002", "Meas. abs. 2|1.0021",
                                   "Deviation 2|0.0123 [Not OK]", "Calibration uncertainty 2|0.0030",
                                   "Instrument specification 2|0.0050", "Limit 2|± 0.0090"}));
        }
    }
}

TEST_F(PerformancePrintouts, CheckStandardRoundsTheMeasuredAbsorbance)
{
    auto writer = sample(13).text("MethodID", "D02").text("OverAllStatus", "Passed");
    for (int n = 1; n <= 4; ++n)
        writer.text("RefAbsorbance" + std::to_string(n), "0.12" + std::to_string(n));
    texts("AbsorbanceResults", {"0.1235", "1", "NaN", "0.1245"});
    texts("PerformanceResultValue", {"0.004", "0.001", "NaN", "0.002"});
    texts("IndivStatus", {"OK", "Not OK", "", "OK"});
    const QStringList rows = rowsOf(display(builder(&ProtocolService::createCheckStandardData)));
    EXPECT_EQ(rows,
              (QStringList{"Status|Passed", "525/1 Desired absorbance|0.121", "525/1 Actual absorbance|0.124",
                           "525/1 Deviation|0.004 [OK]", "525/2 Desired absorbance|0.122",
                           "525/2 Actual absorbance|1.000", "525/2 Deviation|0.001 [Not OK]",
                           "525/3 Desired absorbance|0.123", "525/3 Actual absorbance|NaN",
                           "525/3 Deviation|NaN []", "525/4 Desired absorbance|0.124",
                           "525/4 Actual absorbance|0.124", "525/4 Deviation|0.002 [OK]"}));

    // Another code, and fewer readings than test points.
    sample(13).text("MethodID", "d01");
    texts("AbsorbanceResults", {"0.5"});
    const QStringList other = rowsOf(display(builder(&ProtocolService::createCheckStandardData)));
    ASSERT_EQ(other.size(), 13);
    EXPECT_EQ(other[0], "Status|--");
    EXPECT_EQ(other[1], "/1 Desired absorbance|--");
    EXPECT_EQ(other[2], "/1 Actual absorbance|0.500");
    EXPECT_EQ(other[5], "/2 Actual absorbance|--");
    EXPECT_EQ(other[6], "/2 Deviation|-- []");
    const std::string csv = exported(builder(&ProtocolService::createCheckStandardData));
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 13);
}
