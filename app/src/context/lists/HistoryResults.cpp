// Reading, deleting, printing and exporting the stored results.

#include "context/lists/HistoryResults.h"
#include "context/performance/PerformanceParametersContext.h"
#include "context/shared/ContextHelper.h"
#include "core/log.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/LinePrinterVDD.h"
#include "device/component/peripherals/USBObserverProxy.h"
#include "job/component/JobServicePlugin.h"
#include "protocolservice/ProtocolService.h"
#include "protocolservice/ProtocolServiceProxy.h"
#include "resource/ResultSessions.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "result/ResultHelper.h"
#include "result/ResultRack.h"
#include "result/sample/SampleList.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"
#include "util/EnumStringConverter.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <mutex>

namespace context {

const HistoryKind kNormalHistory{&ContextHelper::isNormalAnalysisType, 101};
const HistoryKind kPerformanceHistory{&ContextHelper::isPerformanceTestType, 21};

namespace historyresults_detail {

using protocolservice::component::ProtocolService;

// The first sample's slot, where a finished analysis keeps its header
// results; empty for a rack without samples.
std::string firstSlot(result::ResultRack& rack)
{
    const sample::AbstractSample* first = rack.getSamples().getSample(0);
    return first != nullptr ? first->getName() : std::string();
}

// The stored analysis type; false when the rack holds none.
bool analysisTypeOf(result::ResultRack& rack, int& type)
{
    const std::string slot = firstSlot(rack);
    return !slot.empty() && result::ResultHelper(&rack).getResultValue(slot, "ApplicationCatalog", type);
}

QString textOf(result::ResultHelper& helper, const std::string& slot, const char* key)
{
    std::string text;
    helper.getResultString(slot, key, text);
    return QString::fromStdString(text);
}

// The listed entry of a result of the kind; false for any other rack.
bool entryOf(result::ResultRack& rack, const std::string& rackName, const HistoryKind& kind,
             HistoryEntry& entry)
{
    int type = 0;
    if (!analysisTypeOf(rack, type) || !kind.accepts(type))
        return false;
    const std::string slot = firstSlot(rack);
    result::ResultHelper helper(&rack);
    entry.date = textOf(helper, slot, "StandardDateTimeAnalysis");
    entry.typeText = util::EnumStringConverter::instance()->getEAnalysisTypeStr(type);
    entry.name = textOf(helper, slot, "SampleID");
    if (entry.name.isEmpty() && ContextHelper::isPerformanceTestType(type)) {
        const QString test = performanceTestName(textOf(helper, slot, "MethodID"));
        entry.name = test.isEmpty() ? textOf(helper, slot, "MethodName") : test;
    } else if (entry.name.isEmpty() && type != 5) {
        entry.name = textOf(helper, slot, "MethodName");
    } else if (entry.name.isEmpty()) {
        entry.name = textOf(helper, slot, "EntityName");
        if (entry.name.contains(QLatin1Char('$')))
            entry.name = ContextHelper::getTestNameTranslation(entry.name.toStdString());
    }
    entry.status = 0;
    helper.getResultValue(slot, "SampResStat", entry.status);
    entry.colour = entry.status >= 1 && entry.status <= 3 ? QStringLiteral("Red") : QStringLiteral("Black");
    entry.historyStatus = textOf(helper, slot, "MultiHistoryStatus");
    entry.rackName = rackName;
    return true;
}

void sortNewestFirst(std::vector<HistoryEntry>& entries)
{
    job::component::JobServicePlugin::HistoryList order;
    order.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        order.push_back({entries[i].date.toStdString(), std::to_string(i)});
    job::component::JobServicePlugin::sortHistoryByDate(order);
    std::vector<HistoryEntry> sorted;
    sorted.reserve(entries.size());
    for (const auto& row : order)
        sorted.push_back(std::move(entries[std::stoul(row.name)]));
    entries = std::move(sorted);
}

// The report service's answer within the time. A request still queued
// after it reads the rack later: the rack's session then stays leased to
// the end of the program instead of being released under it.
bool answered(const core::future<errorhandling::ErrInfo>& future, resource::ResultReadSession& rack,
              errorhandling::ErrInfo& error)
{
    if (future.get(error, kReportWaitMs))
        return true;
    static std::mutex mutex;
    static std::vector<resource::ResultReadSession> unanswered;
    {
        std::lock_guard<std::mutex> lock(mutex);
        unanswered.push_back(rack);
    }
    rack = resource::ResultReadSession();
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "MultiHistoryResultsContext::%s (LINE: %d) no answer",
                   "answered", __LINE__);
    error.SetErrInfo(errorhandling::errConnectionTimeOut, 0);
    return false;
}

// The activity word busy while it lives, idle after.
class BusyWord
{
public:
    BusyWord() { g_JobActivity = 2; }
    ~BusyWord() { g_JobActivity = 1; }
    BusyWord(const BusyWord&) = delete;
    BusyWord& operator=(const BusyWord&) = delete;
};

} // namespace historyresults_detail

HistoryList readResultHistory(const ResourceServiceProxyPtr& resources, const std::atomic<bool>& stop,
                              const HistoryKind& kind)
{
    HistoryList list;
    if (!resources)
        return list;
    resource::ResourceMetaDataList stored;
    resources->getResources(stored, resource::ResourceType(4, 4));
    for (const auto& entry : stored.entries()) {
        std::string name;
        if (entry.metadata && entry.metadata->getValue("PK", name))
            list.rackNames.push_back(name);
    }
    // The newest are stored last.
    for (auto name = list.rackNames.rbegin(); name != list.rackNames.rend(); ++name) {
        if (stop || list.entries.size() >= kind.maxRows)
            break;
        resource::ResultReadSession session(*name);
        resources->requestSession(session);
        HistoryEntry entry;
        if (session.isActive() && historyresults_detail::entryOf(session.getResultRack(), *name, kind, entry))
            list.entries.push_back(std::move(entry));
        resources->releaseSession(session);
    }
    historyresults_detail::sortNewestFirst(list.entries);
    return list;
}

QString historyDateText(const QString& stored, const GeneralSettingsRecord& settings)
{
    return ContextHelper::formatDateTimeText(stored, settings);
}

HistoryRows readHistoryRows(const ResourceServiceProxyPtr& resources, const std::atomic<bool>& stop,
                            const HistoryKind& kind)
{
    HistoryRows rows;
    rows.list = readResultHistory(resources, stop, kind);
    // The settings once, for every row.
    GeneralSettingsRecord settings;
    if (ContextHelper::readGeneralSettings(resources, settings))
        rows.timeFormat = settings.m_timeFormat;
    for (const HistoryEntry& entry : rows.list.entries)
        rows.dates.push_back(historyDateText(entry.date, settings));
    return rows;
}

DeletedResults deleteResults(const ResourceServiceProxyPtr& resources,
                             const std::vector<std::string>& rackNames, const HistoryKind& kind)
{
    DeletedResults outcome;
    if (!resources)
        return outcome;
    for (const std::string& name : rackNames) {
        bool listed = false;
        {
            resource::ResultReadSession read(name);
            resources->requestSession(read);
            int type = 0;
            listed = read.isActive() && historyresults_detail::analysisTypeOf(read.getResultRack(), type) &&
                     kind.accepts(type);
            if (!read.isActive())
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "MultiHistoryResultsContext::%s (LINE: %d) %s not read, kept", "deleteData",
                         __LINE__, name.c_str());
            resources->releaseSession(read);
        }
        if (!listed)
            continue;
        resource::ResultDelSession del(name, true);
        resources->requestSession(del);
        const bool leased = del.isActive();
        if (leased && del.commit()) {
            outcome.deleted.push_back(name);
        } else {
            // The refusal's own cause, whatever the store has done since.
            if (!leased)
                ++outcome.inUse;
            else if (del.getResult() == resource::eSessionNoRoom)
                ++outcome.full;
            else
                ++outcome.failed;
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                           "MultiHistoryResultsContext::%s (LINE: %d) %s not deleted%s", "deleteData",
                           __LINE__, name.c_str(), !leased ? ": in use" : "");
        }
        resources->releaseSession(del);
    }
    return outcome;
}

QString keptResultsMessage(const DeletedResults& outcome)
{
    if (outcome.kept() == 0)
        return QString();
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    QString message = tr.getResultsNotDeletedStr(static_cast<int>(outcome.kept()))
                          .arg(static_cast<qulonglong>(outcome.kept()))
                          .arg(static_cast<qulonglong>(outcome.kept() + outcome.deleted.size()));
    // A delete refused for room had the store's reserve and what the program
    // could give up: asking for more deletes would send the user round.
    if (outcome.full != 0)
        message += QLatin1Char('\n') + tr.getNoRoomToDeleteStr();
    if (outcome.inUse != 0)
        message += QLatin1Char('\n') + tr.getResultsInUseStr();
    if (outcome.failed != 0)
        message += QLatin1Char('\n') + tr.getStoreNotWrittenStr();
    return message;
}

namespace historyresults_detail {

// Runs the report on the stored rack under a read session; the rack that
// cannot be read (or no service) is an error record.
errorhandling::ErrInfo
onStoredRack(const ResourceServiceProxyPtr& resources, const ProtocolServiceProxyPtr& reports,
             const std::string& rackName,
             const std::function<void(resource::ResultReadSession&, errorhandling::ErrInfo&)>& report)
{
    errorhandling::ErrInfo error;
    if (!resources || !reports) {
        error.SetErrInfo(ProtocolService::kErrorGroup, ProtocolService::kErrorNoSample);
        return error;
    }
    resource::ResultReadSession read(rackName);
    resources->requestSession(read);
    if (read.isActive())
        report(read, error);
    else
        error.SetErrInfo(ProtocolService::kErrorGroup, ProtocolService::kErrorNoSample);
    // A session kept for an unanswered request has been taken over.
    if (read.hasRepresentative())
        resources->releaseSession(read);
    return error;
}

} // namespace historyresults_detail

errorhandling::ErrInfo exportStoredResult(const ResourceServiceProxyPtr& resources,
                                          const ProtocolServiceProxyPtr& reports, const std::string& rackName)
{
    using historyresults_detail::ProtocolService;
    const historyresults_detail::BusyWord busy;
    const errorhandling::ErrInfo error = historyresults_detail::onStoredRack(
        resources, reports, rackName,
        [&](resource::ResultReadSession& read, errorhandling::ErrInfo& failure) {
            device::component::DeviceLease<resource::USBObserverProxy_ExecuteSession> stick(resources.get(),
                                                                                            "USBObserver");
            if (!stick.isActive()) {
                failure.SetErrInfo(ProtocolService::kErrorPrinterGroup,
                                   ProtocolService::kErrorPrinterRefused);
                return;
            }
            std::int32_t sample = 0;
            bool skipBuilding = false;
            std::int32_t longExport = 2;
            bool longForm = true;
            historyresults_detail::answered(reports->exportHistoryAnalysis(&read.getResultRack(), sample,
                                                                           skipBuilding, longExport,
                                                                           longForm),
                                            read, failure);
        });
    if (error.isError())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SingleResultContext::printToUsb error.isSet\n");
    return error;
}

StoredPrintout printStoredResult(const ResourceServiceProxyPtr& resources,
                                 const ProtocolServiceProxyPtr& reports, const std::string& rackName,
                                 bool longFormat)
{
    using historyresults_detail::ProtocolService;
    const historyresults_detail::BusyWord busy;
    StoredPrintout printout;
    const errorhandling::ErrInfo error = historyresults_detail::onStoredRack(
        resources, reports, rackName,
        [&](resource::ResultReadSession& read, errorhandling::ErrInfo& failure) {
            device::component::DeviceLease<resource::LinePrinterProxy_ExecuteSession> printer(
                resources.get(), device::component::LinePrinterVDD::kResourceName);
            bool opened = false;
            device::component::ELinePrinterType kind = device::component::eLinePrinterTypeNone;
            if (!printer.isActive() || !printer.proxy()->open().get(opened, kDeviceWaitMs) || !opened) {
                failure.SetErrInfo(ProtocolService::kErrorPrinterGroup,
                                   ProtocolService::kErrorPrinterRefused);
            } else if (!printer.proxy()->getPrinterType().get(kind, kDeviceWaitMs) ||
                       kind != device::component::eLinePrinterTypeUSBL17) {
                failure.SetErrInfo(ProtocolService::kErrorPrinterGroup, ProtocolService::kErrorPrinterSilent);
            } else {
                printout.started = true;
                std::int32_t sample = 0;
                bool skipBuilding = false;
                historyresults_detail::answered(reports->printHistoryAnalysis(&read.getResultRack(), sample,
                                                                              skipBuilding, printer.session(),
                                                                              longFormat),
                                                read, failure);
            }
            if (printer.isActive())
                printer.proxy()->close();
        });
    printout.error = error;
    return printout;
}

} // namespace context
