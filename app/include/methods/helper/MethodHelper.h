#pragma once
// Helpers the method steps, the screens, the reports and the PC link share:
// results of the running job's current sample, steps of a method and their
// records, numbers and scales, names, cuvette and blank checks, settings,
// EEPROM access, beeps, printing, result history and telegrams to the PC.
// Static functions; the two process-wide values they keep are atomic.
//
// Result functions take the running job's execution context and work on the
// current sample's slot: the slot of the job's own rack (the one registered
// under the empty name) named after the sample at the context's index. Every
// call that reaches it, reading ones included, creates the slot when missing.
// Groups are addressed by name; unit is the 16-bit unit code, clear a mask of
// flag bits that a writer clears after storing (0 clears nothing).

#include "core/datetime.h"
#include "core/decfloat.h"
#include "core/io/pinned_dir.h"
#include "errorhandling/ErrInfo.h"

#include <QPointF>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace job {
class JobExecutionContext;
}
namespace job::component {
class JobServiceProxy;
}
namespace device::component {
struct EepromData;
class MeasureCellProxy;
} // namespace device::component
namespace resource::component {
class ResourceServiceProxy;
}
namespace setup {
struct ServiceHistoryItem;
}
namespace errorhandling {
class ErrorHandler;
}
namespace result {
class ResultRack;
}
namespace method {
class MFNode;
}

class MFSampleRecord;
class MFCalculationRecord;
class MFBlankRecord;
class MFOpticalPathRecord;
class MFScanRecord;
class MFQuantificationRecord;
class MFColorRecord;
class MFTervalinRecord;
class MFTervalinDiffRecord;
class MFPeakValleyRecord;
class MFWavePathRecord;
class MFPerformanceTestRecord;
class MFServiceRecord;
class MFOperationUSBARecord;
class MFOperationQrReaderRecord;
class MFOperationLidRecord;
class MFOperationCuvetteRecord;
class MFServiceDiagnosisRecord;
class MFServiceInstrumentHistoryRecord;

class MethodHelper
{
public:
    using ResourceServiceProxyPtr = std::shared_ptr<resource::component::ResourceServiceProxy>;

    // Results of the current sample ----------------------------------------

    // The first result's integer (low 32 bits); false, value unchanged, when
    // there is no slot, group or result.
    static bool getResultInt(job::JobExecutionContext& ctx, const std::string& name, int& value);
    // value is NaN first; true with the first result's decimal.
    static bool getResultDecimal(job::JobExecutionContext& ctx, const std::string& name, decfloat& value);
    // As getResultDecimal; on success also the group's unit code.
    static bool getResultDecimalAndUnit(job::JobExecutionContext& ctx, const std::string& name,
                                        decfloat& value, std::uint16_t& unit);
    // The first result's text (the decimal notation of a number).
    static bool getResultText(job::JobExecutionContext& ctx, const std::string& name, std::string& text);
    // A list group's decimal at index and its unit; false, value untouched,
    // for another kind of group or an index past the end.
    static bool getResultDecimalAt(job::JobExecutionContext& ctx, const std::string& name,
                                   std::uint32_t index, decfloat& value, std::uint16_t& unit);
    // A list group's values appended oldest first, and its unit; false (both
    // untouched) for a missing or empty group or another kind.
    static bool getResultIntVector(job::JobExecutionContext& ctx, const std::string& name,
                                   std::vector<int>& values, std::uint16_t& unit);
    static bool getResultDecimalVector(job::JobExecutionContext& ctx, const std::string& name,
                                       std::vector<decfloat>& values, std::uint16_t& unit);
    static bool getResultVector(job::JobExecutionContext& ctx, const std::string& name,
                                std::vector<std::string>& values, std::uint16_t& unit);

    // The same from a named slot of the job's rack (not created when missing).
    static bool getSlotResultText(job::JobExecutionContext& ctx, const std::string& slot,
                                  const std::string& name, std::string& text);
    static bool getSlotResultDecimal(job::JobExecutionContext& ctx, const std::string& slot,
                                     const std::string& name, decfloat& value);
    static bool getSlotResultDecimalAndUnit(job::JobExecutionContext& ctx, const std::string& slot,
                                            const std::string& name, decfloat& value, std::uint16_t& unit);

    // Single values, replacing the group's value; nothing is stored when the
    // name holds a group of another type or kind. addResultText stores a
    // decimal, addResultValue a text; the integer writers set unit 0.
    static void addResultText(job::JobExecutionContext& ctx, const std::string& name, const decfloat& value,
                              std::uint16_t unit, std::uint16_t clear);
    static void addResultValue(job::JobExecutionContext& ctx, const std::string& name,
                               const std::string& text, std::uint16_t unit, std::uint16_t clear);
    static void addResultInt(job::JobExecutionContext& ctx, const std::string& name, int value,
                             std::uint16_t clear);
    // Lists: the group (flag bit 0 set) holds exactly the given values, in
    // order (for decimals the finite ones); an empty list empties it. False
    // without a slot or for a group of another type or kind.
    static bool addResultStringList(job::JobExecutionContext& ctx, const std::string& name,
                                    const std::vector<std::string>& values, std::uint16_t unit,
                                    std::uint16_t clear);
    static bool addResultIntList(job::JobExecutionContext& ctx, const std::string& name,
                                 const std::vector<int>& values, std::uint16_t unit, std::uint16_t clear);
    static bool addResultDecimalList(job::JobExecutionContext& ctx, const std::string& name,
                                     const std::vector<decfloat>& values, std::uint16_t unit,
                                     std::uint16_t clear);
    // True when a group of the name was removed.
    static bool removeResult(job::JobExecutionContext& ctx, const std::string& name);

    // Single values in a named slot of the job's rack (created when missing).
    static void addSlotResultInt(job::JobExecutionContext& ctx, const std::string& slot,
                                 const std::string& name, int value, std::uint16_t clear);
    static void addSlotResultDecimal(job::JobExecutionContext& ctx, const std::string& slot,
                                     const std::string& name, const decfloat& value, std::uint16_t unit,
                                     std::uint16_t clear);
    static void addSlotResultString(job::JobExecutionContext& ctx, const std::string& slot,
                                    const std::string& name, const std::string& text, std::uint16_t unit,
                                    std::uint16_t clear);

    // The group "DP" keeps a count in its capacity (0 becomes 1) and a flag in
    // bit 0; it never holds results.
    static bool setDP(job::JobExecutionContext& ctx, std::uint32_t count, bool flag);
    static std::uint32_t getDP(job::JobExecutionContext& ctx);
    static std::uint32_t getDPResultCount(job::JobExecutionContext& ctx);

    // Steps of a method -------------------------------------------------------
    // method is any node of the tree; the search covers the direct children
    // of its root, in order, and takes the first step of the type.

    // The index of the step, and the step; -1 and step unchanged when none.
    static int findMFByType(const method::MFNode& method, int type, std::shared_ptr<method::MFNode>& step);
    // Among the direct children of parent of the type, the 1-based position
    // of the child at childIndex; 1 + their number when that child is not of
    // the type or past the end.
    static int getStepOrdinal(const method::MFNode& parent, int type, int childIndex);

    // The title step's error handler; null without a title step.
    static errorhandling::ErrorHandler* getErrorHandler(const method::MFNode& method);
    // m_analysisType of the title record; 0 without a title step.
    static int getAnalysisType(const method::MFNode& method);
    // The analysis types that measure a user's sample: 1 to 5.
    static bool isMeasurementAnalysisType(int analysisType) { return analysisType >= 1 && analysisType <= 5; }
    // Title fields; false, output unchanged, without a title step or with
    // analysis type 0.
    static bool getMethodTitle(const method::MFNode& method, std::string& title);
    static bool getMethodId(const method::MFNode& method, std::string& id);
    static bool getMethodModifiedTime(const method::MFNode& method, core::datetime& time);
    static bool isStatisticsEnabled(const method::MFNode& method);
    static int getPrintoutType(const method::MFNode& method);
    // 2 with a report step, 0 without.
    static int getReportKind(const method::MFNode& method);
    static int getExportToUSBType(const method::MFNode& method);
    static bool isExportToEDEnabled(const method::MFNode& method);
    static int getCalculationType(const method::MFNode& method);
    static int getCurveType(const method::MFNode& method);
    // Sample fields: true when the method has a sample step; the size, id and
    // id type are copied only when the analysis type is set (size NaN first).
    static bool getSampleSizeEntryType(const method::MFNode& method, std::int32_t& type);
    static bool getSampleSizeEntryTypeShort(const method::MFNode& method, std::int16_t& type);
    static bool getSampleSize(const method::MFNode& method, decfloat& size);
    static bool getSampleId(const method::MFNode& method, std::string& id);
    static bool getSampleIdType(const method::MFNode& method, std::int32_t& type);

    // Copies of the first step's record; false, record unchanged, without one.
    static bool getSampleRecord(const method::MFNode& method, MFSampleRecord& record);
    static bool getCalculationRecord(const method::MFNode& method, MFCalculationRecord& record);
    static bool getBlankRecord(const method::MFNode& method, MFBlankRecord& record);
    // The first optical-path step's record (logged); false, record unchanged,
    // without one.
    static bool getOpticalPathRecord(const method::MFNode& method, MFOpticalPathRecord& record);
    static bool getScanRecord(const method::MFNode& method, MFScanRecord& record);
    static bool getQuantificationRecord(const method::MFNode& method, MFQuantificationRecord& record);
    static bool getColorRecord(const method::MFNode& method, MFColorRecord& record);
    static bool getTervalinRecord(const method::MFNode& method, MFTervalinRecord& record);
    static bool getTervalinDiffRecord(const method::MFNode& method, MFTervalinDiffRecord& record);
    static bool getPeakValleyRecord(const method::MFNode& method, MFPeakValleyRecord& record);
    static bool getWavePathRecord(const method::MFNode& method, MFWavePathRecord& record);
    static bool getPerformanceTestRecord(const method::MFNode& method, MFPerformanceTestRecord& record);
    static bool getServiceRecord(const method::MFNode& method, MFServiceRecord& record);
    static bool getOperationUSBARecord(const method::MFNode& method, MFOperationUSBARecord& record);
    static bool getOperationQrReaderRecord(const method::MFNode& method, MFOperationQrReaderRecord& record);
    static bool getOperationLidRecord(const method::MFNode& method, MFOperationLidRecord& record);
    static bool getOperationCuvetteRecord(const method::MFNode& method, MFOperationCuvetteRecord& record);
    static bool getServiceDiagnosisRecord(const method::MFNode& method, MFServiceDiagnosisRecord& record);
    static bool getServiceInstrumentHistoryRecord(const method::MFNode& method,
                                                  MFServiceInstrumentHistoryRecord& record);

    // The measurement a colour scale needs: 1 fixed wavelengths, 2 a
    // spectrum, 0 none.
    static int getMeasurementTypeOfColorScale(int colorScale);
    static int getColorScaleMeasurementType(int colorScale);
    // Measurements per sample: 1 for the analysis types 1, 2, 3, 5, 6, 7, 11
    // and 12; for 4 (colour) 3 with scale 1, 2 with scale 5, else 1; 0 otherwise.
    static int getMeasurementCount(int analysisType, int colorScale);
    // False for every method.
    static bool hasExtraSummarySlot(const method::MFNode& method);

    // Shared values and the job queue ----------------------------------------

    // The cuvette position remembered for the blank check; a stored 1 or 9
    // to 14 reads as 1 (and 1 is stored).
    static int getCuvettePosUsedForBlankCheck();
    // Cuvette and blank checks -----------------------------------------------
    // The cell is asked in the caller's thread through the proxy of its
    // execute session on "RES_MEASURECELL".

    // The holder position as the cell reports it; the answer's status.
    static bool getCuvette(device::component::MeasureCellProxy& proxy, std::uint8_t& position);
    // Asks for the position until the cell answers: at once, then after
    // sleeping 100, 200 ... 1600 ms. False only when all 17 queries failed.
    static bool isRsctResponseCorrectly(device::component::MeasureCellProxy& proxy);
    // The re-reads of it after a failed query, each logged with retryLine
    // (status, position); the last status.
    static bool rereadCuvette(device::component::MeasureCellProxy& proxy, std::uint8_t& position,
                              const char* retryLine);
    // The cell reports a position, and it is that of the method's
    // optical-path step.
    static bool checkCuvettePosDuringMeasurement(const method::MFNode& method,
                                                 device::component::MeasureCellProxy& proxy);
    // The saved blank of the position remembered for the blank check (1 to 8;
    // the short path lengths use 1). Another position: logged, outputs unchanged.
    static void getBlankByOpticalpath(device::component::MeasureCellProxy& proxy, const MFBlankRecord& blank,
                                      const MFOpticalPathRecord& path, std::string& content,
                                      std::string& savedTime);
    // Clears, in memory, the fixed path length's blank (path length type
    // fixed) or the blank of the holder position 1 to 8 the cell reports.
    static void clearBlankByOpticalpath(device::component::MeasureCellProxy& proxy, MFBlankRecord& blank,
                                        const MFOpticalPathRecord& path);
    // Appends the wavelengths (nm) in tenths of a nanometre, then sorts the
    // whole list ascending.
    static void getSortedWavelengths(const std::vector<decfloat>& wavelengths,
                                     std::vector<std::uint32_t>& tenths);

    static void setCuvettePosUsedForBlankCheck(int position);
    // The running number of the history result being exported (0 when none).
    static int getHistoryExportIndex();
    static void setHistoryExportIndex(int index);
    // Closes every open popup through the HMI's interaction controller.
    static void cancelAllInteractions(job::JobExecutionContext& ctx);
    // The front job of queue 0, asked of the job service for at most 1 s; 0
    // when none (or no answer).
    static std::uint64_t getRunningJobId(const std::shared_ptr<job::component::JobServiceProxy>& proxy);
    // When the job is the running one: suspends queue 0 (or resumes the job)
    // without waiting, and answers true.
    static bool suspendQueueOfJob(std::shared_ptr<job::component::JobServiceProxy> proxy,
                                  std::uint64_t jobId);
    static bool resumeJobIfRunning(std::shared_ptr<job::component::JobServiceProxy> proxy,
                                   std::uint64_t jobId);

    // Numbers -----------------------------------------------------------------

    // Step codes name the step of a value's last shown digit: 1 0.0001,
    // 2 0.001, 3 0.01, 4 0.1, 5 1, 6 2, 7 5, 8 10, 9 0.2, 10 0.02, 11 0.5,
    // 12 0.05, 13 0.00001, 14 0.000001, 15 0.0000001.
    //
    // Moves the step of the code (codes other than 2 to 8 start from 0.0001)
    // by the order of magnitude of value: by 10^floor(log10 value) above 1,
    // by 10^(ceil(log10 value) - 1) below 0.1, not at all in between. True
    // with the code of the moved step; false, code unchanged, when that step
    // has no code (also for a value of 0).
    static bool calculateScaleStep(int& code, double value);
    // Rounds the value half even to a multiple of the code's step, with the
    // step's decimals; another code, NaN and infinities leave it unchanged.
    static void roundToStep(decfloat& value, int code);
    // Days of the month (1 to 12) of the Gregorian year; 0 for another month.
    static int getDaysOfMonth(int year, int month);
    // A wavelength in nanometres to the nearest half, one decimal: the
    // hundredths 0-24 go down, 25-74 to .5, 75-99 up.
    static void roundToHalf(decfloat& value);
    // Clamps to the shown range: absorbance (unit 1) -3 to 5, transmittance
    // (unit 2) 0.001 to 100000; other units and NaN unchanged.
    static void limitToUnitRange(decfloat& value, int unit);
    // The photometric accuracy test's tolerance at the level, which is first
    // rounded in place to 4 decimals: below 0.6 0.0020, below 2.1 0.0050, up
    // to 2.5999 (and NaN) 0.0100, above 0.
    static decfloat getPhotometricTolerance(decfloat& level);
    // A negative zero becomes a plain zero.
    static void clearNegativeZero(decfloat& value);
    // Removes every c from the text; answers how many.
    static unsigned removeChar(std::string& text, char c);

    // Peaks and valleys of a spectrum -------------------------------------------
    // Points are (wavelength, value) in scan order. p sets the window half
    // width w (1 <= p <= 10: floor(8 + 6(p - 2)p + 0.5), else 40), t the level
    // in percent of the span above the smallest value that a peak must reach.
    // Found points are appended, in scan order; valleys keep their values.
    static void findPeaks(const std::vector<QPointF>& points, std::vector<QPointF>& peaks, bool unused,
                          double p, double t);
    static void findValleys(const std::vector<QPointF>& points, std::vector<QPointF>& valleys, bool unused,
                            double p, double t);
    // The same search with the window half width w given. A peak is the
    // largest value within w points on either side that reaches the level,
    // lies above (w / 1500 + 1) times the window's smallest value and stands
    // more than w / 15000 of the span above it; the search then skips w points.
    static void findPeaksInWindow(const std::vector<QPointF>& points, std::vector<QPointF>& peaks, long w,
                                  double t);
    static void findValleysInWindow(const std::vector<QPointF>& points, std::vector<QPointF>& valleys, long w,
                                    double t);
    // The first point with the largest (smallest) value; (0, 0) for no points.
    static void getMaxPoint(const std::vector<QPointF>& points, QPointF& point);
    static void getMinPoint(const std::vector<QPointF>& points, QPointF& point);
    static bool lessByY(const QPointF& a, const QPointF& b) { return a.y() < b.y(); }
    static QVector<QPointF> toPointVector(const std::vector<QPointF>& points);
    // The (x, y) pairs as points, in order.
    static QVector<QPointF> toPointVector(const std::vector<std::pair<double, double>>& pairs);

    // Names -------------------------------------------------------------------

    // A sample id for samples the user did not name: "SampleID" followed by a
    // random number, month, day, a random number, hour, minute, second and a
    // random number, in decimal without separators. Safe from any thread.
    static std::string generateSampleId();
    // The translated title of a coded test's analyte key ("$Eisen"); empty
    // for a key not in the table (keys compare exactly).
    static QString getAnalyteTitle(const std::string& key);
    // The fixed English name of the analysis type; the name stays as it was
    // for a type without one (0, 9, above 13). Always true.
    static bool getAnalysisTypeName(int analysisType, std::string& name);
    // The export file name of the rack's result, without extension, and the
    // export folder held open on the stick (below the stick's held root, made
    // when missing, never through a link): the file is written into folder
    // under name. The name is "<type>_<sample id>_<title>_<YYYY-MM-DD_hh_mm_ss>"
    // of now (local time); the sample id and title (for a coded test kit the
    // analyte title and the article number) lose the characters \ / : * ? "
    // < > |. What refused the folder otherwise: the stick gone, a link, a
    // stick that takes no writes (name unchanged).
    static core::io::pinned_dir::result getExportFileName(const result::ResultRack& rack,
                                                          core::io::pinned_dir& folder, std::string& name,
                                                          const core::datetime& now);
    // The same for a result exported from the history:
    // "<history export index>_History_<type>_<sample id>_<title>".
    static core::io::pinned_dir::result
    getHistoryExportFileName(const result::ResultRack& rack, core::io::pinned_dir& folder, std::string& name);
    // The patterns of every name those two give (core::io::name_pattern).
    static std::string getExportFilePattern();
    static std::string getHistoryExportFilePattern();

    // Beeps -------------------------------------------------------------------

    // Beep patterns of the buzzer, 0 to 4.
    static constexpr int kBeepPatternCount = 5;

    // Sounds the buzzer with the numbered pattern through a "BUZZER" lease of
    // the context's resource service, without waiting for it. Silent, without
    // a lease, while the audio signal is off or the remote service runs
    // (application mode 2); a pattern outside 0 to 4 sounds nothing.
    static void BeepOn(job::JobExecutionContext& ctx, int pattern);

    // An output that BeepOn drives in place of the buzzer (tests); null: the
    // buzzer.
    using BeepOutput = void (*)(job::JobExecutionContext& ctx, int pattern);
    static void setBeepOutput(BeepOutput output);

    // An OK popup of the kind (17 error, 18 warning) with the texts, started
    // on the screens' interaction controller at the priority (200 normal).
    static void showPopup(job::JobExecutionContext& ctx, std::uint32_t kind, const QString& title,
                          const QString& message, std::int32_t priority = 200);
    // An output that showPopup drives in place of the screens (tests); null:
    // the screens.
    using PopupOutput = void (*)(job::JobExecutionContext& ctx, std::uint32_t kind, const QString& title,
                                 const QString& message, std::int32_t priority);
    static void setPopupOutput(PopupOutput output);

    // Printing and result history ----------------------------------------------

    // Prints the closing printout of a series on the line printer: leases
    // "Line_Printer", opens the printer, has the print and export service
    // print the job's own rack (waiting without a time limit), closes the
    // printer and answers the service's error record. Without a printer, with
    // the printer leased elsewhere or without the job's own rack, nothing is
    // printed and no error is answered.
    static errorhandling::ErrInfo printAnalysisFinalizeMultiDetermination(job::JobExecutionContext& ctx);
    // Runs the result-history pruning pass of the job service plug-in over the
    // stored result racks; false, nothing pruned, when the job has no own rack.
    static bool deleteRedundancyHistory(job::JobExecutionContext& ctx);

    // Telegrams to the PC --------------------------------------------------------
    // The job's own rack goes to the PC link's result-telegram sender. With
    // wait the job thread waits for the send without a time limit and a
    // failure is logged with its group; either way the answer carries no
    // error, so a method never stops because the PC missed a telegram.
    // Without the rack, the current sample or the sender nothing is sent.

    // The current sample's slot; withoutMethod 0 adds the rack's method to the
    // telegram. The step and the statistics switch do not change what is sent.
    static errorhandling::ErrInfo sendAnalysisToPC(job::JobExecutionContext& ctx, const method::MFNode* step,
                                                   bool statisticsEnabled, bool wait,
                                                   std::uint8_t withoutMethod);
    // The slots of every sample in list order, then "Statistics".
    static errorhandling::ErrInfo sendEndOfSeriesToPC(job::JobExecutionContext& ctx, bool wait);
    // Writes the results of the job's own rack, in the telegram's form without
    // the method, to the XML file at path: the slots of every sample in list
    // order (none without a sample list), then "Statistics". False, no file,
    // without the rack or when the file could not be written.
    static bool exportResultsToFile(job::JobExecutionContext& ctx, const std::string& path);

    // Settings and latest methods ---------------------------------------------
    // Each call opens its own session on the record and releases it; a record
    // held elsewhere gives the neutral answer (0, false, no change).

    static int getLanguage(const ResourceServiceProxyPtr& proxy);
    // The latest method of the type ("LatestMethodsId"): its number minus the
    // type's base (100 photometric, 200 scan, 300 quantification, 400 colour,
    // 500 coded test kits); a field without a leading number counts as 0.
    static int getPhotometricLatestMethodIndex(const ResourceServiceProxyPtr& proxy);
    static int getScanLatestMethodIndex(const ResourceServiceProxyPtr& proxy);
    static int getQuantificationLatestMethodIndex(const ResourceServiceProxyPtr& proxy);
    static int getColorLatestMethodIndex(const ResourceServiceProxyPtr& proxy);
    static int getSpectroLatestMethodIndex(const ResourceServiceProxyPtr& proxy);
    // Stores the method id as the type's latest; false when the record could
    // not be opened for editing.
    static bool setPhotometricLatestMethodId(const ResourceServiceProxyPtr& proxy,
                                             const std::string& methodId);
    static bool setScanLatestMethodId(const ResourceServiceProxyPtr& proxy, const std::string& methodId);
    static bool setQuantificationLatestMethodId(const ResourceServiceProxyPtr& proxy,
                                                const std::string& methodId);
    static bool setColorLatestMethodId(const ResourceServiceProxyPtr& proxy, const std::string& methodId);
    // The number of the first user method (101-120, 201-220, 301-320,
    // 401-420, in this order) whose title carries the barcode; an empty
    // barcode never matches. methodId is written only on a match.
    static bool loadMethod(const ResourceServiceProxyPtr& proxy, const std::string& barcode, int& methodId);
    // Keeps a finite value as the general settings' blank value; the record
    // is committed either way.
    static void setGeneralSettingsBlankValue(job::JobExecutionContext& ctx, const decfloat& value);

    // EEPROM ------------------------------------------------------------------
    // Each call leases "RES_EEPROM" with an execute session for the one
    // operation, waits for the EEPROM component's answer without a time limit
    // and releases the lease. A lease held elsewhere is refused at once (no
    // waiting); the EEPROM is then not touched and outputs stay as they were.

    // The identity record. data receives the component's answer even when that
    // carries an error, so look at the result first. Refused lease: group 18,
    // sub code 563, data unchanged.
    static errorhandling::ErrInfo getEepromData(const ResourceServiceProxyPtr& proxy,
                                                device::component::EepromData& data);
    // Writes the whole identity record. Refused lease: group 18, sub code 84.
    static errorhandling::ErrInfo setEepromData(const ResourceServiceProxyPtr& proxy,
                                                const device::component::EepromData& data);
    // Resets the identity record. Refused lease: group 18, sub code 535.
    static errorhandling::ErrInfo resetEepromData(const ResourceServiceProxyPtr& proxy);
    // The service history, oldest first; false (entries unchanged) when the
    // lease is refused or the read fails.
    static bool getServiceHistoryEepromData(const ResourceServiceProxyPtr& proxy,
                                            std::list<setup::ServiceHistoryItem>& entries);
    static bool setServiceHistoryEepromData(const ResourceServiceProxyPtr& proxy,
                                            const std::list<setup::ServiceHistoryItem>& entries);
    static bool resetServiceHistoryEepromData(const ResourceServiceProxyPtr& proxy);
    // The initial date; false (date unchanged) when the lease is refused or no
    // valid date is stored.
    static bool getInitialDateEepromData(const ResourceServiceProxyPtr& proxy, core::datetime& date);
    // Keeps the date as the system information's initial date (flag set),
    // whatever the EEPROM answers, then writes it.
    static bool setInitialDateEepromData(const ResourceServiceProxyPtr& proxy, const core::datetime& date);
    static bool resetInitialDateEepromData(const ResourceServiceProxyPtr& proxy);
    // The EDID block and the read's error record. Refused lease: group 18,
    // sub code 9 (data unchanged); for the write, sub code 10.
    using EdidBlock = std::array<std::uint8_t, 256>;
    static errorhandling::ErrInfo getEdidEepromData(const ResourceServiceProxyPtr& proxy, EdidBlock& data);
    static errorhandling::ErrInfo setEdidEepromData(const ResourceServiceProxyPtr& proxy,
                                                    const EdidBlock& data);
};
