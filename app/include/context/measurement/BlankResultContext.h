#pragma once
// The blank result screen ("ResultBlankScreen.qml"): the blank values of a
// run, and the hinge between the blank and the sample measurement. The
// online blank screen makes it in advance, hands it the job id, the cuvette
// text, the blank rows and the data-point values when the blank ends, and
// pushes it; startMeasurementOperation then pushes the method's online
// sample screen, made here in advance, and lets the job go on. After a
// stopped blank the screen stays on view with blank restart and close.
//
// A blank row is {wavelength text, blank value text}; the first row is the
// correction wavelength's (λ), shown only with background correction. A
// blank value is a number text, the translated stop text or "---".

#include "context/shared/UVContextResultBase.h"
#include "model/NormalListModel.h"

#include <QString>
#include <QStringList>

#include <atomic>

namespace model {
class ChartModel;
}

namespace context {

class OnlineScreenPhotometricContext;

class BlankResultContext : public UVContextResultBase
{
    Q_OBJECT
    Q_PROPERTY(model::NormalListModel* listModel READ getListModel CONSTANT)
    Q_PROPERTY(model::ChartModel* chartModel READ getChartModel CONSTANT)
    Q_PROPERTY(int columnNums READ columnNums CONSTANT)
    Q_PROPERTY(QString lamdaWavelengthValue READ lamdaWavelengthValue CONSTANT)
    Q_PROPERTY(QString waveLength1Value READ waveLength1Value CONSTANT)
    Q_PROPERTY(QString lamda_Blank_Value READ lamda_Blank_Value CONSTANT)
    Q_PROPERTY(QString waveLength1_Blank_Value READ waveLength1_Blank_Value CONSTANT)
    Q_PROPERTY(bool isSingleMeasurementVisible READ isSingleMeasurementVisible CONSTANT)
    Q_PROPERTY(bool isLamdaVisible READ isLamdaVisible CONSTANT)
    Q_PROPERTY(QString yUnit READ getYUnit CONSTANT)
    Q_PROPERTY(bool onlyBlankMeasure READ onlyBlankMeasure CONSTANT)
    Q_PROPERTY(bool curveParamMeasure READ curveParamMeasure CONSTANT)
    Q_PROPERTY(bool isSpecialColorBlank READ isSpecialColorBlank CONSTANT)
    Q_PROPERTY(bool userStop READ userStop CONSTANT)

public:
    // Without the method's lease no wavelength data is read and no sample
    // screen is made.
    BlankResultContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);
    // Deletes the sample screen when it was never pushed.
    ~BlankResultContext() override;

    void onContextPush() override;
    void onContextPop() override;

    // The blank rows, once, before the push: the table (fixed wavelengths)
    // or the chart's cursor at the last row's wavelength (scan). A second
    // call changes nothing.
    void setBlankResults(const model::TextRows& rows);
    void setUserStop(bool stopped) { m_userStop = stopped; }
    // The blank failed and its failure is told: shown over this screen.
    void setBlankFailed(bool failed) { m_blankFailed = failed; }

    // The sample screen, null when there is none.
    OnlineScreenPhotometricContext* sampleScreen() const { return m_sampleScreen; }
    const model::TextRows& blankRows() const { return m_blankRows; }
    const QStringList& dataPointAbsorbances() const { return m_strPointAbsorbances; }
    const QString& dataPointsConcentration() const { return m_dataPointsConcentration; }
    bool curveParamMeasureOverwrite() const { return m_curveParamMeasureOverwrite; }

    Q_INVOKABLE void startButtonEvent() { startMeasurementOperation(); }
    Q_INVOKABLE void resultScreenOkButtonEvent();
    Q_INVOKABLE void resultScreenCloseButtonEvent();
    Q_INVOKABLE void goHomeButtonEvent() { Q_EMIT goHome(); }
    // A failed blank (its error told) is no stop: its chart says it failed.
    Q_INVOKABLE bool getIsBlankMeasurementStopped() const { return m_userStop && !m_blankFailed; }
    Q_INVOKABLE bool getIsMeasurementFailed() const { return m_blankFailed; }

public Q_SLOTS:
    model::NormalListModel* getListModel() const { return m_listModel; }
    model::ChartModel* getChartModel() const;
    int columnNums() const;
    QString lamdaWavelengthValue() const { return m_lamdaWavelengthValue; }
    QString waveLength1Value() const { return m_waveLength1Value; }
    QString lamda_Blank_Value() const { return m_lamda_Blank_Value; }
    QString waveLength1_Blank_Value() const { return m_waveLength1_Blank_Value; }
    bool isSingleMeasurementVisible() const { return m_isSingleMeasurementVisible; }
    bool isLamdaVisible() const { return m_isLamdaVisible; }
    QString getYUnit() const { return QString(); }
    bool onlyBlankMeasure() const override { return m_onlyBlankMeasure; }
    bool curveParamMeasure() const override { return m_curveParamMeasure; }
    bool isSpecialColorBlank() const { return m_isSpecialColorBlank; }
    bool userStop() const { return m_userStop; }

    void setOnlyBlankMeasure(bool bOnlyBlank) { m_onlyBlankMeasure = bOnlyBlank; }
    void setCurveParamMeasure(bool bCurveParamMeasure) { m_curveParamMeasure = bCurveParamMeasure; }
    void setDataPointsConcentration(QString concentration) { m_dataPointsConcentration = std::move(concentration); }
    void setDataPointAbsorbances(QStringList absorbances);
    void setCurveParamMeasureOverwrite(bool cureMeasOverwrite) { m_curveParamMeasureOverwrite = cureMeasOverwrite; }

    // Goes on to the sample measurement (analysis types 1 to 4), once.
    void startMeasurementOperation();
    // Stops the cuvette watch, pops the top screen and emits restart; no
    // click lock.
    void restartButtonEvent(bool isCuvetteRestart) override;
    void restartButtonEvent() { restartButtonEvent(false); }
    void goDataPointParamEvent();
    void cancelDataPointParamEvent();

Q_SIGNALS:
    void goBackDataPointsList(bool isBackClicked = false);
    void goBackDataPointParam();
    void cancelBackDataPointParam(QStringList m_strPointAbsorbances);
    void updateCurveAbsorbance(QString wv, QString A, QString T);

protected:
    // A sibling's own page.
    BlankResultContext(const QString& qmlPage, hmi::ContextManager* manager,
                       resource::MethodEditSession methodSession);
    bool isHomeBtnVisible() const override { return m_userStop; }
    // Two rows (λ and one wavelength) show the single view.
    virtual bool singleView(std::size_t rows) const { return rows == 2; }
    // The table from the kept rows.
    virtual void refreshTable();
    bool isPopped() const { return m_popped; }

private:

    bool m_isSpecialColorBlank = false;
    bool m_userStop = false;
    bool m_blankFailed = false;
    bool m_isLamdaVisible = false;
    bool m_isSingleMeasurementVisible = false;
    model::TextRows m_blankRows;
    decfloat m_minWavelength;
    decfloat m_maxWavelength;
    model::NormalListModel* m_listModel = nullptr;
    model::ChartModel* m_chartModel = nullptr;
    // The method's online sample screen (photometric, scan, quantification
    // or colour; all are photometric screens).
    OnlineScreenPhotometricContext* m_sampleScreen = nullptr;
    QString m_lamdaWavelengthValue;
    QString m_waveLength1Value;
    QString m_lamda_Blank_Value;
    QString m_waveLength1_Blank_Value;
    QStringList m_strPointAbsorbances;
    QString m_dataPointsConcentration;
    // Also read as the screen flags of the step seam.
    std::atomic<bool> m_onlyBlankMeasure{false};
    std::atomic<bool> m_curveParamMeasure{false};
    bool m_curveParamMeasureOverwrite = false;
    bool m_blankResultsSet = false;
    bool m_sampleStarted = false;
    bool m_popped = false;
};

} // namespace context
