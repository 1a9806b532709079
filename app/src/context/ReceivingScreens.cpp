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

// Photometric family ------------------------------------------------------------

OnlineScreenSpectroContext::OnlineScreenSpectroContext(hmi::ContextManager* manager,
                                                       resource::MethodEditSession methodSession)
    : ReportingOnlineScreen(QStringLiteral("OnlineTervalinScreen.qml"), manager, std::move(methodSession))
{
}

void OnlineScreenSpectroContext::adaptorCreated(CContext& adaptor, std::uint64_t jobId)
{
    UVContextBase::adaptorCreated(adaptor, jobId);
    connectStepEnd(adaptor);
    connectValues(adaptor, static_cast<void (OnlineScreenPhotometricContext::*)(QVector<QString>)>(
                               &OnlineScreenSpectroContext::setSpectroResults));
    connect(&adaptor, &CContext::signal_sampleid_done, this, &OnlineScreenSpectroContext::sampleidInput_done,
            kQueued);
    if (auto* spectro = qobject_cast<ContextInterfaceMeasureSpectro*>(&adaptor))
        connect(spectro, &ContextInterfaceMeasureSpectro::singal_SpectroBMeasure, this,
                &OnlineScreenSpectroContext::setSpectroBMeasure, kQueued);
}

void OnlineScreenSpectroContext::setSpectroResults(QVector<QString> results)
{
    report("setSpectroResults", listOf(results));
}

void OnlineScreenSpectroContext::setSpectroBMeasure(bool bSpectroBMeasure)
{
    m_spectroBMeasure = bSpectroBMeasure;
    report("setSpectroBMeasure", bSpectroBMeasure);
}

// Blank screens ------------------------------------------------------------------

void BlankScreenStandIn::setWaveLength1_Blank_Value(QString value, QString gain)
{
    report("setWaveLength1_Blank_Value", QStringList{value, gain});
}

void BlankScreenStandIn::setWaveLength2_Blank_Value(QString value, QString gain)
{
    report("setWaveLength2_Blank_Value", QStringList{value, gain});
}

void BlankScreenStandIn::setWaveLength3_Blank_Value(QString value, QString gain)
{
    report("setWaveLength3_Blank_Value", QStringList{value, gain});
}

void BlankScreenStandIn::setWaveLength4_Blank_Value(QString value, QString gain)
{
    report("setWaveLength4_Blank_Value", QStringList{value, gain});
}

void BlankScreenStandIn::setWaveLength5_Blank_Value(QString value, QString gain)
{
    report("setWaveLength5_Blank_Value", QStringList{value, gain});
}

void BlankScreenStandIn::updateBlankValueOnGraph(QString wavelength, QString newblank, QString gain)
{
    report("updateBlankValueOnGraph", QStringList{wavelength, newblank, gain});
}

void BlankScreenStandIn::blank_analysis_done(bool bUserStop, bool bReMeasureBlank)
{
    report("blank_analysis_done", QVariantList{bUserStop, bReMeasureBlank});
}

void BlankScreenStandIn::connectBlank(CContext& adaptor, bool allWavelengths)
{
    using B = ContextInterfaceMeasureBlank;
    using S = BlankScreenStandIn;
    auto* blank = qobject_cast<B*>(&adaptor);
    if (blank == nullptr)
        return;
    connect(blank, &B::update_lamada_Blank_value, this, &S::setlamda_Blank_Value, kQueued);
    connect(blank, &B::update_wavelength_Blank_value_1, this, &S::setWaveLength1_Blank_Value, kQueued);
    if (!allWavelengths)
        return;
    const std::pair<void (B::*)(QString, QString), void (S::*)(QString, QString)> pairs[] = {
        {&B::update_wavelength_Blank_value_2, &S::setWaveLength2_Blank_Value},
        {&B::update_wavelength_Blank_value_3, &S::setWaveLength3_Blank_Value},
        {&B::update_wavelength_Blank_value_4, &S::setWaveLength4_Blank_Value},
        {&B::update_wavelength_Blank_value_5, &S::setWaveLength5_Blank_Value},
    };
    for (const auto& [signal, slot] : pairs)
        connect(blank, signal, this, slot, kQueued);
    connect(blank, &B::updateBlankValueOnGraph, this, &S::updateBlankValueOnGraph, kQueued);
    connect(&adaptor, &CContext::signal_blank_analysis_done, this, &S::blank_analysis_done, kQueued);
}

OnlineScreenSpectroBlankContext::OnlineScreenSpectroBlankContext(hmi::ContextManager* manager,
                                                                 resource::MethodEditSession methodSession)
    : BlankScreenStandIn(QStringLiteral("OnlineSpectroBlankScreen.qml"), manager, std::move(methodSession))
{
}

void OnlineScreenSpectroBlankContext::adaptorCreated(CContext& adaptor, std::uint64_t jobId)
{
    ReportingScreen::adaptorCreated(adaptor, jobId);
    connectBlank(adaptor, false);
}

} // namespace context
