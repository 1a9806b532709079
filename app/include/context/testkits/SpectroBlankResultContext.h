#pragma once
// The zero result of a coded test ("ResultSpectroBlankScreen.qml"): the
// blank state of the zero run, and the hinge to the coded-test online
// screen made here in advance. The coded test's blank screen hands it the
// job id, the flags and the rows when the zero ends and pushes it; a run
// that was not stopped goes straight on (startMeasurementOperation), a
// stopped zero stays on view with blank restart and close.

#include "context/measurement/BlankResultContext.h"
#include "context/shared/ReaderScan.h"

#include <QString>

#include <vector>

namespace context {

class OnlineScreenSpectroContext;

class SpectroBlankResultContext : public BlankResultContext
{
    Q_OBJECT

public:
    // Without the method's lease there is no online screen.
    SpectroBlankResultContext(hmi::ContextManager* manager, resource::MethodEditSession session);
    // Deletes the online screen when it was never pushed.
    ~SpectroBlankResultContext() override;

    void onContextPush() override;
    void onContextPop() override;
    bool readerLeased() const { return m_reader.leased(); }

    // The blank rows of the zero run, before the push.
    void setBlankListData(const model::TextRows& rows) { setBlankResults(rows); }
    // The run's earlier blank values, for the online screen's series.
    void setOnlineModelData(const std::vector<QString>& values) { m_blankValues = values; }
    // The online screen waits for the user before it lets the job go on.
    void setShowPrompt(bool show) { m_showPrompt = show; }
    bool blankSRMeasure() const override { return m_blankSR; }
    void setBlankSRMeasure(bool blankSR) { m_blankSR = blankSR; }

    OnlineScreenSpectroContext* onlineScreen() const { return m_online; }

    Q_INVOKABLE void startButtonEvent() { startMeasurementOperation(); }
    Q_INVOKABLE void resultScreenCloseButtonEvent();

public Q_SLOTS:
    // Pushes the online screen, prepared for the run, and lets the job go
    // on unless the online screen prompts first.
    void startMeasurementOperation();
    void restartButtonEvent(bool isCuvetteRestart) override;
    void restartButtonEvent() { restartButtonEvent(false); }
    void updateBlankSRAbsorbanceEvent(QString wv, QString A, QString T, bool b = true)
    {
        Q_EMIT updateBlankSRAbsorbance(wv, A, T, b);
    }
    void goBackBlankSREvent();

Q_SIGNALS:
    void updateBlankSRAbsorbance(QString wv, QString A, QString T, bool b = true);
    void goBackBlankSR();
    void spectroBlankClosed();

private:
    OnlineScreenSpectroContext* m_online = nullptr;
    std::vector<QString> m_blankValues;
    bool m_showPrompt = false;
    bool m_blankSR = false;
    bool m_onlineConnected = false;
    ReaderScan m_reader;
};

} // namespace context
