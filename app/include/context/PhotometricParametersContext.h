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

#include "context/ParameterContext.h"
#include "core/decfloat.h"
#include "importexport/FavoriteXml.h"
#include "methods/MF_Photometric.h"
#include "methods/MF_Report.h"
#include "methods/MF_Sample.h"
#include "methods/MF_Title.h"
#include "methods/MF_WavePath.h"
#include "model/KeyboardInteractionModel.h"
#include "resource/MethodSessions.h"

#include <QMap>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <string>

namespace context {

class PhotometricParametersContext : public ParameterContext
{
    Q_OBJECT
    Q_PROPERTY(QString methodNameValue READ methodNameValue WRITE setMethodNameValue NOTIFY methodNameValueChanged)
    Q_PROPERTY(QString favoritePositionValue READ favoritePositionValue WRITE setFavoritePositionValue NOTIFY
                   favoritePositionValueChanged)
    Q_PROPERTY(QString printOutValue READ printOutValue WRITE setPrintOutValue NOTIFY printOutValueChanged)
    Q_PROPERTY(int exportToUsbValue READ exportToUsbValue WRITE setExportToUsbValue NOTIFY exportToUsbValueChanged)
    Q_PROPERTY(QString exportKovaDirectValue READ exportKovaDirectValue WRITE setExportKovaDirectValue NOTIFY
                   exportKovaDirectValueChanged)
    Q_PROPERTY(QString sampleIDValue READ sampleIDValue WRITE setSampleIDValue NOTIFY sampleIDValueChanged)
    Q_PROPERTY(QString idNameValue READ idNameValue WRITE setIdNameValue NOTIFY idNameValueChanged)
    Q_PROPERTY(QString methodBarcodeValue READ methodBarcodeValue WRITE setMethodBarcodeValue NOTIFY
                   methodBarcodeValueChanged)
    Q_PROPERTY(QString pathLengthValue READ pathLengthValue WRITE setPathLengthValue NOTIFY pathLengthValueChanged)
    Q_PROPERTY(QString pathLengthFixedValue READ pathLengthFixedValue WRITE setPathLengthFixedValue NOTIFY
                   pathLengthFixedValueChanged)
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
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY methodNameValueChanged)
public:
    static constexpr char kPage[] = "PhotometricParameters.qml";
    // The cell check's error of this screen.
    static constexpr std::uint16_t kCellErrorSub = 1029;

    // By slot index 0 to 19 ("101" to "120"; another index: no method).
    PhotometricParametersContext(hmi::ContextManager* contextManager, int slotIndex);
    PhotometricParametersContext(hmi::ContextManager* contextManager, const std::string& methodId);
    ~PhotometricParametersContext() override;

    const std::string& methodId() const { return m_methodId; }
    bool hasMethod() const { return m_methodSession.isActive() && m_titleHandle.getCopy(); }
    const method::MFStepHandle<method::MF_WavePath>& wavePathHandle() const { return m_wavePathHandle; }
    const method::MFStepHandle<method::MF_Title>& titleHandle() const { return m_titleHandle; }
    int promptRemaining() const { return m_promptRemaining; }

    void startMethod() override { startButtonEvent(); }
    void onContextPop() override;
    // Stores the working copies and, when changed, the favourites; false
    // when either was refused (the edits stay in the working copies).
    bool saveParameters();

public Q_SLOTS:
    QString pageTitle() const;
    QString methodNameValue() const;
    void setMethodNameValue(const QString& value);
    QString favoritePositionValue();
    void setFavoritePositionValue(const QString& value);
    QString printOutValue() const;
    void setPrintOutValue(const QString& value);
    int exportToUsbValue() const;
    void setExportToUsbValue(int value);
    QString exportKovaDirectValue() const;
    void setExportKovaDirectValue(const QString& value);
    QString sampleIDValue() const;
    void setSampleIDValue(const QString& value);
    QString idNameValue() const;
    void setIdNameValue(const QString& value);
    QString methodBarcodeValue() const;
    void setMethodBarcodeValue(const QString& value);
    QString pathLengthValue() const;
    void setPathLengthValue(const QString& value);
    QString pathLengthFixedValue() const;
    void setPathLengthFixedValue(const QString& value);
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

    int getFavoritePositionCount();
    QString getFavoriteMethodName(int index);
    void goBackButtonEvent();

    void showStringKeyboardInteraction(const QString& buttonName, const QString& buttonValue);
    void keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result);

    void startButtonEvent();
    void startBlankAndSampleMeasurement(bool isCuvetteRestart = false);
    void restartButtonEvent(bool isCuvetteRestart = false) override;
    void restartBlankButtonEvent() override;
    void resultBlankCloseButtonEvent() override;

Q_SIGNALS:
    void methodNameValueChanged();
    void favoritePositionValueChanged();
    void printOutValueChanged();
    void exportToUsbValueChanged();
    void exportKovaDirectValueChanged();
    void sampleIDValueChanged();
    void idNameValueChanged();
    void methodBarcodeValueChanged();
    void pathLengthValueChanged();
    void pathLengthFixedValueChanged();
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
    using Signal = void (PhotometricParametersContext::*)();
    using Setter = void (PhotometricParametersContext::*)(const QString&);

    void initFromMethod();
    void stamp();
    // Stores the value and announces it unless the field holds it already.
    template <typename Field, typename Value> void store(Field& field, const Value& value, Signal changed);
    // The same for a code field; a code below 0 (refused) changes nothing.
    template <typename Field> void storeCode(Field* field, int code, Signal changed);
    // Wavelength 1 to 5, 0 the correction wavelength.
    decfloat* wavelengthField(int number) const;
    QString wavelengthText(int number) const;
    void setWavelength(int number, const QString& text);
    QString wavelengthLabel(int number) const;
    void acceptKeyboardText(const QString& label, const QString& text);
    void checkBarcode(const QString& text);
    void promptNextWavelength(int remaining);
    void promptAnswered(int remaining, int result, const QString& text);

    std::string m_methodId;
    resource::MethodEditSession m_methodSession;
    method::MFStepHandle<method::MF_Title> m_titleHandle;
    method::MFStepHandle<method::MF_Sample> m_sampleHandle;
    method::MFStepHandle<method::MF_Photometric> m_photometricHandle;
    method::MFStepHandle<method::MF_WavePath> m_wavePathHandle;
    method::MFStepHandle<method::MF_OpticalPath> m_opticalPathHandle;
    method::MFStepHandle<method::MF_Report> m_reportHandle;
    method::MFStepHandle<method::MF_Blank> m_blankHandle;
    QMap<QString, Setter> m_keyboardSetters;
    QString m_keyboardButtonName;
    // The values the open keyboard edits.
    std::string m_keyboardText;
    decfloat m_keyboardNumber;
    FavoriteXml m_favoriteXml;
    int m_favoritePosition = 0;
    bool m_favoritesChanged = false;
    int m_promptRemaining = 0;
    bool m_blankRestart = false;
};

} // namespace context
