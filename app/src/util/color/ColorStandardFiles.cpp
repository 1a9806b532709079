#include "util/color/ColorStandardFiles.h"

#include "core/io/path_spec.h"
#include "core/log.h"
#include "core/whole_number.h"
#include "util/calc/ScopedDecimalContext.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace util {
namespace color {

namespace {

// Wavelengths beyond this many nm cannot belong to a spectrum; the bound also
// keeps tenths of a nm inside 32 bits.
constexpr long kMaxWavelengthNm = 100000;

bool loadDocument(const std::string& path, pugi::xml_document& document)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        CORE_LOG_ERROR(METHODS, core::log::kLevelError, "colour standards: cannot read %s", path.c_str());
        return false;
    }
    if (size > kMaxColorFileBytes) {
        CORE_LOG_ERROR(METHODS, core::log::kLevelError, "colour standards: %s is larger than %ju bytes",
                       path.c_str(), kMaxColorFileBytes);
        return false;
    }
    const pugi::xml_parse_result parsed = document.load_file(path.c_str());
    if (!parsed) {
        CORE_LOG_ERROR(METHODS, core::log::kLevelError, "colour standards: %s is not XML (%s at offset %td)",
                       path.c_str(), parsed.description(), parsed.offset);
        return false;
    }
    return true;
}

void logEmpty(const std::string& path)
{
    CORE_LOG_ERROR(METHODS, core::log::kLevelError, "colour standards: %s holds no entry", path.c_str());
}

// A decimal integer with optional leading blanks and sign; false when no digit starts it.
bool leadingInteger(const char* text, long& value)
{
    const auto number = core::leadingNumber(text, LONG_MIN, LONG_MAX);
    if (number)
        value = static_cast<long>(*number);
    return number.has_value();
}

// The text must be a bare number; anything else reads NaN (silently: callers
// hold a ScopedDecimalContext).
decfloat elementNumber(const pugi::xml_node& element)
{
    return decfloat(element.child_value());
}

} // namespace

std::string colorStandardFolder()
{
    return core::io::path_spec::application_directory().get_path() + "resources/uvspec/colorstandards/";
}

bool TristimulusTable::load(const std::string& path)
{
    calc::ScopedDecimalContext guard;
    m_rows.clear();
    pugi::xml_document document;
    if (!loadDocument(path, document))
        return false;
    for (const pugi::xml_node& row : document.document_element().children()) {
        if (row.type() != pugi::node_element)
            continue;
        long nm = 0;
        if (!leadingInteger(row.attribute("value").value(), nm) || nm < -kMaxWavelengthNm ||
            nm > kMaxWavelengthNm)
            continue;
        TristimulusRow kept;
        kept.wavelength10 = static_cast<std::int32_t>(nm * 10);
        pugi::xml_node child = row.first_child();
        for (int column = 0; column < TristimulusRow::kColumnCount; ++column) {
            if (child) {
                kept.value[column] = elementNumber(child);
                child = child.next_sibling();
            } else {
                kept.value[column].setNaN();
            }
        }
        m_rows.push_back(kept);
    }
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const TristimulusRow& a, const TristimulusRow& b) {
        return a.wavelength10 < b.wavelength10;
    });
    if (m_rows.empty()) {
        logEmpty(path);
        return false;
    }
    return true;
}

const TristimulusRow* TristimulusTable::find(std::int32_t wavelength10) const
{
    const auto row = std::lower_bound(
        m_rows.begin(), m_rows.end(), wavelength10,
        [](const TristimulusRow& r, std::int32_t wavelength) { return r.wavelength10 < wavelength; });
    return row != m_rows.end() && row->wavelength10 == wavelength10 ? &*row : nullptr;
}

bool WhitePointFile::load(const std::string& path)
{
    calc::ScopedDecimalContext guard;
    m_loaded = false;
    pugi::xml_document document;
    if (!loadDocument(path, document))
        return false;
    const pugi::xml_node root = document.document_element();
    const pugi::xml_node groups[2] = {root.first_child(), root.last_child()};
    bool any = false;
    for (int observer = 0; observer < 2; ++observer) {
        pugi::xml_node entry = groups[observer].first_child();
        for (int illuminant = 0; illuminant < 3; ++illuminant, entry = entry.next_sibling()) {
            const pugi::xml_node first = entry.first_child();
            const pugi::xml_node last = entry.last_child();
            WhitePoint& point = m_points[observer][illuminant];
            point.X = elementNumber(first);
            point.Y = elementNumber(first.next_sibling());
            point.Z = elementNumber(first.next_sibling().next_sibling());
            point.u = elementNumber(last.previous_sibling());
            point.v = elementNumber(last);
            any = any || !point.X.isNaN();
        }
    }
    if (!any) {
        logEmpty(path);
        return false;
    }
    m_loaded = true;
    return true;
}

WhitePoint WhitePointFile::whitePoint(int illuminant, int observer) const
{
    if (m_loaded && isIlluminant(illuminant) && isObserver(observer))
        return m_points[observer][illuminant];
    WhitePoint none;
    for (decfloat* value : {&none.X, &none.Y, &none.Z, &none.u, &none.v})
        value->setNaN();
    return none;
}

bool GardnerTable::load(const std::string& path)
{
    calc::ScopedDecimalContext guard;
    m_standards.clear();
    pugi::xml_document document;
    if (!loadDocument(path, document))
        return false;
    for (const pugi::xml_node& standard : document.document_element().children()) {
        if (standard.type() != pugi::node_element)
            continue;
        long number = 0;
        if (!leadingInteger(standard.attribute("value").value(), number))
            number = 0;
        decfloat values[3];
        int found = 0;
        for (pugi::xml_node child = standard.first_child(); child && found < 3;
             child = child.next_sibling()) {
            if (child.type() == pugi::node_element)
                values[found++] = elementNumber(child);
        }
        for (int k = found; k < 3; ++k)
            values[k].setNaN();
        m_standards.emplace(static_cast<std::uint8_t>(number & 0xFF),
                            GardnerStandard{values[0], values[1], values[2]});
    }
    if (m_standards.empty()) {
        logEmpty(path);
        return false;
    }
    return true;
}

ColorStandardFiles::ColorStandardFiles(std::string folder) : m_folder(std::move(folder)) {}

const TristimulusTable& ColorStandardFiles::tristimulusTable()
{
    if (!m_tristimulusRead) {
        m_tristimulusRead = true;
        m_tristimulus.load(m_folder + "tristimulus.xml");
    }
    return m_tristimulus;
}

const WhitePointFile& ColorStandardFiles::whitePoints()
{
    if (!m_whitePointsRead) {
        m_whitePointsRead = true;
        m_whitePoints.load(m_folder + "cielabluv.xml");
    }
    return m_whitePoints;
}

const GardnerTable& ColorStandardFiles::gardnerStandards()
{
    if (!m_gardnerRead) {
        m_gardnerRead = true;
        m_gardner.load(m_folder + "gardner.xml");
    }
    return m_gardner;
}

} // namespace color
} // namespace util
