#include "context/performanceresults/MultiTestResultsContext.h"

#include "context/shared/ContextHelper.h"
#include "context/shared/ScreenPopups.h"
#include "context/performanceresults/SingleTestResultContext.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "model/NormalListModel.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "translator/UVTranslator.h"

#include <memory>

namespace context {

namespace multitestresults_detail {

constexpr int kBeepWarning = 2;
constexpr int kBeepError = 3;
constexpr std::uint32_t kKindErrorOk = 17;
constexpr std::uint32_t kKindWarningNoYes = 19;

} // namespace multitestresults_detail

MultiTestResultsContext::MultiTestResultsContext(hmi::ContextManager* contextManager)
    : ContextBase(QStringLiteral("MultiPerformanceResultsHistory.qml"), contextManager)
{
    qRegisterMetaType<model::NormalListModel*>("model::NormalListModel*");
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    m_model = new model::NormalListModel(
        this, {tr.get1024DateStr(), tr.getDiagnosticsPerformanceTest(), QStringLiteral(" ")}, {}, false, false,
        true);
    auto read = std::make_shared<HistoryRows>();
    const ResourceServiceProxyPtr store = projectResources(contextManager);
    const std::atomic<bool>& stop = m_worker.stopRequested();
    m_worker.start([store, read, &stop] { *read = readHistoryRows(store, stop, kPerformanceHistory); },
                   [this, read] {
                       takeRows(std::move(*read));
                       showRows();
                       Q_EMIT isDeleteBtnEnabledChanged();
                       Q_EMIT resultsRead();
                   });
}

MultiTestResultsContext::~MultiTestResultsContext() = default;

void MultiTestResultsContext::takeRows(HistoryRows rows)
{
    m_entries = std::move(rows.list.entries);
    m_rackNames = std::move(rows.list.rackNames);
    m_dates = std::move(rows.dates);
    if (rows.timeFormat >= 0 && !m_entries.empty()) {
        m_columnWidths = rows.timeFormat == eTimeFormatid_TimeFormat_AmPm ? QVariantList{47, 45, 8}
                                                                          : QVariantList{40, 52, 8};
        Q_EMIT columnWidthsChanged();
    }
}

void MultiTestResultsContext::showRows()
{
    model::TextRows rows;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        rows.push_back({m_dates[i], m_entries[i].name, m_entries[i].historyStatus});
    m_model->updateData(rows);
}

bool MultiTestResultsContext::isDeleteBtnEnabled() const
{
    return m_model->rowCount(QModelIndex()) != 0;
}

void MultiTestResultsContext::homeBtnClicked()
{
    if (m_worker.busy())
        return;
    pop();
    Q_EMIT goHome();
}

void MultiTestResultsContext::backBtnClicked()
{
    if (m_worker.busy())
        return;
    pop();
    Q_EMIT goBack();
}

void MultiTestResultsContext::rowClicked(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_entries.size() || m_worker.busy() ||
        contextManager() == nullptr)
        return;
    const HistoryEntry& entry = m_entries[static_cast<std::size_t>(index)];
    contextManager()->pushContext(
        new SingleTestResultContext(contextManager(), QString::fromStdString(entry.rackName), entry.status));
}

void MultiTestResultsContext::deleteData()
{
    if (m_worker.busy())
        return;
    using namespace multitestresults_detail;
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    popups::show(*this, kBeepWarning, kKindWarningNoYes, tr.getEGUIDEPopupType_WarningStr(),
                 tr.getDeleteAllHistoryResultsContentStr(), this, [this](int answer) { deleteAnswered(answer); });
}

void MultiTestResultsContext::deleteAnswered(int answer)
{
    if (answer != model::OkCancelPopupInteractionModel::Yes || m_entries.empty() || m_worker.busy())
        return;
    auto outcome = std::make_shared<DeletedResults>();
    auto left = std::make_shared<HistoryRows>();
    const ResourceServiceProxyPtr store = projectResources(contextManager());
    const std::vector<std::string> names = m_rackNames;
    const std::atomic<bool>& stop = m_worker.stopRequested();
    const bool started = m_worker.start(
        [store, names, outcome, left, &stop] {
            *outcome = deleteResults(store, names, kPerformanceHistory);
            // The list as the store holds it now.
            *left = readHistoryRows(store, stop, kPerformanceHistory);
        },
        [this, outcome, left] {
            using namespace multitestresults_detail;
            popups::cancel(*this, m_waitingPopup);
            m_waitingPopup = -1;
            if (!outcome->deleted.empty())
                CORE_LOG(ALWAYS, core::log::kLevelAny, "MultiTestResultsContext::%s (LINE: %d) %d deleted",
                         "deleteAllResults", __LINE__, static_cast<int>(outcome->deleted.size()));
            takeRows(std::move(*left));
            showRows();
            Q_EMIT isDeleteBtnEnabledChanged();
            const QString kept = keptResultsMessage(*outcome);
            if (!kept.isEmpty())
                popups::show(*this, kBeepError, kKindErrorOk,
                             translator::UVTranslator::current().getPopupErrorTitleStr(), kept);
        });
    if (!started)
        return;
    m_waitingPopup = popups::showWaiting(*this);
}

} // namespace context
