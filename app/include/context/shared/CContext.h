#pragma once
// Base of the step-to-screen adaptors. A method step makes an adaptor for the
// screen its job reports to (context::makeAdaptor), in the job's thread, and
// reports through it: it calls the notify operations, each of which emits one
// signal, or emits a signal directly. The adaptor's connections to the screen
// are automatic, so every emission reaches the screen queued in the GUI
// thread, in the order of emission. The base connects nothing.
//
// Every argument type is a Qt value type or a copyable container, registered
// for queued calls by the first adaptor made.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

#include <vector>

namespace context {

class ContextBase;

class CContext : public QObject
{
    Q_OBJECT
public:
    // The receiver is the screen the adaptor reports to; a subclass connects
    // to it, the base does not look at it. Null for a job without screen.
    explicit CContext(QObject* parent = nullptr, ContextBase* receiver = nullptr);
    ~CContext() override;

    // mode 1: the list as it is; any other mode: an empty list.
    virtual void notifyInitWavelength(const std::vector<int>& wavelengths, int mode, bool init);
    // kind 1: the value of a measurement wavelength (index 0 the correction
    // wavelength, 1 to 5 the wavelengths); kind 2: a point of a chart. The
    // wavelength is in tenths of a nanometre. The base does nothing.
    virtual void notifyValue(int kind, int index, int wavelength, const QString& value, const QString& gain);
    virtual void notifyLidDetected(const bool& isClose, bool init);
    virtual void notifyLidStatusChanged(const bool& isClose);
    virtual void notifyOnlyLidDetected(const bool& isClose);
    virtual void notifyCuvettePos(int cp, bool init);
    virtual void notifyAnalysisFinished(const bool& bUserStop);
    // The measurement failed (its error told): the end that follows is no
    // stop of the user's.
    virtual void notifyAnalysisFailed();
    virtual void notifyMeasurementFinished(int measurementIndex);
    virtual void notifyResults(const QVector<QString>& results);
    virtual void notifyBooleanResult(bool bRes);
    virtual void notifyBarcodeInfo(const QByteArray& barcodeInfo);
    virtual void notifyStopButtonEnable(bool bEnablestatus);
    virtual void notifySetWavelengthValue();
    virtual void notifySetSampleIdValue();
    virtual void notifyUpdateMeasureCount(int result_size);
    virtual void notifyShowWaitingPopup();
    virtual void notifyHideWaitingPopup();
    // The report step prints the analysis (true), or has ended printing.
    virtual void notifyPrinting(bool printing);

Q_SIGNALS:
    void signal_init_wavelength_value(QVector<int> vecWavelength, bool init = false);
    void signal_lid_detected(bool isClose, bool init);
    void onlySignal_lid_detected(bool isClose);
    void signal_lid_status_changed(bool isClose);
    void signal_cuvette_pos(int cp, bool init);
    void signal_cuvette_pos_changed();
    void signal_before_blank_cuvette_pos_recheck(int cuvettepos);
    void signal_before_blank_cuvette_pos_changed(int cuvettepos);
    void signal_blank_analysis_done(bool bUserStop, bool reMeasureBlank);
    void signal_sampleid_ok();
    void signal_sampleid_done(QString strSampleId);
    void signal_analysis_finished(bool bUserStop);
    void signal_analysis_failed();
    void signal_measurement_finished(int measurementIndex);
    void signal_results(QVector<QString> results);
    void signal_boolean_result(bool bRes);
    void signal_barcodeInfo(QByteArray barcodeInfo);
    void signal_stopButtonEnable(bool bEnablestatus);
    void signal_set_wavelength_value();
    void signal_set_sampleId_value();
    void signal_show_waitingpopup();
    void signal_hide_waitingpopup();
    void signal_printing(bool printing);
    void signal_update_measure_count(int result_size);
};

} // namespace context
