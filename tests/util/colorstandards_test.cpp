// The installed colour-standard files: what the generator makes of colord's
// spectra, their node values, the reference whites they reproduce, the Gardner
// standards, and how the readers treat broken files.

#include "support/logcapture.h"
#include "support/testsupport.h"
#include "util/color/ColorStandardFiles.h"
#include "util/color/Tristimulus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace util::color;

namespace {

const char* const kColord = "/usr/share/colord";

std::string committed(const std::string& name)
{
    return testsupport::sourcePath("resources/uvspec/colorstandards/" + name);
}

// The data sets of a colord spectrum file, as texts, with its first wavelength.
struct ColordSpectrum
{
    int startNm = 0;
    std::vector<std::vector<std::string>> sets;
};

ColordSpectrum readColord(const std::string& relative)
{
    ColordSpectrum spectrum;
    std::ifstream in(std::string(kColord) + "/" + relative);
    bool data = false;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "SPECTRAL_START_NM")
            words >> spectrum.startNm;
        else if (word == "BEGIN_DATA" || word == "END_DATA")
            data = word == "BEGIN_DATA";
        else if (data)
            for (spectrum.sets.emplace_back(1, word); words >> word;)
                spectrum.sets.back().push_back(word);
    }
    return spectrum;
}

const TristimulusTable& installedTable()
{
    static TristimulusTable table;
    static const bool loaded = table.load(committed("tristimulus.xml"));
    EXPECT_TRUE(loaded);
    return table;
}

} // namespace

TEST(ColorStandardFiles, CommittedFilesEqualTheGeneratorOutput)
{
    testsupport::TempDir root;
    const std::string command = "'" + testsupport::programPath("colorstandards-gen") + "' " + kColord + " '" +
                                root.path() + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* name : {"tristimulus.xml", "cielabluv.xml"}) {
        const std::string generated =
            testsupport::readFile(root.file("resources/uvspec/colorstandards/") + name);
        ASSERT_FALSE(generated.empty()) << name;
        EXPECT_EQ(testsupport::readFile(committed(name)), generated)
            << name << " differs: run colorstandards-gen with the source tree as root and commit the file";
    }
}

TEST(ColorStandardFiles, TableKeepsColordNodeValuesAndCoversEveryNanometre)
{
    const TristimulusTable& table = installedTable();
    ASSERT_EQ(table.rows().size(), 471u);
    struct Source
    {
        const char* file;
        std::size_t set;
        int column;
        int stepNm;
        bool illuminant; // on the CIE scale in the table: source × 100
    };
    const Source sources[] = {
        {"illuminant/CIE-A.sp", 0, TristimulusRow::kPowerA, 1, true},
        {"illuminant/CIE-D65.sp", 0, TristimulusRow::kPowerD65, 5, true},
        {"illuminant/CIE-C.sp", 0, TristimulusRow::kPowerC, 5, true},
        {"cmf/CIE1931-2deg-XYZ.cmf", 0, TristimulusRow::kXBar2, 5, false},
        {"cmf/CIE1931-2deg-XYZ.cmf", 1, TristimulusRow::kYBar2, 5, false},
        {"cmf/CIE1931-2deg-XYZ.cmf", 2, TristimulusRow::kZBar2, 5, false},
        {"cmf/CIE1964-10deg-XYZ.cmf", 0, TristimulusRow::kXBar10, 5, false},
        {"cmf/CIE1964-10deg-XYZ.cmf", 1, TristimulusRow::kYBar10, 5, false},
        {"cmf/CIE1964-10deg-XYZ.cmf", 2, TristimulusRow::kZBar10, 5, false},
    };
    for (const Source& source : sources) {
        const ColordSpectrum spectrum = readColord(source.file);
        ASSERT_GT(spectrum.sets.size(), source.set) << source.file;
        const std::vector<std::string>& values = spectrum.sets[source.set];
        int compared = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int nm = spectrum.startNm + static_cast<int>(i) * source.stepNm;
            if (nm < 360 || nm > 830)
                continue;
            const TristimulusRow* row = table.find(nm * 10);
            ASSERT_NE(row, nullptr) << nm;
            const decfloat expected = decfloat(values[i]) * decfloat(source.illuminant ? 100 : 1);
            EXPECT_EQ(row->value[source.column], expected) << source.file << " at " << nm << " nm";
            ++compared;
        }
        EXPECT_GT(compared, 80) << source.file;
    }
    const TristimulusRow* c380 = table.find(3800);
    const TristimulusRow* c780 = table.find(7800);
    for (const TristimulusRow& row : table.rows()) {
        for (const decfloat& value : row.value) {
            ASSERT_FALSE(value.isSpecial()) << row.wavelength10;
            EXPECT_FALSE(value < decfloat(0)) << row.wavelength10;
        }
        // C is defined from 380 to 780 nm; beyond it keeps the nearest value.
        if (row.wavelength10 < 3800) {
            EXPECT_EQ(row.value[TristimulusRow::kPowerC], c380->value[TristimulusRow::kPowerC]);
        }
        if (row.wavelength10 > 7800) {
            EXPECT_EQ(row.value[TristimulusRow::kPowerC], c780->value[TristimulusRow::kPowerC]);
        }
    }
}

TEST(ColorStandardFiles, OneNanometreSumsReproduceTheReferenceWhites)
{
    WhitePointFile whites;
    ASSERT_TRUE(whites.load(committed("cielabluv.xml")));
    const WavelengthGrid grid(decfloat(360), decfloat(830), decfloat(1));
    const std::vector<decfloat> clear(grid.size(), decfloat(100));
    for (int observer : {kObserver2, kObserver10}) {
        for (int illuminant : {kIlluminantA, kIlluminantD65, kIlluminantC}) {
            const WhitePoint white = whites.whitePoint(illuminant, observer);
            const Tristimulus sum =
                tristimulusOfSpectra(installedTable(), grid, clear, 1, decfloat(10), illuminant, observer)[0];
            SCOPED_TRACE("illuminant " + std::to_string(illuminant) + ", observer " +
                         std::to_string(observer));
            EXPECT_NEAR(sum.X.toDouble(), white.X.toDouble(), 0.01);
            EXPECT_NEAR(sum.Y.toDouble(), white.Y.toDouble(), 0.01);
            EXPECT_NEAR(sum.Z.toDouble(), white.Z.toDouble(), 0.01);
            const double denominator = white.X.toDouble() + 15 * white.Y.toDouble() + 3 * white.Z.toDouble();
            EXPECT_NEAR(white.u.toDouble(), 4 * white.X.toDouble() / denominator, 5e-7);
            EXPECT_NEAR(white.v.toDouble(), 9 * white.Y.toDouble() / denominator, 5e-7);
        }
    }
}

TEST(ColorStandardFiles, GardnerStandardsRiseInXFromOneToEighteen)
{
    GardnerTable gardner;
    ASSERT_TRUE(gardner.load(committed("gardner.xml")));
    ASSERT_EQ(gardner.standards().size(), 18u);
    EXPECT_EQ(gardner.standards().begin()->first, 1);
    EXPECT_EQ(gardner.standards().rbegin()->first, 18);
    decfloat previous(0);
    for (const auto& [number, standard] : gardner.standards()) {
        EXPECT_TRUE(previous < standard.x) << int(number);
        EXPECT_FALSE(standard.y.isSpecial()) << int(number);
        EXPECT_FALSE(standard.transmittance.isSpecial()) << int(number);
        previous = standard.x;
    }
}

TEST(ColorStandardFiles, TableRowsAreFoundByWavelength)
{
    testsupport::TempDir dir;
    ASSERT_TRUE(testsupport::writeFile(dir.file("t.xml"), "<t>"
                                                          "<r value=' 382nm'><a>3</a></r>"
                                                          "<r value='381'><a>1</a><b>x</b></r>"
                                                          "<r value='381'><a>2</a></r>"
                                                          "<r><a>4</a></r>"
                                                          "<r value='abc'><a>5</a></r>"
                                                          "</t>"));
    TristimulusTable table;
    ASSERT_TRUE(table.load(dir.file("t.xml")));
    ASSERT_EQ(table.rows().size(), 3u);
    const TristimulusRow* r381 = table.find(3810);
    ASSERT_NE(r381, nullptr);
    EXPECT_EQ(r381->value[0], decfloat(1)); // the first of two rows with one wavelength
    EXPECT_TRUE(r381->value[1].isNaN());    // not a number
    EXPECT_TRUE(r381->value[8].isNaN());    // missing child
    ASSERT_NE(table.find(3820), nullptr);
    EXPECT_EQ(table.find(3820)->value[0], decfloat(3));
    EXPECT_EQ(table.find(3830), nullptr);
}

TEST(ColorStandardFiles, BrokenFilesLoadEmptyWithOneLogLine)
{
    testsupport::TempDir dir;
    ASSERT_TRUE(testsupport::writeFile(dir.file("empty.xml"), "<t/>"));
    ASSERT_TRUE(testsupport::writeFile(dir.file("broken.xml"), "<t><r value='1'>"));
    for (const char* name : {"missing.xml", "empty.xml", "broken.xml"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.file(name);
        TristimulusTable table;
        GardnerTable gardner;
        WhitePointFile whites;
        const std::string log = testsupport::stdoutLogOf(core::log::log_channel_METHODS(), [&] {
            EXPECT_FALSE(table.load(path));
            EXPECT_FALSE(gardner.load(path));
            EXPECT_FALSE(whites.load(path));
        });
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
        EXPECT_NE(log.find(path), std::string::npos) << log;
        EXPECT_TRUE(table.empty());
        EXPECT_TRUE(gardner.standards().empty());
        EXPECT_TRUE(whites.whitePoint(kIlluminantC, kObserver2).X.isNaN());
        const WavelengthGrid grid(decfloat(380), decfloat(780), decfloat(5));
        const Tristimulus t =
            tristimulusOfSpectra(table, grid, std::vector<decfloat>(grid.size(), decfloat(100)), 1,
                                 decfloat(10), kIlluminantC, kObserver2)[0];
        EXPECT_TRUE(t.X.isNaN() && t.Y.isNaN() && t.Z.isNaN());
    }
}

TEST(ColorStandardFiles, WhitePointsByPositionAndOnlyForTheEnumeration)
{
    WhitePointFile whites;
    ASSERT_TRUE(whites.load(committed("cielabluv.xml")));
    EXPECT_EQ(whites.whitePoint(kIlluminantD65, kObserver10).X, decfloat("94.811"));
    EXPECT_EQ(whites.whitePoint(kIlluminantC, kObserver2).Z, decfloat("118.232"));
    EXPECT_EQ(whites.whitePoint(kIlluminantA, kObserver2).u, decfloat("0.255970"));
    for (const auto& [illuminant, observer] : {std::pair{3, 0}, {-1, 0}, {2, 2}, {0, 7}}) {
        const WhitePoint none = whites.whitePoint(illuminant, observer);
        EXPECT_TRUE(none.X.isNaN() && none.Y.isNaN() && none.Z.isNaN() && none.u.isNaN() && none.v.isNaN());
    }
}

TEST(ColorStandardFiles, GardnerNumbersKeepTheFirstOfTwoAndTheLowEightBits)
{
    testsupport::TempDir dir;
    ASSERT_TRUE(testsupport::writeFile(dir.file("g.xml"), "<g>"
                                                          "<s value='1'><x>0.31</x><y>0.33</y><T>80</T></s>"
                                                          "<s value='2'><x>0.32</x><y>0.34</y><T>79</T></s>"
                                                          "<s value='2'><x>0.99</x><y>0.99</y><T>1</T></s>"
                                                          "<s value='259'><x>0.33</x><y>0.35</y></s>"
                                                          "</g>"));
    GardnerTable gardner;
    ASSERT_TRUE(gardner.load(dir.file("g.xml")));
    ASSERT_EQ(gardner.standards().size(), 3u);
    EXPECT_EQ(gardner.standards().at(2).x, decfloat("0.32"));
    EXPECT_EQ(gardner.standards().at(3).x, decfloat("0.33")); // 259 & 0xFF
    EXPECT_TRUE(gardner.standards().at(3).transmittance.isNaN());
}

TEST(ColorStandardFiles, EachFileIsReadOnceBySampleCache)
{
    testsupport::TempDir dir;
    ColorStandardFiles files(dir.path());
    const std::string log = testsupport::stdoutLogOf(core::log::log_channel_METHODS(), [&] {
        for (int i = 0; i < 3; ++i) {
            files.tristimulusTable();
            files.whitePoints();
            files.gardnerStandards();
        }
    });
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
}
