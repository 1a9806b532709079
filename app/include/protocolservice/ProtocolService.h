#pragma once
// The print and export service: an active component on
// "ProtocolServiceScheduler" that turns one sample of a result rack into a
// printout (a list of printout items: a header and sections of label/value
// rows) and prints it on the line printer, writes it as a CSV file to the
// USB stick, or hands it to a result screen as rows of text.
//
// One build: prepareData (rack, sample, mode), addHeader once per series,
// then the builder of the method's analysis type (see PrintoutDispatch.cpp),
// which adds its rows through addValueRow. The mode decides where rows go:
// print (0) and display (3) make Value items in the builder's sections,
// export (2) makes CSV lines and leaves the sections empty.
//
// Threads: the queued requests run on the scheduler thread one at a time;
// displayHistoryAnalysisImpl runs in the caller's thread. One mutex guards
// the build state (items, mode, rack, series flags): a request builds under
// it and prints a copy of its items outside it, so a display never waits for
// a printer. The export writes its table outside the mutex too: only the
// scheduler thread touches the table.
//
// Errors: a null rack or a sample index that addresses no sample gives
// group 29 sub code 4 with nothing printed, written or shown. Printing
// reports 17/1 (printer not open, a line or image refused; the rest is still
// printed) and 17/2 (the printer did not answer within 10 s; nothing more is
// sent). Export errors are those of doReportDataExport.

#include "core/io/pinned_dir.h"
#include "coreex/CActiveComponent.h"
#include "errorhandling/ErrInfo.h"
#include "protocolservice/PrintoutData.h"
#include "protocolservice/ProtocolServiceProxy.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace method {
class MFNode;
}
namespace util {
class Spreadsheet;
}

namespace protocolservice::component {

class ProtocolServiceProxyProvider;

class ProtocolService : public coreex::CActiveComponent
{
public:
    // Service modes.
    static constexpr std::int32_t kModePrint = 0;
    static constexpr std::int32_t kModeExport = 2;
    static constexpr std::int32_t kModeDisplay = 3;

    // Error records.
    static constexpr std::uint32_t kErrorGroup = errorhandling::errResultNoResult; // 29
    static constexpr std::uint16_t kErrorNoFileFormat = 1;                         // export, format 0
    static constexpr std::uint16_t kErrorFinalizeNoFileFormat = 2;                 // closing export, format 0
    static constexpr std::uint16_t kErrorExportTarget = 3;                         // format other than CSV
    static constexpr std::uint16_t kErrorNoSample = 4; // no rack or no such sample
    static constexpr std::uint32_t kErrorPrinterGroup = errorhandling::errPeripheralIOCTL; // 17
    static constexpr std::uint16_t kErrorPrinterRefused = 1;
    static constexpr std::uint16_t kErrorPrinterSilent = 2;
    static constexpr std::uint32_t kErrorFileGroup = errorhandling::errReportFileGeneration; // 42
    static constexpr std::uint16_t kErrorFileNotCreated = 2;
    static constexpr std::uint16_t kErrorNoFileName = 4;
    static constexpr std::uint16_t kErrorFileNotWritten = 6;
    // The stick refused the export for a link, no regular file under the
    // file's name, or a medium that takes no writes: not asked again.
    static constexpr std::uint16_t kErrorStickLink = 7;
    static constexpr std::uint16_t kErrorStickNotRegular = 8;
    static constexpr std::uint16_t kErrorStickReadOnly = 9;
    // The stick was pulled before the file was written.
    static constexpr std::uint16_t kErrorStickGone = 10;

    // The catalogue key of what an export's error record tells the user: the
    // stick's refusal (a link, no regular file, write-protected), a stick
    // that is gone, or that the export failed.
    static const char* exportErrorKey(const errorhandling::ErrInfo& error)
    {
        if (error.getGroup() == kErrorFileGroup && error.getSub() == kErrorStickGone)
            return "vuviz_popup_import_failed_content1_PopText_268";
        if (error.getGroup() == kErrorFileGroup && error.getSub() == kErrorStickLink)
            return "vuviz_usb_stick_link_refused_text";
        if (error.getGroup() == kErrorFileGroup && error.getSub() == kErrorStickNotRegular)
            return "vuviz_usb_stick_file_refused_text";
        if (error.getGroup() == kErrorFileGroup && error.getSub() == kErrorStickReadOnly)
            return "vuviz_usb_stick_read_only_text";
        return "vuviz_result_export_to_usb_stick_error_text";
    }

    // File format of the export requests: only CSV is written.
    static constexpr std::int32_t kFileFormatCsv = 2;
    // How long the export's retry question waits for an answer; silence
    // means "do not retry".
    static constexpr std::uint32_t kRetryQuestionTimeoutMs = 60000;
    // The retry question's answer that means "try again".
    static constexpr std::int32_t kRetryAnswer = 4;

    explicit ProtocolService(ProtocolServiceProxyProvider* provider);
    ~ProtocolService() override;

    // Requests (ProtocolServiceProxy) -------------------------------------

    void printAnalysisImpl(result::ResultRack* rack, std::int32_t sampleIndex, bool skipBuild,
                           LinePrinterSession& printer, errorhandling::ErrInfo& error);
    void printHistoryAnalysisImpl(result::ResultRack* rack, std::int32_t sampleIndex, bool skipBuild,
                                  LinePrinterSession& printer, bool longForm, errorhandling::ErrInfo& error);
    // The closing print of a series: prints nothing but the code page
    // selection (the series' printouts ended with their own sample).
    void printAnalysisFinalizeMultiDeterminationImpl(result::ResultRack* rack, LinePrinterSession& printer,
                                                     errorhandling::ErrInfo& error);
    void exportAnalysisImpl(result::ResultRack* rack, std::int32_t sampleIndex, bool unused,
                            std::int32_t fileFormat, errorhandling::ErrInfo& error);
    void exportHistoryAnalysisImpl(result::ResultRack* rack, std::int32_t sampleIndex, bool unused,
                                   std::int32_t fileFormat, bool longForm, errorhandling::ErrInfo& error);
    // Writes the series' table when the series has its header.
    void exportAnalysisFinalizeMultiDeterminationImpl(result::ResultRack* rack, std::int32_t fileFormat,
                                                      errorhandling::ErrInfo& error);
    // Prints a list the caller built itself.
    void printAppDataImpl(PrintoutItems& items, LinePrinterSession& printer, errorhandling::ErrInfo& error);
    // In the caller's thread: appends the rows of the sample's printout;
    // scan and colour builders fill the points of their curve.
    errorhandling::ErrInfo displayHistoryAnalysisImpl(result::ResultRack* rack, std::int32_t& sampleIndex,
                                                      PrintoutRows& rows, PrintoutPoints& points,
                                                      bool longForm);

    // Building blocks of the printout builders ---------------------------

    // The prepare step: records rack, sample index and mode, reads the
    // method's analysis type and statistics switch and the sample's "Unit",
    // starts a new series at index 0 and empties the items. False when the
    // rack is null or the index addresses no sample (index -1, the closing
    // requests, reads no sample and answers true when there is a rack).
    bool prepareData(result::ResultRack* rack, std::int32_t sampleIndex, std::int32_t mode);
    // The header block (an item, or CSV lines in export mode).
    void addHeader(bool longForm);
    // One row: a Value item appended to the section, or in export mode one
    // CSV line of label, value (when given) and third (when value and third
    // are given), written through the scratch cells.
    void addValueRow(std::vector<std::string>& cells, std::shared_ptr<Section>& section,
                     const std::string& label, const std::string* value, const std::string* third = nullptr);
    // Four empty rows closing a print or an export.
    void addTrailingBlankRows();
    // The section that heads a table of values per wavelength: an optional
    // "Spectrum" row, then the wavelength and value column names of the unit.
    void addSpectrumSection(bool withHeading);
    // The value column name of the unit: "Absorbance", "Transmittance [%]",
    // both joined by " | ", or empty.
    std::string unitColumnName() const;
    // Appends an item to the printout (builders append their sections).
    void appendItem(const std::shared_ptr<AbstractPrintoutData>& item) { m_items.push_back(item); }

    // The print and export dispatcher; false as prepareData.
    bool buildPrintout(std::int32_t mode, result::ResultRack* rack, std::int32_t sampleIndex, bool skipBuild,
                       bool longForm);
    // The display dispatcher: header always, then the builder with the
    // caller's points.
    bool buildHistoryPrintout(result::ResultRack* rack, std::int32_t sampleIndex, PrintoutPoints& points,
                              bool longForm);

    // Output ----------------------------------------------------------------

    // Chooses the code page by the user's language and prints the items
    // through the line-printer template; the printer's errors go to error.
    bool printOnLinePrinter(const PrintoutList& items, LinePrinterSession& printer,
                            errorhandling::ErrInfo& error);
    // Writes the table as "<generated name>.csv" (separator ",", no
    // byte-order mark), whole, into the export folder held open on the stick.
    void doReportDataExport(result::ResultRack* rack, errorhandling::ErrInfo& error, std::int32_t fileFormat,
                            bool history);
    bool getReportFileName(errorhandling::ErrInfo& error, core::io::pinned_dir& folder, std::string& name,
                           result::ResultRack* rack, bool history);
    // Display rows of items, depth first.
    void convertItemsToRows(const PrintoutList& items, PrintoutRows& rows, bool longForm);
    void convertHeaderToRows(const Header& header, PrintoutRows& rows, bool longForm);
    void convertValueToRow(const Value& value, PrintoutRows& rows);
    void convertGraphToRows(const Graph& graph, PrintoutRows& rows);
    void convertSectionToRows(const Section& section, PrintoutRows& rows, bool longForm);

    // Printout builders, one per analysis type ------------------------------
    void addPhotometricPrintout(bool longForm);
    void createScanData(bool longForm, PrintoutPoints& points, bool collectPoints);
    void addQuantificationPrintout(bool longForm);
    void addColorPrintout(bool longForm, PrintoutPoints& points, bool collectPoints);
    void createTervalinData(bool longForm);
    void createWavelengthAccuracyData(bool longForm);
    void createPhotometricAccuracyData(bool longForm);
    void addPhotometricNoisePrintout(bool longForm);
    void addPhotometricDriftPrintout(bool longForm);
    void addBaselineFlatnessPrintout(bool longForm);
    void addStrayLightPrintout(bool longForm);
    void createCheckStandardData(bool longForm);
    // The heads of a scan's peak and valley tables: "n.a." when none was
    // found, else the column names of the unit.
    void addPeaksSection(bool hasPeaks);
    void addValleysSection(bool hasValleys);

    // State of the last build.
    const PrintoutList& items() const { return m_items; }
    std::int32_t mode() const { return m_mode; }
    std::int32_t unit() const { return m_unit; }
    std::int32_t analysisType() const { return m_analysisType; }
    result::ResultRack* resultRack() const { return m_resultRack; }
    std::int32_t sampleIndex() const { return m_sampleIndex; }
    // The name of the current sample, which is also its result slot.
    const std::string& sampleName() const { return m_sampleName; }
    const std::shared_ptr<util::Spreadsheet>& spreadsheet() const { return m_spreadsheet; }

private:
    // The builder of an analysis type; null when the type has none.
    struct PrintoutBuilder;
    static const PrintoutBuilder* findBuilder(std::int32_t analysisType);
    void runBuilder(bool longForm, PrintoutPoints& points, bool collectPoints);
    // Export requests: build under the mutex, then write.
    void exportRequest(result::ResultRack* rack, std::int32_t sampleIndex, std::int32_t fileFormat,
                       const bool* longForm, errorhandling::ErrInfo& error);
    void printRequest(result::ResultRack* rack, std::int32_t sampleIndex, bool skipBuild,
                      LinePrinterSession& printer, const bool* longForm, errorhandling::ErrInfo& error);
    // The export's question whether to try again after a file was not
    // created; false when nobody answers within the time-out.
    bool askRetry();

    ProtocolServiceProxyProvider* m_proxyProvider; // not owned
    std::mutex m_buildMutex;
    PrintoutList m_items;
    std::shared_ptr<util::Spreadsheet> m_spreadsheet;
    const method::MFNode* m_methodRoot = nullptr;
    std::int32_t m_analysisType = 0;
    bool m_statistics = false;
    result::ResultRack* m_resultRack = nullptr;
    std::int32_t m_sampleIndex = 0;
    std::string m_sampleName;
    std::int32_t m_printoutType = 0;
    std::int32_t m_exportToUsb = 0;
    std::int32_t m_unit = 0;
    bool m_headerBuilt = false;
    std::int32_t m_mode = kModePrint;
};

} // namespace protocolservice::component
