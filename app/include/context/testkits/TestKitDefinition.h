#pragma once
// A coded test kit as the coded-test screens see it: the kit's 2D code, its
// expiry, the kit groups that are handled apart, and the fill of the coded
// test method's step records from the kit's definition files (read by
// element position; the lookup of a kit is WatertestMethodLookup's).
//
// The fill works on plain record copies and touches no screen, so it runs
// off the GUI thread:
//
//   testkit::KitSteps steps = ...copies of the method's step records...;
//   testkit::FillRequest request{file, testNumber, ...};
//   if (!testkit::fillFromDefinitions(request, steps)) ...nothing usable...

#include "methods/records/MFBlankRecord.h"
#include "methods/records/MFOpticalPathRecord.h"
#include "methods/records/MFReportRecord.h"
#include "methods/records/MFTervalinDiffRecord.h"
#include "methods/records/MFTervalinRecord.h"
#include "methods/records/MFWavePathRecord.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace pugi {
class xml_node;
}

namespace context::testkit {

// Kits whose values and settings are handled apart, by article number.
enum class KitGroup
{
    Other,
    Hardness,  // 742385, 759026
    OhCaco3,   // 795203
    Microgram, // 783592: results in µg/l
};
KitGroup groupOf(std::int64_t articleNo);

// The keyed article number that is looked up as "86/87/88" (the kit whose
// definitions carry that key in place of its number); 0, the default, is
// none. Process-wide.
void setGroupedArticleNumber(std::uint32_t articleNo);
std::uint32_t groupedArticleNumber();

// A kit's 2D code: byte 0 not read, 1-2 the test number (little-endian),
// 3-10 the lot, 11 the expiry month, 12 the expiry year minus 2000.
struct KitCode
{
    std::uint32_t testNumber = 0;
    QString lot;
    std::uint32_t expiryMonth = 0;
    std::uint32_t expiryYear = 0; // minus 2000
};
// Nothing for a payload under 13 bytes or an expiry month outside 1 to 12.
std::optional<KitCode> parseKitCode(const QByteArray& payload);

// Expired when the year (minus 2000) and month lie before today's month; a
// clock before 2001 expires nothing.
bool isReagentExpired(std::uint32_t year, std::uint32_t month, const QDate& today);
// "2024/2/29": the last day of the expiry month, no leading zeros.
std::string expiryDateText(std::uint32_t year, std::uint32_t month);

// Citation texts as shown: "_1".."_9" become subscript digits, "_" before a
// letter goes and the letter is lower-cased.
QString convertCitation(QString text);

// The step records a kit fills.
struct KitSteps
{
    MFTervalinRecord kit;
    MFTervalinDiffRecord diff;
    MFOpticalPathRecord opticalPath;
    MFWavePathRecord wavePath;
    MFBlankRecord blank;
    MFReportRecord report;
};

struct FillRequest
{
    std::string testFile;          // the definition file holding the test
    std::string differentiationFolder; // searched for "*.xml" when combined
    std::uint32_t testNumber = 0;
    std::uint32_t keyedArticleNumber = 0;
    QString lot;
    // A cuvette restart: the run's own choices are kept.
    bool restart = false;
    bool combined = false;
};

// The test file's entry for the test number (devices counting for this
// instrument) into the records; false, with only the per-run resets done,
// when the file cannot be read or has no such entry.
bool loadTestDefinition(const FillRequest& request, KitSteps& steps);
// The first differentiation file's entry for the test number; false, the
// records untouched, when there is no file or no entry.
bool loadDifferentiationDefinition(const FillRequest& request, KitSteps& steps);
// Both, the differentiation first when combined; the answer is the test's.
// Only this kit's definitions count: without a differentiation entry the
// difference record is empty, without a "Reference" the reference path
// length is 0, and what the test entry lacks is none.
bool fillFromDefinitions(const FillRequest& request, KitSteps& steps);

// One record of a parsed definition file as those readers see it: the test
// number it is the entry for (as they compare it), when its devices count
// for this instrument; nothing otherwise. The readers take the first entry
// of a file for a number.
std::optional<long> testEntryNumber(const pugi::xml_node& record);
std::optional<long> differentiationEntryNumber(const pugi::xml_node& record);
// Fills the records from such an entry, as the readers above do with the
// entry they find (the per-run resets included).
void readTestEntry(const pugi::xml_node& record, const FillRequest& request, KitSteps& steps);
void readDifferentiationEntry(const pugi::xml_node& record, KitSteps& steps);

} // namespace context::testkit
