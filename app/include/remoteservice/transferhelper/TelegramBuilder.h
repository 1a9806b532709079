#pragma once
// Writes a result rack as the XML result telegram sent to the PC:
//
//   <?xml version="1.0" encoding="UTF-8"?>LF
//   <Telegram xmlns:xsd="..." xmlns:xsi="..." xmlns="TovikPlatform">LF
//   TAB<orv-db><rack analysisType=".." analysisID=".."><method>..</method>
//       <slot><group id=".." unit=".." numDPs=".."><DecResult><val>..</val>
//       <state>..</state></DecResult>..</group></slot></rack></orv-db>LF
//   </Telegram>LF CR LF
//
// The rack document (third line) is one line without declaration; texts are
// escaped as XML requires. "analysisID" is the first sample's identifier
// ("NaN" without samples). Per requested slot name (a name without a slot
// writes nothing) a "slot" with the groups in name order whose visibility
// has bit 0x04 or 0x10: "unit" only for a unit code other than 0, "numDPs"
// (its result count) only for the data-point group "DP" (result type 1000).
// Data-point groups are left out of
// home-results and end-of-series telegrams, and, with the method's statistics
// switch on, of every slot but the one at position n - 2 of the n names.
//
// Without fields; one builder serves any number of calls from one thread.

#include <cstdint>
#include <string>
#include <vector>

namespace importexport {
class ExporterToXML;
}
namespace result {
class ResultRack;
}

namespace transferhelper {

class TelegramBuilder
{
public:
    static constexpr std::uint16_t kDataPointGroupKind = 1000;

    void buildAnalysisTelegram(const result::ResultRack* rack, const std::vector<std::string>& slots,
                               std::string& out, bool omitMethod);
    void buildHomeResultsTelegram(const result::ResultRack* rack, const std::vector<std::string>& slots,
                                  std::string& out);
    void buildEndOfSeriesTelegram(const result::ResultRack* rack, const std::vector<std::string>& slots,
                                  std::string& out);
    // The rack document alone, saved to the file; false when there is no
    // rack or the file could not be written.
    bool exportRack(const result::ResultRack* rack, const std::vector<std::string>& slots,
                    const std::string& path, bool omitMethod);

private:
    struct Kind
    {
        bool homeResults = false;
        bool endOfSeries = false;
        bool omitMethod = false;
    };

    void build(const result::ResultRack* rack, const std::vector<std::string>& slots, std::string& out,
               const Kind& kind);
    // The exporter's finish: for a file exporter, whether the file was saved.
    bool writeRack(importexport::ExporterToXML& exporter, const result::ResultRack& rack,
                   const std::vector<std::string>& slots, const Kind& kind);
    void writeAnalysisAttributes(importexport::ExporterToXML& exporter, const result::ResultRack& rack);
    void writeSlots(importexport::ExporterToXML& exporter, const result::ResultRack& rack,
                    const std::vector<std::string>& slots, const Kind& kind);
    static void wrapTelegram(std::string& text);
};

} // namespace transferhelper
