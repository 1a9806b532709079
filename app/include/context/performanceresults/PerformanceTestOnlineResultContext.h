#pragma once
// The result screen of a performance test ("ResultPerformanceScreen.qml"):
// the tables, the single values and the chart that the online screen hands
// over when the test ends, as they were judged there. A test the user
// stopped shows no deviations and no colours, and the stop text where the
// measuring ended. Restart pops the screen and asks for a new run; home
// leaves to the home screen, or in service mode to the service menu.

#include "brelantismodel/VuvizChartModel_Result.h"
#include "context/shared/UVContextBase.h"
#include "methods/MFStepHandle.h"
#include "methods/steps/MF_PerformanceTest.h"
#include "methods/helper/MethodHelper.h"
#include "resource/MethodSessions.h"
#include "model/ListChartModel.h"
#include "model/NormalListModel.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QVector>

#include <vector>

class QSortFilterProxyModel;

namespace context {

// The method's first step of the class, or null (also without the session).
template <typename Step> std::shared_ptr<Step> methodStep(resource::MethodEditSession& session)
{
    std::shared_ptr<method::MFNode> step;
    if (!session.isActive())
        return nullptr;
    MethodHelper::findMFByType(session.getMethod(), Step::kTypeId, step);
    return step && step->getType() == Step::kTypeId ? std::dynamic_pointer_cast<Step>(step) : nullptr;
}

// A performance test's title: the test's name by its method id, then " - "
// and the reference material (types 6, 7, 12) or the test medium (8) of the
// step's record when the step has one.
QString performanceTestTitle(const std::string& methodId, int analysisType,
                             const std::shared_ptr<method::MF_PerformanceTest>& step);

class PerformanceTestOnlineResultContext : public UVContextBase
{
    Q_OBJECT
    Q_PROPERTY(QString pageTitle READ pageTitle CONSTANT)
    Q_PROPERTY(bool isServiceMode READ getIsServiceMode CONSTANT)
    Q_PROPERTY(bool isStartBtnVisible READ isStartBtnVisible CONSTANT)
    Q_PROPERTY(model::ChartModel* chartmodel READ getModel NOTIFY modelChanged)
    Q_PROPERTY(model::ListChartModel* listPeakAndValleyChart_model READ getListPeakAndValleyChart_model NOTIFY
                   listPeakAndValleyChart_modelChanged)
    Q_PROPERTY(model::NormalListModel* listAllDataChart_model READ getListAllDataChart_model NOTIFY
                   listAllDataChart_modelChanged)
    Q_PROPERTY(model::NormalListModel* overallStatusModel READ getOverallStatusModel NOTIFY
                   overallStatusModelChanged)
    Q_PROPERTY(QSortFilterProxyModel* sortedModel READ getSortedModel NOTIFY sortedModelChanged)
    Q_PROPERTY(QString yUnit READ getYUnit NOTIFY yUnitCHanged)
    Q_PROPERTY(bool isSingleResultVisible READ isSingleResultVisible CONSTANT)
    Q_PROPERTY(bool isSingleMeasurementVisible READ isSingleMeasurementVisible CONSTANT)
    Q_PROPERTY(bool isMeasurementStop MEMBER m_stopped NOTIFY isMeasurementStopChanged)
    Q_PROPERTY(bool isAbsorbanceVisible READ isAbsorbanceVisible CONSTANT)
    Q_PROPERTY(bool isTransmVisible READ isTransmVisible CONSTANT)
    Q_PROPERTY(QString resultValue READ resultValue NOTIFY resultValueChanged)
    Q_PROPERTY(QString statusValue READ statusValue NOTIFY statusValueChanged)
    Q_PROPERTY(QString limitValue READ limitValue NOTIFY limitValueChanged)
    Q_PROPERTY(QString wavelength1DisplayValue READ wavelength1DisplayValue CONSTANT)
    Q_PROPERTY(QString wavelength2DisplayValue READ wavelength2DisplayValue CONSTANT)
    Q_PROPERTY(bool wavelength2DisplayValueVisible READ wavelength2DisplayValueVisible CONSTANT)
    Q_PROPERTY(QColor resultTextColor READ resultTextColor CONSTANT)
    Q_PROPERTY(model::NormalListModel* referenceModel READ getReferenceModel NOTIFY resultModelChanged)
    Q_PROPERTY(model::NormalListModel* resultModel READ getResultModel NOTIFY resultModelChanged)

public:
    using Rows = std::vector<std::vector<QString>>;
    using Points = std::vector<qdchart::WorldPoint>;

    // Scan-based tests (6, 11): the curve, the online chart's range, the peaks.
    PerformanceTestOnlineResultContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession,
                                       const Points& chartPoints, const qdchart::WorldPort& port,
                                       const QVector<QPointF>& peaks);
    // Photometric-based tests (7, 8, 10, 12, 13); the rows are not read.
    PerformanceTestOnlineResultContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession,
                                       const Rows& rows, const Points& chartPoints, const qdchart::WorldPort& port);
    ~PerformanceTestOnlineResultContext() override;

    QString pageTitle() const;
    void setMeasurementStop();
    void setSingleResult(const QString& wavelength1, const QString& wavelength2, const QString& limit,
                         const QString& result, const QString& status, const QColor& colour);
    void setReferenceModel(const Rows& rows);
    void setResultModel(const Rows& rows);
    void setOverallStatusModel(const Rows& rows);
    const Rows& resultRows() const { return m_resultRows; }
    const QVector<int>& peakNumbers() const { return m_peakNumbers; }
    bool isMeasurementStop() const { return m_stopped; }

    Q_INVOKABLE void goHomeButtonEvent();
    Q_INVOKABLE void restartButtonEvent() { restartButtonEvent(false); }
    Q_INVOKABLE void resetPeakAndValleyCount();

public Q_SLOTS:
    bool isHomeBtnVisible() const override { return true; }
    void restartButtonEvent(bool isCuvetteRestart) override;
    void setupChart(const qdchart::WorldPort& worldPort);
    bool isStartBtnVisible() const { return true; }
    model::ChartModel* getModel() const { return m_chartModel; }
    model::ListChartModel* getListPeakAndValleyChart_model() const { return nullptr; }
    model::NormalListModel* getListAllDataChart_model() const { return m_allDataModel; }
    model::NormalListModel* getOverallStatusModel() const { return m_overallStatusModel; }
    model::NormalListModel* getReferenceModel() const { return m_referenceModel; }
    model::NormalListModel* getResultModel() const { return m_resultModel; }
    QSortFilterProxyModel* getSortedModel() const { return nullptr; }
    QString getYUnit() const;
    bool isSingleResultVisible() const { return false; }
    bool isSingleMeasurementVisible() const { return false; }
    bool isAbsorbanceVisible() const { return m_absorbanceShown; }
    bool isTransmVisible() const { return m_transmittanceShown; }
    QString resultValue() const { return m_result; }
    QString statusValue() const { return m_status; }
    QString limitValue() const;
    QString wavelength1DisplayValue() const { return m_wavelength1; }
    QString wavelength2DisplayValue() const { return m_wavelength2; }
    bool wavelength2DisplayValueVisible() const { return m_wavelength2Shown; }
    QColor resultTextColor() const { return m_colour; }

Q_SIGNALS:
    void modelChanged();
    void listPeakAndValleyChart_modelChanged();
    void listAllDataChart_modelChanged();
    void sortedModelChanged();
    void yUnitCHanged();
    void resultModelChanged();
    void overallStatusModelChanged();
    void resultValueChanged();
    void statusValueChanged();
    void limitValueChanged();
    void goServiceHome();
    void isMeasurementStopChanged();

private:
    PerformanceTestOnlineResultContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession,
                                       bool scanBased, const Points& chartPoints, const qdchart::WorldPort& port,
                                       const QVector<QPointF>& peaks);

    int m_chartUnit = 0;
    brelantismodel::VuvizChartModel_Result* m_chartModel = nullptr;
    model::NormalListModel* m_allDataModel = nullptr;
    model::NormalListModel* m_referenceModel = nullptr;
    model::NormalListModel* m_resultModel = nullptr;
    model::NormalListModel* m_overallStatusModel = nullptr;
    method::MFStepHandle<method::MF_PerformanceTest> m_performanceTestStep;
    Rows m_resultRows;
    Points m_chartPoints;
    QVector<QPointF> m_peaks;
    int m_photometricUnit = 0;
    QString m_limit;
    QString m_result;
    QString m_status;
    QString m_wavelength1;
    QString m_wavelength2;
    QColor m_colour;
    bool m_stopped = false;
    bool m_wavelength2Shown = false;
    bool m_absorbanceShown = false;
    bool m_transmittanceShown = false;
    QVector<int> m_peakNumbers;
};

} // namespace context
