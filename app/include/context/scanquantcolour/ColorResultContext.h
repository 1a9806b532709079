#pragma once
// The result of a colour measurement ("ResultScreen.qml", colour branch):
// the photometric data (fixed wavelengths) or the spectrum it was computed
// from, and the results of the method's colour scale, one large value or a
// table, with the norm the scale follows. Everything reaches it through the
// constructor; it is settled before the push.
//
// A colour result entry is "name,value,colour word"; "__" in the name
// stands for a comma. An entry that is a lone "," is left out.

#include "context/photometric/PhotometricResultContext.h"
#include "context/scanquantcolour/SpectrumResultContext.h"
#include "model/NormalListModel.h"

#include <QVector>

namespace context {

class ColorResultContext : public SpectrumResultContext
{
    Q_OBJECT
    Q_PROPERTY(model::NormalListModel* model READ getOnlineResultModel CONSTANT)
    Q_PROPERTY(model::NormalListModel* resModel READ resModel CONSTANT)
    Q_PROPERTY(QString colorScale READ colorScaleName CONSTANT)
    Q_PROPERTY(QString singleLamdaValue READ noLamdaText CONSTANT)
    Q_PROPERTY(QString singleLamdaAbsorbance READ noLamdaText CONSTANT)
    Q_PROPERTY(QString singleLamdaTransm READ noLamdaText CONSTANT)
    Q_PROPERTY(QString singleWaveLengthValue READ singleWaveLengthValue CONSTANT)
    Q_PROPERTY(QString singleWavelengthAbsorbance READ singleWavelengthAbsorbance CONSTANT)
    Q_PROPERTY(QString singleWavelengthTransm READ singleWavelengthTransm CONSTANT)
    Q_PROPERTY(QString resFootText READ resFootText CONSTANT)
    Q_PROPERTY(QString resAVFilterText READ resAVFilterText CONSTANT)
    Q_PROPERTY(QString nameInfo READ nameInfo CONSTANT)
    Q_PROPERTY(QString resultInfo READ resultInfo CONSTANT)
    Q_PROPERTY(QString resultColor READ resultColor CONSTANT)
    Q_PROPERTY(bool isAbsorbanceVisible READ isAbsorbanceVisible CONSTANT)
    Q_PROPERTY(bool isTransmVisible READ isTransmVisible CONSTANT)
    Q_PROPERTY(bool isSingleResultVisible READ isSingleResultVisible CONSTANT)
    Q_PROPERTY(bool isSingleMeasurementVisible READ isSingleMeasurementVisible CONSTANT)
    Q_PROPERTY(bool isSingleColorVisible READ isSingleColorVisible CONSTANT)
    Q_PROPERTY(bool isResAVFilterVisible READ resAVFilterVisible CONSTANT)
    Q_PROPERTY(int columnNums READ columnNums CONSTANT)
    Q_PROPERTY(int measureCount READ measureCount CONSTANT)

public:
    // rows: the photometric result rows (fixed wavelengths) or the spectrum
    // as rows of wavelength and value texts; worldPort: the online chart's
    // range (spectrum only); stopped: the spectrum's run was stopped.
    ColorResultContext(hmi::ContextManager* manager, const resource::MethodEditSession& methodSession,
                       const model::TextRows& rows, const QVector<QString>& entries, int measureCount,
                       const qdchart::WorldPort& worldPort, bool stopped);
    ~ColorResultContext() override;

    // The rows of the colour result table, as shown.
    const model::TextRows& colorResultRows() const { return m_colorRows; }
    // "Norm: " and the norm of the scale; empty when the scale names none.
    static QString normLine(int colorScale);

public Q_SLOTS:
    model::NormalListModel* getOnlineResultModel() const { return m_model; }
    model::NormalListModel* resModel() const { return m_resModel; }
    // The translated name of the method's colour scale.
    QString colorScaleName() const;
    QString noLamdaText() const { return QString(); }
    QString singleWaveLengthValue() const { return m_single.waveLengthValue; }
    QString singleWavelengthAbsorbance() const { return m_single.wavelengthAbsorbance; }
    QString singleWavelengthTransm() const { return m_single.wavelengthTransm; }
    QString resFootText() const { return m_resFootText; }
    QString resAVFilterText() const { return m_resAVFilterText; }
    // The scale's first result name and the method's unit: "name [unit]".
    QString nameInfo() const;
    // The first result's value: the stop text after a stop; the whole field
    // for ASTM colour, else up to its first blank.
    QString resultInfo() const;
    // The first result's colour word.
    QString resultColor() const;
    bool isAbsorbanceVisible() const { return m_single.absorbanceVisible; }
    bool isTransmVisible() const { return m_single.transmVisible; }
    bool isSingleResultVisible() const { return m_isSingleRow; }
    bool isSingleMeasurementVisible() const { return m_isSingleRow; }
    bool isSingleColorVisible() const;
    bool resAVFilterVisible() const { return m_isResAVFilterVisible; }
    int columnNums() const { return m_model != nullptr ? m_model->columnCount() : 0; }
    int measureCount() const { return m_measureCount; }

private:
    void showPhotometricData(const model::TextRows& rows);
    void showSpectrum(const model::TextRows& rows, const qdchart::WorldPort& worldPort);
    void buildColorResultList(const QVector<QString>& entries);
    QString firstRowField(int index) const;

    model::NormalListModel* m_model = nullptr;
    model::NormalListModel* m_resModel = nullptr;
    model::TextRows m_colorRows;
    QString m_resultUnit;
    PhotometricResultContext::SingleView m_single;
    QString m_resFootText;
    QString m_resAVFilterText;
    int m_measureCount = 0;
    bool m_isSingleRow = false;
    bool m_isResAVFilterVisible = false;
};

} // namespace context
