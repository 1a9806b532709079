#pragma once
// The scan method's parameter screen ("ScanParameters.qml"): every
// parameter of the method as a text property over working copies of its
// eight steps, the keyboards of the typed rows, the sensitivity presets, the
// favourites slot, and the start of a scan. The method is stored when the
// screen is popped and twice before every start.
//
// Without the method or one of its steps (not stored, leased elsewhere) the
// getters answer empty texts, the setters change nothing and the method does
// not start. A text that names no choice or is no number is refused: the
// value stays and the method is not stamped.

#include "context/parameters/MethodParameterContext.h"
#include "methods/steps/MF_PeakValley.h"
#include "methods/steps/MF_Scan.h"
#include "methods/steps/MF_WavePath.h"
#include "model/KeyboardInteractionModel.h"

#include <QMap>
#include <QString>

#include <cstdint>
#include <string>

namespace context {

class ScanParametersContext : public MethodParameterContext
{
    Q_OBJECT
    Q_PROPERTY(bool startBtnEnabled READ startBtnEnabled NOTIFY startBtnEnabledChanged)
    Q_PROPERTY(
        QString exportToUsbValue READ exportToUsbValue WRITE setExportToUsbValue NOTIFY exportToUsbValueChanged)
    Q_PROPERTY(QString minWaveLengthValue READ minWaveLengthValue WRITE setMinWaveLengthValue NOTIFY
                   minWaveLengthValueChanged)
    Q_PROPERTY(QString maxWaveLengthValue READ maxWaveLengthValue WRITE setMaxWaveLengthValue NOTIFY
                   maxWaveLengthValueChanged)
    Q_PROPERTY(QString scanSpeedValue READ scanSpeedValue WRITE setScanSpeedValue NOTIFY scanSpeedValueChanged)
    Q_PROPERTY(QString step_nmValue READ step_nmValue WRITE setStep_nmValue NOTIFY step_nmValueChanged)
    Q_PROPERTY(QString scanUnitValue READ scanUnitValue WRITE setScanUnitValue NOTIFY scanUnitValueChanged)
    Q_PROPERTY(QString peaksValleysValue READ peaksValleysValue WRITE setPeaksValleysValue NOTIFY
                   peaksValleysValueChanged)
    Q_PROPERTY(
        QString sensitivityValue READ sensitivityValue WRITE setSensitivityValue NOTIFY sensitivityValueChanged)
    Q_PROPERTY(QString thresholdValue READ thresholdValue WRITE setThresholdValue NOTIFY thresholdValueChanged)
    Q_PROPERTY(QString prominenceValue READ prominenceValue WRITE setProminenceValue NOTIFY prominenceValueChanged)
    Q_PROPERTY(QString detectMinValue READ detectMinValue WRITE setDetectMinValue NOTIFY detectMinValueChanged)
    Q_PROPERTY(QString detectMaxValue READ detectMaxValue WRITE setDetectMaxValue NOTIFY detectMaxValueChanged)
public:
    static constexpr char kPage[] = "ScanParameters.qml";
    // The cell check's error of this screen.
    static constexpr std::uint16_t kCellErrorSub = 1052;

    // By slot index 0 to 19 ("201" to "220"; another index: no method).
    ScanParametersContext(hmi::ContextManager* contextManager, int slotIndex);
    ScanParametersContext(hmi::ContextManager* contextManager, const std::string& methodId);
    ~ScanParametersContext() override;

    // The method and all eight of its steps are there.
    bool hasMethod() const;
    const method::MFStepHandle<method::MF_WavePath>& wavePathHandle() const { return m_wavePathHandle; }
    const method::MFStepHandle<method::MF_PeakValley>& peakValleyHandle() const { return m_peakValleyHandle; }

    void startMethod() override { startButtonEvent(false); }
    // Starts a scan of the stored method; nothing while a start of this
    // screen is under way or its job runs.
    Q_INVOKABLE void startButtonEvent(bool isCuvetteRestart = false);

public Q_SLOTS:
    bool startBtnEnabled() const;
    QString exportToUsbValue() const;
    void setExportToUsbValue(const QString& value);
    QString minWaveLengthValue() const;
    void setMinWaveLengthValue(const QString& value);
    QString maxWaveLengthValue() const;
    void setMaxWaveLengthValue(const QString& value);
    QString scanSpeedValue() const;
    void setScanSpeedValue(const QString& value);
    QString step_nmValue() const;
    void setStep_nmValue(const QString& value);
    QString scanUnitValue() const;
    void setScanUnitValue(const QString& value);
    QString peaksValleysValue() const;
    void setPeaksValleysValue(const QString& value);
    QString sensitivityValue() const;
    void setSensitivityValue(const QString& value);
    QString thresholdValue() const;
    void setThresholdValue(const QString& value);
    QString prominenceValue() const;
    void setProminenceValue(const QString& value);
    QString detectMinValue() const;
    void setDetectMinValue(const QString& value);
    QString detectMaxValue() const;
    void setDetectMaxValue(const QString& value);

    void goHomeFunction() { Q_EMIT goHome(); }
    // Mode 1: the waiting popup that closePopUp(true) ends, going home;
    // another mode shows nothing.
    virtual void showHomeWaitingPopup(int mode)
    {
        if (mode == 1)
            showWaitingPopupGoingHome();
    }

    void showStringKeyboardInteraction(const QString& buttonName, const QString& buttonValue);
    void keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result);

    void restartButtonEvent(bool isCuvetteRestart = false) override;
    void restartBlankButtonEvent() override;
    void resultBlankCloseButtonEvent() override;

Q_SIGNALS:
    void startBtnEnabledChanged();
    void exportToUsbValueChanged();
    void minWaveLengthValueChanged();
    void maxWaveLengthValueChanged();
    void scanSpeedValueChanged();
    void step_nmValueChanged();
    void scanUnitValueChanged();
    void peaksValleysValueChanged();
    void sensitivityValueChanged();
    void thresholdValueChanged();
    void prominenceValueChanged();
    void detectMinValueChanged();
    void detectMaxValueChanged();

private:
    using Signal = void (ScanParametersContext::*)();
    using Setter = void (ScanParametersContext::*)(const QString&);

    void loadMethodSteps();
    void takeSteps(const method::MFNode& root) override;
    void commitSteps() override;
    // A number field stored with the decimals; false when the text is no
    // number within the bounds or the value is unchanged.
    bool storeNumber(decfloat* field, const QString& text, const QString& unit, double lowest, double highest,
                     Signal changed);
    void acceptKeyboardText(const QString& label, const QString& text);

    method::MFStepHandle<method::MF_WavePath> m_wavePathHandle;
    method::MFStepHandle<method::MF_Scan> m_scanHandle;
    method::MFStepHandle<method::MF_PeakValley> m_peakValleyHandle;
    QMap<QString, Setter> m_keyboardSetters;
    QString m_currentButtonName;
    bool m_restartBlank = false;
};

} // namespace context
