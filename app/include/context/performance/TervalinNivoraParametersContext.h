#pragma once
// The check standards ("D01" 445 nm, "D02" 525 nm, "D03" 690 nm): the lot
// number, the expiry date (its own page, checked against the month's
// length) and the desired absorbance and tolerance of the kit's four
// solutions (a list page and a page per solution). An identifier outside
// the three has no solutions: no solution rows are shown or printed.

#include "context/performance/PerformanceParametersContext.h"
#include "model/NormalListModel.h"

#include <vector>

namespace context {

class TervalinNivoraParametersContext : public PerformanceParametersContext
{
    Q_OBJECT
    Q_PROPERTY(model::NormalListModel* refValueModel READ refValueModel WRITE setRefValueModel NOTIFY
                   refValueModelChanged)
    Q_PROPERTY(QString lotNumberValue READ lotNumberValue WRITE setLotNumberValue NOTIFY lotNumberValueChanged)
    Q_PROPERTY(QString expiryDateValue READ expiryDateValue WRITE setExpiryDateValue NOTIFY expiryDateValueChanged)
    Q_PROPERTY(QString desiredAbsValue READ desiredAbsValue WRITE setDesiredAbsValue NOTIFY desiredAbsValueChanged)
    Q_PROPERTY(QString toleranceValue READ toleranceValue WRITE setToleranceValue NOTIFY toleranceValueChanged)
    Q_PROPERTY(QString solutionValue READ solutionValue CONSTANT)
    Q_PROPERTY(QString dayValue READ dayValue WRITE setDayValue NOTIFY dayValueChanged)
    Q_PROPERTY(QString monthValue READ monthValue WRITE setMonthValue NOTIFY monthValueChanged)
    Q_PROPERTY(QString yearValue READ yearValue WRITE setYearValue NOTIFY yearValueChanged)
public:
    static const Kind kKind;
    static constexpr char kListPage[] = "PerformanceTestNivoraList.qml";
    static constexpr char kSolutionPage[] = "PerformanceTestNivoraParam.qml";
    static constexpr char kExpiryPage[] = "PerformanceTest_Set_ExpiryData.qml";

    TervalinNivoraParametersContext(hmi::ContextManager* contextManager, const QString& methodId);

    const std::vector<QString>& solutionNames() const { return m_solutionNames; }
    // [solution, desired absorbance, "±" tolerance], three decimals.
    model::TextRows referenceRows();
    // The printout's rows after the reference-values row: each solution
    // with its desired absorbance, then with its tolerance.
    std::vector<std::pair<QString, QString>> referenceValuePrintRows() override;

public Q_SLOTS:
    model::NormalListModel* refValueModel();
    void setRefValueModel(model::NormalListModel*) { Q_EMIT refValueModelChanged(); }
    QString lotNumberValue() const;
    void setLotNumberValue(const QString& value);
    QString expiryDateValue() const;
    void setExpiryDateValue(const QString& value);
    QString desiredAbsValue() const;
    void setDesiredAbsValue(const QString& value);
    QString toleranceValue() const;
    void setToleranceValue(const QString& value);
    QString solutionValue() const { return m_solutionName; }
    QString dayValue() const { return QString::number(m_day); }
    void setDayValue(const QString& value);
    QString monthValue() const { return QString::number(m_month); }
    void setMonthValue(const QString& value);
    QString yearValue() const { return QString::number(m_year); }
    void setYearValue(const QString& value);

    void rowClicked(int index);
    void goListRefValueParam();
    void goSetRefValueParam();
    void goSetDateParam();
    void goBackButtonEvent() override;

Q_SIGNALS:
    void refValueModelChanged();
    void lotNumberValueChanged();
    void expiryDateValueChanged();
    void desiredAbsValueChanged();
    void toleranceValueChanged();
    void dayValueChanged();
    void monthValueChanged();
    void yearValueChanged();

protected:
    std::vector<KeyboardRow> keyboardRows() override;
    QString fallbackName() const override;

private:
    // The selected solution's two fields; null without a solution.
    decfloat* desiredAbsField() const;
    decfloat* toleranceField() const;
    bool setDecimalOfSolution(decfloat* field, const QString& text);
    void setDatePart(unsigned& part, const QString& text, void (TervalinNivoraParametersContext::*changed)());
    void leaveExpiryPage();

    model::NormalListModel* m_refValueModel = nullptr; // child
    QString m_solutionName;
    std::vector<QString> m_solutionNames;
    int m_selectedSolution = 0;
    unsigned m_day = 1;
    unsigned m_month = 1;
    unsigned m_year = 2021;
};

} // namespace context
