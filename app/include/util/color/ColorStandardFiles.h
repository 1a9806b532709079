#pragma once
// The colour-standard files of the installation, read into memory:
// "tristimulus.xml" (illuminant powers and colour-matching functions per
// wavelength), "cielabluv.xml" (reference whites) and "gardner.xml" (the
// Gardner glass standards), all in "resources/uvspec/colorstandards/" beside
// the program. Each reader takes the file's structure by position, as the
// files' own comments describe it, and never throws. A file that is missing,
// larger than the bound, not XML or without any usable entry loads as empty
// and logs one line on "METHODS"; every value computed from an empty file is
// NaN.

#include "core/decfloat.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace util {
namespace color {

// Illuminant and observer as the colour results "Illuminant" and "Observer"
// store them (the values of EIlluminant and EObserver).
constexpr int kIlluminantA = 0;
constexpr int kIlluminantD65 = 1;
constexpr int kIlluminantC = 2;
constexpr int kObserver2 = 0;
constexpr int kObserver10 = 1;

inline bool isIlluminant(int value)
{
    return value >= kIlluminantA && value <= kIlluminantC;
}
inline bool isObserver(int value)
{
    return value == kObserver2 || value == kObserver10;
}

// Largest colour-standard file read; the installed table is about 100 KiB.
constexpr std::uintmax_t kMaxColorFileBytes = 4 * 1024 * 1024;

// "<program folder>resources/uvspec/colorstandards/".
std::string colorStandardFolder();

// One wavelength of the colour-standard table.
struct TristimulusRow
{
    // Columns in file order.
    enum Column
    {
        kPowerA,
        kPowerD65,
        kPowerC,
        kXBar2,
        kXBar10,
        kYBar2,
        kYBar10,
        kZBar2,
        kZBar10,
        kColumnCount
    };

    std::int32_t wavelength10 = 0; // tenths of a nm
    decfloat value[kColumnCount];  // NaN where the child is missing or not a number
};

// Rows are the root element's children: attribute "value" the wavelength in
// whole nm (leading blanks and a sign allowed, text after the digits
// ignored), nine children by position holding bare decimal numbers. A row
// without a readable wavelength is dropped; of two rows with one wavelength
// the first counts.
class TristimulusTable
{
public:
    bool load(const std::string& path);

    bool empty() const { return m_rows.empty(); }
    // The row of a wavelength in tenths of a nm, or nullptr.
    const TristimulusRow* find(std::int32_t wavelength10) const;
    // Ascending by wavelength.
    const std::vector<TristimulusRow>& rows() const { return m_rows; }

private:
    std::vector<TristimulusRow> m_rows;
};

// Xn, Yn, Zn of a reference white and its u′n, v′n.
struct WhitePoint
{
    decfloat X, Y, Z, u, v;
};

// Root: first child the 2° group, last child the 10° group; in a group the
// first, second and third child are A, D65 and C; in an entry the first three
// children are Xn, Yn, Zn and the last two u′n, v′n.
class WhitePointFile
{
public:
    bool load(const std::string& path);

    // All NaN for an illuminant or observer outside the enumeration, or an
    // entry or value the file lacks.
    WhitePoint whitePoint(int illuminant, int observer) const;

private:
    bool m_loaded = false;
    WhitePoint m_points[2][3];
};

struct GardnerStandard
{
    decfloat x, y, transmittance;
};

// One child of the root per standard: attribute "value" the Gardner number
// (low 8 bits kept; missing or not a number reads 0), the first three child
// elements x, y and the luminous transmittance. Of two standards with one
// number the first counts.
class GardnerTable
{
public:
    bool load(const std::string& path);

    const std::map<std::uint8_t, GardnerStandard>& standards() const { return m_standards; }

private:
    std::map<std::uint8_t, GardnerStandard> m_standards;
};

// The three files of one sample's evaluation, each read on first use and at
// most once, so that the stages of one evaluation share the reading.
class ColorStandardFiles
{
public:
    explicit ColorStandardFiles(std::string folder = colorStandardFolder());

    const TristimulusTable& tristimulusTable();
    const WhitePointFile& whitePoints();
    const GardnerTable& gardnerStandards();

private:
    std::string m_folder;
    bool m_tristimulusRead = false;
    bool m_whitePointsRead = false;
    bool m_gardnerRead = false;
    TristimulusTable m_tristimulus;
    WhitePointFile m_whitePoints;
    GardnerTable m_gardner;
};

} // namespace color
} // namespace util
