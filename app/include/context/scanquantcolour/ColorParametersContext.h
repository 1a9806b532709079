#pragma once
// The colour method's parameter screen ("ColorParameters.qml"): every
// parameter of the method as a text property over working copies of its
// steps, the colour scale with what follows from it (wavelengths or a scan,
// illuminant and observer, results with their decimals, limit names, ranges
// and default limits), the keyboards of the typed rows, the favourites slot,
// and the start of a measurement, for some scales after asking for the
// sample weight or RDS. The method is stored when the screen is popped and
// twice before every start.
//
// Without the method (not stored, leased elsewhere) the getters answer empty
// texts and the setters change nothing. A text that names no choice or is no
// number is refused: the value stays and the method is not stamped.

#include "context/parameters/MethodParameterContext.h"
#include "core/decfloat.h"
#include "importexport/FavoriteXml.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Scan.h"
#include "methods/steps/MF_Title.h"
#include "methods/steps/MF_WavePath.h"
#include "model/KeyboardInteractionModel.h"
#include "resource/MethodSessions.h"

#include <QMap>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace context {

class ColorParametersContext : public MethodParameterContext
{
    Q_OBJECT
    Q_PROPERTY(QString exportToUsbValue READ exportToUsbValue WRITE setExportToUsbValue NOTIFY exportToUsbValueChanged)
    Q_PROPERTY(QString sampleWeightValue READ sampleWeightValue WRITE setSampleWeightValue NOTIFY
                   sampleWeightValueChanged)
    Q_PROPERTY(QString sampleWeightListValue READ sampleWeightListValue WRITE setSampleWeightListValue NOTIFY
                   sampleWeightListValueChanged)
    Q_PROPERTY(QString colorScaleValue READ colorScaleValue WRITE setColorScaleValue NOTIFY colorScaleValueChanged)
    Q_PROPERTY(QString colorIlluminantValue READ colorIlluminantValue WRITE setColorIlluminantValue NOTIFY
                   colorIlluminantValueChanged)
    Q_PROPERTY(QString colorReferencePathValue READ colorReferencePathValue WRITE setColorReferencePathValue NOTIFY
                   colorReferencePathValueChanged)
    Q_PROPERTY(QString colorObserverValue READ colorObserverValue WRITE setColorObserverValue NOTIFY
                   colorObserverValueChanged)
    Q_PROPERTY(QString colorStepValue READ colorStepValue WRITE setColorStepValue NOTIFY colorStepValueChanged)
    Q_PROPERTY(QString colorWavelengthRangeValue READ colorWavelengthRangeValue WRITE setColorWavelengthRangeValue
                   NOTIFY colorWavelengthRangeValueChanged)
    Q_PROPERTY(QString colorMinWavelengthValue READ colorMinWavelengthValue WRITE setColorMinWavelengthValue NOTIFY
                   colorMinWavelengthValueChanged)
    Q_PROPERTY(QString colorMaxWavelengthValue READ colorMaxWavelengthValue WRITE setColorMaxWavelengthValue NOTIFY
                   colorMaxWavelengthValueChanged)
    Q_PROPERTY(QString colorDilutionfactorValue READ colorDilutionfactorValue WRITE setColorDilutionfactorValue
                   NOTIFY colorDilutionfactorValueChanged)
    Q_PROPERTY(QString coloraValue READ coloraValue WRITE setColoraValue NOTIFY coloraValueChanged)
    Q_PROPERTY(QString colorUnitValue READ colorUnitValue WRITE setColorUnitValue NOTIFY colorUnitValueChanged)
    Q_PROPERTY(QString colorRdsValue READ colorRdsValue WRITE setColorRdsValue NOTIFY colorRdsValueChanged)
    Q_PROPERTY(QString colorNormalizationValue READ colorNormalizationValue WRITE setColorNormalizationValue NOTIFY
                   colorNormalizationValueChanged)
    Q_PROPERTY(QString colorResultLimitationValue READ colorResultLimitationValue WRITE
                   setColorResultLimitationValue NOTIFY colorResultLimitationValueChanged)
    Q_PROPERTY(QString result1HighLimitName READ result1HighLimitName NOTIFY result1HighLimitNameChanged)
    Q_PROPERTY(QString result1LowLimitName READ result1LowLimitName NOTIFY result1LowLimitNameChanged)
    Q_PROPERTY(QString result1HighLimitValue READ result1HighLimitValue WRITE setResult1HighLimitValue NOTIFY
                   result1HighLimitValueChanged)
    Q_PROPERTY(QString result1LowLimitValue READ result1LowLimitValue WRITE setResult1LowLimitValue NOTIFY
                   result1LowLimitValueChanged)
    Q_PROPERTY(QString result2HighLimitName READ result2HighLimitName NOTIFY result2HighLimitNameChanged)
    Q_PROPERTY(QString result2LowLimitName READ result2LowLimitName NOTIFY result2LowLimitNameChanged)
    Q_PROPERTY(QString result2HighLimitValue READ result2HighLimitValue WRITE setResult2HighLimitValue NOTIFY
                   result2HighLimitValueChanged)
    Q_PROPERTY(QString result2LowLimitValue READ result2LowLimitValue WRITE setResult2LowLimitValue NOTIFY
                   result2LowLimitValueChanged)
    Q_PROPERTY(QString result3HighLimitName READ result3HighLimitName NOTIFY result3HighLimitNameChanged)
    Q_PROPERTY(QString result3LowLimitName READ result3LowLimitName NOTIFY result3LowLimitNameChanged)
    Q_PROPERTY(QString result3HighLimitValue READ result3HighLimitValue WRITE setResult3HighLimitValue NOTIFY
                   result3HighLimitValueChanged)
    Q_PROPERTY(QString result3LowLimitValue READ result3LowLimitValue WRITE setResult3LowLimitValue NOTIFY
                   result3LowLimitValueChanged)
    Q_PROPERTY(QString result4HighLimitName READ result4HighLimitName NOTIFY result4HighLimitNameChanged)
    Q_PROPERTY(QString result4LowLimitName READ result4LowLimitName NOTIFY result4LowLimitNameChanged)
    Q_PROPERTY(QString result4HighLimitValue READ result4HighLimitValue WRITE setResult4HighLimitValue NOTIFY
                   result4HighLimitValueChanged)
    Q_PROPERTY(QString result4LowLimitValue READ result4LowLimitValue WRITE setResult4LowLimitValue NOTIFY
                   result4LowLimitValueChanged)
    Q_PROPERTY(QString result5HighLimitName READ result5HighLimitName NOTIFY result5HighLimitNameChanged)
    Q_PROPERTY(QString result5LowLimitName READ result5LowLimitName NOTIFY result5LowLimitNameChanged)
    Q_PROPERTY(QString result5HighLimitValue READ result5HighLimitValue WRITE setResult5HighLimitValue NOTIFY
                   result5HighLimitValueChanged)
    Q_PROPERTY(QString result5LowLimitValue READ result5LowLimitValue WRITE setResult5LowLimitValue NOTIFY
                   result5LowLimitValueChanged)
    Q_PROPERTY(bool startBtnEnabled READ startBtnEnabled NOTIFY startBtnEnabledChanged)
    Q_PROPERTY(bool isKUVInstrument READ isKUVInstrument CONSTANT)
public:
    static constexpr char kPage[] = "ColorParameters.qml";
    // The cell check's error of this screen.
    static constexpr std::uint16_t kCellErrorSub = 3744;
    static constexpr int kResults = 5;

    // By slot index 0 to 19 ("401" to "420"; another index: no method).
    ColorParametersContext(hmi::ContextManager* contextManager, int slotIndex);
    ColorParametersContext(hmi::ContextManager* contextManager, const std::string& methodId);
    ~ColorParametersContext() override;

    bool hasMethod() const { return m_methodSession.isActive() && m_colorHandle.getCopy(); }
    const method::MFStepHandle<method::MF_Color>& colorHandle() const { return m_colorHandle; }
    const method::MFStepHandle<method::MF_WavePath>& wavePathHandle() const { return m_wavePathHandle; }
    // The allowed range of result 1 to 5's limits, {minimum, maximum}.
    const std::pair<decfloat, decfloat>& resultLimitRange(int result) const
    {
        return m_resultLimitRanges[static_cast<size_t>(result - 1)];
    }

    void startMethod() override { startButtonEvent(); }

    // What a scale starts with and what follows from it (scale 1 to 30;
    // another value changes nothing but the limit names' signals).
    void applyColorScaleDefaults(int scale);
    void initColorScaleParameters(int scale);
    void resetColorScaleLimits(int scale);
    void setColorScaleLimitNames(int scale);

public Q_SLOTS:
    QString exportToUsbValue() const;
    void setExportToUsbValue(const QString& value);
    QString sampleWeightValue() const;
    void setSampleWeightValue(const QString& value);
    void setSampleWeightValueByStartDirect(const QString& value) { setSampleWeightValue(value); }
    QString sampleWeightListValue() const;
    void setSampleWeightListValue(const QString& value);
    QString colorScaleValue();
    void setColorScaleValue(const QString& value);
    QString colorIlluminantValue() const;
    void setColorIlluminantValue(const QString& value);
    QString colorReferencePathValue() const;
    void setColorReferencePathValue(const QString& value);
    QString colorObserverValue() const;
    void setColorObserverValue(const QString& value);
    QString colorStepValue() const;
    void setColorStepValue(const QString& value);
    QString colorWavelengthRangeValue() const;
    void setColorWavelengthRangeValue(const QString& value);
    QString colorMinWavelengthValue() const;
    void setColorMinWavelengthValue(const QString& value);
    QString colorMaxWavelengthValue() const;
    void setColorMaxWavelengthValue(const QString& value);
    QString colorDilutionfactorValue() const;
    void setColorDilutionfactorValue(const QString& value);
    QString coloraValue() const;
    void setColoraValue(const QString& value);
    QString colorUnitValue() const;
    void setColorUnitValue(const QString& value);
    QString colorRdsValue() const;
    void setColorRdsValue(const QString& value);
    QString colorNormalizationValue() const;
    void setColorNormalizationValue(const QString& value);
    QString colorResultLimitationValue() const;
    void setColorResultLimitationValue(const QString& value);

    QString result1HighLimitName() const { return limitName(1, true); }
    QString result1LowLimitName() const { return limitName(1, false); }
    QString result1HighLimitValue() const { return limitText(1, true); }
    QString result1LowLimitValue() const { return limitText(1, false); }
    void setResult1HighLimitValue(const QString& value) { setLimit(1, true, value); }
    void setResult1LowLimitValue(const QString& value) { setLimit(1, false, value); }
    QString result2HighLimitName() const { return limitName(2, true); }
    QString result2LowLimitName() const { return limitName(2, false); }
    QString result2HighLimitValue() const { return limitText(2, true); }
    QString result2LowLimitValue() const { return limitText(2, false); }
    void setResult2HighLimitValue(const QString& value) { setLimit(2, true, value); }
    void setResult2LowLimitValue(const QString& value) { setLimit(2, false, value); }
    QString result3HighLimitName() const { return limitName(3, true); }
    QString result3LowLimitName() const { return limitName(3, false); }
    QString result3HighLimitValue() const { return limitText(3, true); }
    QString result3LowLimitValue() const { return limitText(3, false); }
    void setResult3HighLimitValue(const QString& value) { setLimit(3, true, value); }
    void setResult3LowLimitValue(const QString& value) { setLimit(3, false, value); }
    QString result4HighLimitName() const { return limitName(4, true); }
    QString result4LowLimitName() const { return limitName(4, false); }
    QString result4HighLimitValue() const { return limitText(4, true); }
    QString result4LowLimitValue() const { return limitText(4, false); }
    void setResult4HighLimitValue(const QString& value) { setLimit(4, true, value); }
    void setResult4LowLimitValue(const QString& value) { setLimit(4, false, value); }
    QString result5HighLimitName() const { return limitName(5, true); }
    QString result5LowLimitName() const { return limitName(5, false); }
    QString result5HighLimitValue() const { return limitText(5, true); }
    QString result5LowLimitValue() const { return limitText(5, false); }
    void setResult5HighLimitValue(const QString& value) { setLimit(5, true, value); }
    void setResult5LowLimitValue(const QString& value) { setLimit(5, false, value); }

    bool startBtnEnabled();
    bool isKUVInstrument() const;
    // The number of the scale's results (0 without a scale).
    int resultCount() const;

    void goHomeFunction() { Q_EMIT goHome(); }

    void showStringKeyboardInteraction(const QString& buttonName, const QString& buttonValue);
    void keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result);

    void startButtonEvent();
    void restartButtonEvent(bool isCuvetteRestart = false) override;
    void restartBlankButtonEvent() override;
    void resultBlankCloseButtonEvent() override;

Q_SIGNALS:
    void exportToUsbValueChanged();
    void sampleWeightValueChanged();
    void sampleWeightListValueChanged();
    void colorScaleValueChanged();
    void colorIlluminantValueChanged();
    void colorReferencePathValueChanged();
    void colorObserverValueChanged();
    void colorStepValueChanged();
    void colorWavelengthRangeValueChanged();
    void colorMinWavelengthValueChanged();
    void colorMaxWavelengthValueChanged();
    void colorDilutionfactorValueChanged();
    void coloraValueChanged();
    void colorUnitValueChanged();
    void colorRdsValueChanged();
    void colorNormalizationValueChanged();
    void colorResultLimitationValueChanged();
    void result1HighLimitNameChanged();
    void result1LowLimitNameChanged();
    void result1HighLimitValueChanged();
    void result1LowLimitValueChanged();
    void result2HighLimitNameChanged();
    void result2LowLimitNameChanged();
    void result2HighLimitValueChanged();
    void result2LowLimitValueChanged();
    void result3HighLimitNameChanged();
    void result3LowLimitNameChanged();
    void result3HighLimitValueChanged();
    void result3LowLimitValueChanged();
    void result4HighLimitNameChanged();
    void result4LowLimitNameChanged();
    void result4HighLimitValueChanged();
    void result4LowLimitValueChanged();
    void result5HighLimitNameChanged();
    void result5LowLimitNameChanged();
    void result5HighLimitValueChanged();
    void result5LowLimitValueChanged();
    void startBtnEnabledChanged();

private:
    using Signal = void (ColorParametersContext::*)();
    using Setter = void (ColorParametersContext::*)(const QString&);

    void initFromMethod();
    // Adds the measuring step the scale needs when the method lacks it: the
    // photometric step measures at fixed wavelengths, the scan step a
    // spectrum (a method made for one kind of scale has only its own).
    void addMeasuringStep(int scale);
    void takeSteps(const method::MFNode& root) override;
    void commitSteps() override;
    // A decimal field read from a number text, compared unrounded and
    // stored with the decimals (-1: unrounded).
    void storeNumber(decfloat* field, const QString& text, int decimals, Signal changed);
    int scale() const;
    // The limit fields of result 1 to 5: decimals, names and values.
    struct ResultFields
    {
        EDecimals* decimals;
        std::string* lowerName;
        std::string* upperName;
        decfloat* lower;
        decfloat* upper;
    };
    bool resultFields(int result, ResultFields& fields) const;
    QString limitName(int result, bool upper) const;
    QString limitText(int result, bool upper) const;
    void setLimit(int result, bool upper, const QString& text);
    // The limit row of that label: result 1 to 5 and whether it is the upper
    // one; false for another label.
    bool limitRow(const QString& label, int& result, bool& upper) const;
    void openResultLimits();
    void acceptKeyboardText(const QString& label, const QString& text);
    void askStartValue(int scale);
    void startMeasurement();

    method::MFStepHandle<method::MF_Color> m_colorHandle;
    method::MFStepHandle<method::MF_Photometric> m_photometricHandle;
    method::MFStepHandle<method::MF_Scan> m_scanHandle;
    method::MFStepHandle<method::MF_WavePath> m_wavePathHandle;
    method::MFStepHandle<method::MF_Calculation> m_calculationHandle;
    QMap<QString, Setter> m_keyboardSetters;
    QString m_keyboardButtonName;
    // The next start measures a new blank.
    bool m_blankRestart = false;
    std::array<std::pair<decfloat, decfloat>, kResults> m_resultLimitRanges;
};

} // namespace context
