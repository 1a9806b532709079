#pragma once
// The screens the method steps report to whose own pages come with later
// work: until then each is its class on the measuring-screen base with a
// titled page, connects what its adaptors raise (adaptorCreated) to its
// slots, keeps the last value each slot was given (reported) and answers the
// flags its adaptors copy.

#include "context/HomeScreens.h"
#include "context/OnlineScreenPerformanceTestContext.h"
#include "context/OnlineScreenPhotometricContext.h"
#include "context/OnlineScreenScanContext.h"
#include "context/UVContextBase.h"
#include "context/UVContextResultBase.h"

#include <QPointF>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <atomic>
#include <vector>

namespace context {

// What a stand-in screen keeps of the calls of its slots (GUI thread).
class SlotLog
{
public:
    void add(const char* slot, const QVariant& value);
    // The last arguments the slot was given (one value, or a list of them);
    // invalid before its first call.
    QVariant value(const QString& slot) const { return m_values.value(slot); }
    // The slots called, in order.
    const QStringList& slots() const { return m_slots; }

private:
    QVariantMap m_values;
    QStringList m_slots;
};

// What every receiving measuring screen keeps of its reports.
class ReportingScreen : public UVContextBase
{
    Q_OBJECT
public:
    using UVContextBase::UVContextBase;
    // The base's connections, the wavelength list and the end of the
    // analysis.
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

    Q_INVOKABLE QVariant reported(const QString& slot) const { return m_log.value(slot); }
    const QStringList& reportedSlots() const { return m_log.slots(); }

public Q_SLOTS:
    virtual void analysis_done(bool bUserStop) { report("analysis_done", bUserStop); }
    virtual void init_WaveLength_Value(QVector<int> vecWavelength);

protected:
    void report(const char* slot, const QVariant& value) { m_log.add(slot, value); }
    // The job did not take a message: the screen stops waiting for it as at
    // the end of the analysis.
    void jobMessageNotDelivered(std::uint16_t messageId) override { analysis_done(userStopped()); }

private:
    SlotLog m_log;
};

// What a stand-in online screen of the photometric family keeps of its
// reports, on the real photometric screen.
class ReportingOnlineScreen : public OnlineScreenPhotometricContext
{
    Q_OBJECT
public:
    QVariant reported(const QString& slot) const { return m_log.value(slot); }
    const QStringList& reportedSlots() const { return m_log.slots(); }

public Q_SLOTS:
    void analysis_done(bool bUserStop) override { report("analysis_done", bUserStop); }

protected:
    using OnlineScreenPhotometricContext::OnlineScreenPhotometricContext;
    void report(const char* slot, const QVariant& value) { m_log.add(slot, value); }

private:
    SlotLog m_log;
};

// The coded-test online screen ("OnlineTervalinScreen.qml").
class OnlineScreenSpectroContext : public ReportingOnlineScreen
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
    void setlamda_Blank_Value(QString value, QString gain)
    {
        report("setlamda_Blank_Value", QStringList{value, gain});
    }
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

} // namespace context
