#pragma once
// Helpers of the service screens, the PC link and the remote service.
//
// The instrument history ("InstrumentHistory", an InstrumentHistoryRecord in
// the service database): every operation runs on the caller's thread and
// holds its own edit session on the record only for its own duration; a
// writer that finds the record leased elsewhere fails at once.
//
// The service charts: SVG pictures of 400 x 175 of the performance tests,
// written as "chart-<name>.svg" into the service results folder, which the
// caller makes sure exists. They draw into a private SVG generator, so any
// thread may call them.

#include "core/decfloat.h"
#include "qdchart/WorldPort.h"
#include "resource/settings/InstrumentHistoryRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qdchart {
class Chart;
}
namespace resource::component {
class ResourceServiceProxy;
}
namespace util {
class Spreadsheet;
}

namespace Hesk3Help {

// The most entries the history keeps; the first (the initial entry) is never
// dropped to make room.
constexpr std::size_t kMaxHistoryEntries = 200;

// Appends a copy of the entry (its own m_operation_type is stored; the type
// argument is not looked at). A full history drops its second entry first.
// True when the session was granted and the commit stored the record.
bool write_serviceHistory_operation(const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy,
                                    std::int32_t operationType,
                                    const InstrumentHistoryOperationRecord& entry);

// The same unless the history already holds an entry of the same time (to
// the second) and the same type and texts, so that a second try for one
// event (after a stop between the commit and the end of what asked for the
// entry) adds nothing. True also then.
bool write_serviceHistory_operation_once(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy,
    const InstrumentHistoryOperationRecord& entry);

// Appends the entry or, when the history refuses it (a full memory, the
// history leased by another writer), keeps it for the next start, which
// enters it (enter_kept_serviceHistory_operations). A kept entry is the name
// of an empty file in the data root ("history_entry_..."), which needs no
// room; its time is kept to the second. True when stored or kept; false
// (logged) when neither, as for an entry too long for a name.
bool write_serviceHistory_operation_or_keep(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy,
    const InstrumentHistoryOperationRecord& entry);

// Keeps the entry for the next start without asking the history first: the
// note of work whose entry is due once it is done, also when a kill ends it
// half (a lamp change). True when kept.
bool keep_serviceHistory_operation(const InstrumentHistoryOperationRecord& entry);

// Lets the kept entry go unentered (the work did not take place).
void forget_kept_serviceHistory_operation(const InstrumentHistoryOperationRecord& entry);

// The start: enters the kept entries, oldest first, each once (also after a
// stop between its entry and the end of its file), and lets each entered
// one go; from the first the history refuses on they stay for the next
// start. A kept file that does not read as an entry goes (logged).
void enter_kept_serviceHistory_operations(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy);

// Removes every entry (production's fresh start). True when the session was
// granted and the commit stored the record.
bool empty_serviceHistory_for_production(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy);

// When the history holds exactly one entry and it is the initial one, puts
// the instrument serial number held in memory into it. True only when that
// entry was updated and stored.
bool update_intial_history_entry_for_QD_Production(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy);

// When the history is empty, writes the initial entry: the identity held in
// memory, the test-kit method files, the system's initial date and the lamp
// usage read from the cell (the T lamp's hours on the VIS edition, the X
// lamp's flashes on the UV edition; a count above 2147483647 is written as
// 2147483647). True when an entry already existed or the new one was made
// with the cell's lamp usage; false when the history could not be opened or
// the cell could not be leased (the entry is then written with an empty
// usage).
bool check_intial_history_entry_exist(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy);

// The head row of the history export: one cell of the column titles joined
// by "," (693 on the VIS edition, 819 on the UV edition, the six common ones
// on an undefined edition).
void prepareInstrumentHistory_Head_Data(const std::shared_ptr<util::Spreadsheet>& table);

// One row of one cell per entry, the entry's fields joined by "," under the
// head row's columns (texts as they are: an adjustment's commas spread its
// values over the adjustment columns). Dark-current entries have no row on
// the UV edition. False when the history could not be opened.
bool prepareInstrumentHistory_Section_Data(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy,
    const std::shared_ptr<util::Spreadsheet>& table);

// Dumps the history to the debug output, field by field.
void print_serviceHistory_test(const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy);

// Service charts ---------------------------------------------------------------

using ChartPoints = std::vector<qdchart::WorldPoint>;

// Rounds a positive value up to one significant digit, then adds 1e-10
// (0.0234 gives 0.0300000001, 7 gives 7.0000000001). Zero, negative values
// and values that are no finite number stay as they are.
void y_axis_AutoZoom(decfloat& value);

// A deviation chart: the result curve with point markers and two limit lines
// through the world port. The first scale setting goes to the bottom scale,
// the second to the left one. The chart name is not used; the file is named
// after fileName. False when the file could not be written.
bool exportResultToSVG(const std::string& fileName, const std::string& chartName,
                       const qdchart::WorldPort& world, const ChartPoints& result,
                       const ChartPoints& upperLimit, const ChartPoints& lowerLimit, const std::string& xText,
                       const std::string& yText, int scaleSetting1, int scaleSetting2);

// A single-curve chart; each axis text is drawn only when its flag is set.
bool exportSpectrumToSVG(const std::string& fileName, const std::string& chartName,
                         const qdchart::WorldPort& world, const ChartPoints& points, bool showXText,
                         bool showYText, const std::string& xText, const std::string& yText,
                         int scaleSetting1, int scaleSetting2);

// Draws the chart into an SVG of view box 400 x 175 and writes it, through a
// temporary file renamed at the end, as "chart-<name>.svg" in the service
// results folder: a failed write leaves an older picture whole. False, and
// logged, when the file could not be written.
bool writeChartSvgFile(qdchart::Chart& chart, const std::string& name);

// The file a chart of that name is written to.
std::string chartFilePath(const std::string& name);

} // namespace Hesk3Help
