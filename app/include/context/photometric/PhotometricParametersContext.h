#pragma once
// The photometric method's parameter screen ("PhotometricParameters.qml"):
// every parameter of the method as a text property over working copies of
// its steps, the keyboards of the typed rows, the favourites slot, and the
// start of a measurement with the optional wavelength prompt. The method is
// stored when the screen is popped and twice before every start.
//
// Without the method (not stored, leased elsewhere) the getters answer empty
// texts and the setters change nothing. A text that names no choice or is no
// number is refused: the value stays and the method is not stamped.

#include "context/parameters/MethodParameterContext.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_WavePath.h"
#include "model/KeyboardInteractionModel.h"

#include <QMap>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <string>

namespace context {

class PhotometricParametersContext : public MethodParameterContext
{
    Q_OBJECT
    Q_PROPERTY(int exportToUsbValue READ exportToUsbValue WRITE setExportToUsbValue NOTIFY exportToUsbValueChanged)
    Q_PROPERTY(QString photometricUnitValue READ photometricUnitValue WRITE setPhotometricUnitValue NOTIFY
                   photometricUnitValueChanged)
    Q_PROPERTY(QString promptForWavelengthsValue READ promptForWavelengthsValue WRITE setPromptForWavelengthsValue
                   NOTIFY promptForWavelengthsValueChanged)
    Q_PROPERTY(QString waveLengthsValue READ waveLengthsValue WRITE setWaveLengthsValue NOTIFY waveLengthsValueChanged)
    Q_PROPERTY(QString waveLength1Value READ waveLength1Value WRITE setWaveLength1Value NOTIFY waveLength1ValueChanged)
    Q_PROPERTY(QString waveLength2Value READ waveLength2Value WRITE setWaveLength2Value NOTIFY waveLength2ValueChanged)
    Q_PROPERTY(QString waveLength3Value READ waveLength3Value WRITE setWaveLength3Value NOTIFY waveLength3ValueChanged)
    Q_PROPERTY(QString waveLength4Value READ waveLength4Value WRITE setWaveLength4Value NOTIFY waveLength4ValueChanged)
    Q_PROPERTY(QString waveLength5Value READ waveLength5Value WRITE setWaveLength5Value NOTIFY waveLength5ValueChanged)
    Q_PROPERTY(QString photometricBackgroundCorrValue READ photometricBackgroundCorrValue WRITE
                   setPhotometricBackgroundCorrValue NOTIFY photometricBackgroundCorrValueChanged)
    Q_PROPERTY(QString corrValue READ corrValue WRITE setCorrValue NOTIFY corrValueChanged)
    Q_PROPERTY(QString decimals_A_Value READ decimals_A_Value WRITE setDecimals_A_Value NOTIFY decimals_A_ValueChanged)
    Q_PROPERTY(QString decimals_T_Value READ decimals_T_Value WRITE setDecimals_T_Value NOTIFY decimals_T_ValueChanged)
public:
    static constexpr char kPage[] = "PhotometricParameters.qml";
    // The cell check's error of this screen.
    static constexpr std::uint16_t kCellErrorSub = 1029;

    // By slot index 0 to 19 ("101" to "120"; another index: no method).
    PhotometricParametersContext(hmi::ContextManager* contextManager, int slotIndex);
    PhotometricParametersContext(hmi::ContextManager* contextManager, const std::string& methodId);
    ~PhotometricParametersContext() override;

    bool hasMethod() const { return m_methodSession.isActive() && m_titleHandle.getCopy(); }
    const method::MFStepHandle<method::MF_WavePath>& wavePathHandle() const { return m_wavePathHandle; }
    int promptRemaining() const { return m_promptRemaining; }

    void startMethod() override { startButtonEvent(); }

public Q_SLOTS:
    int exportToUsbValue() const;
    void setExportToUsbValue(int value);
    QString photometricUnitValue() const;
    void setPhotometricUnitValue(const QString& value);
    QString promptForWavelengthsValue() const;
    void setPromptForWavelengthsValue(const QString& value);
    QString waveLengthsValue() const;
    void setWaveLengthsValue(const QString& value);
    QString waveLength1Value() const { return wavelengthText(1); }
    void setWaveLength1Value(const QString& value) { setWavelength(1, value); }
    QString waveLength2Value() const { return wavelengthText(2); }
    void setWaveLength2Value(const QString& value) { setWavelength(2, value); }
    QString waveLength3Value() const { return wavelengthText(3); }
    void setWaveLength3Value(const QString& value) { setWavelength(3, value); }
    QString waveLength4Value() const { return wavelengthText(4); }
    void setWaveLength4Value(const QString& value) { setWavelength(4, value); }
    QString waveLength5Value() const { return wavelengthText(5); }
    void setWaveLength5Value(const QString& value) { setWavelength(5, value); }
    QString photometricBackgroundCorrValue() const;
    void setPhotometricBackgroundCorrValue(const QString& value);
    QString corrValue() const { return wavelengthText(0); }
    void setCorrValue(const QString& value) { setWavelength(0, value); }
    QString decimals_A_Value() const;
    void setDecimals_A_Value(const QString& value);
    QString decimals_T_Value() const;
    void setDecimals_T_Value(const QString& value);

    void showStringKeyboardInteraction(const QString& buttonName, const QString& buttonValue);
    void keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result);

    void startButtonEvent();
    void startBlankAndSampleMeasurement(bool isCuvetteRestart = false);
    void restartButtonEvent(bool isCuvetteRestart = false) override;
    void restartBlankButtonEvent() override;
    void resultBlankCloseButtonEvent() override;
    // The waiting popup going home (showWaitingPopupGoingHome); false shows
    // nothing.
    void showWaitingPopupWithHome(bool show);

Q_SIGNALS:
    void exportToUsbValueChanged();
    void photometricUnitValueChanged();
    void promptForWavelengthsValueChanged();
    void waveLengthsValueChanged();
    void waveLength1ValueChanged();
    void waveLength2ValueChanged();
    void waveLength3ValueChanged();
    void waveLength4ValueChanged();
    void waveLength5ValueChanged();
    void photometricBackgroundCorrValueChanged();
    void corrValueChanged();
    void decimals_A_ValueChanged();
    void decimals_T_ValueChanged();

private:
    using Setter = void (PhotometricParametersContext::*)(const QString&);

    void initFromMethod();
    void takeSteps(const method::MFNode& root) override;
    void commitSteps() override;
    // Wavelength 1 to 5, 0 the correction wavelength.
    decfloat* wavelengthField(int number) const;
    QString wavelengthText(int number) const;
    void setWavelength(int number, const QString& text);
    QString wavelengthLabel(int number) const;
    void acceptKeyboardText(const QString& label, const QString& text);
    void checkBarcode(const QString& text);
    void promptNextWavelength(int remaining);
    void promptAnswered(int remaining, int result, const QString& text);

    method::MFStepHandle<method::MF_Photometric> m_photometricHandle;
    method::MFStepHandle<method::MF_WavePath> m_wavePathHandle;
    QMap<QString, Setter> m_keyboardSetters;
    QString m_keyboardButtonName;
    int m_promptRemaining = 0;
    bool m_blankRestart = false;
};

} // namespace context
