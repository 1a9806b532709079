#include "context/SpectroMeasureContext.h"

#include "hmi/ContextManager.h"

namespace context {

SpectroMeasureContext::SpectroMeasureContext(hmi::ContextManager* manager,
                                             resource::MethodEditSession methodSession)
    : UVContextBase(QStringLiteral("SpectroMeasurement.qml"), manager, std::move(methodSession))
{
}

void SpectroMeasureContext::setSpectroTab(int tab)
{
    m_spectroTab = tab;
    Q_EMIT spectroTabChanged();
}

void SpectroMeasureContext::setUnitValue(const QString& value)
{
    m_unitValue = value;
    Q_EMIT unitValueChanged();
}

void SpectroMeasureContext::setCitationValue(const QString& value)
{
    m_citationValue = value;
    Q_EMIT citationValueChanged();
}

void SpectroMeasureContext::setPrintOutValue(const QString& value)
{
    m_printOutValue = value;
    Q_EMIT printOutValueChanged();
}

void SpectroMeasureContext::setExportToUsbValue(int value)
{
    m_exportToUsbValue = value;
    Q_EMIT exportToUsbValueChanged();
}

void SpectroMeasureContext::startZeroButtonEvent(bool isZero)
{
    if (!isZero)
        return;
    m_firstAction = FirstAction::Zero;
    m_zeroWithLamdaHidden = lamdaMeasureNotShow;
}

void SpectroMeasureContext::startButtonEvent()
{
    m_firstAction = FirstAction::Sample;
}

void SpectroMeasureContext::startBarcodeAutoScan()
{
    if (m_firstAction == FirstAction::None)
        m_firstAction = FirstAction::BarcodeScan;
}

void SpectroMeasureContext::goHomeButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
    Q_EMIT goHome();
}

} // namespace context
