#include "methods/steps/MF_Report.h"

#include "context/measurement/ContextInterfaceMeasureAdjust.h"
#include "context/measurement/ContextInterfaceMeasureColor.h"
#include "context/measurement/ContextInterfaceMeasurePerformanceTest.h"
#include "context/measurement/ContextInterfaceMeasurePhoto.h"
#include "context/measurement/ContextInterfaceMeasureQuantification.h"
#include "context/measurement/ContextInterfaceMeasureScan.h"
#include "context/measurement/ContextInterfaceMeasureSpectro.h"
#include "context/shared/StepScreen.h"
#include "core/datetime.h"
#include "core/log.h"
#include "core/shutdown_latch.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/LinePrinterProxy.h"
#include "device/component/peripherals/LinePrinterVDD.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "device/component/peripherals/USBObserverProxy.h"
#include "errorhandling/ErrorHandler.h"
#include "job/JobExecutionContext.h"
#include "job/JobServiceProxies.h"
#include "methods/helper/MethodHelper.h"
#include "model/AbstractInteractionModel.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "protocolservice/ProtocolService.h"
#include "protocolservice/ProtocolServiceProxy.h"
#include "resource/ResourceMetaDataList.h"
#include "resource/ResultResource.h"
#include "resource/ResultSessions.h"
#include "resource/component/ResourceServiceProxy.h"
#include "result/ResultHelper.h"
#include "result/ResultRack.h"
#include "result/sample/SampleList.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"
#include "translator/KeyTable.h"
#include "translator/UVTranslator.h"
#include "util/KeyTexts.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace method {

namespace mf_report_detail {

// The pause before a report; cut short by the shutdown.
constexpr std::uint32_t kBeforeReportPauseMs = 500;
constexpr std::int32_t kApplicationKovaDirect = 3;
constexpr std::int32_t kExportKind = 2;
constexpr int kBeepNoStick = 1;
constexpr int kBeepHistory = 2;
constexpr int kBeepError = 3;
constexpr std::uint32_t kPopupWarning = 18;
constexpr std::int32_t kHistoryWarningPriority = model::kCritical;
// The stored measurement results at which the user is warned.
constexpr int kHistoryWarnings[] = {50, 60, 70, 80, 90};

// The text of a catalogue key; its English text while no translator runs
// (a run without screens).
QString textOf(const char* key)
{
    if (const translator::UVTranslator* tr = translator::UVTranslator::instance(false))
        return tr->translate(key);
    for (const translator::KeyText& entry : translator::keyTable())
        if (std::strcmp(entry.key, key) == 0)
            return QString::fromUtf8(entry.english);
    return QString();
}

void logAlways(const std::string& line)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "%s", line.c_str());
}

// The result proxies of the job.
std::shared_ptr<resource::component::ResourceServiceProxy> resources(job::JobExecutionContext& ctx)
{
    job::JobServiceProxies* proxies = ctx.getServiceProxies();
    return proxies != nullptr ? proxies->getResourceServiceProxy() : nullptr;
}

std::shared_ptr<protocolservice::component::ProtocolServiceProxy> protocol(job::JobExecutionContext& ctx)
{
    job::JobServiceProxies* proxies = ctx.getServiceProxies();
    return proxies != nullptr ? proxies->getProtocolServiceProxy() : nullptr;
}

// Waits for a future's value; false when it was not set within the time.
template <typename T> bool awaitValue(core::future<T> future, std::uint32_t limitMs, T& value)
{
    return future.get(value, limitMs);
}

// An error of the report shown in the error popup (the step goes on).
void reportError(job::JobExecutionContext& ctx, const char* what, const QString& title,
                 const QString& message)
{
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "MF_Report::executeImpl %s", what);
    MethodHelper::showPopup(ctx, model::OkCancelPopupInteractionModel::kKindErrorOk, title, message);
}

void printError(job::JobExecutionContext& ctx, const char* what)
{
    reportError(ctx, what, textOf("vuviz_peripheral_printer_text"),
                textOf("stringFileds_000_diagnosticsPrinterCheck"));
}

// message: the key of the text that tells why.
void exportError(job::JobExecutionContext& ctx, const char* what, const char* message)
{
    reportError(ctx, what, textOf("vuviz_result_export_to_usb_stick_error_title_text"), textOf(message));
}

// The analysis types of the performance tests that keep the screen's chart.
bool isPerformanceTest(int type)
{
    return type >= eAnalysisTypeid_AnalysisType_WavelengthAccuracy &&
           type <= eAnalysisTypeid_AnalysisType_TervalinNivora &&
           type != eAnalysisTypeid_AnalysisType_Favorites;
}

bool isAdjustment(int type)
{
    return type == eAnalysisTypeid_AnalysisType_Systembaseline ||
           type == eAnalysisTypeid_AnalysisType_Darkcurrent;
}

// Whether a stored rack holds the result of a measurement (types 1 to 5 in
// its first sample's "ApplicationCatalog").
bool isMeasurementRack(resource::component::ResourceServiceProxy& service, const std::string& name)
{
    resource::ResultReadSession session(name);
    service.requestSession(session);
    bool counted = false;
    if (session.isActive()) {
        result::ResultRack& rack = session.getResultRack();
        const sample::AbstractSample* first = rack.getSamples().getSample(0);
        int catalog = 0;
        counted =
            first != nullptr &&
            result::ResultHelper(&rack).getResultValue(first->getName(), "ApplicationCatalog", catalog) &&
            MethodHelper::isMeasurementAnalysisType(catalog);
    }
    service.releaseSession(session);
    return counted;
}

} // namespace mf_report_detail

using namespace mf_report_detail;

MF_Report::MF_Report() = default;
MF_Report::~MF_Report() = default;

bool MF_Report::beforeMethodExecuteImpl(job::JobExecutionContext&)
{
    logHook("beforeMethodExecuteImpl");
    const int type = MethodHelper::getAnalysisType(*this);
    if (type == eAnalysisTypeid_AnalysisType_WavelengthAccuracy ||
        type == eAnalysisTypeid_AnalysisType_PhotometricAccuracy)
        MethodHelper::getPerformanceTestRecord(*this, m_performanceTestRecord);
    return true;
}

bool MF_Report::beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    core::shutdown_latch::sleep(kBeforeReportPauseMs, "MF_Report::beforeReportPause");
    logHook("beforeMethodFunctionExecuteImpl");
    m_screenInterface.reset();
    const int type = MethodHelper::getAnalysisType(*this);
    switch (type) {
    case eAnalysisTypeid_AnalysisType_Photometric:
        m_screenInterface = context::makeAdaptor<context::ContextInterfaceMeasurePhoto>(ctx);
        break;
    case eAnalysisTypeid_AnalysisType_Scan:
        m_screenInterface = context::makeAdaptor<context::ContextInterfaceMeasureScan>(ctx);
        break;
    case eAnalysisTypeid_AnalysisType_Quantification:
        m_screenInterface = context::makeAdaptor<context::ContextInterfaceMeasureQuantification>(ctx);
        break;
    case eAnalysisTypeid_AnalysisType_Color:
        m_screenInterface = context::makeAdaptor<context::ContextInterfaceMeasureColor>(ctx);
        break;
    case eAnalysisTypeid_AnalysisType_Tervalin:
        m_isCodedTest = true;
        m_screenInterface = context::makeAdaptor<context::ContextInterfaceMeasureSpectro>(ctx);
        break;
    default:
        if (isPerformanceTest(type))
            m_screenInterface = context::makeAdaptor<context::ContextInterfaceMeasurePerformanceTest>(ctx);
        else if (isAdjustment(type))
            m_screenInterface = context::makeAdaptor<context::ContextInterfaceMeasureAdjust>(ctx);
        break;
    }
    if (isPerformanceTest(type) || isAdjustment(type)) {
        const context::StepScreen& screen = context::stepScreenOf(context::receivingScreen(ctx));
        m_isServiceMode = screen.isServiceMode();
        if (isPerformanceTest(type)) {
            m_spectrumPoints.clear();
            screen.spectrumChart(m_spectrumWorldPort, m_spectrumPoints);
        }
    }
    return true;
}

void MF_Report::analysisFinished(bool userStop)
{
    if (m_screenInterface)
        Q_EMIT m_screenInterface->signal_analysis_finished(userStop);
}

bool MF_Report::executeImpl(job::JobExecutionContext& ctx)
{
    logHook("executeImpl");
    const int type = MethodHelper::getAnalysisType(*this);
    // The tutorial's demonstration, a service run and an adjustment are
    // neither printed, exported nor sent; nor is a result while the
    // instrument is being switched off: it is stored, and prints later from
    // the history.
    const bool switchingOff = core::shutdown_latch::raised();
    if (switchingOff)
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "MF_Report::executeImpl switching off: the result is neither printed, exported nor sent");
    if (setup::SystemInfo::instance()->m_isTutorialActive || m_isServiceMode || isAdjustment(type) ||
        switchingOff) {
        m_record.m_printoutType = ePrintoutTypeid_PrintoutType_No;
        m_record.m_exportToUSB = eExportToUSBTypeid_ExportToUSBType_No;
        m_record.m_exportToKD = false;
    }

    // A stopped or failed run reports nothing, and keeps the service files of
    // the last good run.
    errorhandling::ErrorHandler* errors = MethodHelper::getErrorHandler(*this);
    if (errors != nullptr && (errors->hasError() || errors->handleStepError(ctx))) {
        analysisFinished(true);
        return false;
    }

    if (m_isServiceMode) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Report::%s(%d) prepare service result", "executeImpl",
                 __LINE__);
        createServiceResultFile(ctx);
        exportServiceCharts(ctx, type);
    }

    const core::datetime now;
    const std::string stamp = now.toString();
    MethodHelper::addResultValue(ctx, "StandardDateTimeAnalysis", stamp, 0, 0);
    if (result::ResultRack* rack = ctx.getResultRack(std::string()))
        rack->getMetaData().setDateTimeValue("method.date", now);
    MethodHelper::addResultValue(ctx, "DateTimeAnalysis", stamp, 0, 0);

    if (type == eAnalysisTypeid_AnalysisType_Tervalin) {
        std::string text;
        if (MethodHelper::getResultText(ctx, "StandardBlankSaveTime", text))
            MethodHelper::addResultValue(ctx, "BlankSaveTime", text, 0, 0);
        text.clear();
        if (MethodHelper::getResultText(ctx, "StandardReagentBlankTime", text))
            MethodHelper::addResultValue(ctx, "ReagentBlankTime", text, 0, 0);
        text.clear();
        if (MethodHelper::getResultText(ctx, "StandardTestKitExpiredTime", text)) {
            std::replace(text.begin(), text.end(), '/', '-');
            MethodHelper::addResultValue(ctx, "TestKitExpiredTime", text, 0, 0);
        }
    }

    if (m_record.m_printoutType != ePrintoutTypeid_PrintoutType_No)
        print(ctx);
    if (!m_isServiceMode)
        MethodHelper::cancelAllInteractions(ctx);
    if (m_record.m_exportToUSB != eExportToUSBTypeid_ExportToUSBType_No)
        exportToStick(ctx);
    if (m_record.m_exportToKD)
        sendToPc(ctx);
    return true;
}

void MF_Report::print(job::JobExecutionContext& ctx)
{
    const auto service = resources(ctx);
    device::component::DeviceLease<resource::LinePrinterProxy_ExecuteSession> printer(
        service.get(), device::component::LinePrinterVDD::kResourceName);
    if (!printer.isActive()) {
        printError(ctx, "printer not leased");
        return;
    }
    bool opened = false;
    if (!awaitValue(printer.proxy()->open(), kPrinterAnswerMs, opened) || !opened) {
        printError(ctx, "printer not opened");
        printer.proxy()->close();
        return;
    }
    device::component::ELinePrinterType kind{};
    if (!awaitValue(printer.proxy()->getPrinterType(), kPrinterAnswerMs, kind)) {
        printError(ctx, "printer type not answered");
    } else if (kind == device::component::ELinePrinterType(1)) {
        const auto print = protocol(ctx);
        std::int32_t sample = static_cast<std::int32_t>(ctx.getCurrentSampleIndex());
        bool skipBuilding = false;
        errorhandling::ErrInfo error;
        if (!print) {
            printError(ctx, "print service missing");
        } else {
            if (m_screenInterface)
                m_screenInterface->notifyPrinting(true);
            if (!awaitValue(print->printAnalysis(ctx.getResultRack(std::string()), sample, skipBuilding,
                                                 printer.session()),
                            kPrintMs, error))
                printError(ctx, "print timed out");
            else if (error.isError())
                printError(ctx, "print failed");
            if (m_screenInterface)
                m_screenInterface->notifyPrinting(false);
        }
    }
    printer.proxy()->close();
}

void MF_Report::exportToStick(job::JobExecutionContext& ctx)
{
    const bool stick = device::component::g_usbObserverPlugin != nullptr &&
                       device::component::g_usbObserverPlugin->getUsbMemoryStickStatus();
    if (!stick) {
        MethodHelper::BeepOn(ctx, kBeepNoStick);
        exportError(ctx, "no USB stick", "vuviz_popup_import_failed_content1_PopText_268");
        return;
    }
    device::component::DeviceLease<resource::USBObserverProxy_ExecuteSession> observer(resources(ctx).get(),
                                                                                       "USBObserver");
    if (!observer.isActive()) {
        logAlways("usb_observer_execute_session not active!");
        exportError(ctx, "USB observer not leased", "vuviz_result_export_to_usb_stick_error_text");
        return;
    }
    const auto exporter = protocol(ctx);
    std::int32_t sample = static_cast<std::int32_t>(ctx.getCurrentSampleIndex());
    bool skipBuilding = false;
    std::int32_t kind = kExportKind;
    errorhandling::ErrInfo error;
    const bool answered = exporter && awaitValue(exporter->exportAnalysis(ctx.getResultRack(std::string()),
                                                                          sample, skipBuilding, kind),
                                                 kExportMs, error);
    if (!answered || error.isError()) {
        MethodHelper::BeepOn(ctx, kBeepError);
        // The stick's refusal (a link, write-protected) is named as such.
        exportError(ctx, answered ? "export failed" : "export timed out",
                    protocolservice::component::ProtocolService::exportErrorKey(error));
    }
    ::sync();
}

void MF_Report::sendToPc(job::JobExecutionContext& ctx)
{
    if (g_ApplicationMode == kApplicationKovaDirect) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Report::%s(%d) before sendAnalysisToPC", "executeImpl",
                 __LINE__);
        MethodHelper::sendAnalysisToPC(ctx, this, MethodHelper::isStatisticsEnabled(*this), true,
                                       m_isCodedTest ? 1 : 0);
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Report::%s(%d) after sendAnalysisToPC", "executeImpl",
                 __LINE__);
    } else if (setup::SystemInfo::instance()->m_kdWarning) {
        // The home screen's reminder to switch the PC export on.
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Report::%s(%d) PC software not connected", "executeImpl",
                 __LINE__);
        Q_EMIT setup::SystemInfo::instance()->signalPopupKovaDirectWarning();
    }
}

void MF_Report::warnOnHistorySize(job::JobExecutionContext& ctx)
{
    const auto service = resources(ctx);
    if (!service)
        return;
    resource::ResourceMetaDataList racks;
    service->getResources(racks, resource::ResultResource::getResourceType());
    std::uint16_t count = 0;
    for (std::size_t i = 0; i < racks.size(); ++i) {
        std::string name;
        const std::shared_ptr<coreex::MetaData> metadata = racks.getMetaData(i);
        if (metadata && metadata->getValue(util::kPrimaryKeyMetaKey, name) &&
            isMeasurementRack(*service, name))
            ++count;
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Report::afterMethodFunctionExecuteImpl histotyNum=%d\n",
             static_cast<int>(count));
    if (std::find(std::begin(kHistoryWarnings), std::end(kHistoryWarnings), count) ==
        std::end(kHistoryWarnings))
        return;
    MethodHelper::BeepOn(ctx, kBeepHistory);
    MethodHelper::showPopup(ctx, kPopupWarning, textOf("vuviz_eGUIDEPopupType_WarningStr"),
                            textOf("vuviz_1163_History_Reach50_text_PopText_531").arg(count),
                            kHistoryWarningPriority);
}

bool MF_Report::afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    const int type = MethodHelper::getAnalysisType(*this);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Report::afterMethodFunctionExecuteImpl currentAnaType=%d\n",
             type);
    if (MethodHelper::isMeasurementAnalysisType(type))
        warnOnHistorySize(ctx);
    analysisFinished(false);
    if (result::ResultRack* rack = ctx.getResultRack(std::string()))
        rack->getMetaData().setIntValue("method.resStatus", 0);
    MethodHelper::addResultInt(ctx, "SampResStat", 0, 0);
    return true;
}

} // namespace method
