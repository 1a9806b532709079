// MethodHelper: the language, the latest method of each type, the search of
// user methods by barcode and the general settings' blank value.

#include "methods/helper/MethodHelper.h"

#include "core/whole_number.h"
#include "job/JobExecutionContext.h"
#include "job/JobServiceProxies.h"
#include "methods/steps/MF_Title.h"
#include "resource/MethodSessions.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "resource/settings/LanguageSettingsRecord.h"
#include "resource/settings/LatestMethodsIdRecord.h"

#include <cstdint>

namespace method_helper_detail {

// The leading base-10 number of the text as std::stoi reads it; 0 for a text
// without one or out of the 32-bit range.
int leadingNumber(const std::string& text)
{
    return static_cast<int>(core::leadingInteger(text, INT32_MIN, INT32_MAX));
}

using LatestField = std::string LatestMethodsIdRecord::*;

int latestIndex(const MethodHelper::ResourceServiceProxyPtr& proxy, LatestField field, int base)
{
    if (!proxy)
        return 0;
    resource::LatestMethodsIdRecord_ReadSession session("LatestMethodsId");
    proxy->requestSession(session);
    if (!session.isActive())
        return 0;
    const int number = leadingNumber(session.getRecord().*field);
    proxy->releaseSession(session);
    return number - base;
}

bool setLatest(const MethodHelper::ResourceServiceProxyPtr& proxy, LatestField field, const std::string& id)
{
    if (!proxy)
        return false;
    resource::LatestMethodsIdRecord_EditSession session("LatestMethodsId");
    proxy->requestSession(session);
    const bool granted = session.isActive();
    if (granted) {
        session.getRecord().*field = id;
        session.commit();
    }
    proxy->releaseSession(session);
    return granted;
}

} // namespace method_helper_detail

int MethodHelper::getLanguage(const ResourceServiceProxyPtr& proxy)
{
    if (!proxy)
        return 0;
    resource::LanguageSettingsRecord_ReadSession session("LanguageSettings");
    proxy->requestSession(session);
    const int language = session.isActive() ? int(session.getRecord().m_language) : 0;
    proxy->releaseSession(session);
    return language;
}

int MethodHelper::getPhotometricLatestMethodIndex(const ResourceServiceProxyPtr& proxy)
{
    return method_helper_detail::latestIndex(proxy, &LatestMethodsIdRecord::m_photometricLatestMethodId, 100);
}
int MethodHelper::getScanLatestMethodIndex(const ResourceServiceProxyPtr& proxy)
{
    return method_helper_detail::latestIndex(proxy, &LatestMethodsIdRecord::m_scanLatestMethodId, 200);
}
int MethodHelper::getQuantificationLatestMethodIndex(const ResourceServiceProxyPtr& proxy)
{
    return method_helper_detail::latestIndex(proxy, &LatestMethodsIdRecord::m_quantificationLatestMethodId,
                                             300);
}
int MethodHelper::getColorLatestMethodIndex(const ResourceServiceProxyPtr& proxy)
{
    return method_helper_detail::latestIndex(proxy, &LatestMethodsIdRecord::m_colorLatestMethodId, 400);
}
int MethodHelper::getSpectroLatestMethodIndex(const ResourceServiceProxyPtr& proxy)
{
    return method_helper_detail::latestIndex(proxy, &LatestMethodsIdRecord::m_spectroLatestMethodId, 500);
}

bool MethodHelper::setPhotometricLatestMethodId(const ResourceServiceProxyPtr& proxy,
                                                const std::string& methodId)
{
    return method_helper_detail::setLatest(proxy, &LatestMethodsIdRecord::m_photometricLatestMethodId,
                                           methodId);
}
bool MethodHelper::setScanLatestMethodId(const ResourceServiceProxyPtr& proxy, const std::string& methodId)
{
    return method_helper_detail::setLatest(proxy, &LatestMethodsIdRecord::m_scanLatestMethodId, methodId);
}
bool MethodHelper::setQuantificationLatestMethodId(const ResourceServiceProxyPtr& proxy,
                                                   const std::string& methodId)
{
    return method_helper_detail::setLatest(proxy, &LatestMethodsIdRecord::m_quantificationLatestMethodId,
                                           methodId);
}
bool MethodHelper::setColorLatestMethodId(const ResourceServiceProxyPtr& proxy, const std::string& methodId)
{
    return method_helper_detail::setLatest(proxy, &LatestMethodsIdRecord::m_colorLatestMethodId, methodId);
}

bool MethodHelper::loadMethod(const ResourceServiceProxyPtr& proxy, const std::string& barcode, int& methodId)
{
    if (!proxy || barcode.empty())
        return false;
    for (const int base : {100, 200, 300, 400}) {
        for (int number = base + 1; number <= base + 20; ++number) {
            resource::MethodReadSession session(std::to_string(number));
            proxy->requestSession(session);
            if (!session.isActive()) {
                proxy->releaseSession(session);
                continue;
            }
            std::shared_ptr<method::MFNode> title;
            bool matched = false;
            if (findMFByType(session.getMethod(), method::MF_Title::kTypeId, title) >= 0) {
                const auto* step = dynamic_cast<const method::MF_Title*>(title.get());
                if (step != nullptr && step->getRecord().m_methodBarcodeStr == barcode) {
                    methodId = method_helper_detail::leadingNumber(step->getRecord().method_id);
                    matched = true;
                }
            }
            proxy->releaseSession(session);
            if (matched)
                return true;
        }
    }
    return false;
}

void MethodHelper::setGeneralSettingsBlankValue(job::JobExecutionContext& ctx, const decfloat& value)
{
    job::JobServiceProxies* proxies = ctx.getServiceProxies();
    const auto resources = proxies != nullptr ? proxies->getResourceServiceProxy() : nullptr;
    if (!resources)
        return;
    resource::GeneralSettingsRecord_EditSession session("GeneralSettings");
    resources->requestSession(session);
    if (!session.isActive())
        return;
    if (!value.isSpecial())
        session.getRecord().m_blankValue = value;
    session.commit();
    resources->releaseSession(session);
}
