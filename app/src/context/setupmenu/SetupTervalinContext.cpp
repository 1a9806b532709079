#include "context/setupmenu/SetupTervalinContext.h"

#include "context/shared/ScreenPopups.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

namespace context {

namespace setuptervalin_detail {

QString switchText(bool value)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    return value ? tr.getBoolYesStr() : tr.getBoolNoStr();
}

} // namespace setuptervalin_detail



SetupTervalinContext::SetupTervalinContext(hmi::ContextManager* contextManager)
    : ContextBase(QStringLiteral("Setup_Tervalin.qml"), contextManager), m_settings("SpectroSetting")
{
}

void SetupTervalinContext::onContextPush()
{
    if (m_settings.acquire(projectResources(contextManager())))
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupTervalinContext::onContextPush-------- succeed");
    Q_EMIT editableChanged();
    Q_EMIT rapidMeasureValueChanged();
    Q_EMIT sampleIDValueChanged();
    Q_EMIT exportKovaDirectValueChanged();
}

void SetupTervalinContext::onContextPop()
{
    // Written back whether changed or not.
    m_settings.release(projectResources(contextManager()), true);
}

void SetupTervalinContext::goBackButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
    Q_EMIT goBack();
}

bool SetupTervalinContext::isExpertMode() const
{
    return g_UserMode == eExpertMode;
}

void SetupTervalinContext::setIsExpertMode(bool isExpertMode)
{
    g_UserMode = isExpertMode ? eExpertMode : eRoutineMode;
    Q_EMIT isExpertModeChanged();
}

QString SetupTervalinContext::rapidMeasureValue() const
{
    return setuptervalin_detail::switchText(m_settings.record().m_rapidMeasure);
}

QString SetupTervalinContext::sampleIDValue() const
{
    return setuptervalin_detail::switchText(m_settings.record().m_sampleId);
}

QString SetupTervalinContext::exportKovaDirectValue() const
{
    return setuptervalin_detail::switchText(m_settings.record().m_exportKovaDirect);
}

bool SetupTervalinContext::setSwitch(bool SpectroSettingRecord::*field, const QString& value)
{
    const bool on = value == translator::UVTranslator::current().getBoolYesStr();
    if (!m_settings.editable() || m_settings.record().*field == on)
        return false;
    m_settings.record().*field = on;
    return true;
}

void SetupTervalinContext::setRapidMeasureValue(const QString& value)
{
    if (setSwitch(&SpectroSettingRecord::m_rapidMeasure, value))
        Q_EMIT rapidMeasureValueChanged();
}

void SetupTervalinContext::setSampleIDValue(const QString& value)
{
    if (setSwitch(&SpectroSettingRecord::m_sampleId, value))
        Q_EMIT sampleIDValueChanged();
}

void SetupTervalinContext::setExportKovaDirectValue(const QString& value)
{
    if (setSwitch(&SpectroSettingRecord::m_exportKovaDirect, value))
        Q_EMIT exportKovaDirectValueChanged();
}

} // namespace context
