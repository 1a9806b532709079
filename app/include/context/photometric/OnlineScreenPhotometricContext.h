#pragma once
// The online screen of a photometric measurement ("OnlineScreen.qml"): the
// absorbance (A) and transmittance (T) texts the photometric step reports
// for its one to five wavelengths and, with background correction, for the
// correction wavelength (lamda). The screen keeps one value table (a row per
// wavelength, the lamda row first) for the page and for the result screen it
// pushes when the step ends; its stop, home and prompt-start buttons answer
// the job with job messages.
//
// The blank result screen makes it in advance, hands it the job id and the
// wavelength texts (setBlankValues), pushes it and calls
// promptStartButtonEvent. The quantification, scan, colour, performance-test
// and coded-test online screens derive from it: they inherit the value table
// and the buttons and override the virtual operations below.

#include "context/measurement/ContextInterfaceMeasureValues.h"
#include "context/shared/UVContextBase.h"
#include "model/NormalListModel.h"

#include <QString>
#include <QVector>

#include <array>

class QSortFilterProxyModel;

namespace context {

class OnlineScreenPhotometricContext : public UVContextBase
{
    Q_OBJECT
    Q_PROPERTY(model::NormalListModel* model READ getModel WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QSortFilterProxyModel* sortedModel READ getSortedModel CONSTANT)
    Q_PROPERTY(model::NormalListModel* resModel READ resModel CONSTANT)
    Q_PROPERTY(int columnNums READ columnNums CONSTANT)
    Q_PROPERTY(QString lamdaWavelengthValue READ lamdaWavelengthValue NOTIFY lamdaWavelengthValueChanged)
    Q_PROPERTY(QString waveLength1Value READ waveLength1Value NOTIFY waveLength1ValueChanged)
    Q_PROPERTY(QString waveLength2Value READ waveLength2Value NOTIFY waveLength2ValueChanged)
    Q_PROPERTY(QString waveLength3Value READ waveLength3Value NOTIFY waveLength3ValueChanged)
    Q_PROPERTY(QString waveLength4Value READ waveLength4Value NOTIFY waveLength4ValueChanged)
    Q_PROPERTY(QString waveLength5Value READ waveLength5Value NOTIFY waveLength5ValueChanged)
    Q_PROPERTY(QString lamda_A_Value READ lamda_A_Value WRITE setlamda_A_Value NOTIFY lamda_A_ValueChanged)
    Q_PROPERTY(QString waveLength1_A_Value READ waveLength1_A_Value WRITE setWaveLength1_A_Value NOTIFY
                   waveLength1_A_ValueChanged)
    Q_PROPERTY(QString waveLength2_A_Value READ waveLength2_A_Value WRITE setWaveLength2_A_Value NOTIFY
                   waveLength2_A_ValueChanged)
    Q_PROPERTY(QString waveLength3_A_Value READ waveLength3_A_Value WRITE setWaveLength3_A_Value NOTIFY
                   waveLength3_A_ValueChanged)
    Q_PROPERTY(QString waveLength4_A_Value READ waveLength4_A_Value WRITE setWaveLength4_A_Value NOTIFY
                   waveLength4_A_ValueChanged)
    Q_PROPERTY(QString waveLength5_A_Value READ waveLength5_A_Value WRITE setWaveLength5_A_Value NOTIFY
                   waveLength5_A_ValueChanged)
    Q_PROPERTY(QString lamda_T_Value READ lamda_T_Value WRITE setlamda_T_Value NOTIFY lamda_T_ValueChanged)
    Q_PROPERTY(QString waveLength1_T_Value READ waveLength1_T_Value WRITE setWaveLength1_T_Value NOTIFY
                   waveLength1_T_ValueChanged)
    Q_PROPERTY(QString waveLength2_T_Value READ waveLength2_T_Value WRITE setWaveLength2_T_Value NOTIFY
                   waveLength2_T_ValueChanged)
    Q_PROPERTY(QString waveLength3_T_Value READ waveLength3_T_Value WRITE setWaveLength3_T_Value NOTIFY
                   waveLength3_T_ValueChanged)
    Q_PROPERTY(QString waveLength4_T_Value READ waveLength4_T_Value WRITE setWaveLength4_T_Value NOTIFY
                   waveLength4_T_ValueChanged)
    Q_PROPERTY(QString waveLength5_T_Value READ waveLength5_T_Value WRITE setWaveLength5_T_Value NOTIFY
                   waveLength5_T_ValueChanged)
    Q_PROPERTY(bool isSingleMeasurementVisible READ isSingleMeasurementVisible NOTIFY
                   isSingleMeasurementVisibleChanged)
    Q_PROPERTY(bool isAbsorbanceVisible READ isAbsorbanceVisible CONSTANT)
    Q_PROPERTY(bool isTransmVisible READ isTransmVisible CONSTANT)
    Q_PROPERTY(bool isLamdaVisible READ isLamdaVisible CONSTANT)

public:
    using Rows = std::vector<std::vector<QString>>;

    // Page "OnlineScreen.qml".
    OnlineScreenPhotometricContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);
    // Page "OnlinePerformanceScreen.qml"; the flags only choose the page.
    OnlineScreenPhotometricContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession,
                                   bool, bool);
    // Page "OnlineTervalinScreen.qml".
    OnlineScreenPhotometricContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession,
                                   bool);
    ~OnlineScreenPhotometricContext() override;

    // Off the prepared screens once pushed; the click lock ends.
    void onContextPush() override;
    // The values, the start of a measurement and the end of the analysis.
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

    // The blank result screen's wavelength rows (the lamda row first, only
    // the first cell read): the wavelength texts, every value "---", and the
    // value table. Fewer than two rows leave the screen as it was.
    virtual void setBlankValues(const Rows& rows);
    // Rebuilds the rows from the value texts: one row per measuring
    // wavelength, the lamda row in front when lamda is shown.
    void refreshTableRows(Rows& rows);
    const Rows& tableRows() const { return m_vecTableRows; }
    int waveLengthSlots() const { return m_nWaveLengthSlots; }
    int unit() const { return m_nUnit; }
    bool goHomePressed() const { return m_bGoHome; }
    bool userStopPressed() const { return m_bUserStop; }

    // Stop: marks the first value still waiting with the stop text and sends
    // the user stop, once.
    Q_INVOKABLE void stopButtonEvent();
    // Home: the user stop, then home when the step has ended.
    Q_INVOKABLE void goHomeButtonEvent();
    // Hides the prompt and lets the job go on (8113); nothing without a job.
    Q_INVOKABLE void promptStartButtonEvent();

public Q_SLOTS:
    model::NormalListModel* resModel() const { return m_resModel; }
    virtual bool isSingleMeasurementVisible() const { return m_nWaveLengthSlots == 2; }
    virtual bool isAbsorbanceVisible() const { return m_bAbsorbanceVisible; }
    virtual bool isTransmVisible() const { return m_bTransmVisible; }
    virtual bool isLamdaVisible() const { return m_bLamdaVisible; }
    // The step has ended; after a short pause the result screen, or home.
    virtual void analysis_done(bool bUserStop);
    // The measurement failed (its error told): the end that follows is no
    // stop of the user's, and its result says it failed.
    void analysis_failed() { m_analysisFailed = true; }
    bool analysisFailed() const { return m_analysisFailed; }
    // Announces another model; the screen keeps its own.
    void setModel(model::NormalListModel* model) { Q_EMIT modelChanged(); }

    QString lamdaWavelengthValue() const { return m_wavelengths[0]; }
    QString waveLength1Value() const { return m_wavelengths[1]; }
    QString waveLength2Value() const { return m_wavelengths[2]; }
    QString waveLength3Value() const { return m_wavelengths[3]; }
    QString waveLength4Value() const { return m_wavelengths[4]; }
    QString waveLength5Value() const { return m_wavelengths[5]; }
    QString lamda_A_Value() const { return QStringLiteral("*") + m_absorbances[0]; }
    QString waveLength1_A_Value() const { return m_absorbances[1]; }
    QString waveLength2_A_Value() const { return m_absorbances[2]; }
    QString waveLength3_A_Value() const { return m_absorbances[3]; }
    QString waveLength4_A_Value() const { return m_absorbances[4]; }
    QString waveLength5_A_Value() const { return m_absorbances[5]; }
    QString lamda_T_Value() const { return QStringLiteral("*") + m_transmittances[0]; }
    QString waveLength1_T_Value() const { return m_transmittances[1]; }
    QString waveLength2_T_Value() const { return m_transmittances[2]; }
    QString waveLength3_T_Value() const { return m_transmittances[3]; }
    QString waveLength4_T_Value() const { return m_transmittances[4]; }
    QString waveLength5_T_Value() const { return m_transmittances[5]; }
    model::NormalListModel* getModel() const { return m_model; }
    QSortFilterProxyModel* getSortedModel() const { return m_sortedModel; }

    // Only stores the text of wavelength nIndex (1 to 5) and tells the page.
    void setWaveLength_A_Value(QString value, int nIndex) { storeText(kAbsorbance, nIndex, value); }
    void setlamda_A_Value(QString value) { setValue(kAbsorbance, 0, value); }
    void setWaveLength1_A_Value(QString value) { setValue(kAbsorbance, 1, value); }
    void setWaveLength2_A_Value(QString value) { setValue(kAbsorbance, 2, value); }
    void setWaveLength3_A_Value(QString value) { setValue(kAbsorbance, 3, value); }
    void setWaveLength4_A_Value(QString value) { setValue(kAbsorbance, 4, value); }
    void setWaveLength5_A_Value(QString value) { setValue(kAbsorbance, 5, value); }
    void setWaveLength_T_Value(QString value, int nIndex) { storeText(kTransmittance, nIndex, value); }
    // The start of a measurement: every value "---" again.
    void init_WaveLength_Value(QVector<int> vecWavelength);
    void setlamda_T_Value(QString value) { setValue(kTransmittance, 0, value); }
    void setWaveLength1_T_Value(QString value) { setValue(kTransmittance, 1, value); }
    void setWaveLength2_T_Value(QString value) { setValue(kTransmittance, 2, value); }
    void setWaveLength3_T_Value(QString value) { setValue(kTransmittance, 3, value); }
    void setWaveLength4_T_Value(QString value) { setValue(kTransmittance, 4, value); }
    void setWaveLength5_T_Value(QString value) { setValue(kTransmittance, 5, value); }
    // 2 when one of A and %T is shown, 3 when both are; 0 without a table.
    int columnNums() const { return m_model != nullptr ? static_cast<int>(m_model->textCount()) : 0; }

Q_SIGNALS:
    void modelChanged();
    void isSingleMeasurementVisibleChanged();
    void lamdaWavelengthValueChanged();
    void waveLength1ValueChanged();
    void waveLength2ValueChanged();
    void waveLength3ValueChanged();
    void waveLength4ValueChanged();
    void waveLength5ValueChanged();
    void lamda_A_ValueChanged();
    void waveLength1_A_ValueChanged();
    void waveLength2_A_ValueChanged();
    void waveLength3_A_ValueChanged();
    void waveLength4_A_ValueChanged();
    void waveLength5_A_ValueChanged();
    void lamda_T_ValueChanged();
    void waveLength1_T_ValueChanged();
    void waveLength2_T_ValueChanged();
    void waveLength3_T_ValueChanged();
    void waveLength4_T_ValueChanged();
    void waveLength5_T_ValueChanged();

protected:
    enum Quantity
    {
        kAbsorbance,
        kTransmittance,
    };
    // Index 0 is lamda, 1 to 5 the measuring wavelengths.
    using Texts = std::array<QString, 6>;

    OnlineScreenPhotometricContext(const QString& qmlPage, hmi::ContextManager* manager,
                                   resource::MethodEditSession methodSession);
    // The start of a measurement, its failure and the end of the analysis
    // (queued).
    void connectStepEnd(CContext& adaptor);
    // The value reports of the adaptor (queued); the results go to results
    // when given.
    void connectValues(CContext& adaptor, void (OnlineScreenPhotometricContext::*results)(QVector<QString>));
    // The value reports to the value slots of Screen (queued): a derived
    // screen's slots where it hides the photometric ones.
    template <typename Screen> void connectValueSlots(CContext& adaptor)
    {
        using V = ContextInterfaceMeasureValues;
        auto* values = qobject_cast<V*>(&adaptor);
        auto* screen = static_cast<Screen*>(this);
        if (values == nullptr)
            return;
        const std::pair<void (V::*)(QString), void (Screen::*)(QString)> pairs[] = {
            {&V::update_lamada_A_value, &Screen::setlamda_A_Value},
            {&V::update_wavelength_A_value_1, &Screen::setWaveLength1_A_Value},
            {&V::update_wavelength_A_value_2, &Screen::setWaveLength2_A_Value},
            {&V::update_wavelength_A_value_3, &Screen::setWaveLength3_A_Value},
            {&V::update_wavelength_A_value_4, &Screen::setWaveLength4_A_Value},
            {&V::update_wavelength_A_value_5, &Screen::setWaveLength5_A_Value},
            {&V::update_lamada_T_value, &Screen::setlamda_T_Value},
            {&V::update_wavelength_T_value_1, &Screen::setWaveLength1_T_Value},
            {&V::update_wavelength_T_value_2, &Screen::setWaveLength2_T_Value},
            {&V::update_wavelength_T_value_3, &Screen::setWaveLength3_T_Value},
            {&V::update_wavelength_T_value_4, &Screen::setWaveLength4_T_Value},
            {&V::update_wavelength_T_value_5, &Screen::setWaveLength5_T_Value},
        };
        for (const auto& [signal, slot] : pairs)
            connect(values, signal, screen, slot, Qt::QueuedConnection);
    }
    // The value table refreshed from the texts, the model updated.
    void refreshTable();
    void setAllValues(const QString& text);
    void emitValueChanged(Quantity quantity, int index);
    // The end of the analysis once its pause is over.
    virtual void finishAnalysis(bool stopped);
    // The waiting ends and a stopped job is forgotten; true (home emitted)
    // after the home button or an abort from a popup, when no result screen
    // follows.
    bool endAnalysisGoesHome(bool stopped);
    // The result screen's home and restart reach this screen's creator.
    void connectResultScreen(UVContextBase* result);
    // The job is gone: nothing will report the end of its analysis.
    void jobMessageNotDelivered(std::uint16_t messageId) override;

    model::NormalListModel* m_model = nullptr;
    QSortFilterProxyModel* m_sortedModel = nullptr;
    model::NormalListModel* m_resModel = nullptr;
    Rows m_vecTableRows;
    int m_nWaveLengthSlots = 0;
    Texts m_wavelengths;
    Texts m_absorbances;
    Texts m_transmittances;
    int m_nUnit = 0;
    bool m_bLamdaVisible = false;
    bool m_bAbsorbanceVisible = false;
    bool m_bTransmVisible = false;
    bool m_bGoHome = false;
    bool m_bUserStop = false;
    bool m_analysisFailed = false;

private:
    Texts& texts(Quantity quantity) { return quantity == kAbsorbance ? m_absorbances : m_transmittances; }
    // A value slot: stores a changed text, then the stop button, the table
    // and the page as the wavelength asks.
    void setValue(Quantity quantity, int index, const QString& text);
    void showValue(Quantity quantity, int index, const QString& text);
    void storeText(Quantity quantity, int index, const QString& text);
    // Keeps a value that comes while the user's stop is on its way; true
    // when it was kept back.
    bool holdBack(Quantity quantity, int index, const QString& text, bool table);
    // At the analysis end: the values kept back shown when the step kept
    // them, else dropped.
    void showHeldValues(bool kept);
    void loadMethod();

    struct HeldValue
    {
        Quantity quantity;
        int index;
        QString text;
        // A value slot (table and stop button), not only the text.
        bool table;
    };
    // The analysis end is on its way (its pause runs or it is done).
    bool m_analysisEnding = false;
    // The user's stop (or home) went to the job; the step's end not yet come.
    bool m_stopSent = false;
    std::vector<HeldValue> m_heldValues;
};

} // namespace context
