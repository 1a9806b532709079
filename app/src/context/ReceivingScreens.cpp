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
