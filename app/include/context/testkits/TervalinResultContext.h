#pragma once
// The result of a coded test-kit measurement ("ResultTervalinScreen.qml").
// In blank mode the reagent or sample blank series as the online screen
// left it; the user goes back, or measures again. In sample mode the kit
// settings, the blanks and the result: in the citation form and unit chosen
// (a change is stored in the method at once and the result shown anew),
// checked against the kit's measuring range. While it is shown after a stop
// or in blank mode, moving the cuvette restarts the measurement.

#include "context/testkits/KitTabBar.h"
#include "context/photometric/PhotometricResultContext.h"
#include "context/shared/ReaderScan.h"
#include "context/testkits/TestKitResults.h"

#include <QColor>
#include <QString>
#include <QVector>

namespace context {

class TervalinResultContext : public PhotometricResultContext
{
    Q_OBJECT
    Q_PROPERTY(QString resultNameText READ resultNameText CONSTANT)
    Q_PROPERTY(QString resultValueText READ resultValueText CONSTANT)
    Q_PROPERTY(QString resultUnitText READ resultUnitText CONSTANT)
    Q_PROPERTY(QString absorbanceValue READ absorbanceValue WRITE setAbsorbanceValue NOTIFY absorbanceValueChanged)
    Q_PROPERTY(QString lotIdValue READ lotIdValue WRITE setLotIdValue NOTIFY lotIdValueChanged)
    Q_PROPERTY(QString sampeIdValue READ sampeIdValue WRITE setSampeIdValue NOTIFY sampeIdValueChanged)
    Q_PROPERTY(QString dilutionValue READ dilutionValue CONSTANT)
    Q_PROPERTY(QString differentiationValue READ differentiationValue WRITE setDifferentiationValue NOTIFY
                   differentiationValueChanged)
    Q_PROPERTY(QString dilutionFactorValue READ dilutionFactorValue WRITE setDilutionFactorValue NOTIFY
                   dilutionFactorValueChanged)
    Q_PROPERTY(QString citationValue READ citationValue WRITE setCitationValue NOTIFY citationValueChanged)
    Q_PROPERTY(QString unitValue READ unitValue WRITE setUnitValue NOTIFY unitValueChanged)
    Q_PROPERTY(QString turbidityCorrectionValue READ turbidityCorrectionValue WRITE setTurbidityCorrectionValue
                   NOTIFY turbidityCorrectionValueChanged)
    Q_PROPERTY(QString printOutValue READ printOutValue WRITE setPrintOutValue NOTIFY printOutValueChanged)
    Q_PROPERTY(QString exportToUsbValue READ exportToUsbValue WRITE setExportToUsbValue NOTIFY
                   exportToUsbValueChanged)
    Q_PROPERTY(QColor resultTextColor READ resultTextColor CONSTANT)
    Q_PROPERTY(int resultArrowIconVisible READ resultArrowIconVisible CONSTANT)
    Q_PROPERTY(bool isTurbidityCorrectionValueVisible READ isTurbidityCorrectionValueVisible CONSTANT)
    Q_PROPERTY(bool isDifferentiationValueVisible READ isDifferentiationValueVisible CONSTANT)
    Q_PROPERTY(bool blankSRMeasure READ blankSRMeasure CONSTANT)
    Q_PROPERTY(context::KitTabBar* tabBar READ tabBar CONSTANT)
    Q_PROPERTY(QString citationListStr READ citationListStr CONSTANT)
    Q_PROPERTY(QString unitListStr READ unitListStr CONSTANT)
    Q_PROPERTY(bool isExpertMode READ isExpertMode CONSTANT)
    Q_PROPERTY(bool isUserStop READ isUserStop NOTIFY isUserStopChanged)

public:
    using Rows = model::TextRows;

    TervalinResultContext(hmi::ContextManager* manager, const resource::MethodEditSession& session,
                          bool blankSRMeasure, const Rows& rows, const QVector<QString>& values, bool isUserStop);
    ~TervalinResultContext() override;

    void onContextPush() override;
    void onContextPop() override;

    bool blankSRMeasure() const override { return m_blankSRMeasure; }
    int currentIndexTabForStartAMeasurement() const override
    {
        return m_tabs->currentIndexTabForStartAMeasurement();
    }
    KitTabBar* tabBar() const { return m_tabs; }
    // The table as shown (with colour names).
    const Rows& shownRows() const { return m_shownRows; }
    int unitIndex() const { return m_unitIndex; }
    int citationIndex() const { return m_citationIndex; }
    bool readerLeased() const { return m_reader.leased(); }

    Q_INVOKABLE void goHomeButtonEvent();
    Q_INVOKABLE void promptStartButtonEvent();
    Q_INVOKABLE void resultScreenOkButtonEvent() { backToBlank(); }
    Q_INVOKABLE void resultScreenCloseButtonEvent() { backToBlank(); }
    Q_INVOKABLE void spectroSRBblankBackButtonEvent() { backToBlank(); }

    // The kit's evaluation.
    int checkResultValue(QString& value, const QString& formatted) const;
    int checkDifferentialValue(QString& value, const QString& formatted, int row) const;

public Q_SLOTS:
    QString resultNameText() const { return cell(0); }
    QString resultValueText() const { return cell(1); }
    QString resultUnitText() const { return cell(2); }
    QString absorbanceValue() const { return m_absorbanceValue; }
    QString lotIdValue() const;
    QString sampeIdValue() const { return m_sampeIdValue; }
    QString dilutionValue() const { return m_kit.dilutionValue(); }
    QString differentiationValue() const { return m_kit.differentiationValue(); }
    QString dilutionFactorValue() const { return m_kit.dilutionFactorValue(); }
    QString citationValue() const;
    QString unitValue() const;
    QString turbidityCorrectionValue() const { return m_kit.turbidityCorrectionValue(); }
    QString printOutValue() const { return m_kit.printOutValue(); }
    QString exportToUsbValue() const { return m_kit.exportToUsbValue(); }
    QColor resultTextColor() const { return QColor(); }
    int resultArrowIconVisible() const { return 0; }
    bool isTurbidityCorrectionValueVisible() const;
    bool isDifferentiationValueVisible() const;
    QString citationListStr() const { return m_kit.citationListStr(); }
    QString unitListStr() const;
    bool isExpertMode() const;
    bool isUserStop() const { return m_isUserStop; }

    void internalBarcodeReaderDataReceivedEvent(const QByteArray& values);
    void setAbsorbanceValue(QString value);
    void setLotIdValue(QString value);
    void setSampeIdValue(QString value);
    void setDifferentiationValue(QString value);
    void setDilutionFactorValue(QString value);
    void setCitationValue(QString value);
    void setUnitValue(QString value);
    void setTurbidityCorrectionValue(QString value);
    void setPrintOutValue(QString value);
    void setExportToUsbValue(QString value);

Q_SIGNALS:
    void goBackBlankSR();
    void absorbanceValueChanged();
    void lotIdValueChanged();
    void sampeIdValueChanged();
    void differentiationValueChanged();
    void dilutionFactorValueChanged();
    void citationValueChanged();
    void unitValueChanged();
    void turbidityCorrectionValueChanged();
    void printOutValueChanged();
    void exportToUsbValueChanged();
    void isUserStopChanged();

private:
    MFTervalinRecord& kit() const { return m_kit.kit(); }
    QString cell(int column) const;
    void backToBlank();
    // This test's entry leaves the current-test info.
    void forgetCurrentTestEntry();
    // The kit record goes back into the method, which is committed.
    void storeKit();
    // The unit index for the unit text; keep leaves it when not found.
    void findUnitIndex(bool refresh);
    // The result table of a sample (single or differential result).
    Rows resultTable();
    void buildResultModel();
    void refreshResults();
    int measuredBlankRows() const;
    void measureAgainAnswered(int result);

    testkit::KitCopies m_kit;
    Rows m_rowsIn;
    Rows m_shownRows;
    QVector<QString> m_values;
    QString m_absorbanceValue;
    QString m_lotIdValue;
    QString m_sampeIdValue;
    QString m_unitText;
    int m_unitIndex = 0;
    QString m_citationText;
    int m_citationIndex = 0;
    bool m_blankSRMeasure = false;
    bool m_isUserStop = false;
    ReaderScan m_reader;
    KitTabBar* m_tabs;
};

} // namespace context
