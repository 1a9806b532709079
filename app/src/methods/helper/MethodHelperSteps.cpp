// MethodHelper: steps of a method, their fields and records, and the rules of
// the colour scales.

#include "methods/helper/MethodHelper.h"

#include "core/log.h"

#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_EndOfMethod.h"
#include "methods/steps/MF_OperationCuvette.h"
#include "methods/steps/MF_OperationLid.h"
#include "methods/steps/MF_OperationQrReader.h"
#include "methods/steps/MF_OperationUsbA.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_PeakValley.h"
#include "methods/steps/MF_PerformanceTest.h"
#include "methods/steps/MF_Quantification.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Scan.h"
#include "methods/steps/MF_Service.h"
#include "methods/steps/MF_ServiceInstrumentHistory.h"
#include "methods/steps/MF_Service_Diagnosis.h"
#include "methods/steps/MF_Tervalin.h"
#include "methods/steps/MF_TervalinDiff.h"
#include "methods/steps/MF_Title.h"
#include "methods/steps/MF_WavePath.h"

namespace method_helper_detail {

// The first step of the class's type among the root's children, or null
// (also when a step of that type id is of another class).
template <typename Step> Step* firstStep(const method::MFNode& method)
{
    std::shared_ptr<method::MFNode> found;
    if (MethodHelper::findMFByType(method, Step::kTypeId, found) < 0)
        return nullptr;
    return dynamic_cast<Step*>(found.get()); // the tree keeps the step alive
}

template <typename Step> const typename Step::RecordType* recordOf(const method::MFNode& method)
{
    const Step* step = firstStep<Step>(method);
    return step != nullptr ? &step->getRecord() : nullptr;
}

template <typename Step> bool copyRecord(const method::MFNode& method, typename Step::RecordType& record)
{
    const auto* found = recordOf<Step>(method);
    if (found == nullptr)
        return false;
    record = *found;
    return true;
}

// A field of the first step's record, read by get; fallback without a step.
template <typename Step, typename T, typename Get>
T fieldOr(const method::MFNode& method, T fallback, Get&& get)
{
    const auto* record = recordOf<Step>(method);
    return record != nullptr ? static_cast<T>(get(*record)) : fallback;
}

// Copies a sample field when the method has a sample step and an analysis
// type; true with a sample step.
template <typename T, typename Get> bool sampleField(const method::MFNode& method, T& out, Get&& get);

// The title record when the method has a title with an analysis type.
const MFTitleRecord* typedTitle(const method::MFNode& method)
{
    const MFTitleRecord* title = recordOf<method::MF_Title>(method);
    return title != nullptr && title->m_analysisType != 0 ? title : nullptr;
}

template <typename T, typename Get> bool sampleField(const method::MFNode& method, T& out, Get&& get)
{
    const MFSampleRecord* record = recordOf<method::MF_Sample>(method);
    if (record != nullptr && typedTitle(method) != nullptr)
        out = static_cast<T>(get(*record));
    return record != nullptr;
}

} // namespace method_helper_detail

using method_helper_detail::fieldOr;
using method_helper_detail::recordOf;
using method_helper_detail::typedTitle;

int MethodHelper::findMFByType(const method::MFNode& method, int type, std::shared_ptr<method::MFNode>& step)
{
    const method::MFNode* root = &method;
    while (root->getParent() != nullptr)
        root = root->getParent();
    for (std::uint32_t i = 0; i < root->getChildCount(); ++i) {
        std::shared_ptr<method::MFNode> child = root->getChild(i);
        if (child->getType() == type) {
            step = std::move(child);
            return static_cast<int>(i);
        }
    }
    return -1;
}

int MethodHelper::getStepOrdinal(const method::MFNode& parent, int type, int childIndex)
{
    int ofType = 0;
    int ordinal = 0;
    for (std::uint32_t i = 0; i < parent.getChildCount(); ++i) {
        if (parent.getChild(i)->getType() != type)
            continue;
        ++ofType;
        if (static_cast<int>(i) == childIndex)
            ordinal = ofType;
    }
    return ordinal != 0 ? ordinal : ofType + 1;
}

errorhandling::ErrorHandler* MethodHelper::getErrorHandler(const method::MFNode& method)
{
    method::MF_Title* title = method_helper_detail::firstStep<method::MF_Title>(method);
    return title != nullptr ? &title->getErrorHandler() : nullptr;
}

int MethodHelper::getAnalysisType(const method::MFNode& method)
{
    return fieldOr<method::MF_Title>(method, 0, [](const MFTitleRecord& r) { return r.m_analysisType; });
}

bool MethodHelper::getMethodTitle(const method::MFNode& method, std::string& title)
{
    const MFTitleRecord* record = typedTitle(method);
    if (record != nullptr)
        title = record->m_method_title;
    return record != nullptr;
}

bool MethodHelper::getMethodId(const method::MFNode& method, std::string& id)
{
    const MFTitleRecord* record = typedTitle(method);
    if (record != nullptr)
        id = record->method_id;
    return record != nullptr;
}

bool MethodHelper::getMethodModifiedTime(const method::MFNode& method, core::datetime& time)
{
    const MFTitleRecord* record = typedTitle(method);
    if (record != nullptr)
        time = record->m_methodModifiedTime;
    return record != nullptr;
}

bool MethodHelper::isStatisticsEnabled(const method::MFNode& method)
{
    return fieldOr<method::MF_EndOfMethod>(method, false,
                                           [](const MFEndOfMethodRecord& r) { return r.m_statistics; });
}

int MethodHelper::getPrintoutType(const method::MFNode& method)
{
    return fieldOr<method::MF_Report>(method, 0, [](const MFReportRecord& r) { return r.m_printoutType; });
}

int MethodHelper::getReportKind(const method::MFNode& method)
{
    return recordOf<method::MF_Report>(method) != nullptr ? 2 : 0;
}

int MethodHelper::getExportToUSBType(const method::MFNode& method)
{
    return fieldOr<method::MF_Report>(method, 0, [](const MFReportRecord& r) { return r.m_exportToUSB; });
}

bool MethodHelper::isExportToEDEnabled(const method::MFNode& method)
{
    return fieldOr<method::MF_Report>(method, false, [](const MFReportRecord& r) { return r.m_exportToKD; });
}

int MethodHelper::getCalculationType(const method::MFNode& method)
{
    return fieldOr<method::MF_Calculation>(method, 0,
                                           [](const MFCalculationRecord& r) { return r.m_calculationType; });
}

int MethodHelper::getCurveType(const method::MFNode& method)
{
    return fieldOr<method::MF_Calculation>(method, 0,
                                           [](const MFCalculationRecord& r) { return r.m_curveType; });
}

bool MethodHelper::getSampleSizeEntryType(const method::MFNode& method, std::int32_t& type)
{
    const MFSampleRecord* record = recordOf<method::MF_Sample>(method);
    if (record != nullptr)
        type = static_cast<std::int32_t>(record->m_sampleSizeEntryType);
    return record != nullptr;
}

bool MethodHelper::getSampleSizeEntryTypeShort(const method::MFNode& method, std::int16_t& type)
{
    std::int32_t wide = 0;
    if (!getSampleSizeEntryType(method, wide))
        return false;
    type = static_cast<std::int16_t>(wide);
    return true;
}

bool MethodHelper::getSampleSize(const method::MFNode& method, decfloat& size)
{
    size.setNaN();
    return method_helper_detail::sampleField(method, size,
                                             [](const MFSampleRecord& r) { return r.m_sampleSize; });
}

bool MethodHelper::getSampleId(const method::MFNode& method, std::string& id)
{
    return method_helper_detail::sampleField(method, id,
                                             [](const MFSampleRecord& r) { return r.m_sampleID; });
}

bool MethodHelper::getSampleIdType(const method::MFNode& method, std::int32_t& type)
{
    return method_helper_detail::sampleField(method, type,
                                             [](const MFSampleRecord& r) { return r.m_sampleIDType; });
}

#define METHOD_HELPER_RECORD_GETTER(GETTER, STEP)                                                            \
    bool MethodHelper::GETTER(const method::MFNode& method, method::STEP::RecordType& record)                \
    {                                                                                                        \
        return method_helper_detail::copyRecord<method::STEP>(method, record);                               \
    }
METHOD_HELPER_RECORD_GETTER(getSampleRecord, MF_Sample)
METHOD_HELPER_RECORD_GETTER(getCalculationRecord, MF_Calculation)
METHOD_HELPER_RECORD_GETTER(getBlankRecord, MF_Blank)

bool MethodHelper::getOpticalPathRecord(const method::MFNode& method, MFOpticalPathRecord& record)
{
    if (!method_helper_detail::copyRecord<method::MF_OpticalPath>(method, record))
        return false;
    CORE_LOG(ALWAYS, core::log::kLevelEvent, "getOpticalPathRecord pNode:%p, recPos:%d",
             static_cast<const void*>(&method), int(record.m_cuvettePosition));
    return true;
}
METHOD_HELPER_RECORD_GETTER(getScanRecord, MF_Scan)
METHOD_HELPER_RECORD_GETTER(getQuantificationRecord, MF_Quantification)
METHOD_HELPER_RECORD_GETTER(getColorRecord, MF_Color)
METHOD_HELPER_RECORD_GETTER(getTervalinRecord, MF_Tervalin)
METHOD_HELPER_RECORD_GETTER(getTervalinDiffRecord, MF_TervalinDiff)
METHOD_HELPER_RECORD_GETTER(getPeakValleyRecord, MF_PeakValley)
METHOD_HELPER_RECORD_GETTER(getWavePathRecord, MF_WavePath)
METHOD_HELPER_RECORD_GETTER(getPerformanceTestRecord, MF_PerformanceTest)
METHOD_HELPER_RECORD_GETTER(getServiceRecord, MF_Service)
METHOD_HELPER_RECORD_GETTER(getOperationUSBARecord, MF_OperationUsbA)
METHOD_HELPER_RECORD_GETTER(getOperationQrReaderRecord, MF_OperationQrReader)
METHOD_HELPER_RECORD_GETTER(getOperationLidRecord, MF_OperationLid)
METHOD_HELPER_RECORD_GETTER(getOperationCuvetteRecord, MF_OperationCuvette)
METHOD_HELPER_RECORD_GETTER(getServiceDiagnosisRecord, MF_Service_Diagnosis)
METHOD_HELPER_RECORD_GETTER(getServiceInstrumentHistoryRecord, MF_ServiceInstrumentHistory)
#undef METHOD_HELPER_RECORD_GETTER

int MethodHelper::getMeasurementTypeOfColorScale(int colorScale)
{
    switch (colorScale) {
    case eColorScale_av:
    case eColorScale_asbc:
    case eColorScale_color410:
    case eColorScale_color7887:
    case eColorScale_ebc:
    case eColorScale_glories:
    case eColorScale_hessives:
    case eColorScale_iodine:
    case eColorScale_sacu254corr:
    case eColorScale_sacu254:
    case eColorScale_saca254:
    case eColorScale_saca436:
    case eColorScale_sugar137:
    case eColorScale_sugar2310:
    case eColorScale_sugar239:
    case eColorScale_sugar91238:
    case eColorScale_uvabs254:
    case eColorScale_orgconst:
        return 1;
    case eColorScale_astm:
    case eColorScale_chromaticity:
    case eColorScale_ciecolordiff:
    case eColorScale_cielab:
    case eColorScale_cieluv:
    case eColorScale_gardner:
    case eColorScale_hazen:
    case eColorScale_oivwine:
    case eColorScale_saybolt:
    case eColorScale_tv:
    case eColorScale_txtytz:
    case eColorScale_yellowness:
        return 2;
    default:
        return 0;
    }
}

int MethodHelper::getColorScaleMeasurementType(int colorScale)
{
    return getMeasurementTypeOfColorScale(colorScale);
}

int MethodHelper::getMeasurementCount(int analysisType, int colorScale)
{
    switch (analysisType) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 11:
    case 12:
        return 1;
    case 4:
        return colorScale == eColorScale_av ? 3 : colorScale == eColorScale_ciecolordiff ? 2 : 1;
    default:
        return 0;
    }
}

bool MethodHelper::hasExtraSummarySlot(const method::MFNode&)
{
    return false;
}
