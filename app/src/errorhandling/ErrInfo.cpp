#include "errorhandling/ErrInfo.h"

#include "core/log.h"

#include <algorithm>
#include <atomic>
#include <iterator>

namespace errorhandling {
namespace errinfo_detail {

struct GroupRow
{
    uint32_t group;
    EErrorType type;
    uint32_t popupClass;
    const char* key;
};

// Indexed by group; row i describes group i.
constexpr GroupRow kGroups[] = {
    {0, eErrorType_OK, 0, nullptr},
    {1, eErrorType_INTERNAL_SW_ERROR, 0, "error_01_errUnexpected"},
    {2, eErrorType_HARDWARE, 1, "error_02_errDisplayBacklight"},
    {3, eErrorType_HARDWARE, 1, "error_03_errConnectionFailure"},
    {4, eErrorType_HARDWARE, 1, "error_04_errFilterDiscPostion"},
    {5, eErrorType_HARDWARE, 1, "error_05_errGratingPosition"},
    {6, eErrorType_HARDWARE, 1, "error_06_errWavelengthCheck"},
    {7, eErrorType_HARDWARE, 2, "error_07_errFinalInspectionConnection"},
    {8, eErrorType_HARDWARE, 1, "error_08_errEnergyCheck"},
    {9, eErrorType_HARDWARE, 1, "error_09_errDarkCurrentCheck"},
    {10, eErrorType_HARDWARE, 1, "error_10_errCellInvalidCommand"},
    {11, eErrorType_HARDWARE, 1, "error_11_errSysBaseline"},
    {12, eErrorType_HARDWARE, 0, "error_12_errCellCommunicationNoNewValues"},
    {13, eErrorType_HARDWARE, 1, "error_13_errMeasureTimeout"},
    {14, eErrorType_INTERNAL_SW_ERROR, 2, "error_14_errMeasureCellWrongState"},
    {15, eErrorType_INTERNAL_SW_ERROR, 0, "error_15_errMeasureInvalidRange"},
    {16, eErrorType_HARDWARE, 1, "error_16_errMeasureCellBootloader"},
    {17, eErrorType_HARDWARE, 1, "error_17_errPeripheralIOCTL"},
    {18, eErrorType_HARDWARE, 1, "error_18_errEeprom"},
    {19, eErrorType_USER_ABORT, 0, "error_19_errUserAborted"},
    {20, eErrorType_INTERNAL_SW_ERROR, 0, "error_20_errGraphWrongState"},
    {21, eErrorType_INTERNAL_SW_ERROR, 0, "error_21_errGraphResultRackUnavailable"},
    {22, eErrorType_INTERNAL_SW_ERROR, 0, "error_22_errGraphMaxNumDPExceeded"},
    {23, eErrorType_INTERNAL_SW_ERROR, 0, "error_23_errGraphMaxNumMarksExceeded"},
    {24, eErrorType_INTERNAL_SW_ERROR, 0, "error_24_errGraphWrongChannelID"},
    {25, eErrorType_INTERNAL_SW_ERROR, 0, "error_25_errGraphUnitNotSupported"},
    {26, eErrorType_INTERNAL_SW_ERROR, 0, "error_26_errGraphInvalidPoint"},
    {27, eErrorType_INTERNAL_SW_ERROR, 0, "error_27_errGraphOutOfMem"},
    {28, eErrorType_INTERNAL_SW_ERROR, 0, "error_28_errGardnerStandardsNotFound"},
    {29, eErrorType_INTERNAL_SW_ERROR, 0, "error_29_errResultNoResult"},
    {30, eErrorType_INTERNAL_SW_ERROR, 0, "error_30_errResultInvalidDPContainer"},
    {31, eErrorType_INTERNAL_SW_ERROR, 0, "error_31_errResultInvalidDPIndex"},
    {32, eErrorType_INTERNAL_SW_ERROR, 0, "error_32_errResultInvalidState"},
    {33, eErrorType_INTERNAL_SW_ERROR, 0, "error_33_errMFMissing"},
    {34, eErrorType_INTERNAL_SW_ERROR, 0, "error_34_errPCConnectPhysicalConnUnavail"},
    {35, eErrorType_INTERNAL_SW_ERROR, 0, "error_35_errPCConnectSessionNotActive"},
    {36, eErrorType_INTERNAL_SW_ERROR, 0, "error_36_errPCConnectWrite"},
    {37, eErrorType_INTERNAL_SW_ERROR, 0, "error_37_errOSVersionNotCompatible"},
    {38, eErrorType_INTERNAL_SW_ERROR, 0, "error_38_errFWVersionNotCompatible"},
    {39, eErrorType_WARNING, 1, "error_39_errSendScanBlank"},
    {40, eErrorType_WARNING, 0, "error_40_errSystemInfo"},
    {41, eErrorType_WARNING, 2, "error_41_errCellWrongState"},
    {42, eErrorType_INTERNAL_SW_ERROR, 2, "error_42_errReportFileGeneration"},
    {43, eErrorType_INTERNAL_SW_ERROR, 0, "error_43_errJob"},
    {44, eErrorType_HARDWARE, 1, "error_44_errCannotStopMeasure"},
    {45, eErrorType_HARDWARE, 0, "error_45_errCannotSuspendMeasure"},
    {46, eErrorType_HARDWARE, 0, "error_46_errCannotResumeMeasure"},
    {47, eErrorType_INTERNAL_SW_ERROR, 0, "error_47_errIgnoreCommand"},
    {48, eErrorType_INTERNAL_SW_ERROR, 0, "error_48_errFile"},
    {49, eErrorType_HARDWARE, 1, "error_49_errSendScanSingleWL"},
    {50, eErrorType_HARDWARE, 1, "error_50_errSwitchDisc"},
    {51, eErrorType_HARDWARE, 1, "error_51_errSingleModeEnergyScanParamsSetting"},
    {52, eErrorType_HARDWARE, 1, "error_52_errConnectionTimeOut"},
    {53, eErrorType_HARDWARE, 1, "error_53_errSystem"},
};

// Sub codes whose cause lies with the user or a device, not with the
// software: typed as warnings, whatever their group's type. Group 42, subs 7
// to 10: the USB stick refused a report file for a link, no regular file
// under its name or a write protection, or was pulled.
struct SubRow
{
    uint32_t group;
    uint16_t first;
    uint16_t last;
    EErrorType type;
};
constexpr SubRow kSubs[] = {
    {errReportFileGeneration, 7, 10, eErrorType_WARNING},
};

constexpr bool rowsMatchIndex()
{
    for (uint32_t i = 0; i < sizeof(kGroups) / sizeof(kGroups[0]); ++i)
        if (kGroups[i].group != i)
            return false;
    return true;
}
static_assert(sizeof(kGroups) / sizeof(kGroups[0]) == kLastErrorGroup + 1, "one row per group");
static_assert(rowsMatchIndex(), "row i describes group i");

const GroupRow* row(uint32_t group)
{
    return group <= kLastErrorGroup ? &kGroups[group] : nullptr;
}

std::atomic<TranslateFunction> g_translate{nullptr};

void replaceAll(std::string& text, const char* token, const std::string& value)
{
    std::string::size_type pos = 0;
    while ((pos = text.find(token, pos)) != std::string::npos) {
        text.replace(pos, 2, value);
        pos += value.size();
    }
}

} // namespace errinfo_detail

void setTranslateFunction(TranslateFunction fn)
{
    errinfo_detail::g_translate.store(fn);
}

std::string translateKey(const char* key)
{
    if (key == nullptr)
        return std::string();
    if (TranslateFunction fn = errinfo_detail::g_translate.load())
        return fn(key);
    return key;
}

void ErrInfo::clear()
{
    *this = ErrInfo();
}

void ErrInfo::SetErrInfo(uint32_t group, uint16_t sub, const std::string& p1, const std::string& p2,
                         const std::string& p3, const std::string& dbg)
{
    if (isError()) {
        CORE_LOG_ERROR(ERRORHANDLING, core::log::kLevelError,
                       "%sCErrInfo::SetErrInfo() is called TWICE! Previous call was", "");
        // Leaves its own trace of a group-1 record behind.
        ErrInfo twice;
        twice.SetErrInfo(errUnexpected, 10, "CErrInfo::SetErrInfo() is called TWICE! Previous call was");
    }
    m_group = group;
    m_sub = sub;
    m_p1 = p1;
    m_p2 = p2;
    m_p3 = p3;
    m_dbg = dbg;
    CORE_LOG(
        ERRORHANDLING, core::log::kLevelEvent,
        "%sCErrInfo::%s() is called with CErrInfo{Grp=%d, Sub=%d, %%1='%s', %%2='%s', %%3='%s', Dbg='%s', "
        "Type=%s, File='%s', Line=%d}",
        "", "SetErrInfo", m_group, m_sub, m_p1, m_p2, m_p3, m_dbg, getErrorTypeName(), m_file, m_line);
}

void ErrInfo::setQuietly(uint32_t group, uint16_t sub)
{
    const std::string file = m_file;
    const int line = m_line;
    *this = ErrInfo();
    m_group = group;
    m_sub = sub;
    m_file = file;
    m_line = line;
}

void ErrInfo::setParams(const std::string& p1, const std::string& p2, const std::string& p3)
{
    m_p1 = p1;
    m_p2 = p2;
    m_p3 = p3;
}

void ErrInfo::setFileLine(const std::string& file, int line)
{
    m_file = file;
    m_line = line;
}

bool ErrInfo::check(uint32_t group, uint16_t sub) const
{
    const bool same = equals(group, sub);
    if (!same)
        CORE_LOG(ERRORHANDLING, core::log::kLevelEvent,
                 "CErrInfo::check returns false because actual{%d,%d} != expected{%d,%d}", m_group, m_sub,
                 group, sub);
    return same;
}

EErrorType ErrInfo::getErrorType(uint32_t group, uint16_t sub)
{
    for (const errinfo_detail::SubRow& s : errinfo_detail::kSubs)
        if (group == s.group && sub >= s.first && sub <= s.last)
            return s.type;
    const errinfo_detail::GroupRow* r = errinfo_detail::row(group);
    return r != nullptr ? r->type : eErrorType_INTERNAL_SW_ERROR;
}

bool ErrInfo::isRefusedAnswer() const
{
    // The cell adapter's readers of a measurement's answer: the CSBL and
    // CDKC streams, the values, the blanks, the energies.
    static constexpr uint16_t kRefused[] = {91, 92, 94, 96, 98};
    return m_group == errCellInvalidCommand &&
           std::find(std::begin(kRefused), std::end(kRefused), m_sub) != std::end(kRefused);
}

uint32_t ErrInfo::getPopupClass(uint32_t group)
{
    // A group outside the table is a software fault the user must see.
    const errinfo_detail::GroupRow* r = errinfo_detail::row(group);
    return r != nullptr ? r->popupClass : ePopupClass_system;
}

const char* ErrInfo::getGroupKey(uint32_t group)
{
    const errinfo_detail::GroupRow* r = errinfo_detail::row(group);
    return r != nullptr ? r->key : nullptr;
}

std::string ErrInfo::getErrorTypeName() const
{
    switch (getErrorType()) {
    case eErrorType_OK:
        return "eErrorType_OK";
    case eErrorType_HARDWARE:
        return m_group == errEeprom ? std::string("Hardware error") : translateKey("error_53_errSystem");
    case eErrorType_INTERNAL_SW_ERROR:
        return "INTERNAL_SW_ERROR";
    case eErrorType_USER_ABORT:
        return "eErrorType_USER_ABORT";
    case eErrorType_WARNING:
        return translateKey("error_54_errwarning");
    default:
        return "eErrorType_undefined";
    }
}

std::string ErrInfo::getGroupText() const
{
    if (m_group == errNone || m_group > kLastErrorGroup)
        return std::string();
    if (m_group == errEeprom)
        return "Hardware error";
    if (m_group == errSystem)
        return translateKey("vuviz_popInfo_1000_hardware_error");
    return translateKey(getGroupKey(m_group));
}

void ErrInfo::substituteParams(std::string& text) const
{
    if (text.empty())
        return;
    errinfo_detail::replaceAll(text, "%1", m_p1);
    errinfo_detail::replaceAll(text, "%2", m_p2);
    errinfo_detail::replaceAll(text, "%3", m_p3);
}

} // namespace errorhandling
