#pragma once
// The online screen of a colour measurement ("OnlineScreen.qml", analysis
// type 4): one colour scale evaluated from readings at fixed wavelengths
// (measurement type 1) or from a scan (type 2). It lists the scale's result
// names with their values ("---" until known) in resModel and, for the
// anisidine value (scale 1), counts its three readings: the sample blank,
// the unreacted and the reacted solution, the second and third started
// with the start button (job message 8114). The end pushes the colour
// result screen with the entries "name,value" of the step or, after a
// stop, with the stop text in place of the open values.

#include "context/scanquantcolour/OnlineScreenScanContext.h"

#include <QVector>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace context {

class OnlineScreenColorContext : public OnlineScreenScanContext
{
    Q_OBJECT
    Q_PROPERTY(QString colorScale READ colorScaleName CONSTANT)
    Q_PROPERTY(int isSingleColorVisible READ isSingleColorVisible CONSTANT)
    Q_PROPERTY(int clolorMeasureTabIndex READ clolorMeasureTabIndex CONSTANT)
    Q_PROPERTY(QString resAVFilterText READ resAVFilterText CONSTANT)
    Q_PROPERTY(bool isResAVFilterVisible READ resAVFilterVisible CONSTANT)
    Q_PROPERTY(QString nameInfo READ nameInfo CONSTANT)
    Q_PROPERTY(QString resultInfo READ resultInfo CONSTANT)
    Q_PROPERTY(QString resultColor READ resultColor CONSTANT)

public:
    OnlineScreenColorContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);
    ~OnlineScreenColorContext() override;

    // The readings, the spectrum, the colour results and the counts.
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

    const QVector<QString>& colorResults() const { return m_colorResults; }
    const std::vector<std::string>& measureResults() const { return m_measureResults; }
    const std::vector<std::vector<QString>>& colorRows() const { return m_colorRows; }
    int measureCount() const { return m_measCount; }
    int measurementCountWhenStart() const { return m_record_measurementCountWhenStart; }

    // The next anisidine reading (8114 to the running job).
    Q_INVOKABLE void startButtonEvent();
    // Keeps the readings counted so far; the base's stop once.
    Q_INVOKABLE void stopButtonEvent();

public Q_SLOTS:
    QString colorScaleName() const;
    QString nameInfo() const { return m_nameInfo; }
    QString resultInfo() const { return QStringLiteral("---"); }
    QString resultColor() const { return QStringLiteral("Black"); }
    int isSingleColorVisible() const;
    void setWaveLength1_A_Value(QString value);
    void init_WaveLength_Value(QVector<int> vecWavelength);
    int clolorMeasureTabIndex() const { return m_clolorMeasureTabIndex; }
    void measurement_done(TUInt8 measurementIndex) override;
    virtual void update_measure_count(int result_size);
    void setColorResults(QVector<QString> results) { m_colorResults = results; }
    // The reading's absorbance and transmittance texts, kept as they came.
    void setMeasurement_result(std::vector<std::string> measureResults)
    {
        m_measureResults = std::move(measureResults);
    }
    QString resAVFilterText() const { return m_resAVFilterText; }
    bool resAVFilterVisible() const { return m_isResAVFilterVisible; }

protected:
    void finishAnalysis(bool stopped) override;

private:
    // The scale's result names, split at "," without empty parts.
    QStringList resultNames() const;
    void rebuildStoppedResults();
    void refreshColorRows();

    QVector<QString> m_colorResults;
    std::vector<std::string> m_measureResults;
    int m_observer = 0;
    QString m_resAVFilterText;
    QString m_nameInfo;
    int m_clolorMeasureTabIndex = 1;
    std::uint16_t m_measCount = 0;
    std::uint16_t m_record_measurementCountWhenStart = 1;
    std::uint16_t m_measCountWhenStop = 0;
    bool m_isResAVFilterVisible = false;
    bool m_bStopPressed = false;
    std::vector<std::vector<QString>> m_colorRows;
};

} // namespace context
