#include "context/lists/SingleResultContext.h"

#include "context/shared/ContextHelper.h"
#include "context/shared/ScreenPopups.h"
#include "core/log.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxy.h"
#include "hmi/InteractionController.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "model/ChartModel.h"
#include "model/FormatSettingsPopupInteractionModel.h"
#include "model/NormalListModel.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "qdchart/AutoScale.h"
#include "resource/ResultSessions.h"
#include "result/ResultHelper.h"
#include "result/ResultRack.h"
#include "result/sample/SampleList.h"
#include "translator/UVTranslator.h"
#include "util/EnumStringConverter.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace context {

namespace singleresult_detail {

constexpr int kFormulaRowLength = 20;
constexpr int kBeepInfo = 1;
constexpr int kBeepError = 3;
constexpr std::uint32_t kKindInfoNoButton = 0;

// Waits that long, or less once stop is set.
void pause(int ms, const std::atomic<bool>& stop)
{
    constexpr int kStepMs = 50;
    for (int waited = 0; waited < ms && !stop; waited += kStepMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(kStepMs, ms - waited)));
}

// "1.23456" from 123456: a point after the first digit.
QString articleText(int article)
{
    QString text = QString::number(article);
    if (!text.isEmpty())
        text.insert(1, QLatin1Char('.'));
    return text;
}

} // namespace singleresult_detail

SingleResultContext::SingleResultContext(hmi::ContextManager* contextManager, const QString& rackName,
                                         int status)
    : SingleResultContext(contextManager, QStringLiteral("SingleResultHistory.qml"), rackName, status, false,
                          false)
{
}

SingleResultContext::SingleResultContext(hmi::ContextManager* contextManager, const QString& qmlPage,
                                         const QString& rackName, int status, bool longFormat,
                                         bool keepsResults)
    : ContextBase(qmlPage, contextManager),
      m_proxyProvider(contextManager != nullptr ? contextManager->getProxyProvider() : nullptr),
      m_rackName(rackName.toStdString()), m_status(status), m_isLongFormat(longFormat)
{
    qRegisterMetaType<model::NormalListModel*>("model::NormalListModel*");
    qRegisterMetaType<model::ChartModel*>("model::ChartModel*");
    loadResult();
    const QString name = QString::fromStdString(m_name);
    switch (m_analysisType) {
    case 1:
    case 2:
    case 3:
        m_measurementType = m_analysisType == 2 ? 2 : 1;
        m_pageTitle = ContextHelper::getScreenTitle(m_analysisType, name);
        break;
    case 4:
        // Nothing in a stored colour result names its scale.
        m_pageTitle = ContextHelper::getScreenTitle(m_analysisType, name);
        break;
    case 5:
        m_measurementType = 1;
        m_pageTitle = ContextHelper::testNameShown(m_name) + QStringLiteral(" - ") +
                      singleresult_detail::articleText(m_articleNumber);
        break;
    case 6:
    case 11:
        m_measurementType = 2;
        break;
    case 7:
    case 8:
    case 10:
    case 12:
    case 13:
        m_measurementType = 1;
        break;
    default:
        break;
    }
    m_allDataModel = new model::NormalListModel(this, {QString(), QString()}, m_rows, false);
    if (keepsResults)
        m_resultsModel = new model::NormalListModel(this, {QString(), QString()}, m_rows, false);
    if (m_hasChart) {
        m_isChartShowEnable = true;
        Q_EMIT yUnitCHanged();
        buildChart();
    }
    if (auto* observer = device::component::g_usbObserverPlugin) {
        m_isUsbMemoryStickConnected = observer->getUsbMemoryStickStatus();
        m_isLinePrinterConnected = observer->getLinePrinterStatus();
        connect(observer, &device::component::USBObserverPluginTfw::usbMemoryStickStatusChanged, this,
                &SingleResultContext::setIsUsbMemoryStickConnected);
        connect(observer, &device::component::USBObserverPluginTfw::linePrinterStatusChanged, this,
                &SingleResultContext::setIsLinePrinterConnected);
    }
}

SingleResultContext::~SingleResultContext() = default;

std::shared_ptr<hmi::component::HmiProxy> SingleResultContext::hmi() const
{
    return m_proxyProvider != nullptr ? m_proxyProvider->getHmiProxy() : nullptr;
}

void SingleResultContext::loadResult()
{
    m_rows.clear();
    m_points.clear();
    if (m_proxyProvider == nullptr)
        return;
    const auto resources = m_proxyProvider->getResourceServiceProxy();
    const auto reports = m_proxyProvider->getProtocolServiceProxy();
    if (!resources)
        return;
    resource::ResultReadSession session(m_rackName);
    resources->requestSession(session);
    if (session.isActive()) {
        result::ResultRack& rack = session.getResultRack();
        if (const sample::AbstractSample* first = rack.getSamples().getSample(0)) {
            const std::string slot = first->getName();
            result::ResultHelper helper(&rack);
            helper.getResultValue(slot, "ApplicationCatalog", m_analysisType);
            helper.getResultValue(slot, "Unit", m_yUnit);
            if (m_analysisType == 5) {
                helper.getResultValue(slot, "ArticalNo", m_articleNumber);
                helper.getResultString(slot, "EntityName", m_name);
            } else {
                helper.getResultString(slot, "MethodName", m_name);
            }
        }
        if (m_analysisType == 2 && !m_hasChart) {
            m_hasChart = true;
            Q_EMIT isChartShowEnableChanged();
        }
        if (reports) {
            std::int32_t sample = 0;
            protocolservice::component::PrintoutRows rows;
            reports->displayHistoryAnalysis(&rack, sample, rows, m_points, m_isLongFormat);
            m_rows = m_analysisType == 3
                         ? wrapFormulaRows(
                               rows, translator::UVTranslator::current().getECalculationType_FormulaStr())
                         : rows;
        }
    }
    resources->releaseSession(session);
}

std::vector<SingleResultContext::Row> SingleResultContext::wrapFormulaRows(const std::vector<Row>& rows,
                                                                           const QString& formulaLabel)
{
    using singleresult_detail::kFormulaRowLength;
    std::vector<Row> wrapped;
    for (const Row& row : rows) {
        if (row.size() < 2 || row[0] != formulaLabel || row[1].size() <= kFormulaRowLength) {
            wrapped.push_back(row);
            continue;
        }
        const QString& value = row[1];
        for (int at = 0; at < value.size(); at += kFormulaRowLength)
            wrapped.push_back({at == 0 ? row[0] : QString(), value.mid(at, kFormulaRowLength)});
    }
    return wrapped;
}

SingleResultContext::Bounds SingleResultContext::chartBounds(const Points& points, int yUnit)
{
    Bounds bounds;
    if (!points.empty()) {
        bounds.xMin = points.front().first;
        bounds.xMax = points.back().first;
    }
    double margin = 0;
    if (yUnit == 1) {
        bounds.yMax = 0.7;
        bounds.yMin = -0.2;
        margin = 0.2;
    } else if (yUnit == 2) {
        bounds.yMax = 120.0;
        bounds.yMin = -20.0;
        margin = 20.0;
    } else {
        return bounds;
    }
    double highest = bounds.yMax;
    double lowest = bounds.yMin;
    for (const auto& point : points) {
        highest = std::max(highest, point.second);
        lowest = std::min(lowest, point.second);
        if (lowest < bounds.yMin)
            bounds.yMin = lowest - margin;
        if (highest > bounds.yMax)
            bounds.yMax = highest + margin;
    }
    return bounds;
}

void SingleResultContext::buildChart()
{
    m_chartModel = new model::ChartModel(this);
    m_bounds = chartBounds(m_points, m_yUnit);
    {
        auto chart = m_chartModel->lockChart();
        const auto analog = chart->getDataSet("Analog");
        for (int side : {qdchart::kSideBottom, qdchart::kSideLeft})
            chart->addScale(std::make_shared<qdchart::AutoScale>(analog, side, true, true, false, "{:.1F}"));
        analog->setWorldPort(qdchart::WorldPort{m_bounds.xMin, m_bounds.yMin, m_bounds.xMax, m_bounds.yMax});
        std::vector<qdchart::WorldPoint> curve;
        for (const auto& point : m_points)
            curve.push_back({point.first, point.second});
        analog->setChartObject(9, std::make_unique<qdchart::ChartPolyline>(
                                      curve, std::make_unique<qdchart::Pen>(
                                                 qdchart::Pen{0, 2, qdchart::QdColor(10, 30, 69, 255)})));
    }
    Q_EMIT m_chartModel->signalUpdateView();
}

QObject* SingleResultContext::getResultsModel() const
{
    return m_resultsModel;
}

QString SingleResultContext::getYUnit() const
{
    return util::EnumStringConverter::instance()->getEUnitStr(m_yUnit);
}

void SingleResultContext::setIsChartShowEnable(bool enable)
{
    m_isChartShowEnable = enable;
    Q_EMIT isChartShowEnableChanged();
}

void SingleResultContext::setIsUsbMemoryStickConnected(bool status)
{
    m_isUsbMemoryStickConnected = status;
    Q_EMIT isUsbMemoryStickConnectedChanged();
}

void SingleResultContext::setIsLinePrinterConnected(bool status)
{
    m_isLinePrinterConnected = status;
    Q_EMIT isLinePrinterConnectedChanged();
}

void SingleResultContext::switchToChartFormat()
{
    setIsChartShowEnable(true);
    Q_EMIT isChartShowEnableChanged();
}

void SingleResultContext::goBackButtonEvent()
{
    if (m_worker.busy())
        return;
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
}

// Format ----------------------------------------------------------------------------

void SingleResultContext::switchFormat()
{
    hmi::InteractionController* controller = hmi() ? hmi()->getInteractionController().get() : nullptr;
    if (controller == nullptr || m_worker.busy())
        return;
    auto popup = std::make_unique<model::FormatSettingsPopupInteractionModel>(
        translator::UVTranslator::current().getPopInfo1026FormatSettingsStr());
    connect(popup.get(), &model::FormatSettingsPopupInteractionModel::interaction_response, this,
            &SingleResultContext::onFormatSelected, Qt::QueuedConnection);
    std::unique_ptr<model::AbstractInteractionModel> started = std::move(popup);
    controller->startInteraction(started, false);
}

void SingleResultContext::onFormatSelected(int result)
{
    using Result = model::FormatSettingsPopupInteractionModel::EFormatSettingsPopupResult;
    const bool toLong = result == Result::Long;
    if ((result != Result::Short && result != Result::Long) || toLong == m_isLongFormat)
        return;
    m_isLongFormat = toLong;
    loadResult();
    m_allDataModel->updateData(m_rows);
    Q_EMIT isLongFormatChanged();
}

// Printing and export -----------------------------------------------------------------

void SingleResultContext::showWaitingPopup()
{
    using namespace singleresult_detail;
    hmi::InteractionController* controller = hmi() ? hmi()->getInteractionController().get() : nullptr;
    if (controller == nullptr || m_jobPopup >= 0 || m_proxyProvider == nullptr)
        return;
    ContextHelper::BeepON(m_proxyProvider->getResourceServiceProxy(), kBeepInfo);
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    std::unique_ptr<model::AbstractInteractionModel> popup =
        std::make_unique<model::OkCancelPopupInteractionModel>(
            kKindInfoNoButton, tr.getEGUIDEPopupType_InfoStr(), tr.getPrinterWaitStrStr());
    m_jobPopup = controller->startInteraction(popup, false);
}

void SingleResultContext::printData()
{
    if (!m_isLinePrinterConnected || m_proxyProvider == nullptr) {
        // The printer went between the tap and now: the waiting popup, which
        // has no button, must not stay.
        closeJobPopup();
        return;
    }
    auto printout = std::make_shared<StoredPrintout>();
    const auto resources = m_proxyProvider->getResourceServiceProxy();
    const auto reports = m_proxyProvider->getProtocolServiceProxy();
    const std::string rack = m_rackName;
    const bool longFormat = m_isLongFormat;
    const std::atomic<bool>& stop = m_worker.stopRequested();
    m_worker.start(
        [=, &stop] {
            *printout = printStoredResult(resources, reports, rack, longFormat);
            // The waiting popup stays a moment after a printout, or after
            // one the printer did not take; a failure is told at once.
            if (!printout->failed())
                singleresult_detail::pause(kPopupCloseDelayMs, stop);
        },
        [this, printout] { printAnswered(*printout); });
}

bool SingleResultContext::printToUsb()
{
    if (m_proxyProvider == nullptr)
        return false;
    auto error = std::make_shared<errorhandling::ErrInfo>();
    const auto resources = m_proxyProvider->getResourceServiceProxy();
    const auto reports = m_proxyProvider->getProtocolServiceProxy();
    const std::string rack = m_rackName;
    // A failed export is logged and answered, nothing more.
    return m_worker.start([=] { *error = exportStoredResult(resources, reports, rack); },
                          [this, error] { Q_EMIT jobDone(error->isOK()); });
}

void SingleResultContext::closeJobPopup()
{
    hmi::InteractionController* controller = hmi() ? hmi()->getInteractionController().get() : nullptr;
    if (m_jobPopup >= 0 && controller != nullptr)
        Q_EMIT controller->cancelInteraction(m_jobPopup);
    m_jobPopup = -1;
}

void SingleResultContext::printAnswered(const StoredPrintout& printout)
{
    closeJobPopup();
    if (printout.error.isError())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SingleResultContext::%s(%d) %s %u/%u", "printData", __LINE__,
                 printout.started ? "printout failed" : "nothing printed", printout.error.getGroup(),
                 static_cast<unsigned>(printout.error.getSub()));
    // The printer failing on the way is no fault of the instrument: the
    // user closes the message and may print again.
    if (printout.failed()) {
        const translator::UVTranslator& tr = translator::UVTranslator::current();
        popups::show(*this, singleresult_detail::kBeepError,
                     model::OkCancelPopupInteractionModel::kKindErrorOk, tr.getPopupErrorTitleStr(),
                     tr.getPrintingFailedStr());
    }
    Q_EMIT jobDone(printout.printed());
}

} // namespace context
