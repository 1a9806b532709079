#pragma once
// What the result page tests share: the stored user methods set to a unit
// and background correction, the table model's row properties, a screen
// that stands in for the result screens of the other analyses (its page
// properties set by the test, its buttons' calls counted) and the result
// panels that other screens bring, standing in while they are missing.

#include "context/shared/ContextBase.h"
#include "methods/MFStepHandle.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_WavePath.h"
#include "methods/helper/MethodHelper.h"
#include "model/ListModel.h"
#include "model/RowPropertiesModel.h"
#include "resource/MethodSessions.h"
#include "support/row_look.h"
#include "support/testsupport.h"

#include <QFile>
#include <QQmlAbstractUrlInterceptor>
#include <QTemporaryDir>
#include <QUrl>

#include <map>
#include <string>

namespace photometrictest {

// The stored method measures in the unit (1 A, 2 T, 3 both), with or
// without background correction; false when it could not be changed.
template <typename Service>
bool setResultUnit(Service& service, const std::string& id, int unit, bool backgroundCorrect)
{
    resource::MethodEditSession edit(id);
    service.requestSession(edit);
    bool changed = false;
    if (edit.isActive()) {
        std::shared_ptr<method::MFNode> photometric;
        std::shared_ptr<method::MFNode> wavePath;
        MethodHelper::findMFByType(edit.getMethod(), method::MF_Photometric::kTypeId, photometric);
        MethodHelper::findMFByType(edit.getMethod(), method::MF_WavePath::kTypeId, wavePath);
        auto* unitStep = dynamic_cast<method::MF_Photometric*>(photometric.get());
        auto* waveStep = dynamic_cast<method::MF_WavePath*>(wavePath.get());
        if (unitStep != nullptr && waveStep != nullptr) {
            unitStep->getRecord().m_unit = static_cast<EUnit>(unit);
            waveStep->getRecord().m_backgroundCorrect = backgroundCorrect;
            changed = edit.commit();
        }
    }
    service.releaseSession(edit);
    return changed;
}

using testsupport::rowLook;

// A result screen of another analysis as the page reads it: the test sets
// its properties before the push; the calls of the page's buttons are
// counted by name.
class ResultPageProbe : public context::ContextBase
{
    Q_OBJECT
    Q_PROPERTY(int analysisType MEMBER analysisType CONSTANT)
    Q_PROPERTY(int measurementType MEMBER measurementType CONSTANT)
    Q_PROPERTY(int peakValleyType MEMBER peakValleyType CONSTANT)
    Q_PROPERTY(QString colorScale MEMBER colorScale CONSTANT)
    Q_PROPERTY(int measureCount MEMBER measureCount CONSTANT)
    Q_PROPERTY(QString pageTitle MEMBER pageTitle CONSTANT)
    Q_PROPERTY(bool isHomeBtnVisible MEMBER isHomeBtnVisible CONSTANT)
    Q_PROPERTY(bool isShowForwardButtonForTutorial MEMBER tutorial CONSTANT)
    Q_PROPERTY(bool curveParamMeasure MEMBER curveParamMeasure CONSTANT)
    Q_PROPERTY(bool curveParamMeasureOverwrite MEMBER curveParamMeasureOverwrite CONSTANT)
    Q_PROPERTY(int dataPointsMeasCount MEMBER dataPointsMeasCount CONSTANT)
    Q_PROPERTY(QString dataPointsMeasAbsorbances MEMBER dataPointsMeasAbsorbances CONSTANT)
    Q_PROPERTY(QString dataPointsConcentration MEMBER dataPointsConcentration CONSTANT)
    Q_PROPERTY(QString curveResUnitValue MEMBER curveResUnitValue CONSTANT)
    Q_PROPERTY(bool isUserStop MEMBER isUserStop CONSTANT)
    Q_PROPERTY(bool isSingleMeasurementVisible MEMBER single CONSTANT)
    Q_PROPERTY(bool isSingleResultVisible MEMBER single CONSTANT)
    Q_PROPERTY(bool isSingleColorVisible MEMBER single CONSTANT)
    Q_PROPERTY(bool isAbsorbanceVisible MEMBER single CONSTANT)
    Q_PROPERTY(QString singleWaveLengthValue MEMBER wavelength CONSTANT)
    Q_PROPERTY(QString singleWavelengthAbsorbance MEMBER absorbance CONSTANT)
    Q_PROPERTY(QString resultNameText MEMBER resultName CONSTANT)
    Q_PROPERTY(QString resultValueText MEMBER resultValue CONSTANT)
    Q_PROPERTY(QString resultUnitText MEMBER resultUnit CONSTANT)
    Q_PROPERTY(QColor resultTextColor MEMBER resultColor CONSTANT)
    Q_PROPERTY(QString nameInfo MEMBER resultName CONSTANT)
    Q_PROPERTY(QString resultInfo MEMBER resultValue CONSTANT)
    Q_PROPERTY(QString resultColor MEMBER colourWord CONSTANT)
    Q_PROPERTY(QObject* listAllDataChart_model MEMBER noModel CONSTANT)
    Q_PROPERTY(QObject* listPeakAndValleyChart_model MEMBER noModel CONSTANT)
    Q_PROPERTY(QObject* resModel MEMBER noModel CONSTANT)

public:
    explicit ResultPageProbe(hmi::ContextManager* manager)
        : context::ContextBase(QStringLiteral("ResultScreen.qml"), manager)
    {
    }

    Q_INVOKABLE void goHomeButtonEvent() { ++calls["goHomeButtonEvent"]; }
    Q_INVOKABLE void restartButtonEvent() { ++calls["restartButtonEvent"]; }
    Q_INVOKABLE void resultScreenOkButtonEvent() { ++calls["resultScreenOkButtonEvent"]; }
    Q_INVOKABLE void resultScreenCancelButtonEvent() { ++calls["resultScreenCancelButtonEvent"]; }
    Q_INVOKABLE void forwardStepButtonClick() { ++calls["forwardStepButtonClick"]; }
    Q_INVOKABLE void resetPeakAndValleyCount() { ++calls["resetPeakAndValleyCount"]; }

    int analysisType = 0;
    int measurementType = 1;
    int peakValleyType = 0;
    QString colorScale;
    int measureCount = 0;
    QString pageTitle = QStringLiteral("TEST: Probe");
    bool isHomeBtnVisible = true;
    bool tutorial = false;
    bool curveParamMeasure = false;
    bool curveParamMeasureOverwrite = false;
    int dataPointsMeasCount = 0;
    QString dataPointsMeasAbsorbances = QStringLiteral("0.412");
    QString dataPointsConcentration = QStringLiteral("2.50");
    QString curveResUnitValue = QStringLiteral("mg/l");
    bool isUserStop = false;
    bool single = true;
    QString wavelength = QStringLiteral("546.0");
    QString absorbance = QStringLiteral("0.415");
    QString resultName = QStringLiteral("Iron");
    QString resultValue = QStringLiteral("1.23");
    QString resultUnit = QStringLiteral("mg/l");
    QColor resultColor = QColor(0, 0, 0);
    QString colourWord;
    QObject* noModel = nullptr;
    std::map<std::string, int> calls;
};

// Result panels that other screens' work brings: while one is missing from
// the resources the page loads a labelled stand-in of it instead, so that
// the page's choice of panel can be followed.
class MissingPanelStandIns : public QQmlAbstractUrlInterceptor
{
public:
    MissingPanelStandIns()
    {
        const QString path = m_folder.filePath(QStringLiteral("PanelStandIn.qml"));
        testsupport::writeFile(path.toStdString(),
                               "import QtQuick 2.12\nItem { objectName: \"panelStandIn\" }\n");
        m_standIn = QUrl::fromLocalFile(path);
    }
    QUrl intercept(const QUrl& url, DataType type) override
    {
        if (type == QmlFile && url.scheme() == QLatin1String("qrc") &&
            url.path().startsWith(QLatin1String("/Controls/")) && !QFile::exists(QLatin1Char(':') + url.path()))
            return m_standIn;
        return url;
    }

private:
    QTemporaryDir m_folder;
    QUrl m_standIn;
};

} // namespace photometrictest
