#pragma once
// The error record every operation of the system reports its failures with.
//
// A record holds an error group (0 = no error), a sub code chosen by the
// reporting site, three parameter texts for the group's message, a debug text
// and the source position. A fixed table gives each group an error type and a
// popup class. Records are plain values: they are copied between threads
// (inside futures and device results) and have no lock.

#include <cstdint>
#include <string>

namespace errorhandling {

// How a group is reacted to. The printed names come from getErrorTypeName().
enum EErrorType : uint32_t
{
    eErrorType_OK = 0,
    eErrorType_HARDWARE = 1,
    eErrorType_INTERNAL_SW_ERROR = 2,
    eErrorType_USER_ABORT = 3,
    eErrorType_undefined = 4,
    eErrorType_WARNING = 5,
};

// Whether an error popup is shown and with which text.
enum EPopupClass : uint32_t
{
    ePopupClass_none = 0,
    ePopupClass_hardware = 1,
    ePopupClass_system = 2,
};

// The error groups, named after their translation keys.
enum EErrorGroup : uint32_t
{
    errNone = 0,
    errUnexpected = 1,
    errDisplayBacklight = 2,
    errConnectionFailure = 3,
    errFilterDiscPostion = 4,
    errGratingPosition = 5,
    errWavelengthCheck = 6,
    errFinalInspectionConnection = 7,
    errEnergyCheck = 8,
    errDarkCurrentCheck = 9,
    errCellInvalidCommand = 10,
    errSysBaseline = 11,
    errCellCommunicationNoNewValues = 12,
    errMeasureTimeout = 13,
    errMeasureCellWrongState = 14,
    errMeasureInvalidRange = 15,
    errMeasureCellBootloader = 16,
    errPeripheralIOCTL = 17,
    errEeprom = 18,
    errUserAborted = 19,
    errGraphWrongState = 20,
    errGraphResultRackUnavailable = 21,
    errGraphMaxNumDPExceeded = 22,
    errGraphMaxNumMarksExceeded = 23,
    errGraphWrongChannelID = 24,
    errGraphUnitNotSupported = 25,
    errGraphInvalidPoint = 26,
    errGraphOutOfMem = 27,
    errGardnerStandardsNotFound = 28,
    errResultNoResult = 29,
    errResultInvalidDPContainer = 30,
    errResultInvalidDPIndex = 31,
    errResultInvalidState = 32,
    errMFMissing = 33,
    errPCConnectPhysicalConnUnavail = 34,
    errPCConnectSessionNotActive = 35,
    errPCConnectWrite = 36,
    errOSVersionNotCompatible = 37,
    errFWVersionNotCompatible = 38,
    errSendScanBlank = 39,
    errSystemInfo = 40,
    errCellWrongState = 41,
    errReportFileGeneration = 42,
    errJob = 43,
    errCannotStopMeasure = 44,
    errCannotSuspendMeasure = 45,
    errCannotResumeMeasure = 46,
    errIgnoreCommand = 47,
    errFile = 48,
    errSendScanSingleWL = 49,
    errSwitchDisc = 50,
    errSingleModeEnergyScanParamsSetting = 51,
    errConnectionTimeOut = 52,
    errSystem = 53,
};

constexpr uint32_t kLastErrorGroup = 53;

class ErrInfo
{
public:
    ErrInfo() = default;

    // Back to "no error": group 0, sub code 0, empty texts, line 0.
    void clear();

    // Stores an error. A record that already holds one is overwritten (the last
    // reported error wins); the repeated call is traced. File and line stay.
    void SetErrInfo(uint32_t group, uint16_t sub, const std::string& p1 = std::string(),
                    const std::string& p2 = std::string(), const std::string& p3 = std::string(),
                    const std::string& dbg = std::string());
    // As SetErrInfo, without texts and without its log line: for answers
    // that are no failure and come at every poll (a stream that has nothing
    // new yet).
    void setQuietly(uint32_t group, uint16_t sub);
    void setParams(const std::string& p1, const std::string& p2, const std::string& p3);
    void setFileLine(const std::string& file, int line);

    uint32_t getGroup() const { return m_group; }
    uint16_t getSub() const { return m_sub; }
    bool isError() const { return m_group != 0; }
    bool isOK() const { return m_group == 0; }
    bool equals(uint32_t group, uint16_t sub) const { return m_group == group && m_sub == sub; }
    // As equals(), tracing the two pairs when they differ.
    bool check(uint32_t group, uint16_t sub) const;

    std::string getParam1() const { return m_p1; }
    std::string getParam2() const { return m_p2; }
    std::string getParam3() const { return m_p3; }
    std::string getDebugText() const { return m_dbg; }
    std::string getFile() const { return m_file; }
    int getLine() const { return m_line; }

    // The record's type: getErrorType(getGroup(), getSub()).
    EErrorType getErrorType() const { return getErrorType(m_group, m_sub); }
    // The type of an error of the group and sub code: the group's, or a
    // warning for a sub code whose cause lies with the user or a device (a
    // USB stick pulled or refused). A group without a row in the table is an
    // internal software error.
    static EErrorType getErrorType(uint32_t group, uint16_t sub);
    uint32_t getPopupClass() const { return getPopupClass(m_group); }
    // The cell's answer to a measurement could not be taken (broken, cut
    // short, its first package lost, a value that is no number): the
    // measurement failed, not the instrument.
    bool isRefusedAnswer() const;
    static uint32_t getPopupClass(uint32_t group);
    // The translation key of a group's text; empty for group 0 and unknown groups.
    static const char* getGroupKey(uint32_t group);

    std::string getErrorTypeName() const;
    // The group's message in the current language (UTF-8); empty for group 0
    // and for groups without a row.
    std::string getGroupText() const;
    // Replaces every "%1", then every "%2", then every "%3" by the parameters.
    void substituteParams(std::string& text) const;

private:
    uint32_t m_group = 0;
    uint16_t m_sub = 0;
    std::string m_p1;
    std::string m_p2;
    std::string m_p3;
    std::string m_dbg;
    std::string m_file;
    int m_line = 0;
};

// The error texts are translated by the user interface's translator, which
// lives above this layer: it installs a function that turns a translation key
// into the text of the current language (UTF-8). Until one is installed a key
// stands for itself, as it does in the translator when it has no translation.
using TranslateFunction = std::string (*)(const char* key);
void setTranslateFunction(TranslateFunction fn);
std::string translateKey(const char* key);

} // namespace errorhandling
