#include "protocolservice/ProtocolService.h"

#include "core/log.h"
#include "methods/MFNode.h"
#include "methods/helper/MethodHelper.h"
#include "protocolservice/PrintoutResults.h"
#include "protocolservice/ProtocolServiceProxyProvider.h"
#include "result/ResultRack.h"
#include "util/Spreadsheet.h"

namespace protocolservice::component {

ProtocolService::ProtocolService(ProtocolServiceProxyProvider* provider)
    : coreex::CActiveComponent(provider), m_proxyProvider(provider)
{
}

ProtocolService::~ProtocolService() = default;

bool ProtocolService::prepareData(result::ResultRack* rack, std::int32_t sampleIndex, std::int32_t mode)
{
    m_sampleIndex = sampleIndex;
    m_resultRack = rack;
    m_mode = mode;
    if (sampleIndex == 0)
        m_headerBuilt = false; // a new series begins
    m_items.clear();
    m_sampleName.clear();
    if (rack == nullptr)
        return false;
    m_methodRoot = rack->getMethod().getRoot();
    m_analysisType = MethodHelper::getAnalysisType(*m_methodRoot);
    m_statistics = MethodHelper::isStatisticsEnabled(*m_methodRoot);
    // The closing requests of a series (index -1) need only the series state.
    if (sampleIndex == -1)
        return true;
    const sample::AbstractSample* sample =
        sampleIndex >= 0 ? rack->getSamples().getSample(static_cast<std::uint32_t>(sampleIndex)) : nullptr;
    if (sample == nullptr)
        return false;
    m_sampleName = sample->getName();
    m_unit = PrintoutResults(rack, m_sampleName).value("Unit", 0);
    return true;
}

bool ProtocolService::buildPrintout(std::int32_t mode, result::ResultRack* rack, std::int32_t sampleIndex,
                                    bool skipBuild, bool longForm)
{
    // Index -1 belongs to the closing requests, which build nothing.
    if (!prepareData(rack, sampleIndex, mode) || sampleIndex < 0)
        return false;
    if (skipBuild)
        return true;
    if (!m_statistics || !m_headerBuilt) {
        addHeader(longForm);
        m_headerBuilt = true;
    }
    PrintoutPoints dropped;
    runBuilder(longForm, dropped, false);
    return true;
}

bool ProtocolService::buildHistoryPrintout(result::ResultRack* rack, std::int32_t sampleIndex,
                                           PrintoutPoints& points, bool longForm)
{
    if (!prepareData(rack, sampleIndex, kModeDisplay) || sampleIndex < 0)
        return false;
    addHeader(longForm);
    m_headerBuilt = true;
    runBuilder(longForm, points, true);
    return true;
}

void ProtocolService::printRequest(result::ResultRack* rack, std::int32_t sampleIndex, bool skipBuild,
                                   LinePrinterSession& printer, const bool* longForm,
                                   errorhandling::ErrInfo& error)
{
    PrintoutList printout;
    {
        std::lock_guard<std::mutex> lock(m_buildMutex);
        m_items.clear();
        bool isLong = longForm != nullptr && *longForm;
        if (longForm == nullptr && rack != nullptr) {
            m_printoutType = MethodHelper::getPrintoutType(*rack->getMethod().getRoot());
            isLong = m_printoutType == 2;
        }
        if (!buildPrintout(kModePrint, rack, sampleIndex, skipBuild, isLong)) {
            m_items.clear();
            error.SetErrInfo(kErrorGroup, kErrorNoSample);
            return;
        }
        addTrailingBlankRows();
        printout = m_items;
    }
    printOnLinePrinter(printout, printer, error);
}

void ProtocolService::printAnalysisImpl(result::ResultRack* rack, std::int32_t sampleIndex, bool skipBuild,
                                        LinePrinterSession& printer, errorhandling::ErrInfo& error)
{
    printRequest(rack, sampleIndex, skipBuild, printer, nullptr, error);
}

void ProtocolService::printHistoryAnalysisImpl(result::ResultRack* rack, std::int32_t sampleIndex,
                                               bool skipBuild, LinePrinterSession& printer, bool longForm,
                                               errorhandling::ErrInfo& error)
{
    printRequest(rack, sampleIndex, skipBuild, printer, &longForm, error);
}

void ProtocolService::printAnalysisFinalizeMultiDeterminationImpl(result::ResultRack* rack,
                                                                  LinePrinterSession& printer,
                                                                  errorhandling::ErrInfo& error)
{
    PrintoutList printout;
    bool print = false;
    {
        std::lock_guard<std::mutex> lock(m_buildMutex);
        m_items.clear();
        prepareData(rack, -1, kModePrint);
        print = m_headerBuilt;
        printout = m_items;
    }
    if (print)
        printOnLinePrinter(printout, printer, error);
}

void ProtocolService::printAppDataImpl(PrintoutItems& items, LinePrinterSession& printer,
                                       errorhandling::ErrInfo& error)
{
    printOnLinePrinter(items ? *items : PrintoutList(), printer, error);
}

errorhandling::ErrInfo ProtocolService::displayHistoryAnalysisImpl(result::ResultRack* rack,
                                                                   std::int32_t& sampleIndex,
                                                                   PrintoutRows& rows, PrintoutPoints& points,
                                                                   bool longForm)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ProtocolService::displayHistoryAnalysisImpl\n");
    errorhandling::ErrInfo error;
    std::lock_guard<std::mutex> lock(m_buildMutex);
    if (!buildHistoryPrintout(rack, sampleIndex, points, longForm)) {
        m_items.clear();
        error.SetErrInfo(kErrorGroup, kErrorNoSample);
        return error;
    }
    convertItemsToRows(m_items, rows, longForm);
    return error;
}

} // namespace protocolservice::component
