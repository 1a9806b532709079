#include "context/ReceivingScreens.h"

#include "context/ContextInterfaceCuvetteTests.h"
#include "context/ContextInterfaceLidTests.h"
#include "context/ContextInterfaceMeasureBlank.h"
#include "context/ContextInterfaceMeasureColor.h"
#include "context/ContextInterfaceMeasureInitialization.h"
#include "context/ContextInterfaceMeasurePerformanceTest.h"
#include "context/ContextInterfaceMeasurePhoto.h"
#include "context/ContextInterfaceMeasureQuantification.h"
#include "context/ContextInterfaceMeasureScan.h"
#include "context/ContextInterfaceMeasureSpectro.h"
#include "context/ContextInterfaceQrReaderTests.h"
#include "context/ContextInterfaceServiceDiag.h"
#include "context/ContextInterfaceUsbaTests.h"
#include "context/PreparedContexts.h"
#include "core/log.h"
#include "methods/JobMessagePayloads.h"
#include "translator/UVTranslator.h"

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

// Service tests ----------------------------------------------------------------------

ServiceTestScreenStandIn::ServiceTestScreenStandIn(hmi::ContextManager* manager)
    : ScreenStandIn(QStringLiteral("ScreenStandIn.qml"), manager,
                    translator::UVTranslator::current().getServiceStr())
{
}

void ServiceCuvetteTestContext::adaptorCreated(CContext& adaptor, std::uint64_t)
{
    if (auto* test = qobject_cast<ContextInterfaceCuvetteTests*>(&adaptor))
        connect(test, &ContextInterfaceCuvetteTests::sendCuvettePosition, this,
                &ServiceCuvetteTestContext::cuvettePosition, kQueued);
}

void ServiceDiagnosisContext::adaptorCreated(CContext& adaptor, std::uint64_t)
{
    using D = ContextInterfaceServiceDiag;
    using S = ServiceDiagnosisContext;
    auto* diag = qobject_cast<D*>(&adaptor);
    if (diag == nullptr)
        return;
    connect(diag, &D::signalUpdateDiagPercent, this, &S::setDiagnosisPercent, kQueued);
    connect(diag, &D::signalGetBasilineGainComplete, this, &S::setBasilineGainComplete, kQueued);
    connect(
        diag, &D::signalDiagResults, this,
        [this](QStringList results) { setDiagResults(QVector<QString>(results.begin(), results.end())); },
        kQueued);
    connect(diag, &D::signalDiagComplete, this, &S::goServiceHome, kQueued);
    connect(diag, &D::signalErrorOccurs, this, &S::popErrorOccurs, kQueued);
    connect(diag, &D::signalWrongScanRange, this, &S::popWrongParameters, kQueued);
}

void ServiceDiagnosisContext::setDiagResults(QVector<QString> results)
{
    report("setDiagResults", listOf(results));
}

void ServiceInitialTestContext::adaptorCreated(CContext& adaptor, std::uint64_t)
{
    using I = ContextInterfaceMeasureInitialization;
    using S = ServiceInitialTestContext;
    auto* init = qobject_cast<I*>(&adaptor);
    if (init == nullptr)
        return;
    const std::pair<void (I::*)(int), void (S::*)(uint)> states[] = {
        {&I::updateFilterInitialState, &S::setFilterInitialState},
        {&I::updateGratingInitialState, &S::setGratingInitialState},
        {&I::updateWavelengthCalibrationState, &S::setWavelengthCalibrationState},
        {&I::updateLightSourceInitialState, &S::setLightSourceInitialState},
    };
    for (const auto& [signal, slot] : states)
        connect(
            init, signal, this, [this, slot = slot](int status) { (this->*slot)(static_cast<uint>(status)); },
            kQueued);
    const std::pair<void (I::*)(bool), void (S::*)(bool)> flags[] = {
        {&I::signal_filterInitialState_finished, &S::filterInitialState_finished},
        {&I::signal_gratingInitialState_finished, &S::gratingInitialState_finished},
        {&I::signal_wavelengthCalibrationState_finished, &S::wavelengthCalibrationState_finished},
        {&I::signal_lightSourceInitialState_finished, &S::lightSourceInitialState_finished},
        {&I::signal_popupInitializationShow, &S::popupInitializationShow},
        {&I::signal_popupLidOpenShow, &S::popupLidOpenShow},
    };
    for (const auto& [signal, slot] : flags)
        connect(init, signal, this, slot, kQueued);
    connect(init, &I::signal_cancelAllInteractions, this, &S::cancelAllInteractions, kQueued);
    connect(init, &I::signal_popupLowLightShow, this, &S::popupLowLightShow, kQueued);
    connect(init, &I::signal_popupErrorLightShow, this, &S::popupErrorLightShow, kQueued);
}

void ServiceInitialTestContext::wavelengthCalibrationState_finished(bool bUserStop)
{
    report("wavelengthCalibrationState_finished", bUserStop);
}

void ServiceInitialTestContext::lightSourceInitialState_finished(bool bUserStop)
{
    report("lightSourceInitialState_finished", bUserStop);
}

void ServiceLidTestContext::adaptorCreated(CContext& adaptor, std::uint64_t)
{
    if (auto* test = qobject_cast<ContextInterfaceLidTests*>(&adaptor))
        connect(test, &ContextInterfaceLidTests::sendLidStatus, this, &ServiceLidTestContext::handleLidStatus,
                kQueued);
}

void ServiceLidTestContext::handleLidStatus(bool isLidOpen, bool beforeFirstOperation)
{
    report("handleLidStatus", QVariantList{isLidOpen, beforeFirstOperation});
}

void ServiceQRReaderTestContext::adaptorCreated(CContext& adaptor, std::uint64_t)
{
    using Q = ContextInterfaceQrReaderTests;
    if (auto* test = qobject_cast<Q*>(&adaptor)) {
        connect(test, &Q::sendIsQrReaderRecognized, this,
                &ServiceQRReaderTestContext::handleIsQrReaderRecognized, kQueued);
        connect(test, &Q::sendQrReaderStatus, this, &ServiceQRReaderTestContext::handleQrReaderResult,
                kQueued);
    }
}

void ServiceUSBBTestContext::adaptorCreated(CContext& adaptor, std::uint64_t)
{
    if (auto* test = qobject_cast<ContextInterfaceUsbaTests*>(&adaptor))
        connect(test, &ContextInterfaceUsbaTests::update_UsbB_CheckResult, this,
                &ServiceUSBBTestContext::goServiceHome, kQueued);
}

} // namespace context
