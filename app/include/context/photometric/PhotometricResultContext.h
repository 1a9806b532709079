#pragma once
// The result of a photometric measurement ("ResultScreen.qml"): absorbance
// and/or transmittance at one or more wavelengths, as the online screen
// formatted them. One measuring wavelength (with or without its correction
// wavelength) shows large in the single view; otherwise a table shows one
// row per wavelength.
//
// A row is {wavelength, value[, value]}: unit 1 absorbance, 2 transmittance,
// 3 absorbance then transmittance. With background correction the first row
// is the correction wavelength's (λ). A value cell holds "---" when there is
// no value and the translated stop text after a stop; such rows are shown
// disabled. A cell a row lacks shows as "---" in the single view. Everything
// is settled in the constructor, before the push.
//
// The quantification and test-kit result screens derive from it; the
// test-kit screen uses the constructor with the trailing flag.

#include "context/shared/UVContextResultBase.h"
#include "model/NormalListModel.h"

#include <QSortFilterProxyModel>
#include <QString>

namespace context {

class PhotometricResultContext : public UVContextResultBase
{
    Q_OBJECT
    Q_PROPERTY(model::NormalListModel* model READ getModel CONSTANT)
    Q_PROPERTY(QSortFilterProxyModel* sortedModel READ getSortedModel CONSTANT)
    Q_PROPERTY(int columnNums READ columnNums CONSTANT)
    Q_PROPERTY(bool isStartBtnVisible READ isStartBtnVisible CONSTANT)
    Q_PROPERTY(QString singleLamdaValue READ singleLamdaValue CONSTANT)
    Q_PROPERTY(QString singleLamdaAbsorbance READ singleLamdaAbsorbance CONSTANT)
    Q_PROPERTY(QString singleLamdaTransm READ singleLamdaTransm CONSTANT)
    Q_PROPERTY(QString singleWaveLengthValue READ singleWaveLengthValue CONSTANT)
    Q_PROPERTY(QString singleWavelengthAbsorbance READ singleWavelengthAbsorbance CONSTANT)
    Q_PROPERTY(QString singleWavelengthTransm READ singleWavelengthTransm CONSTANT)
    Q_PROPERTY(bool isAbsorbanceVisible READ isAbsorbanceVisible CONSTANT)
    Q_PROPERTY(bool isTransmVisible READ isTransmVisible CONSTANT)
    Q_PROPERTY(bool isSingleResultVisible READ isSingleResultVisible CONSTANT)
    Q_PROPERTY(bool isSingleMeasurementVisible READ isSingleMeasurementVisible CONSTANT)

public:
    // Without the method's lease the screen stays empty: no unit, no model,
    // no texts.
    PhotometricResultContext(hmi::ContextManager* manager, const resource::MethodEditSession& methodSession,
                             const model::TextRows& rows);
    // The test-kit screen's ("ResultTervalinScreen.qml"); the flag only
    // selects it. The unit is read for photometric and test-kit methods
    // alone, and the λ row is not greyed.
    PhotometricResultContext(hmi::ContextManager* manager, const resource::MethodEditSession& methodSession,
                             const model::TextRows& rows, bool tervalinPage);
    ~PhotometricResultContext() override;

    int unit() const { return m_unit; }
    // The value rows the online screen handed over.
    const model::TextRows& rows() const { return m_rows; }

    Q_INVOKABLE void goHomeButtonEvent() { Q_EMIT goHome(); }

    // The texts of the single view: the last row is the measuring
    // wavelength's, with background correction the first the λ row. A cell
    // a row lacks reads as missing.
    struct SingleView
    {
        QString lamdaValue;
        QString lamdaAbsorbance;
        QString lamdaTransm;
        QString waveLengthValue;
        QString wavelengthAbsorbance;
        QString wavelengthTransm;
        bool absorbanceVisible = false;
        bool transmVisible = false;
    };
    static SingleView singleView(const model::TextRows& rows, int unit, bool backgroundCorrect,
                                 const QString& missing);

public Q_SLOTS:
    model::NormalListModel* getModel() const { return m_model; }
    QSortFilterProxyModel* getSortedModel() const { return m_sortedModel; }
    int columnNums() const;
    bool isStartBtnVisible() const { return true; }
    QString singleLamdaValue() const { return m_single.lamdaValue; }
    QString singleLamdaAbsorbance() const { return m_single.lamdaAbsorbance; }
    QString singleLamdaTransm() const { return m_single.lamdaTransm; }
    QString singleWaveLengthValue() const { return m_single.waveLengthValue; }
    QString singleWavelengthAbsorbance() const { return m_single.wavelengthAbsorbance; }
    QString singleWavelengthTransm() const { return m_single.wavelengthTransm; }
    bool isAbsorbanceVisible() const { return m_single.absorbanceVisible; }
    bool isTransmVisible() const { return m_single.transmVisible; }
    bool isSingleResultVisible() const { return m_isSingle; }
    bool isSingleMeasurementVisible() const { return m_isSingle; }

public:
    bool isHomeBtnVisible() const override { return true; }

protected:
    model::NormalListModel* m_model = nullptr;
    // Never made here: the property answers null.
    QSortFilterProxyModel* m_sortedModel = nullptr;
    int m_unit = 0;
    SingleView m_single;
    bool m_isSingle = false;
    model::TextRows m_rows;

private:
    enum class Page
    {
        Result,
        Tervalin,
    };
    PhotometricResultContext(Page page, hmi::ContextManager* manager,
                             const resource::MethodEditSession& methodSession, const model::TextRows& rows);
    void readUnit(Page page);
    void showTable(const model::TextRows& rows, bool greyFirstRow);
};

} // namespace context
