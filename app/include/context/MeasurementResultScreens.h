#pragma once
// The result screens the quantification, scan and colour online screens push
// at the end of an analysis: one maker per type, the one place that names
// the screen class. Each returns a new screen, not yet pushed; its home and
// restart are the caller's to connect.
//
// What a type adds to its hand-over (a standard's inputs and buttons, the
// stop flag) goes through the screen's meta-object: a screen without that
// slot or signal is handed nothing more.

#include "context/UVContextBase.h"
#include "model/NormalListModel.h"
#include "qdchart/WorldPort.h"
#include "resource/MethodSessions.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <vector>

namespace context {

namespace resultscreens {

using ChartPoints = std::vector<qdchart::WorldPoint>;

// Stands in for the three result screens until their own come: keeps what
// it was handed, shows a titled page with the home button; OK and Cancel of
// a standard pop it and travel down as the real screen's do.
class ResultScreenStandIn : public UVContextBase
{
    Q_OBJECT
    Q_PROPERTY(QString title READ pageTitle CONSTANT)
public:
    ResultScreenStandIn(hmi::ContextManager* manager, const resource::MethodEditSession& session);

    model::TextRows rows;
    QVector<QString> entries;
    ChartPoints points;
    ChartPoints peaks;
    ChartPoints valleys;
    qdchart::WorldPort worldPort;
    int measureCount = 0;
    bool curveParamMeasure = false;
    bool stopped = false;
    QString dataPointsConcentration;
    QStringList pointAbsorbances;
    bool curveParamMeasureOverwrite = false;
    bool userStop = false;

    Q_INVOKABLE void homeClicked() { Q_EMIT goHome(); }
    Q_INVOKABLE void resultScreenOkButtonEvent();
    Q_INVOKABLE void resultScreenCancelButtonEvent();

Q_SIGNALS:
    void goBackDataPointParam();
    void cancelBackDataPointParam(QStringList m_strPointAbsorbances);

public Q_SLOTS:
    void setIsUserStop(bool isUserStop) { userStop = isUserStop; }
    void setDataPointsConcentration(QString concentration) { dataPointsConcentration = concentration; }
    void setDataPointAbsorbances(QStringList absorbances) { pointAbsorbances = absorbances; }
    void setCurveParamMeasureOverwrite(bool overwrite) { curveParamMeasureOverwrite = overwrite; }
};

// The photometric rows, the result entries ("name,value,unit") and whether
// a standard of the calibration curve was measured.
UVContextBase* quantification(hmi::ContextManager* manager, const resource::MethodEditSession& session,
                              const model::TextRows& rows, const QVector<QString>& results,
                              bool curveParamMeasure);
// The spectrum, the chart's visible range, the peaks and valleys in
// ascending wavelength, whether the scan was stopped.
UVContextBase* scan(hmi::ContextManager* manager, const resource::MethodEditSession& session,
                    const ChartPoints& points, const qdchart::WorldPort& worldPort, const ChartPoints& peaks,
                    const ChartPoints& valleys, bool stopped);
// The photometric rows or the spectrum's points as rows, the colour entries
// ("name,value"), the reading count, the chart's range (zeros after fixed
// wavelengths), whether the run was stopped.
UVContextBase* color(hmi::ContextManager* manager, const resource::MethodEditSession& session,
                     const model::TextRows& rows, const QVector<QString>& entries, int measureCount,
                     const qdchart::WorldPort& worldPort, bool stopped);

// Calls the screen's slot or invokable `method` with one argument when it
// has one of that signature (for instance "setIsUserStop(bool)"); false
// otherwise.
bool callIfPresent(QObject* screen, const char* signature, const QVariant& argument);
// Connects the screen's signal to the receiver's slot when the screen has
// that signal (normalized signatures, without SIGNAL/SLOT); false otherwise.
bool connectIfPresent(QObject* screen, const char* signal, QObject* receiver, const char* slot);

} // namespace resultscreens
} // namespace context
