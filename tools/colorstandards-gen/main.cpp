// colorstandards-gen: writes the colour-standard table and the white-point file.
//
//   colorstandards-gen <colord data folder> <root>
//
// reads the CIE spectra that Debian's colord-data installs (usually
// /usr/share/colord) and writes below <root> (the folder that holds
// "resources/"):
//   resources/uvspec/colorstandards/tristimulus.xml: one row per nm from 360
//     to 830 nm with the spectral power of illuminants A, D65 and C (CIE
//     scale, 100 at 560 nm for A and D65) and x̄, ȳ, z̄ of the 2° and 10°
//     observers, in the order A, D65, C, x̄2, x̄10, ȳ2, ȳ10, z̄2, z̄10;
//   resources/uvspec/colorstandards/cielabluv.xml: the reference whites
//     Xn, Yn, Zn of CIE 15 / ASTM E308 with their u′n, v′n.
// Run it with the source tree as root after changing it, and commit the files;
// a test checks that the committed files are what it writes.
//
// The values given by the sources stand as they are. Between the 5 nm nodes
// the colour-matching functions and illuminant C are interpolated with the
// Sprague polynomial of CIE 167 (two points extrapolated at either end), D65
// linearly, as CIE 15 recommends for it; A is tabulated at 1 nm. C is only
// defined from 380 to 780 nm and takes its nearest value beyond. Interpolated
// values are rounded to 7 significant digits and never negative.

#include "core/decfloat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kFirstNm = 360;
constexpr int kLastNm = 830;
constexpr const char* kOutputFolder = "resources/uvspec/colorstandards/";

// One measurement set of a colord spectrum file: texts as written, one per band.
struct Spectrum
{
    int startNm = 0;
    int endNm = 0;
    std::vector<std::vector<std::string>> sets;

    int stepNm() const
    {
        const std::size_t bands = sets.empty() ? 0 : sets.front().size();
        return bands > 1 ? static_cast<int>((endNm - startNm) / static_cast<int>(bands - 1)) : 0;
    }
};

bool fail(const std::string& message)
{
    std::fprintf(stderr, "colorstandards-gen: %s\n", message.c_str());
    return false;
}

// Reads the keyword lines and the data block of a colord ".sp" or ".cmf" file.
bool readSpectrum(const std::string& path, std::size_t expectedSets, Spectrum& spectrum)
{
    std::ifstream in(path);
    if (!in)
        return fail("cannot read " + path);
    std::map<std::string, std::string> keywords;
    std::string line;
    bool inData = false;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "BEGIN_DATA") {
            inData = true;
        } else if (first == "END_DATA") {
            inData = false;
        } else if (inData && !first.empty()) {
            std::vector<std::string> values{first};
            for (std::string value; words >> value;)
                values.push_back(value);
            spectrum.sets.push_back(values);
        } else if (!inData && !first.empty()) {
            std::string value;
            words >> value;
            keywords[first] = value;
        }
    }
    const int bands = std::atoi(keywords["SPECTRAL_BANDS"].c_str());
    spectrum.startNm = static_cast<int>(std::lround(std::atof(keywords["SPECTRAL_START_NM"].c_str())));
    spectrum.endNm = static_cast<int>(std::lround(std::atof(keywords["SPECTRAL_END_NM"].c_str())));
    if (spectrum.sets.size() != expectedSets)
        return fail(path + ": expected " + std::to_string(expectedSets) + " data sets");
    for (const std::vector<std::string>& set : spectrum.sets) {
        if (bands < 2 || set.size() != static_cast<std::size_t>(bands))
            return fail(path + ": band count differs from SPECTRAL_BANDS");
        for (const std::string& value : set) {
            if (value.find_first_not_of("0123456789.") != std::string::npos || value.front() == '.')
                return fail(path + ": value '" + value + "' is not a plain decimal number");
        }
    }
    if ((spectrum.endNm - spectrum.startNm) % (bands - 1) != 0)
        return fail(path + ": bands do not lie on whole nanometres");
    return true;
}

// A plain decimal text without trailing fractional zeros ("1.50" -> "1.5", "2.0" -> "2").
std::string trimmed(std::string text)
{
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    const std::size_t firstDigit = text.find_first_not_of('0');
    if (firstDigit == std::string::npos)
        return "0";
    text.erase(0, text[firstDigit] == '.' ? firstDigit - 1 : firstDigit);
    return text;
}

// The text of a source value multiplied by 100, exactly (the decimal point moves).
std::string times100(const std::string& text)
{
    std::string whole = text;
    std::string fraction;
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        whole = text.substr(0, point);
        fraction = text.substr(point + 1);
    }
    fraction.resize(std::max<std::size_t>(fraction.size(), 2), '0');
    return trimmed(whole + fraction.substr(0, 2) + "." + fraction.substr(2));
}

// A value rounded to 7 significant digits in plain notation; negatives become 0.
std::string sevenDigits(double value)
{
    if (!(value > 0))
        return "0";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", value);
    const std::string text(buffer);
    const std::string digits = text.substr(0, 1) + text.substr(2, 6);
    const int exponent = std::atoi(text.c_str() + text.find('e') + 1);
    std::string plain;
    if (exponent < 0)
        plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    else if (exponent < 6)
        plain = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                digits.substr(static_cast<std::size_t>(exponent) + 1);
    else
        plain = digits + std::string(static_cast<std::size_t>(exponent - 6), '0');
    return trimmed(plain);
}

std::vector<double> numbers(const std::vector<std::string>& texts, double factor)
{
    std::vector<double> values;
    for (const std::string& text : texts)
        values.push_back(std::atof(text.c_str()) * factor);
    return values;
}

// Sprague interpolation (CIE 167:2005) of nodes 5 nm apart at every nm in
// between: the quintic through the six nodes around each interval, with two
// extrapolated nodes at each end of the data.
std::vector<double> spragueAt1nm(const std::vector<double>& nodes)
{
    static const double kEnds[4][6] = {{884, -1960, 3033, -2648, 1080, -169},
                                       {508, -540, 488, -367, 144, -25},
                                       {-25, 144, -367, 488, -540, 508},
                                       {-169, 1080, -2648, 3033, -1960, 884}};
    const std::size_t n = nodes.size();
    auto end = [&](int row, std::size_t first) {
        double sum = 0;
        for (std::size_t k = 0; k < 6; ++k)
            sum += kEnds[row][k] * nodes[first + k];
        return sum / 209;
    };
    std::vector<double> p{end(0, 0), end(1, 0)};
    p.insert(p.end(), nodes.begin(), nodes.end());
    p.push_back(end(2, n - 6));
    p.push_back(end(3, n - 6));

    std::vector<double> result;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double* q = &p[i];
        const double a[6] = {q[2],
                             (2 * q[0] - 16 * q[1] + 16 * q[3] - 2 * q[4]) / 24,
                             (-q[0] + 16 * q[1] - 30 * q[2] + 16 * q[3] - q[4]) / 24,
                             (-9 * q[0] + 39 * q[1] - 70 * q[2] + 66 * q[3] - 33 * q[4] + 7 * q[5]) / 24,
                             (13 * q[0] - 64 * q[1] + 126 * q[2] - 124 * q[3] + 61 * q[4] - 12 * q[5]) / 24,
                             (-5 * q[0] + 25 * q[1] - 50 * q[2] + 50 * q[3] - 25 * q[4] + 5 * q[5]) / 24};
        for (int j = 0; j < 5; ++j) {
            const double x = j / 5.0;
            result.push_back(((((a[5] * x + a[4]) * x + a[3]) * x + a[2]) * x + a[1]) * x + a[0]);
        }
    }
    result.push_back(nodes.back());
    return result;
}

std::vector<double> linearAt1nm(const std::vector<double>& nodes)
{
    std::vector<double> result;
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        for (int j = 0; j < 5; ++j)
            result.push_back(nodes[i] + (nodes[i + 1] - nodes[i]) * j / 5.0);
    }
    result.push_back(nodes.back());
    return result;
}

// One column of the table, 360 to 830 nm at 1 nm. Source nodes keep their
// text; the other wavelengths take the interpolated values.
class Column
{
public:
    enum class Between
    {
        Sprague,
        Linear
    };

    // A source at 5 nm (or 1 nm) steps; factor 100 puts illuminants on the CIE scale.
    bool fill(const Spectrum& spectrum, std::size_t set, bool times100Scale, Between between)
    {
        const int step = spectrum.stepNm();
        if (step != 1 && step != 5)
            return fail("unexpected step of " + std::to_string(step) + " nm");
        const std::vector<std::string>& texts = spectrum.sets[set];
        std::vector<double> inner(texts.size());
        if (step == 5) {
            const std::vector<double> nodes = numbers(texts, times100Scale ? 100.0 : 1.0);
            inner = between == Between::Sprague ? spragueAt1nm(nodes) : linearAt1nm(nodes);
        }
        for (int nm = kFirstNm; nm <= kLastNm; ++nm) {
            const int clamped = std::clamp(nm, spectrum.startNm, spectrum.endNm);
            const int offset = clamped - spectrum.startNm;
            std::string text;
            if (offset % step == 0) {
                const std::string& source = texts[static_cast<std::size_t>(offset / step)];
                text = times100Scale ? times100(source) : trimmed(source);
            } else {
                text = sevenDigits(inner[static_cast<std::size_t>(offset)]);
            }
            m_texts.push_back(text);
        }
        return true;
    }

    const std::string& at(int nm) const { return m_texts[static_cast<std::size_t>(nm - kFirstNm)]; }

private:
    std::vector<std::string> m_texts;
};

bool writeFile(const std::filesystem::path& path, const std::string& contents)
{
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    out.close();
    return out ? true : fail("cannot write " + path.string());
}

bool writeTristimulusTable(const std::string& colord, const std::filesystem::path& root)
{
    Spectrum cmf2, cmf10, a, d65, c;
    if (!readSpectrum(colord + "/cmf/CIE1931-2deg-XYZ.cmf", 3, cmf2) ||
        !readSpectrum(colord + "/cmf/CIE1964-10deg-XYZ.cmf", 3, cmf10) ||
        !readSpectrum(colord + "/illuminant/CIE-A.sp", 1, a) ||
        !readSpectrum(colord + "/illuminant/CIE-D65.sp", 1, d65) ||
        !readSpectrum(colord + "/illuminant/CIE-C.sp", 1, c))
        return false;
    for (const Spectrum* full : {&cmf2, &cmf10, &a, &d65}) {
        if (full->startNm > kFirstNm || full->endNm < kLastNm)
            return fail("a colour-matching function, A or D65 does not cover 360 to 830 nm");
    }
    // Columns in the table's order: A, D65, C, x̄2, x̄10, ȳ2, ȳ10, z̄2, z̄10.
    Column columns[9];
    using B = Column::Between;
    if (!columns[0].fill(a, 0, true, B::Sprague) || !columns[1].fill(d65, 0, true, B::Linear) ||
        !columns[2].fill(c, 0, true, B::Sprague))
        return false;
    for (std::size_t k = 0; k < 3; ++k) {
        if (!columns[3 + 2 * k].fill(cmf2, k, false, B::Sprague) ||
            !columns[4 + 2 * k].fill(cmf10, k, false, B::Sprague))
            return false;
    }
    static const char* const kNames[9] = {"A", "D65", "C", "x2", "x10", "y2", "y10", "z2", "z10"};

    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- Colour-standard table, written by tools/colorstandards-gen from colord-data 1.4.6:\n"
        "     cmf/CIE1931-2deg-XYZ.cmf, cmf/CIE1964-10deg-XYZ.cmf (5 nm, 360-830 nm),\n"
        "     illuminant/CIE-A.sp (1 nm), illuminant/CIE-D65.sp (5 nm), illuminant/CIE-C.sp\n"
        "     (5 nm, 380-780 nm). Illuminants on the CIE scale (x 100). Source values stand;\n"
        "     between 5 nm nodes Sprague interpolation (CIE 167) for the colour-matching\n"
        "     functions and C, linear for D65, rounded to 7 significant digits and never\n"
        "     negative; C outside 380-780 nm takes its nearest value.\n"
        "     Columns: A, D65, C, x-bar 2 deg, x-bar 10 deg, y-bar 2 deg, y-bar 10 deg,\n"
        "     z-bar 2 deg, z-bar 10 deg. -->\n"
        "<tristimulus>\n";
    for (int nm = kFirstNm; nm <= kLastNm; ++nm) {
        xml += "  <wavelength value=\"" + std::to_string(nm) + "\">";
        for (int k = 0; k < 9; ++k)
            xml += std::string("<") + kNames[k] + ">" + columns[k].at(nm) + "</" + kNames[k] + ">";
        xml += "</wavelength>\n";
    }
    xml += "</tristimulus>\n";
    return writeFile(root / kOutputFolder / "tristimulus.xml", xml);
}

struct White
{
    const char* illuminant;
    const char* x;
    const char* y;
    const char* z;
};

// CIE 15:2018 and ASTM E308 reference whites, illuminants A, D65, C in that order.
constexpr White kWhites2[3] = {
    {"A", "109.850", "100.000", "35.585"},
    {"D65", "95.047", "100.000", "108.883"},
    {"C", "98.074", "100.000", "118.232"},
};
constexpr White kWhites10[3] = {
    {"A", "111.144", "100.000", "35.200"},
    {"D65", "94.811", "100.000", "107.304"},
    {"C", "97.285", "100.000", "116.145"},
};

// u′ = 4X / (X + 15Y + 3Z) and v′ = 9Y / (X + 15Y + 3Z), six decimals, half even.
std::string uvPrime(const White& white, bool v)
{
    const decfloat x(white.x), y(white.y), z(white.z);
    const decfloat denominator = x + decfloat(15) * y + decfloat(3) * z;
    decfloat value = (v ? decfloat(9) * y : decfloat(4) * x) / denominator;
    return value.rescale(-6).toString();
}

bool writeWhitePoints(const std::filesystem::path& root)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!-- Reference whites of CIE 15:2018 and ASTM E308 on the scale of tristimulus.xml\n"
                      "     (Y = 100), written by tools/colorstandards-gen. Observer groups 2 deg, then\n"
                      "     10 deg; in each the illuminants A, D65, C; in each Xn, Yn, Zn, u'n, v'n. -->\n"
                      "<whitepoints>\n";
    const std::pair<const char*, const White*> groups[2] = {{"2", kWhites2}, {"10", kWhites10}};
    for (const auto& [observer, whites] : groups) {
        xml += std::string("  <observer degrees=\"") + observer + "\">\n";
        for (int k = 0; k < 3; ++k) {
            const White& w = whites[k];
            xml += std::string("    <illuminant name=\"") + w.illuminant + "\"><X>" + w.x + "</X><Y>" + w.y +
                   "</Y><Z>" + w.z + "</Z><u>" + uvPrime(w, false) + "</u><v>" + uvPrime(w, true) +
                   "</v></illuminant>\n";
        }
        xml += "  </observer>\n";
    }
    xml += "</whitepoints>\n";
    return writeFile(root / kOutputFolder / "cielabluv.xml", xml);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: colorstandards-gen <colord data folder> <root>\n");
        return 2;
    }
    if (!writeTristimulusTable(argv[1], argv[2]) || !writeWhitePoints(argv[2]))
        return 1;
    std::printf("%stristimulus.xml\n%scielabluv.xml\n", kOutputFolder, kOutputFolder);
    return 0;
}
