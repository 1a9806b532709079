#pragma once
// The outcome of an instrument adjustment ("ResultAdjustmentScreen.qml"):
// the status word (OK, Failed or Stop) with its explanation, or, for a
// stopped system baseline, the empty chart marked as stopped. The online
// adjustment screen fills it and pushes it; its only button leads home, or
// back to the service home in service mode.
//
// Calling order of a creator: construct, setUserStop, setAdjustResults,
// setAdjustResult, setIsServiceMode, push.

#include "context/shared/UVContextBase.h"

#include <QString>

#include <vector>

namespace brelantismodel {
class VuvizChartModel;
}
namespace model {
class ChartModel;
}

namespace context {

class AdjustmentResultContext : public UVContextBase
{
    Q_OBJECT
    Q_PROPERTY(QString adjustResult READ adjustResult NOTIFY adjustResultChanged)
    Q_PROPERTY(QString adjustInfo READ adjustInfo NOTIFY adjustInfoChanged)
    Q_PROPERTY(bool bAdjustRes READ bAdjustRes NOTIFY bAdjustResChanged)
    Q_PROPERTY(bool isUserStop READ isUserStop CONSTANT)
    Q_PROPERTY(QString yUnit READ getYUnit CONSTANT)
    Q_PROPERTY(model::ChartModel* chartModel READ getChartModel CONSTANT)

public:
    // The analysis type comes from the method's title step; the method's
    // lease is given back once it is read.
    AdjustmentResultContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);
    ~AdjustmentResultContext() override;

    void setUserStop(bool stopped) { m_isUserStop = stopped; }
    void setAdjustResults(std::vector<std::vector<QString>> rows) { m_adjustResults = std::move(rows); }
    const std::vector<std::vector<QString>>& adjustResults() const { return m_adjustResults; }
    // The status and explanation texts of the outcome.
    void setAdjustResult(bool passed);

    Q_INVOKABLE bool isUserStop() const { return m_isUserStop; }
    Q_INVOKABLE bool getIsMeasurementStopped() const { return m_isUserStop; }
    Q_INVOKABLE void goHomeButtonEvent();

public Q_SLOTS:
    QString adjustResult() const { return m_adjustResult; }
    QString adjustInfo() const { return m_adjustInfo; }
    bool bAdjustRes() const { return m_isUserStop || m_bAdjustRes; }
    QString getYUnit() const { return QString(); }
    model::ChartModel* getChartModel() const;

Q_SIGNALS:
    void adjustResultChanged();
    void adjustInfoChanged();
    void bAdjustResChanged();
    void goServiceHome();

private:
    bool m_isUserStop = false;
    std::vector<std::vector<QString>> m_adjustResults;
    brelantismodel::VuvizChartModel* m_chartModel = nullptr;
    QString m_adjustResult;
    QString m_adjustInfo;
    bool m_bAdjustRes = false;
};

} // namespace context
