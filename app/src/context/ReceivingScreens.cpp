#include "context/ReceivingScreens.h"

#include "context/ContextInterfaceMeasureBlank.h"
#include "context/ContextInterfaceMeasureColor.h"
#include "context/ContextInterfaceMeasurePerformanceTest.h"
#include "context/ContextInterfaceMeasurePhoto.h"
#include "context/ContextInterfaceMeasureQuantification.h"
#include "context/ContextInterfaceMeasureScan.h"
#include "context/ContextInterfaceMeasureSpectro.h"
#include "context/PreparedContexts.h"
#include "core/log.h"
#include "methods/JobMessagePayloads.h"

#include <QStringList>

namespace context {

namespace receivingscreens_detail {

constexpr auto kQueued = Qt::QueuedConnection;

QVariant listOf(const QVector<QString>& texts)
{
    return QStringList(texts.begin(), texts.end());
}

} // namespace receivingscreens_detail

using namespace receivingscreens_detail;

void SlotLog::add(const char* slot, const QVariant& value)
{
    m_values.insert(QString::fromLatin1(slot), value);
    m_slots << QString::fromLatin1(slot);
}

void ReportingScreen::init_WaveLength_Value(QVector<int> vecWavelength)
{
    QVariantList wavelengths;
    for (int wavelength : vecWavelength)
        wavelengths << wavelength;
    report("init_WaveLength_Value", wavelengths);
}

void ReportingScreen::adaptorCreated(CContext& adaptor, std::uint64_t jobId)
{
    UVContextBase::adaptorCreated(adaptor, jobId);
    connect(&adaptor, &CContext::signal_init_wavelength_value, this, &ReportingScreen::init_WaveLength_Value,
            kQueued);
    connect(&adaptor, &CContext::signal_analysis_finished, this, &ReportingScreen::analysis_done, kQueued);
}

} // namespace context
