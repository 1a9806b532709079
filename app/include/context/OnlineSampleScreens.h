#pragma once
// The online sample screens that a blank result screen makes in advance, in
// their least form until their own pages come: the photometric screen and
// the scan, quantification and colour screens built on it, all on the page
// "OnlineScreen.qml". What they keep is what the blank result screen hands
// over: the job id, the cuvette text, the blank rows and, for a calibration
// data point, its values; their start lets the job go on (8113).

#include "context/UVContextBase.h"
#include "model/NormalListModel.h"

#include <QString>
#include <QStringList>

#include <atomic>

namespace context {

class OnlineScreenPhotometricContext : public UVContextBase
{
    Q_OBJECT
    Q_PROPERTY(QString title READ pageTitle CONSTANT)
public:
    OnlineScreenPhotometricContext(hmi::ContextManager* manager, resource::MethodEditSession methodSession);

    void onContextPush() override;
    void setBlankValues(const model::TextRows& rows) { m_blankValues = rows; }
    const model::TextRows& blankValues() const { return m_blankValues; }

    // Hides the prompt and sends 8113 to the job (nothing without one).
    Q_INVOKABLE void promptStartButtonEvent();
    Q_INVOKABLE void homeClicked() { Q_EMIT goHome(); }

private:
    model::TextRows m_blankValues;
};

class OnlineScreenScanContext : public OnlineScreenPhotometricContext
{
    Q_OBJECT
public:
    using OnlineScreenPhotometricContext::OnlineScreenPhotometricContext;
};

class OnlineScreenColorContext : public OnlineScreenScanContext
{
    Q_OBJECT
public:
    using OnlineScreenScanContext::OnlineScreenScanContext;
};

class OnlineScreenQuantificationContext : public OnlineScreenPhotometricContext
{
    Q_OBJECT
public:
    using OnlineScreenPhotometricContext::OnlineScreenPhotometricContext;

    bool curveParamMeasure() const override { return m_curveParamMeasure; }
    void setCurveParamMeasure(bool on) { m_curveParamMeasure = on; }
    void setDataPointsConcentration(QString concentration) { m_dataPointsConcentration = std::move(concentration); }
    const QString& dataPointsConcentration() const { return m_dataPointsConcentration; }
    // Taken only when it differs from the held list.
    void setDataPointAbsorbances(const QStringList& absorbances);
    const QStringList& dataPointAbsorbances() const { return m_dataPointAbsorbances; }
    void setCurveParamMeasureOverwrite(bool on) { m_curveParamMeasureOverwrite = on; }
    bool curveParamMeasureOverwrite() const { return m_curveParamMeasureOverwrite; }

Q_SIGNALS:
    void goBackDataPointParam();
    void cancelBackDataPointParam(QStringList m_strPointAbsorbances);
    void updateCurveAbsorbance(QString wv, QString A, QString T);

private:
    std::atomic<bool> m_curveParamMeasure{false};
    QString m_dataPointsConcentration;
    QStringList m_dataPointAbsorbances;
    bool m_curveParamMeasureOverwrite = false;
};

} // namespace context
