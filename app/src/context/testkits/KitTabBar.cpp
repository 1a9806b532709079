#include "context/testkits/KitTabBar.h"

#include "context/shared/ContextHelper.h"

namespace context {

KitTabBar::KitTabBar(QObject* parent, int currentIndex) : QObject(parent), m_currentIndex(currentIndex)
{
}

void KitTabBar::show(bool settings, bool blanks, bool results, int index)
{
    setBTabbarSettings_D_T_Enable(settings);
    setBTabbarBlanks_S_R_Enable(blanks);
    setBTabbarResults_Enable(results);
    setCurrentIndexTabForStartAMeasurement(index);
}

void KitTabBar::preset(bool settings, bool blanks, bool results, int index)
{
    m_settings = settings;
    m_blanks = blanks;
    m_results = results;
    m_currentIndex = index;
}

QString KitTabBar::getTabbarSettingsTitle() const
{
    return ContextHelper::getTabbarSettingsTitle();
}

QString KitTabBar::getTabbarBlankssTitle() const
{
    return ContextHelper::getTabbarBlanksTitle();
}

int KitTabBar::getBlankSRMeasureType() const
{
    return ContextHelper::getTervalinMeasureKind();
}

void KitTabBar::setBTabbarSettings_D_T_Enable(bool enable)
{
    if (enable == m_settings)
        return;
    m_settings = enable;
    Q_EMIT bTabbarSettings_D_T_EnableChanged();
}

void KitTabBar::setBTabbarBlanks_S_R_Enable(bool enable)
{
    if (enable == m_blanks)
        return;
    m_blanks = enable;
    Q_EMIT bTabbarBlanks_S_R_EnableChanged();
}

void KitTabBar::setBTabbarResults_Enable(bool enable)
{
    if (enable == m_results)
        return;
    m_results = enable;
    Q_EMIT bTabbarResults_EnableChanged();
}

void KitTabBar::setCurrentIndexTabForStartAMeasurement(int index)
{
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    Q_EMIT currentIndexTabForStartAMeasurementChanged();
}

} // namespace context
