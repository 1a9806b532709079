#pragma once
// The online screen of a coded test-kit measurement ("OnlineTervalinScreen.qml").
// The coded-test blank result screen makes it, prepares it before each run
// (initMeasurementTable with its blank values) and pushes it. In the
// blank-series mode it shows up to five reagent or sample blank absorbances
// with their mean; otherwise the measured absorbance, the lot and sample
// ids, and the result in the kit's citation form and unit, checked against
// the kit's ranges. At the end of each analysis it shows the coded-test
// result screen.

#include "context/testkits/KitTabBar.h"
#include "context/photometric/OnlineScreenPhotometricContext.h"
#include "context/testkits/TestKitResults.h"

#include <QString>
#include <QVector>

#include <atomic>
#include <vector>

namespace context {

class OnlineScreenSpectroContext : public OnlineScreenPhotometricContext
{
    Q_OBJECT
    Q_PROPERTY(bool spectroBMeasure READ spectroBMeasure CONSTANT)
    Q_PROPERTY(bool blankSRMeasure READ blankSRMeasure CONSTANT)
    Q_PROPERTY(context::KitTabBar* tabBar READ tabBar CONSTANT)
    Q_PROPERTY(QString dilutionValue READ dilutionValue CONSTANT)
    Q_PROPERTY(QString differentiationValue READ differentiationValue CONSTANT)
    Q_PROPERTY(QString dilutionFactorValue READ dilutionFactorValue CONSTANT)
    Q_PROPERTY(QString citationValue READ citationValue WRITE setCitationValue NOTIFY citationValueChanged)
    Q_PROPERTY(QString unitValue READ unitValue WRITE setUnitValue NOTIFY unitValueChanged)
    Q_PROPERTY(QString turbidityCorrectionValue READ turbidityCorrectionValue CONSTANT)
    Q_PROPERTY(QString citationListStr READ citationListStr CONSTANT)
    Q_PROPERTY(QString unitListStr READ unitListStr CONSTANT)
    Q_PROPERTY(QString printOutValue READ printOutValue CONSTANT)
    Q_PROPERTY(QString exportToUsbValue READ exportToUsbValue CONSTANT)
    Q_PROPERTY(bool isExpertMode READ isExpertMode CONSTANT)
    Q_PROPERTY(bool isTurbidityCorrectionValueVisible READ isTurbidityCorrectionValueVisible CONSTANT)
    Q_PROPERTY(bool isDifferentiationValueVisible READ isDifferentiationValueVisible CONSTANT)
    Q_PROPERTY(QString absorbanceValue READ absorbanceValue WRITE setAbsorbanceValue NOTIFY absorbanceValueChanged)
    Q_PROPERTY(QString lotIdValue READ lotIdValue WRITE setLotIdValue NOTIFY lotIdValueChanged)
    Q_PROPERTY(QString sampeIdValue READ sampeIdValue WRITE setSampeIdValue NOTIFY sampeIdValueChanged)

public:
    // The blank series keeps the last five values.
    static constexpr int kSeriesLength = 5;

    OnlineScreenSpectroContext(hmi::ContextManager* manager, resource::MethodEditSession session);
    ~OnlineScreenSpectroContext() override;

    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

    // Prepares a run: the blank series from values (blank-series mode) or
    // the citation rows; request flags, texts and results start clean.
    void initMeasurementTable(const std::vector<QString>& values);

    bool blankSRMeasure() const override { return m_bBlankSRMeasure; }
    bool spectroBMeasure() const override { return m_bSpectroBMeasure; }
    int currentIndexTabForStartAMeasurement() const override
    {
        return m_tabs->currentIndexTabForStartAMeasurement();
    }
    KitTabBar* tabBar() const { return m_tabs; }
    const std::vector<QString>& blankValues() const { return m_blankValues; }
    const QVector<QString>& results() const { return m_results; }
    bool stopRequested() const { return m_bStopRequested; }

    Q_INVOKABLE void promptStartButtonEvent();
    Q_INVOKABLE void stopButtonEvent();
    Q_INVOKABLE void spectroBackBlankEvent();

    // The kit's evaluation (on the coded-test step's working copy).
    int getPathLengthIndex() const;
    int checkResultRange(QString& value, const QString& formatted, int column) const;
    int checkResultDisplayRange(QString& value, const QString& formatted) const;

public Q_SLOTS:
    void goBackBlankSREvent();
    void init_WaveLength_Value(QVector<int> vecWavelength);
    bool isSingleMeasurementVisible() const override;
    void sampleidInput_done(QString strSample);
    void setWaveLength1_A_Value(QString value);
    void setSpectroResults(QVector<QString> results);
    void analysis_done(bool bUserStop) override;
    void setSpectroBMeasure(bool bSpectroBMeasure);
    void setBlankSRMeasure(bool bBlankSR) { m_bBlankSRMeasure = bBlankSR; }
    void setCitationValue(QString value);
    void setUnitValue(QString value);
    void setAbsorbanceValue(QString value);
    void setLotIdValue(QString value);
    void setSampeIdValue(QString value);
    // "Printing... Please wait." while the report step prints the result.
    void showPrinting(bool printing);

    QString dilutionValue() const { return m_kit.dilutionValue(); }
    QString differentiationValue() const { return m_kit.differentiationValue(); }
    QString dilutionFactorValue() const { return m_kit.dilutionFactorValue(); }
    QString citationValue() const;
    QString unitValue() const;
    QString turbidityCorrectionValue() const { return m_kit.turbidityCorrectionValue(); }
    QString citationListStr() const { return m_kit.citationListStr(); }
    QString unitListStr() const;
    QString printOutValue() const { return m_kit.printOutValue(); }
    QString exportToUsbValue() const { return m_kit.exportToUsbValue(); }
    bool isExpertMode() const;
    bool isTurbidityCorrectionValueVisible() const;
    bool isDifferentiationValueVisible() const;
    QString absorbanceValue() const { return m_absorbanceValue; }
    QString lotIdValue() const;
    QString sampeIdValue() const { return m_sampeIdValue; }

Q_SIGNALS:
    void updateBlankSRAbsorbance(QString wv, QString A, QString T, bool b = true);
    void goBackBlankSR();
    void citationValueChanged();
    void unitValueChanged();
    void absorbanceValueChanged();
    void lotIdValueChanged();
    void sampeIdValueChanged();

protected:
    void finishAnalysis(bool bUserStop) override;

private:
    MFTervalinRecord& kit() const { return m_kit.kit(); }
    bool differentiation() const { return m_kit.differentiation(); }
    void computeIndexes();
    // Row i of the series with value i, the mean row, the model updated.
    void showSeries();
    // What an ended run shows where its values were still to come: the
    // stop text, or the failed text when its measurement failed.
    QString endMark() const;
    void showStoppedSeries();
    void showStoppedResults();
    void replaceModel(const std::vector<QString>& header, bool colours);

    testkit::KitCopies m_kit;
    std::vector<QString> m_blankValues;
    std::vector<QString> m_previousBlankValues;
    QVector<QString> m_results;
    QString m_absorbanceValue;
    QString m_lotIdValue;
    QString m_sampeIdValue;
    int m_unitIndex = 0;
    int m_citationIndex = 0;
    KitTabBar* m_tabs;
    int m_initialBlankCount = 0;
    std::atomic<bool> m_bBlankSRMeasure{true};
    std::atomic<bool> m_bSpectroBMeasure{false};
    bool m_bPromptStarted = false;
    bool m_bBackToBlankRequested = false;
    bool m_bStopRequested = false;
    bool m_analysisPending = false;
    std::int32_t m_printingPopup = -1;
};

} // namespace context
