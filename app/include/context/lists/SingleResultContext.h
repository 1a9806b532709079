#pragma once
// One stored result opened from the results history: its values as a table
// of two columns in the short or long format, a scan's spectrum as a chart,
// its printout on the line printer and its export to the USB stick. The
// rows and points come from the report service; printing and exporting run
// on a worker. A printout shows the waiting popup until a second after it
// ended; a printer that fails on the way gives a message to close, one that
// is leased elsewhere, does not open or is of another type gives none.

#include "context/shared/ContextBase.h"
#include "context/lists/HistoryResults.h"
#include "context/shared/ScreenWorker.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace hmi::component {
class ProjectHmiPluginProxyProvider;
class HmiProxy;
} // namespace hmi::component
namespace model {
class ChartModel;
class NormalListModel;
} // namespace model

namespace context {

class SingleResultContext : public ContextBase
{
    Q_OBJECT
    Q_PROPERTY(int analysisType READ analysisType CONSTANT)
    Q_PROPERTY(int measurementType READ measurementType CONSTANT)
    Q_PROPERTY(QString pageTitle READ pageTitle CONSTANT)
    Q_PROPERTY(model::NormalListModel* allDataModel READ getAllDataModel CONSTANT)
    Q_PROPERTY(model::ChartModel* chartmodel READ getChartModel CONSTANT)
    Q_PROPERTY(QObject* model READ getModel CONSTANT)
    Q_PROPERTY(QObject* resultsModel READ getResultsModel CONSTANT)
    Q_PROPERTY(QObject* listPeakAndValleyChart_model READ getListPeakAndValleyChart_model CONSTANT)
    Q_PROPERTY(QObject* listAllDataChart_model READ getListAllDataChart_model CONSTANT)
    Q_PROPERTY(bool isLongFormat READ isLongFormat NOTIFY isLongFormatChanged)
    Q_PROPERTY(bool isChartShowEnable READ isChartShowEnable WRITE setIsChartShowEnable NOTIFY
                   isChartShowEnableChanged)
    Q_PROPERTY(bool isUsbMemoryStickConnected READ isUsbMemoryStickConnected WRITE
                   setIsUsbMemoryStickConnected NOTIFY isUsbMemoryStickConnectedChanged)
    Q_PROPERTY(bool isLinePrinterConnected READ isLinePrinterConnected WRITE setIsLinePrinterConnected NOTIFY
                   isLinePrinterConnectedChanged)
    Q_PROPERTY(QString yUnit READ getYUnit NOTIFY yUnitCHanged)
public:
    // Reads the stored result rackName; status is the history row's result
    // status (0 valid).
    SingleResultContext(hmi::ContextManager* contextManager, const QString& rackName, int status);
    ~SingleResultContext() override;

    using Row = std::vector<QString>;
    using Points = std::vector<std::pair<double, double>>;
    struct Bounds
    {
        double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    };
    // A formula value of 21 characters or more as rows of 20 characters, the
    // label on the first; other rows unchanged.
    static std::vector<Row> wrapFormulaRows(const std::vector<Row>& rows, const QString& formulaLabel);
    // x from the first and last point; y from the unit's starting range (1
    // absorbance, 2 transmittance; 0 otherwise), widened past the points by
    // a margin.
    static Bounds chartBounds(const Points& points, int yUnit);

    int analysisType() const { return m_analysisType; }
    int measurementType() const { return m_measurementType; }
    const QString& pageTitle() const { return m_pageTitle; }
    const std::vector<Row>& rows() const { return m_rows; }
    const Bounds& bounds() const { return m_bounds; }
    bool isBusy() const { return m_worker.busy(); }

    Q_INVOKABLE void switchFormat();
    Q_INVOKABLE void switchToChartFormat();
    Q_INVOKABLE bool getMeasurementStatus() const { return m_status == 0; }
    Q_INVOKABLE void showWaitingPopup();
    Q_INVOKABLE void printData();
    // Starts the export; false when another job runs.
    Q_INVOKABLE bool printToUsb();

    // The pause between the end of a printout and the closing of its popup.
    static constexpr int kPopupCloseDelayMs = 1000;

Q_SIGNALS:
    void isLongFormatChanged();
    void isChartShowEnableChanged();
    void isUsbMemoryStickConnectedChanged();
    void isLinePrinterConnectedChanged();
    void yUnitCHanged();
    // A printout or export ended (ok: printed, or exported).
    void jobDone(bool ok);

public Q_SLOTS:
    QObject* getModel() const { return nullptr; }
    model::NormalListModel* getAllDataModel() const { return m_allDataModel; }
    QObject* getResultsModel() const;
    model::ChartModel* getChartModel() const { return m_chartModel; }
    QObject* getListPeakAndValleyChart_model() const { return nullptr; }
    QObject* getListAllDataChart_model() const { return nullptr; }
    bool isLongFormat() const { return m_isLongFormat; }
    bool isChartShowEnable() const { return m_isChartShowEnable; }
    bool isUsbMemoryStickConnected() const { return m_isUsbMemoryStickConnected; }
    bool isLinePrinterConnected() const { return m_isLinePrinterConnected; }
    void setIsChartShowEnable(bool enable);
    void setIsUsbMemoryStickConnected(bool status);
    void setIsLinePrinterConnected(bool status);
    QString getYUnit() const;
    void goBackButtonEvent();
    void rowClicked(int) {}
    void onFormatSelected(int result);

protected:
    // The screen on the page, showing the long or the short format first;
    // keepsResults adds the results table, the rows read at construction.
    SingleResultContext(hmi::ContextManager* contextManager, const QString& qmlPage, const QString& rackName,
                        int status, bool longFormat, bool keepsResults);

private:
    // A printout ended: closes its popup; a failed one shows the message.
    void printAnswered(const StoredPrintout& printout);
    void closeJobPopup();
    void loadResult();
    void buildChart();
    std::shared_ptr<hmi::component::HmiProxy> hmi() const;

    hmi::component::ProjectHmiPluginProxyProvider* m_proxyProvider; // not owned
    model::NormalListModel* m_allDataModel = nullptr;               // child
    model::NormalListModel* m_resultsModel = nullptr;               // child, or none
    model::ChartModel* m_chartModel = nullptr;                      // child
    std::vector<Row> m_rows;
    Points m_points;
    Bounds m_bounds;
    std::string m_rackName;
    int m_status;
    int m_analysisType = 0;
    int m_measurementType = 0;
    int m_yUnit = 0;
    int m_articleNumber = 0;
    std::string m_name;
    QString m_pageTitle;
    bool m_isLongFormat = false;
    bool m_isChartShowEnable = false;
    bool m_hasChart = false;
    bool m_isUsbMemoryStickConnected = false;
    bool m_isLinePrinterConnected = false;
    int m_jobPopup = -1;
    ScreenWorker m_worker{this}; // last: joined before the rest goes
};

} // namespace context
