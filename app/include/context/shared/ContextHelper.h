#pragma once
// Static helpers every screen calls: tables and texts (cuvettes, languages,
// wavelengths, test kits, colour scales), dates in the user's format, shared
// screen values, popups, step lookup, the measuring-cell checks, the buzzer,
// the line printer, stored blanks, the display backlight and the EEPROM's
// upgrade marker. The texts come from the translators; nothing here keeps an
// instance.

#include "core/datetime.h"
#include "core/decfloat.h"
#include "core/step_hook.h"
#include "errorhandling/ErrInfo.h"
#include "importexport/StickOutcome.h"
#include "protocolservice/PrintoutData.h"
#include "qdchart/WorldPort.h"

#include <QMap>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GeneralSettingsRecord;

namespace resource::component {
class ResourceServiceProxy;
}
namespace hmi::component {
class HmiProxy;
}
namespace method {
class MFNode;
}
namespace device::component {
class LinePrinterProxy;
}
namespace resource {
template <typename Proxy> class ProxyExecuteSession;
class MethodEditSession;
} // namespace resource
namespace brelantismodel {
class VuvizChartModel;
class VuvizChartModel_Result;
} // namespace brelantismodel

class ContextHelper
{
public:
    // The date-time that many calendar days later (earlier for a negative
    // count) with the same time of day, in the same kind (local or UTC).
    static core::datetime addDaysToDate(const core::datetime& date, std::int32_t days);
    // Calendar days from the first date to the second, time of day ignored;
    // negative when the second is earlier.
    static std::int64_t daysBetween(const core::datetime& from, const core::datetime& to);
    // The wavelength rounded to the instrument's wavelength step, with one
    // decimal: cut to hundredths, then with a step of 0.5 hundredths below 25
    // round down, 25 to 74 give the half, 75 and above round up; with any
    // other step below 50 round down, 50 and above up. Negative values are
    // rounded like their magnitude; NaN and infinities pass unchanged.
    static decfloat roundToWavelengthStep(const decfloat& wavelength, const decfloat& step);
    // The instrument's wavelength step, half a nanometre: what the wavelength
    // fields round to and their keyboards keep to.
    static decfloat wavelengthStep();
    // Levels 1 (dimmed) and 8 (normal) only: writes the backlight brightness
    // through the process runner (withheld and logged on a host build); an
    // error record for any other level or a failed command.
    static errorhandling::ErrInfo setBacklightLevel(std::uint32_t level);

    // The upgrade marker a firmware update leaves in the EEPROM for the next
    // start (setup::UpgradeMarker): 0 no upgrade pending, 1 instrument
    // firmware, 2 optical-unit firmware.
    static constexpr std::uint32_t kUpgradeTypeNone = 0;
    static constexpr std::uint32_t kUpgradeTypeInstrumentFw = 1;
    static constexpr std::uint32_t kUpgradeTypeOpticalUnitFw = 2;
    using ResourceServiceProxyPtr = std::shared_ptr<resource::component::ResourceServiceProxy>;

    // setup::UpgradeMarker::readEeprom.
    static bool getUpgradeDateEepromData(const ResourceServiceProxyPtr& proxy, std::uint32_t& type);
    // setup::UpgradeMarker::writeEeprom.
    static bool setUpgradeDateEepromData(const ResourceServiceProxyPtr& proxy, std::uint32_t type);
    // setup::UpgradeMarker::resetEeprom.
    static bool resetUpgradeDateEepromData(const ResourceServiceProxyPtr& proxy);

    // Classes of analysis types (EAnalysisType): photometric, scan,
    // quantification, colour and coded test (1 to 5); the performance tests
    // (6, 7, 8, 10 to 13); favourites and the service, initialisation and
    // operation-test types (9, 14 to 27). Other values are in no class.
    static bool isNormalAnalysisType(std::int32_t type);
    static bool isPerformanceTestType(std::int32_t type);
    static bool isServiceOrFavoritesType(std::int32_t type);

    // Sounds one of the five beep patterns (device::component::beepPattern)
    // on "BUZZER", leased for the beep; silent while the audio signal is off
    // or the remote service runs (application mode 2). A refused lease is
    // logged.
    static void BeepON(const ResourceServiceProxyPtr& proxy, std::int32_t pattern);
    // The beep itself, without the checks; a refused lease is logged as the
    // caller's.
    static void playBeep(const ResourceServiceProxyPtr& proxy, std::int32_t pattern, const char* caller);
    // Prints the items on the caller's leased and opened line printer in the
    // form of the user language (ELanguage): its code page is queued first
    // (LinePrinterNativeTemplate::languageSetup). No language (14) and values
    // outside 0 to 13 print nothing. True only when everything was printed.
    using LinePrinterSession = resource::ProxyExecuteSession<device::component::LinePrinterProxy>;
    static bool printByLinePrinter(std::int32_t language, const protocolservice::PrintoutList& items,
                                   const LinePrinterSession& printer);
    // The same on a worker thread; answer runs queued in receiver's thread,
    // not at all when receiver is gone by then. The session must stay leased
    // until the answer.
    static void printByLinePrinterAsync(std::int32_t language, const protocolservice::PrintoutList& items,
                                        const LinePrinterSession& printer, QObject* receiver,
                                        std::function<void(bool)> answer);
    // Sets the system clock, then the hardware clock from it ("hwclock -w
    // --adjfile /tmp/adjtime"); false when either fails (the hardware clock
    // is not touched when the system clock was not set). Outside the target
    // build both are withheld and count as done.
    static bool setHardwareClock(const core::datetime& value);

    // Tables and texts --------------------------------------------------------

    // The cuvette position (1 to 14) whose displayed text ("10.0 mm",
    // "Ø16.0 mm", ...) equals the text; false and type unchanged otherwise.
    static bool getCuvetteTypeByText(const QString& text, int& type);
    // Path length and unit (6 mm, 7 inch) of positions 1 to 14; other
    // positions leave both unchanged. Always true.
    static bool getPathLengthByCuvetteType(int position, decfloat& pathLength, int& unit);
    // "10" -> "10.0", "16" -> "Ø16.0", the short paths "1", "2", "5", "01",
    // "02", "05" -> "10.0"; other texts unchanged.
    static void normalizePathLengthText(QString& text);
    // The ELanguage of a language's own name; English and unknown names 0.
    static int getLanguageByText(const QString& name);
    // roundToWavelengthStep on the text's number (a non-number counts as 0).
    static QString roundToWavelengthStepText(const QString& wavelength, const decfloat& step);
    // End minus start, in tenths, is a whole number of steps. A step of 0
    // only for an empty range; a start above the end is false.
    static bool isRangeMultipleOfStep(const decfloat& start, const decfloat& end, const decfloat& step);
    // The translated analyte name of a test kit key ("$pH"); empty for an
    // unknown key.
    static QString getTestNameTranslation(const std::string& key);
    // The name a coded test is shown under: the translation of its key, or
    // the name as the kit's definition gives it when there is none.
    static QString testNameShown(const std::string& name);
    // What a popup says of an export or import that the USB stick stopped:
    // the missing stick, a link refused, a stick that takes no writes, no
    // regular file where one was meant, and, for several files, how many
    // were written. Empty when the stick did not stop it.
    static QString stickStopText(const importexport::StickOutcome& outcome);
    // What a lamp change could not do: the methods that kept their stored
    // blanks (clearAllBlankValueWhenResetLamp's list), runs of three or more
    // identifiers as "first-last". Empty when none kept them.
    static QString blanksKeptText(const std::vector<std::string>& kept);

    // The mean of the absorbance texts that are numbers, to three decimals
    // (half to even; method::readings::mean, the evaluation's own); false
    // (mean unchanged) when none is.
    static bool meanAbsorbance(const QStringList& absorbances, decfloat& mean);
    // How many of the texts are readings (numbers).
    static int readingCount(const QStringList& absorbances);
    // That mean as text; "---" when no text is a number.
    static QString meanAbsorbanceText(const QStringList& absorbances);
    // Names of a colour scale's results joined by "," (observer 1: the 10°
    // names); empty outside 1 to 31.
    static QString buildColorResultTexts(int colorScale, int observer);
    // 1 fixed wavelengths, 2 from a scan, 0 no colour scale.
    static int getColorScaleMeasureMode(int colorScale);
    static int getColorScaleWavelengthCount(int colorScale);
    // The unit a colour scale's values are measured in: 1 absorbance, 2
    // transmittance, 0 none.
    static int getColorScaleUnit(int colorScale);
    // "PHOT: name", "SCAN: name", "QUANT: name", "COL: name", "SPEC: name" for
    // kinds 1 to 5; the name alone otherwise.
    static QString getScreenTitle(int kind, const QString& name);
    // The translator's language index of an ELanguage; English for others.
    static int toTranslatorLanguageIndex(int language);
    // 1 when the first word of the text is a number within the limits
    // (limits included), which then is all that is left of the text; 3
    // otherwise (an empty text, "NaN" or a non-number: text unchanged).
    static int checkValueInLimits(QString& valueText, const decfloat& lower, const decfloat& upper);
    // Puts "↓ " or "↑ " before a number below or above the limits; a stopped
    // measurement's text, a blank text or a non-number stay as they are.
    static void markValueOutOfLimits(QString& valueText, const decfloat& lower, const decfloat& upper);
    // Start-up hooks of the setup delegate; the formats are read where used.
    static void applyDateFormat(int dateFormat);
    static void applyTimeFormat(int timeFormat);

    // Dates in the user's format ----------------------------------------------
    // Each call reads "GeneralSettings" through a read session of its own.

    // The record; false (record unchanged) when the lease was refused.
    static bool readGeneralSettings(const ResourceServiceProxyPtr& proxy, GeneralSettingsRecord& record);
    // A stored "yyyy-MM-dd hh:mm:ss" text in the user's date and time format;
    // empty for a text shorter than 19 characters, one that is no date-time,
    // or unreadable settings.
    static QString formatDateTimeText(const QString& text, const ResourceServiceProxyPtr& proxy);
    // The same with settings read by the caller (one read for many texts).
    static QString formatDateTimeText(const QString& text, const GeneralSettingsRecord& settings);
    // The same; the name the result and printout code uses.
    static QString readGeneralSettings(const QString& text, const ResourceServiceProxyPtr& proxy)
    {
        return formatDateTimeText(text, proxy);
    }
    // Without seconds.
    static QString formatDateTimeTextShort(const QString& text, const ResourceServiceProxyPtr& proxy);
    static QString formatDateTimeTextShort(const QString& text, const GeneralSettingsRecord& settings);
    // The date alone; day/month/year when the settings cannot be read.
    static QString formatDateText(const QString& text, const ResourceServiceProxyPtr& proxy);
    // "yyyy/MM/dd" in the user's date order; empty when the settings cannot
    // be read or the text has not three parts.
    static QString reorderDateText(const QString& text, const ResourceServiceProxyPtr& proxy);

    // Screen data ---------------------------------------------------------------

    // Chart points as the chart models exchange them.
    using ChartPoints = std::vector<qdchart::WorldPoint>;
    using TextRows = std::vector<std::vector<QString>>;
    // One point per row: cells 0 and 1 as numbers (a non-number is 0).
    static ChartPoints toChartPoints(const TextRows& rows);
    // One row per point: x and y with 6 significant digits ('g').
    static TextRows toTextRows(const ChartPoints& points);
    static ChartPoints qPointsToChartPoints(const QVector<QPointF>& points);
    // The map's points in ascending key order.
    static ChartPoints mapPointsToChartPoints(const QMap<int, QPointF>& points);
    // Each cell followed by ",", the trailing ","s of the text cut after each
    // row, then ";": the rows (a, b) and (c) give "a,b;c;".
    static std::string serializeTextRows(const TextRows& rows);
    // first + separator + second (reversed: second first); the other alone
    // when one is empty.
    static std::string joinTexts(const std::string& first, const std::string& second, bool reverse,
                                 const std::string& separator);

    // Shared screen values (GUI thread) and step lookup -----------------------

    static void setTabbarSettingsTitle(const QString& title);
    static QString getTabbarSettingsTitle();
    static void setTabbarBlanksTitle(const QString& title);
    static QString getTabbarBlanksTitle();
    // 1 zero measurement, 2 reagent blank, 3 sample blank, 4 sample; 0 at start.
    static void setTervalinMeasureKind(int kind);
    static int getTervalinMeasureKind();
    // An EOkCancelPopupResult: 11 Ok (no choice), 14 measure and overwrite,
    // 15 measure and average.
    static void setBlankMeasureChoice(int choice);
    static int getBlankMeasureChoice();
    static void setSharedSpectroText1(const std::string& text);
    static std::string getSharedSpectroText1();
    static void setCurrentTestInfo(const std::string& text);
    static std::string getCurrentTestInfo();
    static void setSharedSpectroText3(const std::string& text);
    static std::string getSharedSpectroText3();
    static void setSharedSpectroText4(const std::string& text);
    static std::string getSharedSpectroText4();
    static int getReferenceMinorVersion() { return 1; }

    // The first direct child of the tree's root with the step type id: its
    // position and the step; -1, step unchanged, when none.
    static int findStepByType(const method::MFNode* node, int type, std::shared_ptr<method::MFNode>& step);
    static std::shared_ptr<method::MFNode> getStepByType(const method::MFNode* node, int type);
    // Children of type 1 to 16 take over a deep copy of themselves.
    static void cloneTopLevelSteps(method::MFNode* node);

    // Measuring-cell checks --------------------------------------------------
    // Each leases "RES_MEASURECELL" for the call and blocks the caller's
    // thread; screens use the asynchronous form.

    // The lid is closed; false when it is open or the cell was not leased.
    static bool getLidCloseStatus(const ResourceServiceProxyPtr& proxy);
    // The cell reports the cuvette holder's position: after waiting up to 11
    // s for a running job to end, asking again after 100, 200 ... 1600 ms
    // while it does not answer, with a second lease when the first was
    // refused. The position read (0 on failure) is remembered for the blank
    // check; a job that keeps running changes nothing. Up to about 40 s.
    static bool isRsctResponseCorrectly(const ResourceServiceProxyPtr& proxy);
    // The same on a worker thread; answer runs queued in receiver's thread,
    // not at all when receiver is gone by then.
    static void isRsctResponseCorrectlyAsync(const ResourceServiceProxyPtr& proxy, QObject* receiver,
                                             std::function<void(bool)> answer);
    // The holder reports exactly the expected ECuvettePosition.
    static bool checkFixedPathlength(const ResourceServiceProxyPtr& proxy, int expectedPosition);

    // Stored blanks -----------------------------------------------------------

    // The blank-related factor text of the method: the measuring conditions
    // of its blank joined by "," (cuvette position, then by analysis type the
    // unit, wavelengths in tenths of a nm, scan range, colour scale). With
    // beforeBlank an Auto path length takes the position remembered by the
    // last cuvette check, else cuvettePosition. False and an empty text when
    // the session is not active or the method lacks a step the text needs.
    static bool generateBlankRelatedFactor(resource::MethodEditSession& session, std::string& text,
                                           bool beforeBlank, int cuvettePosition);
    // method::BlankClearing::clearAll: the saved blanks of every method
    // emptied; the identifiers of those that may still hold one.
    static std::vector<std::string> clearAllBlankValueWhenResetLamp(const ResourceServiceProxyPtr& proxy);
    // method::BlankClearing::clearCodedTest: "501" alone.
    static bool clearCodedTestBlankValues(const ResourceServiceProxyPtr& proxy);

    // Charts (GUI thread) -----------------------------------------------------

    // The blank chart of a scan, a child of parent: a thick line without y
    // labels, y from -0.1 to 0.1 and x over the scan range, drawn empty.
    static brelantismodel::VuvizChartModel* createBlankChartModel(QObject* parent, double minWavelength,
                                                                  double maxWavelength);
    // Peak and valley numbers start again at 1, list labels at the list's
    // first entry.
    static void resetPeakAndValleyCount();
    // Fills the result chart through the world port and repaints it; the
    // numbered form labels the inner peaks from the list.
    static void buildResultChart(brelantismodel::VuvizChartModel_Result& model,
                                 const qdchart::WorldPort& world);
    static void buildNumberedResultChart(brelantismodel::VuvizChartModel_Result& model,
                                         const qdchart::WorldPort& world,
                                         const std::vector<std::int32_t>& numbers);
    // The windowed peak search of MethodHelper, points in ascending x, with
    // the window half width of a sensitivity 1 to 10 (8, 16, 40, 80 ... 656;
    // 40 for others) and threshold the level in percent of the y span above
    // the lowest y. Found points are appended; valleys keep their values.
    static void findPeaks(const std::vector<qdchart::WorldPoint>& points,
                          std::vector<qdchart::WorldPoint>& result, int sensitivity, double threshold);
    static void findValleys(const std::vector<qdchart::WorldPoint>& points,
                            std::vector<qdchart::WorldPoint>& result, int sensitivity, double threshold);
    // The window half width of a sensitivity.
    static long peakWindow(int sensitivity);

    // Popups (any thread; never waits for the answer) -------------------------

    // Closes every open popup.
    static void cancelAllInteractions(const std::shared_ptr<hmi::component::HmiProxy>& hmi);
    // While g_isInitFailed is set: the "initialization error" popup, true.
    static bool popupInitFailedRequireRestart(const std::shared_ptr<hmi::component::HmiProxy>& hmi);
    // The step popup unless valid.
    static void popupWavelengthStepNotValid(const std::shared_ptr<hmi::component::HmiProxy>& hmi, bool valid);

    // Runs work on a pool thread; answer gets its result queued in
    // receiver's thread, not at all when receiver is gone by then.
    static void answerLater(QObject* receiver, std::function<bool()> work, std::function<void(bool)> answer);

    // Queues call on the GUI thread from any thread; it runs only if target
    // (a GUI-thread object) still lives then. The pointer is read there,
    // never here: a receiver checked on this thread could be deleted before
    // an event posted to it arrives.
    template <typename T> static void queueWhileAlive(const QPointer<T>& target, std::function<void()> call)
    {
        queueOnApplication([target, call = std::move(call)]() {
            if (target)
                call();
        });
    }

    // Queues call on the application object's (GUI) thread.
    static void queueOnApplication(std::function<void()> call);
};

// Set when the start-up initialisation of the instrument failed.
extern std::atomic<bool> g_isInitFailed;