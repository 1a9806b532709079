#pragma once
// What the blank screens share: the blank status of each wavelength their
// pages show (one large value or a list) or the blank chart of a scan, the
// slots the blank adaptor reports the values and points to, and the look for
// a screen of their page already on the stack.

#include "context/measurement/BlankWavelengthRows.h"
#include "context/shared/UVContextBase.h"
#include "model/NormalListModel.h"

#include <QString>
#include <QVector>

#include <functional>

namespace brelantismodel {
class VuvizChartModel;
}
namespace model {
class ChartModel;
}

namespace context {

class ContextInterfaceMeasureBlank;

class BlankValuesScreen : public UVContextBase
{
    Q_OBJECT
    Q_PROPERTY(model::NormalListModel* listModel READ getListModel WRITE setListModel NOTIFY listModelChanged)
    Q_PROPERTY(model::ChartModel* chartModel READ getChartModel NOTIFY chartModelChanged)
    Q_PROPERTY(int columnNums READ columnNums CONSTANT)
    Q_PROPERTY(QString lamdaWavelengthValue READ lamdaWavelengthValue NOTIFY lamdaWavelengthValueChanged)
    Q_PROPERTY(QString waveLength1Value READ waveLength1Value NOTIFY waveLength1ValueChanged)
    Q_PROPERTY(QString waveLength2Value READ waveLength2Value NOTIFY waveLength2ValueChanged)
    Q_PROPERTY(QString waveLength3Value READ waveLength3Value NOTIFY waveLength3ValueChanged)
    Q_PROPERTY(QString waveLength4Value READ waveLength4Value NOTIFY waveLength4ValueChanged)
    Q_PROPERTY(QString waveLength5Value READ waveLength5Value NOTIFY waveLength5ValueChanged)
    Q_PROPERTY(QString lamda_Blank_Value READ lamda_Blank_Value WRITE setlamda_Blank_Value NOTIFY
                   lamda_Blank_ValueChanged)
    Q_PROPERTY(QString waveLength1_Blank_Value READ waveLength1_Blank_Value WRITE setWaveLength1_Blank_Value NOTIFY
                   waveLength1_Blank_ValueChanged)
    Q_PROPERTY(QString waveLength2_Blank_Value READ waveLength2_Blank_Value WRITE setWaveLength2_Blank_Value NOTIFY
                   waveLength2_Blank_ValueChanged)
    Q_PROPERTY(QString waveLength3_Blank_Value READ waveLength3_Blank_Value WRITE setWaveLength3_Blank_Value NOTIFY
                   waveLength3_Blank_ValueChanged)
    Q_PROPERTY(QString waveLength4_Blank_Value READ waveLength4_Blank_Value WRITE setWaveLength4_Blank_Value NOTIFY
                   waveLength4_Blank_ValueChanged)
    Q_PROPERTY(QString waveLength5_Blank_Value READ waveLength5_Blank_Value WRITE setWaveLength5_Blank_Value NOTIFY
                   waveLength5_Blank_ValueChanged)
    Q_PROPERTY(bool isSingleMeasurementVisible READ isSingleMeasurementVisible NOTIFY
                   isSingleMeasurementVisibleChanged)
    Q_PROPERTY(bool isLamdaVisible READ isLamdaVisible CONSTANT)
    Q_PROPERTY(QString yUnit READ getYUnit CONSTANT)

public:
    using UVContextBase::UVContextBase;

    // The run starts again because the cuvette carousel was turned during
    // the last one: when the screen shows itself to ask for a new blank, a
    // popup says why.
    void setHolderTurned(bool turned) { m_holderTurned = turned; }

public Q_SLOTS:
    // The page cannot replace the list: it is only told to read it again.
    void setListModel(model::NormalListModel* model) { Q_EMIT listModelChanged(); }
    // One wavelength shows as one large value, more as a list.
    virtual bool isSingleMeasurementVisible() const { return m_table.slotCount() == 2; }
    QString lamdaWavelengthValue() const { return m_table.lamdaWavelength(); }
    QString waveLength1Value() const { return m_table.wavelength(1); }
    QString waveLength2Value() const { return m_table.wavelength(2); }
    QString waveLength3Value() const { return m_table.wavelength(3); }
    QString waveLength4Value() const { return m_table.wavelength(4); }
    QString waveLength5Value() const { return m_table.wavelength(5); }
    QString lamda_Blank_Value() const { return m_table.lamdaStatus(); }
    QString waveLength1_Blank_Value() const { return m_table.status(1); }
    QString waveLength2_Blank_Value() const { return m_table.status(2); }
    QString waveLength3_Blank_Value() const { return m_table.status(3); }
    QString waveLength4_Blank_Value() const { return m_table.status(4); }
    QString waveLength5_Blank_Value() const { return m_table.status(5); }
    bool isLamdaVisible() const { return m_table.lamdaVisible(); }
    model::NormalListModel* getListModel() const { return m_listModel; }
    model::ChartModel* getChartModel() const;
    int columnNums() const;
    QString getYUnit() const { return QString(); }

    void setlamda_Blank_Value(QString value, QString gain = QString()) { blankValueArrived(0, value, gain); }
    void setWaveLength1_Blank_Value(QString value, QString gain = QString()) { blankValueArrived(1, value, gain); }
    void setWaveLength2_Blank_Value(QString value, QString gain = QString()) { blankValueArrived(2, value, gain); }
    void setWaveLength3_Blank_Value(QString value, QString gain = QString()) { blankValueArrived(3, value, gain); }
    void setWaveLength4_Blank_Value(QString value, QString gain = QString()) { blankValueArrived(4, value, gain); }
    void setWaveLength5_Blank_Value(QString value, QString gain = QString()) { blankValueArrived(5, value, gain); }
    // A point of a scan blank: the chart's cursor moves to it.
    void updateBlankValueOnGraph(QString wavelength, QString newblank, QString gain);

Q_SIGNALS:
    void lamdaWavelengthValueChanged();
    void waveLength1ValueChanged();
    void waveLength2ValueChanged();
    void waveLength3ValueChanged();
    void waveLength4ValueChanged();
    void waveLength5ValueChanged();
    void lamda_Blank_ValueChanged();
    void waveLength1_Blank_ValueChanged();
    void waveLength2_Blank_ValueChanged();
    void waveLength3_Blank_ValueChanged();
    void waveLength4_Blank_ValueChanged();
    void waveLength5_Blank_ValueChanged();
    void listModelChanged();
    void chartModelChanged();
    void isSingleMeasurementVisibleChanged();
    void signal_closeMeasureWaiting();

protected:
    // The list of a fixed-wavelength method or the chart of a scan over the
    // wave-path's range, children of the screen.
    void makeBlankViews();
    // The wavelengths (tenths of a nanometre, λ first) of a new blank;
    // textOf gives the text of measuring wavelength 1 to 5.
    void showWavelengths(QVector<int> wavelengths, const std::function<QString(int index, int tenths)>& textOf);
    // The adaptor's values and chart points reach the slots above (queued).
    void connectBlankValues(ContextInterfaceMeasureBlank& blank);
    // A screen of this screen's page is on the stack.
    bool blankScreenOnStack() const;
    // Once after setHolderTurned(true), and only when a new blank is asked
    // for: the popup with why, in the screen's own words.
    void tellHolderTurned(bool blankAsked, const QString& why);

    model::NormalListModel* m_listModel = nullptr;
    brelantismodel::VuvizChartModel* m_chartModel = nullptr;
    BlankWavelengthRows m_table;
    decfloat m_minWavelength;
    decfloat m_maxWavelength;

private:
    void blankValueArrived(int index, const QString& value, const QString& gain);

    bool m_holderTurned = false;
    void emitBlankValueChanged(int index);
};

} // namespace context
