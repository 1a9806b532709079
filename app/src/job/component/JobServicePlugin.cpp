#include "job/component/JobServicePlugin.h"

#include "context/shared/ContextHelper.h"
#include "core/log.h"
#include "core/whole_number.h"
#include "job/AbstractJob.h"
#include "job/JobExecutionContext.h"
#include "job/JobState.h"
#include "job/component/JobServicePluginProxyProvider.h"
#include "resource/ResourceMetaDataList.h"
#include "resource/ResultSessions.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/RunMode.h"
#include "setup/ScreenSaver.h"
#include "setup/SystemInfo.h"

#include <QDateTime>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace job::component {

namespace jobserviceplugin_detail {

constexpr std::int32_t kApplicationNormal = 0;
constexpr std::int32_t kApplicationService = 2;

// A job has ended: the saver counts idle time again in normal use only.
void jobEnded()
{
    g_JobActivity = 1;
    setup::ScreenSaver* saver = setup::ScreenSaver::instance();
    saver->m_jobRunning = false;
    if (g_ApplicationMode == kApplicationNormal && g_JobActivity == 1)
        saver->start();
    else
        saver->stop();
    setup::SystemInfo::instance()->m_busy = false;
}

// Base 10 after optional white space and sign; anything after the digits is
// ignored; no digits or beyond 32 bits: 0.
std::int32_t parseInt(const std::string& text)
{
    return static_cast<std::int32_t>(core::leadingInteger(text, INT32_MIN, INT32_MAX));
}

// Seconds since 1970 of a local "yyyy-MM-dd hh:mm:ss"; 0xFFFFFFFF when it
// cannot be read or lies outside 32 bits.
std::uint32_t timeOf(const std::string& date)
{
    const QDateTime time = QDateTime::fromString(QString::fromStdString(date), "yyyy-MM-dd hh:mm:ss");
    if (!time.isValid())
        return 0xFFFFFFFFu;
    const qint64 seconds = time.toSecsSinceEpoch();
    return seconds < 0 || seconds >= 0xFFFFFFFFLL ? 0xFFFFFFFFu : static_cast<std::uint32_t>(seconds);
}

enum class Deletion
{
    deleted,
    refused,
    failed,
};

Deletion deleteResult(const JobServicePlugin::ResourceServiceProxyPtr& resources, const std::string& name)
{
    resource::ResultDelSession session(name, true);
    resources->requestSession(session);
    Deletion outcome = Deletion::refused;
    if (session.isActive())
        outcome = session.commit() ? Deletion::deleted : Deletion::failed;
    resources->releaseSession(session);
    if (outcome == Deletion::refused)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "JobServicePlugin: result %s is in use, not deleted",
                 name.c_str());
    return outcome;
}

struct TrimTexts
{
    const char* error;
    const char* success;
};

void trimHistory(const JobServicePlugin::ResourceServiceProxyPtr& resources,
                 const JobServicePlugin::HistoryList& rows, std::uint16_t count, const TrimTexts& texts)
{
    std::uint16_t deleted = 0;
    for (std::size_t row = rows.size(); row-- > 1;) { // row 0, the newest, stays
        switch (deleteResult(resources, rows[row].name)) {
        case Deletion::deleted:
            ++deleted;
            break;
        case Deletion::failed:
            CORE_LOG(ALWAYS, core::log::kLevelAny, "%s", texts.error);
            break;
        case Deletion::refused:
            break;
        }
        if (deleted == count) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "%s", texts.success);
            return;
        }
    }
}

} // namespace jobserviceplugin_detail

bool JobServicePlugin::prepareJob(job::AbstractJob& job)
{
    if (m_provider != nullptr) {
#define JOB_SERVICE_PLUGIN_FILL(NAME, TYPE)                                                                  \
    if (!m_proxies.get##NAME())                                                                              \
        m_proxies.set##NAME(m_provider->get##NAME());
        JOB_SERVICE_PROXY_SLOTS(JOB_SERVICE_PLUGIN_FILL)
#undef JOB_SERVICE_PLUGIN_FILL
    }
    if (job::JobExecutionContext* context = job.getExecutionContext())
        context->setServiceProxies(&m_proxies);
    return m_proxies.isComplete();
}

void JobServicePlugin::onJobStatusChanged(const JobStatusEvent& event)
{
    using namespace jobserviceplugin_detail;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "JobServicePlugin::onJobStatusChanged e._new_state=%d\n",
             int(event._new_state));
    setup::SystemInfo::instance()->m_jobState = static_cast<std::uint32_t>(event._new_state);
    switch (event._new_state) {
    case job::eJobStateStarted: {
        g_JobActivity = 2;
        setup::ScreenSaver* saver = setup::ScreenSaver::instance();
        saver->m_jobRunning = true;
        saver->stop();
        break;
    }
    case job::eJobStateAborted:
        jobEnded();
        break;
    case job::eJobStateTerminated:
        g_JobActivity = 1;
        if (g_ApplicationMode != kApplicationService && m_provider != nullptr)
            pruneResultHistory(m_provider->getResourceServiceProxy());
        jobEnded();
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "JobServicePlugin::onJobStatusChanged JobId = %lld eJobStateTerminated",
                 static_cast<long long>(event._job_id));
        break;
    default:
        break;
    }
}

void JobServicePlugin::pruneResultHistory(const ResourceServiceProxyPtr& resources)
{
    if (!resources)
        return;
    resource::ResourceMetaDataList results;
    resources->getResources(results, resource::ResourceType(4, 4));
    checkNumberOfResult(resources, results);
}

void JobServicePlugin::checkNumberOfResult(const ResourceServiceProxyPtr& resources,
                                           const resource::ResourceMetaDataList& results)
{
    using namespace jobserviceplugin_detail;
    if (!resources)
        return;
    HistoryList performance, normal;
    for (const auto& entry : results.entries()) {
        if (!entry.metadata)
            continue;
        std::string name, status, type, date;
        entry.metadata->getValue("PK", name);
        entry.metadata->getValue("method.resStatus", status);
        entry.metadata->getValue("method.type", type);
        entry.metadata->getValue("method.date", date);
        const std::int32_t analysisType = parseInt(type);
        if (parseInt(status) != 0 || ContextHelper::isServiceOrFavoritesType(analysisType)) {
            // One unwanted result per pass (a job adds at most one result);
            // the next pass looks at the rest and trims. A result that could
            // not go does not end the pass, so that it never stops the
            // trimming for good.
            const Deletion outcome = deleteResult(resources, name);
            if (outcome == Deletion::deleted)
                return;
            if (outcome == Deletion::failed)
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "JobServicePlugin::checkNumberOfResult: error deleting 1 result from DB");
        } else if (ContextHelper::isPerformanceTestType(analysisType)) {
            performance.push_back(HistoryRow{date, name});
        } else if (ContextHelper::isNormalAnalysisType(analysisType)) {
            normal.push_back(HistoryRow{date, name});
        }
    }
    sortHistoryByDate(performance);
    sortHistoryByDate(normal);
    if (performance.size() > kPerformanceHistoryLimit)
        deleteRedundancyPerformanceHistory(
            resources, performance,
            static_cast<std::uint16_t>(performance.size() - kPerformanceHistoryLimit));
    if (normal.size() > kNormalHistoryLimit)
        deleteRedundancyNormalHistory(resources, normal,
                                      static_cast<std::uint16_t>(normal.size() - kNormalHistoryLimit));
}

void JobServicePlugin::deleteRedundancyPerformanceHistory(const ResourceServiceProxyPtr& resources,
                                                          const HistoryList& rows, const std::uint16_t& count)
{
    jobserviceplugin_detail::trimHistory(
        resources, rows, count,
        {"JobServicePlugin::deleteRedundancyPerformanceHistory: error deleting 1 performance result from DB",
         "JobServicePlugin::checkNumberOfResult: successfully deleting Redundancy performance result from "
         "DB"});
}

void JobServicePlugin::deleteRedundancyNormalHistory(const ResourceServiceProxyPtr& resources,
                                                     const HistoryList& rows, const std::uint16_t& count)
{
    jobserviceplugin_detail::trimHistory(
        resources, rows, count,
        {"JobServicePlugin::deleteRedundancyNormalHistory: error deleting 1 normal result from DB",
         "JobServicePlugin::deleteRedundancyNormalHistory: successfully deleting Redundancy normal result "
         "from DB"});
}

void JobServicePlugin::sortHistoryByDate(HistoryList& rows)
{
    std::vector<std::pair<std::uint32_t, HistoryRow>> timed;
    timed.reserve(rows.size());
    for (auto& row : rows)
        timed.emplace_back(jobserviceplugin_detail::timeOf(row.date), std::move(row));
    std::stable_sort(timed.begin(), timed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = std::move(timed[i].second);
}

} // namespace job::component
