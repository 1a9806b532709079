#pragma once
// The frame of the performance-test parameter screens: the edit session on
// the test's stored method with working copies of its eight steps, the
// first tab's rows (name, place in the performance-test list, exports,
// printout), the last-performed row, the keyboards of a screen's own rows,
// the start of the test (plain, or checking the stored blank first) and its
// restarts from the online screen. A screen declares its kind and its rows;
// the shared row setters (limit, unit, duration, wavelength, identifiers)
// live here once.
//
// Without the method (not stored, leased elsewhere, or lacking one of the
// steps the rows edit: title, wave path, performance test, measurement,
// report, blank) the rows are empty, a start shows the error popup and
// leaving the screen writes nothing.

#include "context/parameters/ParameterContext.h"
#include "core/decfloat.h"
#include "importexport/PerformanceTestXml.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_PeakValley.h"
#include "methods/steps/MF_PerformanceTest.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Scan.h"
#include "methods/steps/MF_Title.h"
#include "methods/steps/MF_WavePath.h"
#include "model/KeyboardInteractionModel.h"
#include "resource/MethodSessions.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace context {

// The name of a performance test by its method id ("B01", "701", "D02" ...);
// empty for an id that names no test.
QString performanceTestName(const QString& methodId);

class PerformanceParametersContext : public ParameterContext
{
    Q_OBJECT
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY pageTitleChanged)
    Q_PROPERTY(QString methodNameValue READ methodNameValue CONSTANT)
    Q_PROPERTY(QString positionValue READ positionValue WRITE setPositionValue NOTIFY positionValueChanged)
    Q_PROPERTY(QString printOutValue READ printOutValue WRITE setPrintOutValue NOTIFY printOutValueChanged)
    Q_PROPERTY(QString exportToUsbValue READ exportToUsbValue WRITE setExportToUsbValue NOTIFY
                   exportToUsbValueChanged)
    Q_PROPERTY(QString exportKovaDirectValue READ exportKovaDirectValue WRITE setExportKovaDirectValue NOTIFY
                   exportKovaDirectValueChanged)
    Q_PROPERTY(QString lastPerformedValue READ lastPerformedValue CONSTANT)
public:
    // What tells the screens apart.
    struct Kind
    {
        const char* page;
        const char* className;
        int analysisType;
        // The start checks the stored blank (photometric accuracy, noise,
        // check standards, stray light, wavelength accuracy) or always
        // measures one.
        bool blankCheck;
        // MF_Scan or MF_Photometric.
        int measurementType;
        // Error sub codes of group 53: start, cuvette restart, blank close.
        std::uint16_t startSub;
        std::uint16_t restartSub;
        std::uint16_t closeSub;
    };
    static constexpr int kPositionSlots = PerformanceTestXml::kSlotCount;

    PerformanceParametersContext(const Kind& kind, hmi::ContextManager* contextManager,
                                 const QString& methodId);
    ~PerformanceParametersContext() override;

    const Kind& kind() const { return m_kind; }
    // The page on top: the screen's own or one of its sub-pages.
    const QString& currentPage() const { return m_currentPage; }
    const std::string& contextName() const { return m_contextName; }
    void setIsServiceMode(bool serviceMode) { m_serviceMode = serviceMode; }
    bool isServiceMode() const { return m_serviceMode; }
    // The session is held and the steps the rows edit were found.
    bool hasMethod() const;
    // The working copies; null without the method.
    MFTitleRecord* titleRecord() const;
    MFPerformanceTestRecord* testRecord() const;
    MFWavePathRecord* wavePathRecord() const;
    MFPhotometricRecord* photometricRecord() const;
    MFBlankRecord* blankRecord() const;
    MFReportRecord* reportRecord() const;

    void loadParameters();
    // The working copies into the method, the list file when a test moved;
    // false when the store refused.
    bool saveParameters();
    void onContextPush() override {}
    void onContextPop() override;
    void startMethod() override { startButtonEvent(); }

public Q_SLOTS:
    virtual QString pageTitle() const;
    virtual QString methodNameValue() const;
    QString positionValue();
    void setPositionValue(const QString& value);
    QString printOutValue() const;
    void setPrintOutValue(const QString& value);
    QString exportToUsbValue() const;
    void setExportToUsbValue(const QString& value);
    QString exportKovaDirectValue() const;
    void setExportKovaDirectValue(const QString& value);
    QString lastPerformedValue() const;

    void showStringKeyboardInteraction(const QString& buttonName, const QString& buttonValue);
    void keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result);
    void restartButtonEvent(bool isCuvetteRestart = false) override;
    void resultBlankCloseButtonEvent() override;

    virtual void goBackButtonEvent();
    void startButtonEvent();
    QString getPerformanceTestMethodName(int index);
    int getPositionCount();

Q_SIGNALS:
    void pageTitleChanged();
    void positionValueChanged();
    void printOutValueChanged();
    void exportToUsbValueChanged();
    void exportKovaDirectValueChanged();

protected:
    // A row that opens a keyboard: text (lengths) or numeric (range,
    // decimals, unit); its answer goes to set.
    struct KeyboardRow
    {
        QString label;
        bool text = false;
        int minLength = 0;
        int maxLength = 20;
        decfloat minimum;
        decfloat maximum;
        int decimals = 0;
        bool infinite = true;
        QString unit;
        std::function<void(const QString&)> set;
    };
    static KeyboardRow textRow(const QString& label, std::function<void(const QString&)> set);
    static KeyboardRow numberRow(const QString& label, const char* minimum, const char* maximum, int decimals,
                                 const QString& unit, std::function<void(const QString&)> set);

    // The rows of the screen's keyboards as they stand now.
    virtual std::vector<KeyboardRow> keyboardRows() { return {}; }
    // The text after " - " in the page title; none by default.
    virtual QString titleDetail() const { return QString(); }
    // A step of the screen's own before the start stores the method; false
    // ends the start.
    virtual bool beforeStart() { return true; }
    // The test's name when its id names none.
    virtual QString fallbackName() const { return QString(); }
    // The printout's rows after the reference-values row, [label, value];
    // none by default.
    virtual std::vector<std::pair<QString, QString>> referenceValuePrintRows() { return {}; }
    void appendPrintExpansion(const QString& label, protocolservice::Section& section) override;

    // Sub-pages shown with this screen as their context; the context stack
    // keeps the screen once.
    bool onMainPage() const { return m_currentPage == QLatin1String(m_kind.page); }
    void showSubPage(const char* page, bool rememberPrevious = true);
    // Closes the top sub-page; the page below is returnTo.
    void closeSubPage(const QString& returnTo);
    QString previousPage() const { return m_previousPage; }

    void stamp();
    void remeasure();
    // Shared rows: each answers whether it changed the record.
    // A decimal field: the text's number compared before rounding, stored
    // rounded to the decimals; asks for a new blank.
    bool changeDecimal(decfloat& field, const QString& text, int decimals);
    // An identifier (UTF-8), compared exactly; stamps the method.
    bool changeIdentifier(std::string& field, const QString& text);
    static QString fixedText(const decfloat& value, int decimals);
    // The limit of the test's unit (absorbance 4, transmission 2 decimals),
    // compared before rounding.
    bool changeLimit(const QString& text);
    // absText picks unit 0 (photometric unit 1), transText unit 1 (2), any
    // other text unit 0; stamps and asks for a new blank.
    bool changeUnit(const QString& text, const QString& absText, const QString& transText);
    // A whole number of seconds; no number or out of the 16-bit range: 0.
    bool changeSeconds(std::int16_t& field, const QString& text);
    // The first wavelength as a whole number, in both records.
    bool changeWavelength1(const QString& text);
    // A text field (UTF-8), compared exactly.
    bool changeText(std::string& field, const QString& text);
    QString limitText() const;
    QString unitText(const QString& absText, const QString& transText) const;
    QString secondsText(std::int16_t seconds) const;
    QString wavelength1Text() const;

    method::MFStepHandle<method::MF_Title> m_title;
    method::MFStepHandle<method::MF_Sample> m_sample;
    method::MFStepHandle<method::MF_WavePath> m_wavePath;
    method::MFStepHandle<method::MF_PerformanceTest> m_performanceTest;
    method::MFStepHandle<method::MF_OpticalPath> m_opticalPath;
    method::MFStepHandle<method::MF_Photometric> m_photometric;
    method::MFStepHandle<method::MF_Scan> m_scan;
    method::MFStepHandle<method::MF_Report> m_report;
    method::MFStepHandle<method::MF_Blank> m_blank;
    // The wavelength-accuracy scan's peak search, when the method has one.
    method::MFStepHandle<method::MF_PeakValley> m_peakValley;

private:
    void runStart(bool checkCell, std::uint16_t cellSub, bool checkStoredBlank);
    void forceNewBlank();
    // A first-tab row changed: a new blank, the method stamped, the signal.
    void reportChanged(void (PerformanceParametersContext::*changed)());
    const KeyboardRow* findRow(const std::vector<KeyboardRow>& rows, const QString& label) const;

    const Kind m_kind;
    const std::string m_contextName;
    std::string m_methodId;
    resource::MethodEditSession m_methodSession;
    QString m_keyboardButtonName;
    std::string m_keyboardText;
    decfloat m_keyboardNumber;
    PerformanceTestXml m_listFile;
    int m_position = 0;
    bool m_listChanged = false;
    bool m_serviceMode = false;
    QString m_currentPage;
    QString m_previousPage;
    // The cell is asked before the next start.
    bool m_checkCell = true;
};

} // namespace context
