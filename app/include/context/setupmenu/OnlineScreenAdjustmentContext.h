#pragma once
// The online screen of the two instrument adjustments
// ("OnlineAdjustmentScreen.qml"): the dark current (analysis type 19,
// method "Z01") and the system baseline (18, "Y01"). The method's
// adjustment step reports through its adaptor: the baseline's points are
// drawn on the chart, the results and the verdict are kept, the cell's
// holder position and the lid open their popups, and the step's waiting
// spinner is shown and hidden. When the analysis ends the screen stores the
// outcome in the method's adjustment step, appends an instrument-history
// entry (both off the GUI thread, behind the waiting popup) and pushes the
// adjustment result screen; in service mode a user stop leaves towards the
// service home instead.
//
// Calling order of a creator: construct, start the job and setJobId (or set
// the service mode and register the method id), connect goHome and
// signalPopupChamberCheck, push.

#include "context/shared/ScreenWorker.h"
#include "context/shared/UVContextBase.h"
#include "resource/settings/InstrumentHistoryRecord.h"

#include <QString>
#include <QVector>

#include <cstdint>
#include <vector>

namespace brelantismodel {
class VuvizChartModel;
}
namespace model {
class ChartModel;
}

namespace context {

class AdjustmentResultContext;

class OnlineScreenAdjustmentContext : public UVContextBase
{
    Q_OBJECT
    Q_PROPERTY(model::ChartModel* chartModel READ getChartModel NOTIFY chartModelChanged)
    Q_PROPERTY(QString yUnit READ getYUnit CONSTANT)

public:
    using Rows = std::vector<std::vector<QString>>;

    // Without the method's lease, or without its title or adjustment step:
    // no chart, and nothing is stored at the end.
    OnlineScreenAdjustmentContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);
    ~OnlineScreenAdjustmentContext() override;

    void onContextPush() override {}
    // Gives the method back; in service mode the method id leaves the remote
    // service's registry.
    void onContextPop() override;
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

    const Rows& adjustResults() const { return m_adjustResults; }
    bool adjustResultOk() const { return m_adjustResultOk; }
    bool homeRequested() const { return m_homeRequested; }
    // The end of the run is being stored (the waiting popup is shown).
    bool storing() const { return m_worker.busy(); }
    // "Z01", "Y01" or empty, by the analysis type.
    std::string serviceMethodId() const;

    // The stored text of the results: "wl,value;" per row (baseline) or the
    // rows' values one after another (dark current).
    static std::string resultsText(int analysisType, const Rows& rows);
    // The instrument-history entry of a stored results text, dated now.
    static InstrumentHistoryOperationRecord historyEntryOf(int analysisType, const QString& rawValue);

    Q_INVOKABLE void goHomeButtonEvent();
    Q_INVOKABLE void stopButtonEvent();
    Q_INVOKABLE bool getIsMeasurementStopped() const { return m_measurementStopped; }

public Q_SLOTS:
    model::ChartModel* getChartModel() const;
    QString getYUnit() const { return QString(); }
    void setOpticalPath(int cp, bool init) override;
    void setLidCloseStatus(bool status, bool beforeMeasure) override;
    void popupChamberCheck();
    // Once per run: after a pause for the step's last reports, the outcome
    // is stored and the result screen pushed.
    void analysis_done(bool bUserStop);
    void saveResultToDB(bool bRes) { m_adjustResultOk = bRes; }
    void updateAdjustValueOnGraph(QString wavelength, QString value);
    void setAdjustmentResults(QVector<QString> results);
    // Pops this screen when it is on top, then emits goServiceHome.
    void goBackServiceHomeEvent();
    void showWaitingPopUp();
    void hideWaitingPopUp();
    // Appends the history entry of the raw value (any thread: it reads only
    // the analysis type and the resource service).
    void save_adjust_value_into_intrumentHistory(QString raw_value);

Q_SIGNALS:
    void chartModelChanged();
    void adjustResultChanged();
    // Asks the starting screen for the compartment popup.
    void signalPopupChamberCheck();
    void closeCheckChamberPopUp(bool close);
    void goServiceHome();

protected:
    // The job has gone without reporting its end: the run ends as stopped.
    void jobMessageNotDelivered(std::uint16_t messageId) override;

private:
    // The step after the pause, in the GUI thread.
    void finishAnalysis(bool bUserStop);
    // Creates, fills and pushes the result screen.
    void showResult(bool bUserStop);
    bool onStack() const;

    brelantismodel::VuvizChartModel* m_chartModel = nullptr;
    bool m_hasAdjustmentStep = false;
    bool m_adjustResultOk = false;
    bool m_homeRequested = false;
    Rows m_adjustResults;
    bool m_measurementStopped = false;
    // The end of the run has been taken (once per run).
    bool m_analysisEnded = false;
    std::int32_t m_waitingPopup = -1;
    // Stores the end of the run; the last member, so it ends first.
    ScreenWorker m_worker{this};
};

} // namespace context
