#pragma once
// The screens the method steps report to whose own pages come with later
// work: until then each is its class on the measuring-screen base with a
// titled page, connects what its adaptors raise (adaptorCreated) to its
// slots, keeps the last value each slot was given (reported) and answers the
// flags its adaptors copy.

#include "context/UVContextBase.h"

#include <QPointF>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <atomic>
#include <vector>

namespace context {

// What every receiving screen keeps of its reports.
class ReportingScreen : public UVContextBase
{
    Q_OBJECT
public:
    using UVContextBase::UVContextBase;
    // The base's connections, the wavelength list and the end of the
    // analysis.
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

    // The last arguments a slot was given (one value, or a list of them);
    // invalid before its first call.
    Q_INVOKABLE QVariant reported(const QString& slot) const { return m_reported.value(slot); }
    // The slots called, in order.
    const QStringList& reportedSlots() const { return m_slots; }

public Q_SLOTS:
    virtual void analysis_done(bool bUserStop) { report("analysis_done", bUserStop); }
    virtual void init_WaveLength_Value(QVector<int> vecWavelength);

protected:
    void report(const char* slot, const QVariant& value);

private:
    QVariantMap m_reported;
    QStringList m_slots;
};

// The photometric online screen ("OnlineScreen.qml"): the measured values
// of the correction wavelength (lamda) and wavelengths 1 to 5.
class OnlineScreenPhotometricContext : public ReportingScreen
{
    Q_OBJECT
public:
    OnlineScreenPhotometricContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

public Q_SLOTS:
    void setlamda_A_Value(QString value) { report("setlamda_A_Value", value); }
    virtual void setWaveLength1_A_Value(QString value) { report("setWaveLength1_A_Value", value); }
    void setWaveLength2_A_Value(QString value) { report("setWaveLength2_A_Value", value); }
    void setWaveLength3_A_Value(QString value) { report("setWaveLength3_A_Value", value); }
    void setWaveLength4_A_Value(QString value) { report("setWaveLength4_A_Value", value); }
    void setWaveLength5_A_Value(QString value) { report("setWaveLength5_A_Value", value); }
    void setlamda_T_Value(QString value) { report("setlamda_T_Value", value); }
    void setWaveLength1_T_Value(QString value) { report("setWaveLength1_T_Value", value); }
    void setWaveLength2_T_Value(QString value) { report("setWaveLength2_T_Value", value); }
    void setWaveLength3_T_Value(QString value) { report("setWaveLength3_T_Value", value); }
    void setWaveLength4_T_Value(QString value) { report("setWaveLength4_T_Value", value); }
    void setWaveLength5_T_Value(QString value) { report("setWaveLength5_T_Value", value); }

protected:
    OnlineScreenPhotometricContext(const QString& qmlPage, hmi::ContextManager* manager,
                                   resource::MethodEditSession methodSession);
    // The value connections every online screen of the family makes; the
    // results go to results when given.
    void connectValues(CContext& adaptor, void (OnlineScreenPhotometricContext::*results)(QVector<QString>));
};

// The quantification online screen; curveParamMeasure: it measures the
// standards of a calibration curve.
class OnlineScreenQuantificationContext : public OnlineScreenPhotometricContext
{
    Q_OBJECT
public:
    OnlineScreenQuantificationContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;
    bool curveParamMeasure() const override { return m_curveParamMeasure; }
    void setCurveParamMeasure(bool on) { m_curveParamMeasure = on; }

public Q_SLOTS:
    void setQuantifcationResults(QVector<QString> results);

private:
    std::atomic<bool> m_curveParamMeasure{false};
};

// The scan online screen: the spectrum's points and its peaks and valleys.
class OnlineScreenScanContext : public OnlineScreenPhotometricContext
{
    Q_OBJECT
public:
    OnlineScreenScanContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

public Q_SLOTS:
    void reset() { report("reset", true); }
    void updateData(QString waveLength, QString value) { report("updateData", QStringList{waveLength, value}); }
    void setPeaksValleys(QMap<double, double> peaks, QMap<double, double> valleys);

protected:
    using OnlineScreenPhotometricContext::OnlineScreenPhotometricContext;
    // The spectrum connections of the scan, colour and performance-test
    // adaptors.
    void connectSpectrum(CContext& adaptor);
};

// The colour online screen.
class OnlineScreenColorContext : public OnlineScreenScanContext
{
    Q_OBJECT
public:
    OnlineScreenColorContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

public Q_SLOTS:
    void setWaveLength1_A_Value(QString value) override { report("setWaveLength1_A_Value", value); }
    void setColorResults(QVector<QString> results);
    virtual void update_measure_count(int result_size) { report("update_measure_count", result_size); }
};

// The performance-test online screen ("OnlinePerformanceScreen.qml").
class OnlineScreenPerformanceTestContext : public OnlineScreenScanContext
{
    Q_OBJECT
public:
    OnlineScreenPerformanceTestContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

public Q_SLOTS:
    void setPeaks(QVector<QPointF> peaks);
    void setPerformanceTestResults(QVector<QString> results);
    virtual void update_measure_count(int result_size) { report("update_measure_count", result_size); }
};

// The coded-test online screen ("OnlineTervalinScreen.qml").
class OnlineScreenSpectroContext : public OnlineScreenPhotometricContext
{
    Q_OBJECT
public:
    OnlineScreenSpectroContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;
    bool blankSRMeasure() const override { return m_blankSRMeasure; }
    bool spectroBMeasure() const override { return m_spectroBMeasure; }
    int currentIndexTabForStartAMeasurement() const override { return m_startTab; }
    void setBlankSRMeasure(bool on) { m_blankSRMeasure = on; }
    void setCurrentIndexTabForStartAMeasurement(int tab) { m_startTab = tab; }

public Q_SLOTS:
    void setSpectroResults(QVector<QString> results);
    void sampleidInput_done(QString strSample) { report("sampleidInput_done", strSample); }
    void setSpectroBMeasure(bool bSpectroBMeasure);

private:
    std::atomic<bool> m_blankSRMeasure{false};
    std::atomic<bool> m_spectroBMeasure{false};
    std::atomic<int> m_startTab{0};
};

// What the blank screens of the coded and performance tests share: the
// blank values of the correction wavelength and wavelengths 1 to 5, the
// blank chart's points, the end of the blank.
class BlankScreenStandIn : public ReportingScreen
{
    Q_OBJECT
public:
    using ReportingScreen::ReportingScreen;
    bool onlyBlankMeasure() const override { return m_onlyBlankMeasure; }

public Q_SLOTS:
    void setlamda_Blank_Value(QString value, QString gain) { report("setlamda_Blank_Value", QStringList{value, gain}); }
    void setWaveLength1_Blank_Value(QString value, QString gain);
    void setWaveLength2_Blank_Value(QString value, QString gain);
    void setWaveLength3_Blank_Value(QString value, QString gain);
    void setWaveLength4_Blank_Value(QString value, QString gain);
    void setWaveLength5_Blank_Value(QString value, QString gain);
    void updateBlankValueOnGraph(QString wavelength, QString newblank, QString gain);
    virtual void blank_analysis_done(bool bUserStop, bool bReMeasureBlank);
    void setOnlyBlankMeasure(bool on) { m_onlyBlankMeasure = on; }

protected:
    // The connections of the blank adaptor; all five wavelengths and the
    // chart, or the correction and first wavelength alone.
    void connectBlank(CContext& adaptor, bool allWavelengths);

private:
    std::atomic<bool> m_onlyBlankMeasure{false};
};

// The coded-test blank screen ("OnlineSpectroBlankScreen.qml").
class OnlineScreenSpectroBlankContext : public BlankScreenStandIn
{
    Q_OBJECT
public:
    OnlineScreenSpectroBlankContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;
    bool blankSRMeasure() const override { return m_blankSRMeasure; }
    void setBlankSRMeasure(bool on) { m_blankSRMeasure = on; }

private:
    std::atomic<bool> m_blankSRMeasure{false};
};

// The performance-test blank screen ("OnlinePerformanceBlankScreen.qml").
class OnlineScreenPerformanceTestBlankContext : public BlankScreenStandIn
{
    Q_OBJECT
public:
    OnlineScreenPerformanceTestBlankContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;
};

// The online adjustment screen ("OnlineAdjustmentScreen.qml").
class OnlineScreenAdjustmentContext : public ReportingScreen
{
    Q_OBJECT
public:
    OnlineScreenAdjustmentContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

public Q_SLOTS:
    void updateAdjustValueOnGraph(QString wavelength, QString value);
    void setAdjustmentResults(QVector<QString> results);
    void saveResultToDB(bool bRes) { report("saveResultToDB", bRes); }
    void showWaitingPopUp() { report("showWaitingPopUp", true); }
    void hideWaitingPopUp() { report("hideWaitingPopUp", true); }
};

} // namespace context
