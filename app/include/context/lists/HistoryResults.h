#pragma once
// The stored results as the results history and the performance-test
// history read, delete, print and export them. Any thread: each operation takes its own resource
// sessions and device leases and waits for the report service with a bound.

#include "errorhandling/ErrInfo.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GeneralSettingsRecord;

namespace resource::component {
class ResourceServiceProxy;
}
namespace protocolservice::component {
class ProtocolServiceProxy;
}

namespace context {

using ResourceServiceProxyPtr = std::shared_ptr<resource::component::ResourceServiceProxy>;
using ProtocolServiceProxyPtr = std::shared_ptr<protocolservice::component::ProtocolServiceProxy>;

// One listed result.
struct HistoryEntry
{
    QString date;          // as stored, "yyyy-MM-dd hh:mm:ss"
    QString name;          // sample ID, else method name, else the test kit's name
    QString typeText;      // translated analysis type
    QString colour;        // "Black", or "Red" for a result status 1 to 3
    std::string rackName;  // the rack's "PK"
    int status = 0;        // "SampResStat"
    QString historyStatus; // "MultiHistoryStatus": "PASS", "FAIL", "DONE" or other
};

// Which stored results a history lists and deletes, and how many it lists.
struct HistoryKind
{
    bool (*accepts)(std::int32_t analysisType);
    std::size_t maxRows;
};
// The normal results (types 1 to 5), at most 101.
extern const HistoryKind kNormalHistory;
// The performance tests, at most 21.
extern const HistoryKind kPerformanceHistory;

struct HistoryList
{
    std::vector<HistoryEntry> entries;  // newest first
    std::vector<std::string> rackNames; // every stored rack, as listed by the store
};

// Reads the newest stored results of the kind, at most its maxRows, newest
// first (equal times in the store's order, last entry first; unreadable
// dates first). Stops early, with what it has, once stop is set. A
// performance test without a sample ID is named by its test.
HistoryList readResultHistory(const ResourceServiceProxyPtr& resources, const std::atomic<bool>& stop,
                              const HistoryKind& kind = kNormalHistory);

// The list's date text: the stored date-time in the user's formats, as every
// screen shows it ("31/12/2022 09:15:00"); empty when it is no date-time.
QString historyDateText(const QString& stored, const GeneralSettingsRecord& settings);

// The list as a history shows it: the entries, their date texts in the
// user's formats and the user's clock (the time format, -1 when the settings
// do not read).
struct HistoryRows
{
    HistoryList list;
    std::vector<QString> dates;
    int timeFormat = -1;
};
HistoryRows readHistoryRows(const ResourceServiceProxyPtr& resources, const std::atomic<bool>& stop,
                            const HistoryKind& kind = kNormalHistory);

// How a deletion of stored results ended.
struct DeletedResults
{
    std::vector<std::string> deleted;
    // Results of the kind kept: in use elsewhere, refused by a full store
    // (with all the room it could make for a delete), refused otherwise.
    std::size_t inUse = 0;
    std::size_t full = 0;
    std::size_t failed = 0;

    std::size_t kept() const { return inUse + full + failed; }
};
// Deletes the racks that read as results of the kind; those that cannot be
// read (leased, missing type) or not deleted are kept and logged.
DeletedResults deleteResults(const ResourceServiceProxyPtr& resources,
                             const std::vector<std::string>& rackNames,
                             const HistoryKind& kind = kNormalHistory);
// The message for the results a deletion kept, with each reason; empty when
// it kept none.
QString keptResultsMessage(const DeletedResults& outcome);

// Waits for a printout or an export at most this long.
constexpr std::uint32_t kReportWaitMs = 120000;
constexpr std::uint32_t kDeviceWaitMs = 10000;

// Both hold the activity word g_JobActivity at 2 (busy) while they run and
// leave it at 1 (idle), so that nothing idle-driven (the screen saver) comes
// in meanwhile.

// The stored result's long export to the USB stick (file named with the
// history export number). An error record when the rack, the stick's lease
// or the export fails.
errorhandling::ErrInfo exportStoredResult(const ResourceServiceProxyPtr& resources,
                                          const ProtocolServiceProxyPtr& reports,
                                          const std::string& rackName);

// How a stored result's printout ended.
struct StoredPrintout
{
    // The printout was handed to the printer. False, with the reason in
    // error, when the rack could not be read or the printer was leased
    // elsewhere, did not open or is of another type than the USB-L17.
    bool started = false;
    // Once started: OK when the printout went out, else how the printer
    // failed on the way (lost, unplugged, refusing lines).
    errorhandling::ErrInfo error;

    bool printed() const { return started && error.isOK(); }
    bool failed() const { return started && error.isError(); }
};
// The stored result's printout on the line printer in the form chosen.
StoredPrintout printStoredResult(const ResourceServiceProxyPtr& resources,
                                 const ProtocolServiceProxyPtr& reports, const std::string& rackName,
                                 bool longFormat);

} // namespace context
