#include "context/shared/CContext.h"

#include <QMetaType>

#include <mutex>

namespace context {

namespace ccontext_detail {

void registerArgumentTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<QVector<int>>("QVector<int>");
        qRegisterMetaType<QVector<QString>>("QVector<QString>");
    });
}

} // namespace ccontext_detail

CContext::CContext(QObject* parent, ContextBase* /*receiver*/) : QObject(parent)
{
    ccontext_detail::registerArgumentTypes();
}

CContext::~CContext() = default;

void CContext::notifyInitWavelength(const std::vector<int>& wavelengths, int mode, bool init)
{
    QVector<int> list;
    if (mode == 1)
        list = QVector<int>(wavelengths.begin(), wavelengths.end());
    Q_EMIT signal_init_wavelength_value(list, init);
}

void CContext::notifyValue(int, int, int, const QString&, const QString&) {}

void CContext::notifyLidDetected(const bool& isClose, bool init)
{
    Q_EMIT signal_lid_detected(isClose, init);
}

void CContext::notifyLidStatusChanged(const bool& isClose)
{
    Q_EMIT signal_lid_status_changed(isClose);
}

void CContext::notifyOnlyLidDetected(const bool& isClose)
{
    Q_EMIT onlySignal_lid_detected(isClose);
}

void CContext::notifyCuvettePos(int cp, bool init)
{
    Q_EMIT signal_cuvette_pos(cp, init);
}

void CContext::notifyAnalysisFinished(const bool& bUserStop)
{
    Q_EMIT signal_analysis_finished(bUserStop);
}

void CContext::notifyAnalysisFailed()
{
    Q_EMIT signal_analysis_failed();
}

void CContext::notifyMeasurementFinished(int measurementIndex)
{
    Q_EMIT signal_measurement_finished(measurementIndex);
}

void CContext::notifyResults(const QVector<QString>& results)
{
    Q_EMIT signal_results(results);
}

void CContext::notifyBooleanResult(bool bRes)
{
    Q_EMIT signal_boolean_result(bRes);
}

void CContext::notifyBarcodeInfo(const QByteArray& barcodeInfo)
{
    Q_EMIT signal_barcodeInfo(barcodeInfo);
}

void CContext::notifyStopButtonEnable(bool bEnablestatus)
{
    Q_EMIT signal_stopButtonEnable(bEnablestatus);
}

void CContext::notifySetWavelengthValue()
{
    Q_EMIT signal_set_wavelength_value();
}

void CContext::notifySetSampleIdValue()
{
    Q_EMIT signal_set_sampleId_value();
}

void CContext::notifyUpdateMeasureCount(int result_size)
{
    Q_EMIT signal_update_measure_count(result_size);
}

void CContext::notifyShowWaitingPopup()
{
    Q_EMIT signal_show_waitingpopup();
}

void CContext::notifyHideWaitingPopup()
{
    Q_EMIT signal_hide_waitingpopup();
}

void CContext::notifyPrinting(bool printing)
{
    Q_EMIT signal_printing(printing);
}

} // namespace context
