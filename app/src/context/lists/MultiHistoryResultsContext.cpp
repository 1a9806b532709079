#include "context/lists/MultiHistoryResultsContext.h"

#include "context/lists/SingleResultContext.h"
#include "context/shared/ContextHelper.h"
#include "core/io/pinned_dir.h"
#include "core/log.h"
#include "core/shutdown_latch.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxy.h"
#include "hmi/InteractionController.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/helper/MethodHelper.h"
#include "model/NormalListModel.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "model/WaitingPopupInteractionModel.h"
#include "protocolservice/ProtocolService.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <unistd.h>

#include <algorithm>
#include <mutex>

namespace context {

namespace multihistory_detail {

constexpr int kBeepInfo = 1;
constexpr int kBeepWarning = 2;
constexpr int kBeepError = 3;
constexpr std::uint32_t kKindInfoNoButton = 0;
constexpr std::uint32_t kKindInfoOk = 5;
constexpr std::uint32_t kKindErrorClose = 16;
constexpr std::uint32_t kKindErrorOk = 17;
constexpr std::uint32_t kKindWarningNoYes = 19;

std::mutex g_afterEachExportMutex;
std::function<void(std::size_t)> g_afterEachExport;

bool stickPresent()
{
    return device::component::g_usbObserverPlugin != nullptr &&
           device::component::g_usbObserverPlugin->getUsbMemoryStickStatus();
}

} // namespace multihistory_detail

MultiHistoryResultsContext::MultiHistoryResultsContext(hmi::ContextManager* contextManager)
    : ContextBase(QStringLiteral("MultiResultsHistory.qml"), contextManager),
      m_proxyProvider(contextManager != nullptr ? contextManager->getProxyProvider() : nullptr),
      m_isUsbMemoryStickConnected(multihistory_detail::stickPresent())
{
    qRegisterMetaType<model::NormalListModel*>("model::NormalListModel*");
    if (auto* observer = device::component::g_usbObserverPlugin)
        connect(observer, &device::component::USBObserverPluginTfw::usbMemoryStickStatusChanged, this,
                &MultiHistoryResultsContext::setIsUsbMemoryStickConnected);
    auto waiting = std::make_unique<model::WaitingPopupInteractionModel>();
    connect(waiting.get(), &model::WaitingPopupInteractionModel::interactionShow, this,
            &MultiHistoryResultsContext::startThread);
    hmi::InteractionController* controller = hmi() ? hmi()->getInteractionController().get() : nullptr;
    std::unique_ptr<model::AbstractInteractionModel> started = std::move(waiting);
    m_waitingPopup = controller != nullptr ? controller->startInteraction(started, false) : -1;
    // Without a popup nothing would start the reading.
    if (m_waitingPopup < 0)
        QMetaObject::invokeMethod(this, &MultiHistoryResultsContext::startThread, Qt::QueuedConnection);
}

MultiHistoryResultsContext::~MultiHistoryResultsContext() = default;

std::shared_ptr<hmi::component::HmiProxy> MultiHistoryResultsContext::hmi() const
{
    return m_proxyProvider != nullptr ? m_proxyProvider->getHmiProxy() : nullptr;
}

ResourceServiceProxyPtr MultiHistoryResultsContext::resources() const
{
    return m_proxyProvider != nullptr ? m_proxyProvider->getResourceServiceProxy() : nullptr;
}

void MultiHistoryResultsContext::startThread()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "Show history Waiting Popup::%s (LINE: %d)", "startThread",
             __LINE__);
    if (m_model != nullptr)
        return;
    auto read = std::make_shared<HistoryRows>();
    const ResourceServiceProxyPtr store = resources();
    const std::atomic<bool>& stop = m_worker.stopRequested();
    m_worker.start([store, read, &stop] { *read = readHistoryRows(store, stop); },
                   [this, read] { waitForAsyncWork(std::move(*read)); });
}

void MultiHistoryResultsContext::waitForAsyncWork(HistoryRows rows)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MultiHistoryResultsContext::waitForAsyncWork close pop");
    closePopup(m_waitingPopup);
    takeRows(std::move(rows));
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    m_model = new model::NormalListModel(
        this, {QString(), tr.getDateTimeStr(), tr.getNameStr(), QStringLiteral(" ")}, {}, false, true, true);
    showRows();
    Q_EMIT modelChanged();
    if (contextManager() != nullptr)
        contextManager()->pushContext(this);
    Q_EMIT historyShown();
}

void MultiHistoryResultsContext::takeRows(HistoryRows rows)
{
    m_entries = std::move(rows.list.entries);
    m_rackNames = std::move(rows.list.rackNames);
    m_dates = std::move(rows.dates);
    if (rows.timeFormat >= 0) {
        if (rows.timeFormat == eTimeFormatid_TimeFormat_AmPm)
            m_columnWidths = {8, 47, 37, 8};
        else
            m_columnWidths = {8, 40, 44, 8};
        Q_EMIT columnWidthsChanged();
    }
}

void MultiHistoryResultsContext::showRows()
{
    model::TextRows rows;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        rows.push_back({m_entries[i].typeText, m_dates[i], m_entries[i].name, m_entries[i].historyStatus});
    if (m_model != nullptr)
        m_model->updateData(rows);
}

bool MultiHistoryResultsContext::isDeleteBtnEnabled() const
{
    return m_model != nullptr && m_model->rowCount(QModelIndex()) != 0;
}

void MultiHistoryResultsContext::setIsUsbMemoryStickConnected(bool status)
{
    m_isUsbMemoryStickConnected = status;
    Q_EMIT isUsbMemoryStickConnectedChanged();
}

void MultiHistoryResultsContext::rowClicked(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_entries.size() || m_worker.busy())
        return;
    const HistoryEntry& entry = m_entries[static_cast<std::size_t>(index)];
    pushChildContext(
        new SingleResultContext(contextManager(), QString::fromStdString(entry.rackName), entry.status));
}

void MultiHistoryResultsContext::homeBtnClicked()
{
    if (m_worker.busy())
        return;
    pop();
    Q_EMIT goHome();
}

// Popups ------------------------------------------------------------------------

int MultiHistoryResultsContext::startPopup(std::unique_ptr<model::OkCancelPopupInteractionModel> popup)
{
    hmi::InteractionController* controller = hmi() ? hmi()->getInteractionController().get() : nullptr;
    if (controller == nullptr)
        return -1;
    std::unique_ptr<model::AbstractInteractionModel> started = std::move(popup);
    return controller->startInteraction(started, false);
}

void MultiHistoryResultsContext::popup(int beep, std::uint32_t kind, const QString& title,
                                       const QString& text)
{
    ContextHelper::BeepON(resources(), beep);
    startPopup(std::make_unique<model::OkCancelPopupInteractionModel>(kind, title, text));
}

void MultiHistoryResultsContext::closePopup(int& id)
{
    hmi::InteractionController* controller = hmi() ? hmi()->getInteractionController().get() : nullptr;
    if (id >= 0 && controller != nullptr)
        Q_EMIT controller->cancelInteraction(id);
    id = -1;
}

// Delete all ----------------------------------------------------------------------

void MultiHistoryResultsContext::deleteData()
{
    if (m_worker.busy())
        return;
    using namespace multihistory_detail;
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    ContextHelper::BeepON(resources(), kBeepWarning);
    auto question = std::make_unique<model::OkCancelPopupInteractionModel>(
        kKindWarningNoYes, tr.getEGUIDEPopupType_WarningStr(), tr.getDeleteAllHistoryResultsContentStr());
    connect(question.get(), &model::OkCancelPopupInteractionModel::interaction_response, this,
            &MultiHistoryResultsContext::deleteAnswered);
    startPopup(std::move(question));
}

void MultiHistoryResultsContext::deleteAnswered(int answer)
{
    if (answer != model::OkCancelPopupInteractionModel::Yes || m_worker.busy())
        return;
    if (m_entries.empty()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MultiHistoryResultsContext::%s (LINE: %d) history is empty",
                 "deleteData", __LINE__);
        return;
    }
    std::unique_ptr<model::AbstractInteractionModel> waiting =
        std::make_unique<model::WaitingPopupInteractionModel>();
    hmi::InteractionController* controller = hmi() ? hmi()->getInteractionController().get() : nullptr;
    m_waitingPopup = controller != nullptr ? controller->startInteraction(waiting, false) : -1;
    auto outcome = std::make_shared<DeletedResults>();
    auto left = std::make_shared<HistoryRows>();
    const ResourceServiceProxyPtr store = resources();
    const std::vector<std::string> names = m_rackNames;
    const std::atomic<bool>& stop = m_worker.stopRequested();
    m_worker.start(
        [store, names, outcome, left, &stop] {
            *outcome = deleteResults(store, names);
            // The list as the store holds it now.
            *left = readHistoryRows(store, stop);
        },
        [this, outcome, left] {
            using namespace multihistory_detail;
            closePopup(m_waitingPopup);
            takeRows(std::move(*left));
            showRows();
            Q_EMIT isDeleteBtnEnabledChanged();
            const QString kept = keptResultsMessage(*outcome);
            if (!kept.isEmpty())
                popup(kBeepError, kKindErrorOk, translator::UVTranslator::current().getPopupErrorTitleStr(),
                      kept);
        });
}

// Export --------------------------------------------------------------------------

bool MultiHistoryResultsContext::isUsbStatusCheckPass()
{
    using namespace multihistory_detail;
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    if (!stickPresent()) {
        popup(kBeepInfo, kKindErrorOk, tr.getResultExportToUsbStickErrorTitleStr(),
              tr.getPopupImportFailedContent1Str());
        return false;
    }
    setup::SystemInfo* info = setup::SystemInfo::instance();
    // A link at the stick's mount point is no stick to write to.
    core::io::pinned_dir root;
    if (info->openStick(root) == core::io::pinned_dir::result::link) {
        popup(kBeepError, kKindErrorOk, tr.getResultExportToUsbStickErrorTitleStr(),
              tr.getUsbStickLinkRefusedStr());
        return false;
    }
    if (!info->isUsbDiskReady()) {
        popup(kBeepInfo, kKindInfoOk, tr.getInfoPopupTitleStr(), tr.getUSBNotReadRequirePopContentStr());
        return false;
    }
    if (info->checkDiskFreeSpace())
        return true;
    popup(kBeepError, kKindErrorClose, tr.getPopupExportFailedTitleStr(),
          tr.getPopupExportFailedContentStr());
    return false;
}

void MultiHistoryResultsContext::showExportingPopup()
{
    using namespace multihistory_detail;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MultiHistoryResultsContext::%s (LINE: %d) rows %d",
             "showExportingPopup", __LINE__, static_cast<int>(m_entries.size()));
    if (m_entries.empty() || m_exportPopup >= 0)
        return;
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    ContextHelper::BeepON(resources(), kBeepInfo);
    m_exportPopup = startPopup(std::make_unique<model::OkCancelPopupInteractionModel>(
        kKindInfoNoButton, tr.getEGUIDEPopupType_InfoStr(), tr.get1164HistoryExportWaitStrStr()));
}

void MultiHistoryResultsContext::setAfterEachExportForTesting(std::function<void(std::size_t)> hook)
{
    std::lock_guard<std::mutex> lock(multihistory_detail::g_afterEachExportMutex);
    multihistory_detail::g_afterEachExport = std::move(hook);
}

bool MultiHistoryResultsContext::exportResults(const ResourceServiceProxyPtr& resources,
                                               const ProtocolServiceProxyPtr& reports,
                                               const std::vector<std::string>& rackNames,
                                               std::size_t* written, errorhandling::ErrInfo* failure)
{
    using protocolservice::component::ProtocolService;
    if (written != nullptr)
        *written = 0;
    for (std::size_t i = 0; i < rackNames.size(); ++i) {
        MethodHelper::setHistoryExportIndex(static_cast<int>(i + 1));
        const errorhandling::ErrInfo error = exportStoredResult(resources, reports, rackNames[i]);
        {
            std::lock_guard<std::mutex> lock(multihistory_detail::g_afterEachExportMutex);
            if (multihistory_detail::g_afterEachExport)
                multihistory_detail::g_afterEachExport(i + 1);
        }
        // A stick gone by now ended the export, whatever the last export
        // said: that one's file stands whole when it said nothing.
        core::io::pinned_dir root;
        const bool pulled =
            !multihistory_detail::stickPresent() ||
            setup::SystemInfo::instance()->openStick(root) == core::io::pinned_dir::result::gone;
        if (error.isError() || pulled) {
            const std::size_t kept = error.isError() ? i : i + 1;
            if (written != nullptr)
                *written = kept;
            if (failure != nullptr) {
                *failure = error;
                if (pulled &&
                    !error.equals(ProtocolService::kErrorFileGroup, ProtocolService::kErrorStickGone)) {
                    failure->clear();
                    failure->SetErrInfo(ProtocolService::kErrorFileGroup, ProtocolService::kErrorStickGone,
                                        "", "", "", "the stick went during the export");
                }
            }
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MultiHistoryResultsContext::%s (LINE: %d) failed",
                     "exportToUsb", __LINE__);
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MultiHistoryResultsContext::%s %zu of %zu results written", "exportToUsb", kept,
                     rackNames.size());
            MethodHelper::setHistoryExportIndex(0);
            return false;
        }
        if (written != nullptr)
            *written = i + 1;
        if (core::shutdown_latch::raised()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MultiHistoryResultsContext::%s (LINE: %d), shutdown triggered expoting break\n",
                     "exportToUsb", __LINE__);
            return true;
        }
        ::sync();
    }
    return true;
}

void MultiHistoryResultsContext::exportToUsb()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "MultiHistoryResultsContext::%s (LINE: %d) enter m_allResultsWithPK.size=%d\n", "exportToUsb",
             __LINE__, static_cast<int>(m_entries.size()));
    if (m_entries.empty() || m_worker.busy()) {
        closePopup(m_exportPopup);
        return;
    }
    std::vector<std::string> names;
    for (const HistoryEntry& entry : m_entries)
        names.push_back(entry.rackName);
    const ResourceServiceProxyPtr store = resources();
    const ProtocolServiceProxyPtr reports =
        m_proxyProvider != nullptr ? m_proxyProvider->getProtocolServiceProxy() : nullptr;
    auto done = std::make_shared<bool>(false);
    auto written = std::make_shared<std::size_t>(0);
    auto failure = std::make_shared<errorhandling::ErrInfo>();
    m_worker.start(
        [store, reports, names, done, written, failure] {
            *done = exportResults(store, reports, names, written.get(), failure.get());
        },
        [this, done, written, failure, total = names.size()] {
            using namespace multihistory_detail;
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MultiHistoryResultsContext::%s (LINE: %d) end",
                     "exportToUsb", __LINE__);
            closePopup(m_exportPopup);
            if (!*done) {
                // Why (the stick's refusal is named as such), and what stays
                // on the stick: the results written before the failure.
                const translator::UVTranslator& tr = translator::UVTranslator::current();
                popup(kBeepError, kKindErrorOk, tr.getResultExportToUsbStickErrorTitleStr(),
                      tr.translate(protocolservice::component::ProtocolService::exportErrorKey(*failure)) +
                          QLatin1Char('\n') +
                          tr.getResultExportWrittenCountStr(static_cast<int>(*written))
                              .arg(static_cast<qulonglong>(*written))
                              .arg(static_cast<qulonglong>(total)));
            }
        });
}

} // namespace context
