#include "context/service/ServiceTestContext.h"

#include "context/shared/HeskContextManager.h"
#include "core/log.h"
#include "core/platform.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "importexport/ExporterToXML.h"
#include "methods/JobMessagePayloads.h"
#include "util/NonTranslationStr.h"
#include "util/SharedConstants.h"

#include <QDir>

namespace context {

ServiceTestContext::ServiceTestContext(const QString& page, hmi::ContextManager* manager, std::string code,
                                       QString title, QStringList operations)
    : ContextBase(page, manager), m_code(std::move(code)), m_title(std::move(title)),
      m_operations(std::move(operations)), m_session(m_code)
{
    for (int i = 0; i < m_operations.size(); ++i)
        m_verdicts.append(QString());
    if (manager != nullptr && manager->getProxyProvider() != nullptr)
        if (auto resources = manager->getProxyProvider()->getResourceServiceProxy())
            resources->requestSession(m_session);
}

ServiceTestContext::~ServiceTestContext()
{
    releaseEntry();
}

void ServiceTestContext::onContextPop()
{
    releaseEntry();
}

void ServiceTestContext::releaseEntry()
{
    auto& registry = HeskContextManager::instance();
    if (registry.findContext(m_code) == this)
        registry.removeContext(m_code);
    if (m_session.isActive() && contextManager() != nullptr &&
        contextManager()->getProxyProvider() != nullptr)
        if (auto resources = contextManager()->getProxyProvider()->getResourceServiceProxy())
            resources->releaseSession(m_session);
}

QStringList ServiceTestContext::buttonTexts() const
{
    QStringList texts;
    for (const QString& key : m_buttonKeys)
        texts.append(key == QLatin1String(kSkip) ? util::NonTranslationStr::getServiceSkipStr()
                                                 : util::NonTranslationStr::getServiceNextStr());
    return texts;
}

bool ServiceTestContext::sendJobMessage(std::uint16_t messageId)
{
    hmi::ContextManager* manager = contextManager();
    const auto jobs = manager != nullptr && manager->getProxyProvider() != nullptr
                          ? manager->getProxyProvider()->getJobServiceProxy()
                          : nullptr;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ServiceTestContext::%s(%d) %s message %d to job %llu", __func__,
             __LINE__, m_code.c_str(), int(messageId), static_cast<unsigned long long>(m_jobId));
    if (!jobs || m_jobId == 0)
        return false;
    std::shared_ptr<job::IJobMessagePayload> payload;
    if (messageId == method::JobMessageContextOperGoOn::kMessageId)
        payload = std::make_shared<method::JobMessageContextOperGoOn>();
    else
        payload = std::make_shared<method::JobMessageContextOperFinish>();
    jobs->sendJobMessage(m_jobId, messageId, payload);
    return true;
}

bool ServiceTestContext::sendGoOn()
{
    return sendJobMessage(method::JobMessageContextOperGoOn::kMessageId);
}

bool ServiceTestContext::sendFinish()
{
    return sendJobMessage(method::JobMessageContextOperFinish::kMessageId);
}

void ServiceTestContext::goServiceHome(bool isHeskCancel)
{
    if (m_ended)
        return;
    m_ended = true;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ServiceTestContext::%s(%d) %s cancel:%d", __func__, __LINE__,
             m_code.c_str(), int(isHeskCancel));
    if (!isHeskCancel)
        finishTest();
    releaseEntry();
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
}

void ServiceTestContext::buttonClicked(const QString& key)
{
    if (!m_ended && m_buttonKeys.contains(key))
        onButton(key);
}

void ServiceTestContext::setVerdict(int index, const QString& verdict)
{
    if (index < 0 || index >= m_verdicts.size() || m_verdicts[index] == verdict)
        return;
    m_verdicts[index] = verdict;
    Q_EMIT rowsChanged();
}

void ServiceTestContext::setCurrent(int index)
{
    if (m_current == index)
        return;
    m_current = index;
    Q_EMIT rowsChanged();
}

void ServiceTestContext::setPrompt(const QString& prompt)
{
    if (m_prompt == prompt)
        return;
    m_prompt = prompt;
    Q_EMIT promptChanged();
}

void ServiceTestContext::setButtons(const QStringList& keys)
{
    if (m_buttonKeys == keys)
        return;
    m_buttonKeys = keys;
    Q_EMIT buttonsChanged();
}

std::vector<std::string> ServiceTestContext::verdictTexts() const
{
    std::vector<std::string> texts;
    for (const QString& verdict : m_verdicts)
        texts.push_back(verdict.toStdString());
    return texts;
}

std::string ServiceTestContext::resultsFolder()
{
    const std::string folder = core::platform::mapInstrumentPath(util::service::kResultsFolder);
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

bool ServiceTestContext::writeResultRecord(const coreex::abstractrecord& record, const char* fileName)
{
    const std::string path = resultsFolder() + fileName;
    importexport::Exporter exporter(path, 0);
    const bool written = exporter.addRecord(record) && exporter.finish(true);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ServiceTestContext::%s(%d) %s %s", __func__, __LINE__,
             path.c_str(), written ? "written" : "not written");
    return written;
}

} // namespace context
