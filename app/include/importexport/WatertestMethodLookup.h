#pragma once
// Finds a coded test kit in the test-kit method definition files by its
// entity number (from a barcode) or its article number (typed in), and gives
// the kit's measuring ranges.
//
// The definition files are "*.xml" documents in "uvspec/watertest/" under
// the data root, with a companion folder "uvspec/watertest_differetiation/"
// for kits that also have a differentiation. Every child element of a
// document's root is one record; of a record R1 is its first child element
// and R2 the first child element of R1:
//
//   R2/Devices, R2/EntityNo, R2/ArticleNo           Base64 texts
//   R1/PathLength/<first>/RangeLow, .../RangeHigh    Base64 texts
//   R1/ResultRendering/<first>/Citation              plain text
//   R1/ResultRendering/<first>/Units/<first>/<first> Base64 text (the unit)
//
// A record counts for the instrument when Devices is exactly "C" or holds the
// instrument's letter ("A" VIS, "B" UV; on an undefined type every record
// counts). Nothing is cached: each lookup lists and parses the files anew, so
// an update is seen at once. Files above the input size bound are skipped.
//
//   WatertestMethodLookup lookup;
//   QString file;
//   bool differentiation = false;
//   const auto ranges = lookup.findRanges("12345", file, differentiation, true);

#include <QMap>
#include <QString>
#include <QStringList>

#include <mutex>
#include <string>

namespace pugi {
class xml_node;
}

class WatertestMethodLookup
{
public:
    // Range description "<low> - <high> <unit> <citation>" to entity number,
    // ordered by UTF-16 code units.
    using RangeMap = QMap<QString, QString>;

    WatertestMethodLookup() = default;

    // Probes the first file of the differentiation folder for the key
    // (listedInDifferentiation), then reads the files of the main folder in
    // name order until one yields ranges. filePath names each main file
    // before it is read: afterwards the file the ranges came from, or the last
    // one read; unchanged when the main folder has no file. An empty result
    // means the kit is not known.
    RangeMap findRanges(const QString& key, QString& filePath, bool& listedInDifferentiation,
                        bool byEntityNo);

    // Read one file into the range map; true when the map is not empty
    // afterwards (in probe mode: true at the first matching record, nothing
    // added). The first matches EntityNo, the second ArticleNo and stores the
    // matching record's EntityNo.
    bool readRangesByEntityNo(const QString& key, const QString& filePath, bool probe);
    bool readRangesByArticleNo(const QString& key, const QString& filePath, bool probe);
    // One record of a parsed file as those readers read it: true when it
    // counts for this instrument and its matched field equals the key; not
    // probing, its range then goes into the range map.
    bool readRecord(const pugi::xml_node& record, const std::string& key, bool probe, bool byEntityNo);

    // The "*.xml" files of a folder (any letter case) that are regular,
    // readable and not hidden, sorted by name; full paths.
    static QStringList definitionFiles(const std::string& folder);
    // Standard Base64, characters outside the alphabet skipped, cut at the
    // first zero byte.
    static std::string decodeBase64Text(const char* text);
    // A record's devices text counts for this instrument.
    static bool countsForInstrument(const std::string& devices);
    // A record's Base64 field of R2 ("Devices", "EntityNo", "ArticleNo"),
    // decoded; empty when it is missing.
    static std::string kitField(const pugi::xml_node& record, const char* name);

private:
    bool readRanges(const QString& key, const QString& filePath, bool probe, bool byEntityNo);

    RangeMap m_ranges;
    std::mutex m_mutex;
};
