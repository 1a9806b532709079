#pragma once
// The blank result screen of the performance tests
// ("ResultPerformanceBlankScreen.qml"): the blank of the test, titled with
// the test, then on to the test's online screen, made here in advance. It
// has no cuvette watch; close and home lead back to the service menu in
// service mode.

#include "context/measurement/BlankResultContext.h"
#include "methods/MFStepHandle.h"
#include "methods/steps/MF_PerformanceTest.h"

namespace context {

class OnlineScreenPerformanceTestContext;

class BlankPerformanceTestResultContext : public BlankResultContext
{
    Q_OBJECT
    Q_PROPERTY(QString pageTitle READ pageTitle CONSTANT)
    Q_PROPERTY(bool isServiceMode READ getIsServiceMode CONSTANT)

public:
    BlankPerformanceTestResultContext(hmi::ContextManager* manager,
                                      resource::MethodEditSession methodSession);
    // Deletes the online screen when it was never pushed.
    ~BlankPerformanceTestResultContext() override;

    void onContextPush() override;
    QString pageTitle() const;
    // The test's online screen, null without the method's lease.
    OnlineScreenPerformanceTestContext* followUp() const { return m_followUp; }
    // The blank was stopped: the screen stays with its close button.
    void setBlankStopped(bool stopped) { setUserStop(stopped); }
    // As the blank result screen's; a baseline-flatness chart labels whole
    // nanometres.
    void setBlankResults(const model::TextRows& rows);

    Q_INVOKABLE void startButtonEvent() { startMeasurementOperation(); }
    Q_INVOKABLE void goHomeButtonEvent();
    Q_INVOKABLE void resultScreenCloseButtonEvent();
    // A scan blank shows the stop over its chart when it was stopped; a
    // failed one (its error told) says so instead.
    Q_INVOKABLE bool getIsBlankMeasurementStopped() const
    {
        return m_measurementType != 1 && userStop() && !getIsMeasurementFailed();
    }

public Q_SLOTS:
    // Hands the job and the blank to the online screen, pushes it and lets
    // the job go on; once, and nothing without an online screen or for an
    // analysis type that is no performance test.
    void startMeasurementOperation();
    void goBackServiceHomeEvent();

Q_SIGNALS:
    void goServiceHome();

protected:
    bool singleView(std::size_t rows) const override { return rows == 2 && m_analysisType != 7; }
    // The rows replaced; with three rows or more the λ row and every
    // measuring row from the first stopped or failed one on are highlighted.
    void refreshTable() override;

private:
    method::MFStepHandle<method::MF_PerformanceTest> m_performanceTestStep;
    OnlineScreenPerformanceTestContext* m_followUp = nullptr;
    bool m_started = false;
};

} // namespace context
