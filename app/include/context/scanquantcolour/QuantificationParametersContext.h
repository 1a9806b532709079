#pragma once
// The quantification method's parameter screen ("QuantificationParameters.qml"
// and its ten sub-pages): formulas over up to five wavelengths with constants
// and sample factors, or a calibration curve fitted to up to 25 measured
// standards. Every parameter is a text property over working copies of the
// method's steps; the screen stores the method when it is popped and before
// every start, and starts sample, blank-only and standard runs.
//
// Without the method (not stored, leased elsewhere) the getters answer empty
// texts, the setters change nothing and a start is refused with a popup. A
// text that names no choice or is no number is refused: the value stays and
// the method is not stamped.

#include "context/shared/ContextHelper.h"
#include "context/parameters/MethodParameterContext.h"
#include "context/scanquantcolour/QuantificationDataPointTable.h"
#include "core/decfloat.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Quantification.h"
#include "methods/steps/MF_WavePath.h"
#include "model/KeyboardInteractionModel.h"
#include "model/ListSortedModel.h"
#include "model/NormalListModel.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace brelantismodel {
class ChartSensorAdjustmentModel;
}

namespace context {

class QuantificationParametersContext : public MethodParameterContext
{
    Q_OBJECT
    Q_PROPERTY(QString methodNameName READ methodNameName CONSTANT)
    Q_PROPERTY(QString favoritePositionName READ favoritePositionName CONSTANT)
    Q_PROPERTY(QString printOutName READ printOutName CONSTANT)
    Q_PROPERTY(QString exportToUsbName READ exportToUsbName CONSTANT)
    Q_PROPERTY(QString exportToUsbValue READ exportToUsbValue WRITE setExportToUsbValue NOTIFY exportToUsbValueChanged)
    Q_PROPERTY(QString exportKovaDirectName READ exportKovaDirectName CONSTANT)
    Q_PROPERTY(QString sampleIDName READ sampleIDName CONSTANT)
    Q_PROPERTY(QString idNameName READ idNameName CONSTANT)
    Q_PROPERTY(QString methodBarcodeName READ methodBarcodeName CONSTANT)
    Q_PROPERTY(QString pathLengthName READ pathLengthName CONSTANT)
    Q_PROPERTY(QString pathLengthFixedName READ pathLengthFixedName CONSTANT)
    Q_PROPERTY(QString normPathName READ normPathName CONSTANT)
    Q_PROPERTY(QString normPathValue READ normPathValue WRITE setNormPathValue NOTIFY normPathValueChanged)
    Q_PROPERTY(QString quantificationBackgroundCorrName READ quantificationBackgroundCorrName CONSTANT)
    Q_PROPERTY(QString quantificationBackgroundCorrValue READ quantificationBackgroundCorrValue WRITE setQuantificationBackgroundCorrValue NOTIFY quantificationBackgroundCorrValueChanged)
    Q_PROPERTY(QString corrName READ corrName CONSTANT)
    Q_PROPERTY(QString corrValue READ corrValue WRITE setCorrValue NOTIFY corrValueChanged)
    Q_PROPERTY(QString quantificationCalibName READ quantificationCalibName CONSTANT)
    Q_PROPERTY(QString quantificationCalibValue READ quantificationCalibValue WRITE setQuantificationCalibValue NOTIFY quantificationCalibValueChanged)
    Q_PROPERTY(QString curveResNameName READ curveResNameName CONSTANT)
    Q_PROPERTY(QString curveResNameValue READ curveResNameValue WRITE setCurveResNameValue NOTIFY curveResNameValueChanged)
    Q_PROPERTY(QString curveResUnitName READ curveResUnitName CONSTANT)
    Q_PROPERTY(QString curveResUnitValue READ curveResUnitValue WRITE setCurveResUnitValue NOTIFY curveResUnitValueChanged)
    Q_PROPERTY(QString lamadaMeasName READ lamadaMeasName CONSTANT)
    Q_PROPERTY(QString lamadaMeasValue READ lamadaMeasValue WRITE setLamadaMeasValue NOTIFY lamadaMeasValueChanged)
    Q_PROPERTY(QString curveResLimitsName READ curveResLimitsName CONSTANT)
    Q_PROPERTY(QString curveResLimitsValue READ curveResLimitsValue WRITE setCurveResLimitsValue NOTIFY curveResLimitsValueChanged)
    Q_PROPERTY(QString curveResLowerLimitName READ curveResLowerLimitName CONSTANT)
    Q_PROPERTY(QString curveResLowerLimitValue READ curveResLowerLimitValue WRITE setCurveResLowerLimitValue NOTIFY curveResLowerLimitValueChanged)
    Q_PROPERTY(QString curveResUpperLimitName READ curveResUpperLimitName CONSTANT)
    Q_PROPERTY(QString curveResUpperLimitValue READ curveResUpperLimitValue WRITE setCurveResUpperLimitValue NOTIFY curveResUpperLimitValueChanged)
    Q_PROPERTY(QString curveResTypeName READ curveResTypeName CONSTANT)
    Q_PROPERTY(QString curveResTypeValue READ curveResTypeValue WRITE setCurveResTypeValue NOTIFY curveResTypeValueChanged)
    Q_PROPERTY(QString decimals_A_Value READ decimals_A_Value WRITE setDecimals_A_Value NOTIFY decimals_A_ValueChanged)
    Q_PROPERTY(QString curveResForceZeroName READ curveForceZeroName CONSTANT)
    Q_PROPERTY(QString curveForceZeroValue READ curveForceZeroValue WRITE setCurveForceZeroValue NOTIFY curveForceZeroValueChanged)
    Q_PROPERTY(QString curveDataPointsName READ curveDataPointsName CONSTANT)
    Q_PROPERTY(QString curveDataPointsValue READ curveDataPointsValue CONSTANT)
    Q_PROPERTY(int curveDataPointsCount READ curveDataPointsCount WRITE setCurveDataPointsCount NOTIFY curveDataPointsCountChanged)
    Q_PROPERTY(QString aValue READ aValue WRITE setaValue NOTIFY aValueChanged)
    Q_PROPERTY(QString bValue READ bValue WRITE setbValue NOTIFY bValueChanged)
    Q_PROPERTY(QString cValue READ cValue WRITE setcValue NOTIFY cValueChanged)
    Q_PROPERTY(QString dValue READ dValue WRITE setdValue NOTIFY dValueChanged)
    Q_PROPERTY(QString eValue READ eValue WRITE seteValue NOTIFY eValueChanged)
    Q_PROPERTY(QString fValue READ fValue WRITE setfValue NOTIFY fValueChanged)
    Q_PROPERTY(QString gValue READ gValue WRITE setgValue NOTIFY gValueChanged)
    Q_PROPERTY(QString hValue READ hValue WRITE sethValue NOTIFY hValueChanged)
    Q_PROPERTY(QString iValue READ iValue WRITE setiValue NOTIFY iValueChanged)
    Q_PROPERTY(QString jValue READ jValue WRITE setjValue NOTIFY jValueChanged)
    Q_PROPERTY(QString formulaResName_1Name READ formulaResName_1Name CONSTANT)
    Q_PROPERTY(QString formulaResName_1Value READ formulaResName_1Value WRITE setFormulaResName_1Value NOTIFY formulaResName_1ValueChanged)
    Q_PROPERTY(QString formulaResUnit_1Name READ formulaResUnit_1Name CONSTANT)
    Q_PROPERTY(QString formulaResUnit_1Value READ formulaResUnit_1Value WRITE setFormulaResUnit_1Value NOTIFY formulaResUnit_1ValueChanged)
    Q_PROPERTY(QString formulaRes_1Name READ formulaRes_1Name CONSTANT)
    Q_PROPERTY(QString formulaRes_1Value READ formulaRes_1Value WRITE setFormulaRes_1Value NOTIFY formulaRes_1ValueChanged)
    Q_PROPERTY(QString formulaResLimits_1Name READ formulaResLimits_1Name CONSTANT)
    Q_PROPERTY(QString formulaResLimits_1Value READ formulaResLimits_1Value WRITE setFormulaResLimits_1Value NOTIFY formulaResLimits_1ValueChanged)
    Q_PROPERTY(QString formulaResLowerLimit_1Name READ formulaResLowerLimit_1Name CONSTANT)
    Q_PROPERTY(QString formulaResLowerLimit_1Value READ formulaResLowerLimit_1Value WRITE setFormulaResLowerLimit_1Value NOTIFY formulaResLowerLimit_1ValueChanged)
    Q_PROPERTY(QString formulaResUpperLimit_1Name READ formulaResUpperLimit_1Name CONSTANT)
    Q_PROPERTY(QString formulaResUpperLimit_1Value READ formulaResUpperLimit_1Value WRITE setFormulaResUpperLimit_1Value NOTIFY formulaResUpperLimit_1ValueChanged)
    Q_PROPERTY(QString formulaResDecimal_1Name READ formulaResDecimal_1Name CONSTANT)
    Q_PROPERTY(QString formulaResDecimal_1Value READ formulaResDecimal_1Value WRITE setFormulaResDecimal_1Value NOTIFY formulaResDecimal_1ValueChanged)
    Q_PROPERTY(QString formulaResName_2Name READ formulaResName_2Name CONSTANT)
    Q_PROPERTY(QString formulaResName_2Value READ formulaResName_2Value WRITE setFormulaResName_2Value NOTIFY formulaResName_2ValueChanged)
    Q_PROPERTY(QString formulaResUnit_2Name READ formulaResUnit_2Name CONSTANT)
    Q_PROPERTY(QString formulaResUnit_2Value READ formulaResUnit_2Value WRITE setFormulaResUnit_2Value NOTIFY formulaResUnit_2ValueChanged)
    Q_PROPERTY(QString formulaRes_2Name READ formulaRes_2Name CONSTANT)
    Q_PROPERTY(QString formulaRes_2Value READ formulaRes_2Value WRITE setFormulaRes_2Value NOTIFY formulaRes_2ValueChanged)
    Q_PROPERTY(QString formulaResLimits_2Name READ formulaResLimits_2Name CONSTANT)
    Q_PROPERTY(QString formulaResLimits_2Value READ formulaResLimits_2Value WRITE setFormulaResLimits_2Value NOTIFY formulaResLimits_2ValueChanged)
    Q_PROPERTY(QString formulaResLowerLimit_2Name READ formulaResLowerLimit_2Name CONSTANT)
    Q_PROPERTY(QString formulaResLowerLimit_2Value READ formulaResLowerLimit_2Value WRITE setFormulaResLowerLimit_2Value NOTIFY formulaResLowerLimit_2ValueChanged)
    Q_PROPERTY(QString formulaResUpperLimit_2Name READ formulaResUpperLimit_2Name CONSTANT)
    Q_PROPERTY(QString formulaResUpperLimit_2Value READ formulaResUpperLimit_2Value WRITE setFormulaResUpperLimit_2Value NOTIFY formulaResUpperLimit_2ValueChanged)
    Q_PROPERTY(QString formulaResDecimal_2Name READ formulaResDecimal_2Name CONSTANT)
    Q_PROPERTY(QString formulaResDecimal_2Value READ formulaResDecimal_2Value WRITE setFormulaResDecimal_2Value NOTIFY formulaResDecimal_2ValueChanged)
    Q_PROPERTY(QString formulaResName_3Name READ formulaResName_3Name CONSTANT)
    Q_PROPERTY(QString formulaResName_3Value READ formulaResName_3Value WRITE setFormulaResName_3Value NOTIFY formulaResName_3ValueChanged)
    Q_PROPERTY(QString formulaResUnit_3Name READ formulaResUnit_3Name CONSTANT)
    Q_PROPERTY(QString formulaResUnit_3Value READ formulaResUnit_3Value WRITE setFormulaResUnit_3Value NOTIFY formulaResUnit_3ValueChanged)
    Q_PROPERTY(QString formulaRes_3Name READ formulaRes_3Name CONSTANT)
    Q_PROPERTY(QString formulaRes_3Value READ formulaRes_3Value WRITE setFormulaRes_3Value NOTIFY formulaRes_3ValueChanged)
    Q_PROPERTY(QString formulaResLimits_3Name READ formulaResLimits_3Name CONSTANT)
    Q_PROPERTY(QString formulaResLimits_3Value READ formulaResLimits_3Value WRITE setFormulaResLimits_3Value NOTIFY formulaResLimits_3ValueChanged)
    Q_PROPERTY(QString formulaResLowerLimit_3Name READ formulaResLowerLimit_3Name CONSTANT)
    Q_PROPERTY(QString formulaResLowerLimit_3Value READ formulaResLowerLimit_3Value WRITE setFormulaResLowerLimit_3Value NOTIFY formulaResLowerLimit_3ValueChanged)
    Q_PROPERTY(QString formulaResUpperLimit_3Name READ formulaResUpperLimit_3Name CONSTANT)
    Q_PROPERTY(QString formulaResUpperLimit_3Value READ formulaResUpperLimit_3Value WRITE setFormulaResUpperLimit_3Value NOTIFY formulaResUpperLimit_3ValueChanged)
    Q_PROPERTY(QString formulaResDecimal_3Name READ formulaResDecimal_3Name CONSTANT)
    Q_PROPERTY(QString formulaResDecimal_3Value READ formulaResDecimal_3Value WRITE setFormulaResDecimal_3Value NOTIFY formulaResDecimal_3ValueChanged)
    Q_PROPERTY(QString formulaResName_4Name READ formulaResName_4Name CONSTANT)
    Q_PROPERTY(QString formulaResName_4Value READ formulaResName_4Value WRITE setFormulaResName_4Value NOTIFY formulaResName_4ValueChanged)
    Q_PROPERTY(QString formulaResUnit_4Name READ formulaResUnit_4Name CONSTANT)
    Q_PROPERTY(QString formulaResUnit_4Value READ formulaResUnit_4Value WRITE setFormulaResUnit_4Value NOTIFY formulaResUnit_4ValueChanged)
    Q_PROPERTY(QString formulaRes_4Name READ formulaRes_4Name CONSTANT)
    Q_PROPERTY(QString formulaRes_4Value READ formulaRes_4Value WRITE setFormulaRes_4Value NOTIFY formulaRes_4ValueChanged)
    Q_PROPERTY(QString formulaResLimits_4Name READ formulaResLimits_4Name CONSTANT)
    Q_PROPERTY(QString formulaResLimits_4Value READ formulaResLimits_4Value WRITE setFormulaResLimits_4Value NOTIFY formulaResLimits_4ValueChanged)
    Q_PROPERTY(QString formulaResLowerLimit_4Name READ formulaResLowerLimit_4Name CONSTANT)
    Q_PROPERTY(QString formulaResLowerLimit_4Value READ formulaResLowerLimit_4Value WRITE setFormulaResLowerLimit_4Value NOTIFY formulaResLowerLimit_4ValueChanged)
    Q_PROPERTY(QString formulaResUpperLimit_4Name READ formulaResUpperLimit_4Name CONSTANT)
    Q_PROPERTY(QString formulaResUpperLimit_4Value READ formulaResUpperLimit_4Value WRITE setFormulaResUpperLimit_4Value NOTIFY formulaResUpperLimit_4ValueChanged)
    Q_PROPERTY(QString formulaResDecimal_4Name READ formulaResDecimal_4Name CONSTANT)
    Q_PROPERTY(QString formulaResDecimal_4Value READ formulaResDecimal_4Value WRITE setFormulaResDecimal_4Value NOTIFY formulaResDecimal_4ValueChanged)
    Q_PROPERTY(QString formulaNumOfResName READ formulaNumOfResName CONSTANT)
    Q_PROPERTY(QString formulaNumOfResValue READ formulaNumOfResValue WRITE setFormulaNumOfResValue NOTIFY formulaNumOfResChanged)
    Q_PROPERTY(QString formulaResAuxValueName READ formulaResAuxValueName CONSTANT)
    Q_PROPERTY(QString formulaResAuxValueValue READ formulaResAuxValueValue WRITE setFormulaResAuxValueValue NOTIFY formulaResAuxValueValueChanged)
    Q_PROPERTY(QString formulaResAuxXNameName READ formulaResAuxXNameName CONSTANT)
    Q_PROPERTY(QString formulaResAuxXNameValue READ formulaResAuxXNameValue WRITE setFormulaResAuxXNameValue NOTIFY formulaResAuxXNameValueChanged)
    Q_PROPERTY(QString formulaResAuxXValueName READ formulaResAuxXValueName CONSTANT)
    Q_PROPERTY(QString formulaResAuxXValueValue READ formulaResAuxXValueValue WRITE setFormulaResAuxXValueValue NOTIFY formulaResAuxXValueValueChanged)
    Q_PROPERTY(QString formulaResAuxYNameName READ formulaResAuxYNameName CONSTANT)
    Q_PROPERTY(QString formulaResAuxYNameValue READ formulaResAuxYNameValue WRITE setFormulaResAuxYNameValue NOTIFY formulaResAuxYNameValueChanged)
    Q_PROPERTY(QString formulaResAuxYValueName READ formulaResAuxYValueName CONSTANT)
    Q_PROPERTY(QString formulaResAuxYValueValue READ formulaResAuxYValueValue WRITE setFormulaResAuxYValueValue NOTIFY formulaResAuxYValueValueChanged)
    Q_PROPERTY(QString formulaResAuxZNameName READ formulaResAuxZNameName CONSTANT)
    Q_PROPERTY(QString formulaResAuxZNameValue READ formulaResAuxZNameValue WRITE setFormulaResAuxZNameValue NOTIFY formulaResAuxZNameValueChanged)
    Q_PROPERTY(QString formulaResAuxZValueName READ formulaResAuxZValueName CONSTANT)
    Q_PROPERTY(QString formulaResAuxZValueValue READ formulaResAuxZValueValue WRITE setFormulaResAuxZValueValue NOTIFY formulaResAuxZValueValueChanged)
    Q_PROPERTY(QString waveLengthsValue READ waveLengthsValue WRITE setWaveLengthsValue NOTIFY waveLengthsValueChanged)
    Q_PROPERTY(QString waveLength1Value READ waveLength1Value WRITE setWaveLength1Value NOTIFY waveLength1ValueChanged)
    Q_PROPERTY(QString waveLength1Active READ waveLength1Active WRITE setWaveLength1Active NOTIFY waveLength1ActiveChanged)
    Q_PROPERTY(QString waveLength2Value READ waveLength2Value WRITE setWaveLength2Value NOTIFY waveLength2ValueChanged)
    Q_PROPERTY(QString waveLength2Active READ waveLength2Active WRITE setWaveLength2Active NOTIFY waveLength2ActiveChanged)
    Q_PROPERTY(QString waveLength3Value READ waveLength3Value WRITE setWaveLength3Value NOTIFY waveLength3ValueChanged)
    Q_PROPERTY(QString waveLength3Active READ waveLength3Active WRITE setWaveLength3Active NOTIFY waveLength3ActiveChanged)
    Q_PROPERTY(QString waveLength4Value READ waveLength4Value WRITE setWaveLength4Value NOTIFY waveLength4ValueChanged)
    Q_PROPERTY(QString waveLength4Active READ waveLength4Active WRITE setWaveLength4Active NOTIFY waveLength4ActiveChanged)
    Q_PROPERTY(QString waveLength5Value READ waveLength5Value WRITE setWaveLength5Value NOTIFY waveLength5ValueChanged)
    Q_PROPERTY(QString waveLength5Active READ waveLength5Active WRITE setWaveLength5Active NOTIFY waveLength5ActiveChanged)
    Q_PROPERTY(int pointMeasurements READ pointMeasurements WRITE setPointMeasurements NOTIFY pointMeasurementsChanged)
    Q_PROPERTY(QString pointConcentration READ pointConcentration NOTIFY pointConcentrationChanged)
    Q_PROPERTY(QString pointAbsorbance READ pointAbsorbance NOTIFY pointAbsorbanceChanged)
    Q_PROPERTY(QString curveFormula READ curveFormula CONSTANT)
    Q_PROPERTY(QString curveR2 READ curveR2 CONSTANT)
    Q_PROPERTY(int listIndex READ listIndex NOTIFY listIndexChanged)
    Q_PROPERTY(int shwoAuxValueIndex READ shwoAuxValueIndex CONSTANT)
    Q_PROPERTY(bool startBtnEnabled READ startBtnEnabled WRITE setStartBtnEnabled NOTIFY startBtnEnabledChanged)
    Q_PROPERTY(model::NormalListModel* lamadaModel READ lamadaModel WRITE setLamadaModel NOTIFY lamadaModelChanged)
    Q_PROPERTY(model::NormalListModel* auxValuesModel READ auxValuesModel WRITE setAuxValuesModel NOTIFY
                   auxValuesModelChanged)
    Q_PROPERTY(model::NormalListModel* resultsModel READ resultsModel WRITE setResultsModel NOTIFY resultsModelChanged)
    Q_PROPERTY(model::NormalListModel* dataPointsModel READ dataPointsModel WRITE setDataPointsModel NOTIFY
                   dataPointsModelChanged)
    Q_PROPERTY(model::ListSortedModel* sortedModel READ sortedModel WRITE setSortedModel NOTIFY sortedModelChanged)
    Q_PROPERTY(QObject* dataPointsGraphModel READ dataPointsGraphModel WRITE setDataPointsGraphModel NOTIFY
                   dataPointsGraphModelChanged)
public:
    using Signal = void (QuantificationParametersContext::*)();
    using Setter = void (QuantificationParametersContext::*)(const QString&);
    static constexpr char kPage[] = "QuantificationParameters.qml";
    static constexpr char kConstantsPage[] = "QuantificationConstants.qml";
    static constexpr char kLamadaListPage[] = "QuantificationLamadaList.qml";
    static constexpr char kLamadaParamPage[] = "QuantificationLamadaParam.qml";
    static constexpr char kAuxListPage[] = "QuantificationAuxValueList.qml";
    static constexpr char kAuxParamPage[] = "QuantificationAuxValueParam.qml";
    static constexpr char kResultsListPage[] = "QuantificationResSettingList.qml";
    static constexpr char kResultsParamPage[] = "QuantificationResSettingParam.qml";
    static constexpr char kDataPointsListPage[] = "QuantificationDataPointsList.qml";
    static constexpr char kDataPointsParamPage[] = "QuantificationDataPointsParam.qml";
    static constexpr char kDataPointsGraphPage[] = "QuantificationDataPointsGraph.qml";
    // Sub codes of the cell check (group 53) of each start road.
    static constexpr std::uint16_t kStartCellErrorSub = 5408;
    static constexpr std::uint16_t kDataPointCellErrorSub = 5447;
    static constexpr std::uint16_t kSampleCellErrorSub = 5644;
    static constexpr std::uint16_t kBlankCloseCellErrorSub = 5747;
    // A sample start of a calculation type that is neither formula nor curve.
    static constexpr std::uint16_t kCalculationTypeSub = 5409;
    // Sample runs and the runs of the calibration (blank only, standards).
    static constexpr int kSampleScope = 2;
    static constexpr int kCalibrationScope = 1;

    // By slot index 0 to 19 ("301" to "320"; another index: no method).
    QuantificationParametersContext(hmi::ContextManager* contextManager, int slotIndex);
    QuantificationParametersContext(hmi::ContextManager* contextManager, const std::string& methodName);
    ~QuantificationParametersContext() override;

    bool hasMethod() const { return m_methodSession.isActive() && m_titleHandle.getCopy(); }
    const QString& currentPage() const { return m_pageName; }
    bool busy() const { return m_bBusy; }
    const QuantificationDataPointTable& dataPoints() const { return m_mapDataPoints; }
    const QStringList& pointAbsorbances() const { return m_strPointAbsorbances; }
    bool replaceAbsorbances() const { return m_bReplaceAbsorbances; }
    bool resultDefined(int result) const { return result >= 1 && result <= 4 && m_bResultDefined[result - 1]; }
    int auxPromptIndex() const { return m_nAuxPromptIndex; }
    const QMap<QString, Setter>& keyboardSetters() const { return m_mapKeyboardSetters; }
    const method::MFStepHandle<method::MF_Quantification>& quantificationHandle() const
    {
        return m_quantificationHandle;
    }
    const method::MFStepHandle<method::MF_Calculation>& calculationHandle() const { return m_calculationHandle; }
    const method::MFStepHandle<method::MF_WavePath>& wavePathHandle() const { return m_wavePathHandle; }
    const method::MFStepHandle<method::MF_Sample>& sampleHandle() const { return m_sampleHandle; }

    void startMethod() override { startButtonEvent(false); }
    void appendPrintExpansion(const QString& label, protocolservice::Section& section) override;
    void onContextPush() override {}
    void onContextPop() override;

    // Binds the step handles to the stored method again (edits not saved
    // are dropped) and ends the last run's hold on the start.
    void reloadMethodSteps();
    // Writes the working copies into the method and stores it, and the
    // favourites when changed; false when either was refused.
    bool saveMethodChanges() { return saveParameters(); }

    // The formula check before a start.
    bool isFormulaValid(const QString& formula) const;
    bool areFormulasValid() const;
    // A stored standard's text: its concentration and its readings.
    static void parseDataPointText(const QString& text, QString& concentration, QString& absorbances);
    // The rows of the standards' list; writes their stored texts.
    model::TextRows buildDataPointRows();
    // Empties the 25 stored texts and stores the method.
    void clearStoredDataPoints();
    // Enough standards have readings for the curve type; else a popup.
    bool checkDataPointsMeasured(bool fromGraph);
    // Fits the curve over the measured standards and stores it.
    void calculateCurve();
    // The rows the printout writes after a printed row of the main page
    // (label, value): what a "..." row stands for; none for another row.
    using PrintRows = std::vector<std::pair<QString, QString>>;
    PrintRows printExpansion(const QString& label);

public Q_SLOTS:
    QString methodNameName() const;
    QString favoritePositionName() const;
    QString printOutName() const;
    QString exportToUsbName() const;
    QString exportToUsbValue() const;
    void setExportToUsbValue(const QString& value);
    QString exportKovaDirectName() const;
    QString sampleIDName() const;
    QString idNameName() const;
    QString methodBarcodeName() const;
    QString pathLengthName() const;
    QString pathLengthFixedName() const;
    // Asks whether to delete the standards when the cuvette changed.
    void setPathLengthFixedValue(const QString& value) override;
    QString normPathName() const;
    QString normPathValue() const;
    void setNormPathValue(const QString& value);
    QString quantificationBackgroundCorrName() const;
    QString quantificationBackgroundCorrValue() const;
    void setQuantificationBackgroundCorrValue(const QString& value);
    QString corrName() const;
    QString corrValue() const;
    void setCorrValue(const QString& value);
    QString quantificationCalibName() const;
    QString quantificationCalibValue() const;
    void setQuantificationCalibValue(const QString& value);
    QString curveResNameName() const;
    QString curveResNameValue() const;
    void setCurveResNameValue(const QString& value);
    QString curveResUnitName() const;
    QString curveResUnitValue() const;
    void setCurveResUnitValue(const QString& value);
    QString lamadaMeasName() const;
    QString lamadaMeasValue() const;
    void setLamadaMeasValue(const QString& value);
    QString curveResLimitsName() const;
    QString curveResLimitsValue() const;
    void setCurveResLimitsValue(const QString& value);
    QString curveResLowerLimitName() const;
    QString curveResLowerLimitValue() const;
    void setCurveResLowerLimitValue(const QString& value);
    QString curveResUpperLimitName() const;
    QString curveResUpperLimitValue() const;
    void setCurveResUpperLimitValue(const QString& value);
    QString curveResTypeName() const;
    QString curveResTypeValue() const;
    void setCurveResTypeValue(const QString& value);
    QString decimals_A_Value() const;
    void setDecimals_A_Value(const QString& value);
    QString curveForceZeroName() const;
    QString curveForceZeroValue() const;
    void setCurveForceZeroValue(const QString& value);
    QString curveDataPointsName() const;
    QString curveDataPointsValue();
    int curveDataPointsCount() const { return static_cast<int>(m_mapDataPoints.size()); }
    void setCurveDataPointsCount(int) { Q_EMIT curveDataPointsCountChanged(); }
    QString aValue() const { return constantText(0); }
    void setaValue(const QString& value) { setConstant(0, value); }
    QString bValue() const { return constantText(1); }
    void setbValue(const QString& value) { setConstant(1, value); }
    QString cValue() const { return constantText(2); }
    void setcValue(const QString& value) { setConstant(2, value); }
    QString dValue() const { return constantText(3); }
    void setdValue(const QString& value) { setConstant(3, value); }
    QString eValue() const { return constantText(4); }
    void seteValue(const QString& value) { setConstant(4, value); }
    QString fValue() const { return constantText(5); }
    void setfValue(const QString& value) { setConstant(5, value); }
    QString gValue() const { return constantText(6); }
    void setgValue(const QString& value) { setConstant(6, value); }
    QString hValue() const { return constantText(7); }
    void sethValue(const QString& value) { setConstant(7, value); }
    QString iValue() const { return constantText(8); }
    void setiValue(const QString& value) { setConstant(8, value); }
    QString jValue() const { return constantText(9); }
    void setjValue(const QString& value) { setConstant(9, value); }
    QString formulaResName_1Name() const { return resultLabel(0, 1); }
    QString formulaResName_1Value() const { return resultText(0, 1); }
    void setFormulaResName_1Value(const QString& value) { setResult(0, 1, value); }
    QString formulaResUnit_1Name() const { return resultLabel(1, 1); }
    QString formulaResUnit_1Value() const { return resultText(1, 1); }
    void setFormulaResUnit_1Value(const QString& value) { setResult(1, 1, value); }
    QString formulaRes_1Name() const { return resultLabel(2, 1); }
    QString formulaRes_1Value() const { return resultText(2, 1); }
    void setFormulaRes_1Value(const QString& value) { setResult(2, 1, value); }
    QString formulaResLimits_1Name() const { return resultLabel(3, 1); }
    QString formulaResLimits_1Value() const { return resultText(3, 1); }
    void setFormulaResLimits_1Value(const QString& value) { setResult(3, 1, value); }
    QString formulaResLowerLimit_1Name() const { return resultLabel(4, 1); }
    QString formulaResLowerLimit_1Value() const { return resultText(4, 1); }
    void setFormulaResLowerLimit_1Value(const QString& value) { setResult(4, 1, value); }
    QString formulaResUpperLimit_1Name() const { return resultLabel(5, 1); }
    QString formulaResUpperLimit_1Value() const { return resultText(5, 1); }
    void setFormulaResUpperLimit_1Value(const QString& value) { setResult(5, 1, value); }
    QString formulaResDecimal_1Name() const { return resultLabel(6, 1); }
    QString formulaResDecimal_1Value() const { return resultText(6, 1); }
    void setFormulaResDecimal_1Value(const QString& value) { setResult(6, 1, value); }
    void setFormulaRes1Active(bool bValue) { m_bResultDefined[0] = bValue; }
    QString formulaResName_2Name() const { return resultLabel(0, 2); }
    QString formulaResName_2Value() const { return resultText(0, 2); }
    void setFormulaResName_2Value(const QString& value) { setResult(0, 2, value); }
    QString formulaResUnit_2Name() const { return resultLabel(1, 2); }
    QString formulaResUnit_2Value() const { return resultText(1, 2); }
    void setFormulaResUnit_2Value(const QString& value) { setResult(1, 2, value); }
    QString formulaRes_2Name() const { return resultLabel(2, 2); }
    QString formulaRes_2Value() const { return resultText(2, 2); }
    void setFormulaRes_2Value(const QString& value) { setResult(2, 2, value); }
    QString formulaResLimits_2Name() const { return resultLabel(3, 2); }
    QString formulaResLimits_2Value() const { return resultText(3, 2); }
    void setFormulaResLimits_2Value(const QString& value) { setResult(3, 2, value); }
    QString formulaResLowerLimit_2Name() const { return resultLabel(4, 2); }
    QString formulaResLowerLimit_2Value() const { return resultText(4, 2); }
    void setFormulaResLowerLimit_2Value(const QString& value) { setResult(4, 2, value); }
    QString formulaResUpperLimit_2Name() const { return resultLabel(5, 2); }
    QString formulaResUpperLimit_2Value() const { return resultText(5, 2); }
    void setFormulaResUpperLimit_2Value(const QString& value) { setResult(5, 2, value); }
    QString formulaResDecimal_2Name() const { return resultLabel(6, 2); }
    QString formulaResDecimal_2Value() const { return resultText(6, 2); }
    void setFormulaResDecimal_2Value(const QString& value) { setResult(6, 2, value); }
    void setFormulaRes2Active(bool bValue) { m_bResultDefined[1] = bValue; }
    QString formulaResName_3Name() const { return resultLabel(0, 3); }
    QString formulaResName_3Value() const { return resultText(0, 3); }
    void setFormulaResName_3Value(const QString& value) { setResult(0, 3, value); }
    QString formulaResUnit_3Name() const { return resultLabel(1, 3); }
    QString formulaResUnit_3Value() const { return resultText(1, 3); }
    void setFormulaResUnit_3Value(const QString& value) { setResult(1, 3, value); }
    QString formulaRes_3Name() const { return resultLabel(2, 3); }
    QString formulaRes_3Value() const { return resultText(2, 3); }
    void setFormulaRes_3Value(const QString& value) { setResult(2, 3, value); }
    QString formulaResLimits_3Name() const { return resultLabel(3, 3); }
    QString formulaResLimits_3Value() const { return resultText(3, 3); }
    void setFormulaResLimits_3Value(const QString& value) { setResult(3, 3, value); }
    QString formulaResLowerLimit_3Name() const { return resultLabel(4, 3); }
    QString formulaResLowerLimit_3Value() const { return resultText(4, 3); }
    void setFormulaResLowerLimit_3Value(const QString& value) { setResult(4, 3, value); }
    QString formulaResUpperLimit_3Name() const { return resultLabel(5, 3); }
    QString formulaResUpperLimit_3Value() const { return resultText(5, 3); }
    void setFormulaResUpperLimit_3Value(const QString& value) { setResult(5, 3, value); }
    QString formulaResDecimal_3Name() const { return resultLabel(6, 3); }
    QString formulaResDecimal_3Value() const { return resultText(6, 3); }
    void setFormulaResDecimal_3Value(const QString& value) { setResult(6, 3, value); }
    void setFormulaRes3Active(bool bValue) { m_bResultDefined[2] = bValue; }
    QString formulaResName_4Name() const { return resultLabel(0, 4); }
    QString formulaResName_4Value() const { return resultText(0, 4); }
    void setFormulaResName_4Value(const QString& value) { setResult(0, 4, value); }
    QString formulaResUnit_4Name() const { return resultLabel(1, 4); }
    QString formulaResUnit_4Value() const { return resultText(1, 4); }
    void setFormulaResUnit_4Value(const QString& value) { setResult(1, 4, value); }
    QString formulaRes_4Name() const { return resultLabel(2, 4); }
    QString formulaRes_4Value() const { return resultText(2, 4); }
    void setFormulaRes_4Value(const QString& value) { setResult(2, 4, value); }
    QString formulaResLimits_4Name() const { return resultLabel(3, 4); }
    QString formulaResLimits_4Value() const { return resultText(3, 4); }
    void setFormulaResLimits_4Value(const QString& value) { setResult(3, 4, value); }
    QString formulaResLowerLimit_4Name() const { return resultLabel(4, 4); }
    QString formulaResLowerLimit_4Value() const { return resultText(4, 4); }
    void setFormulaResLowerLimit_4Value(const QString& value) { setResult(4, 4, value); }
    QString formulaResUpperLimit_4Name() const { return resultLabel(5, 4); }
    QString formulaResUpperLimit_4Value() const { return resultText(5, 4); }
    void setFormulaResUpperLimit_4Value(const QString& value) { setResult(5, 4, value); }
    QString formulaResDecimal_4Name() const { return resultLabel(6, 4); }
    QString formulaResDecimal_4Value() const { return resultText(6, 4); }
    void setFormulaResDecimal_4Value(const QString& value) { setResult(6, 4, value); }
    void setFormulaRes4Active(bool bValue) { m_bResultDefined[3] = bValue; }
    QString formulaNumOfResName() const;
    QString formulaNumOfResValue() const;
    void setFormulaNumOfResValue(const QString& value);
    QString formulaResAuxValueName() const;
    QString formulaResAuxValueValue() const;
    void setFormulaResAuxValueValue(const QString& value);
    QString formulaResAuxXNameName() const { return auxLabel(0, false); }
    QString formulaResAuxXNameValue() const { return auxName(0); }
    void setFormulaResAuxXNameValue(const QString& value) { setAuxName(0, value); }
    QString formulaResAuxXValueName() const { return auxLabel(0, true); }
    QString formulaResAuxXValueValue() const { return auxValueText(0); }
    void setFormulaResAuxXValueValue(const QString& value) { setAuxValue(0, value, true); }
    void setFormulaResAuxXValueValueByStartDirect(const QString& value) { setAuxValue(0, value, false); }
    bool formulaResAuxXActive() const { return auxActive(0); }
    void setFormulaResAuxXActive(bool bValue) { setAuxActive(0, bValue); }
    QString formulaResAuxYNameName() const { return auxLabel(1, false); }
    QString formulaResAuxYNameValue() const { return auxName(1); }
    void setFormulaResAuxYNameValue(const QString& value) { setAuxName(1, value); }
    QString formulaResAuxYValueName() const { return auxLabel(1, true); }
    QString formulaResAuxYValueValue() const { return auxValueText(1); }
    void setFormulaResAuxYValueValue(const QString& value) { setAuxValue(1, value, true); }
    void setFormulaResAuxYValueValueByStartDirect(const QString& value) { setAuxValue(1, value, false); }
    bool formulaResAuxYActive() const { return auxActive(1); }
    void setFormulaResAuxYActive(bool bValue) { setAuxActive(1, bValue); }
    QString formulaResAuxZNameName() const { return auxLabel(2, false); }
    QString formulaResAuxZNameValue() const { return auxName(2); }
    void setFormulaResAuxZNameValue(const QString& value) { setAuxName(2, value); }
    QString formulaResAuxZValueName() const { return auxLabel(2, true); }
    QString formulaResAuxZValueValue() const { return auxValueText(2); }
    void setFormulaResAuxZValueValue(const QString& value) { setAuxValue(2, value, true); }
    void setFormulaResAuxZValueValueByStartDirect(const QString& value) { setAuxValue(2, value, false); }
    bool formulaResAuxZActive() const { return auxActive(2); }
    void setFormulaResAuxZActive(bool bValue) { setAuxActive(2, bValue); }
    QString waveLengthsValue() const;
    void setWaveLengthsValue(const QString& value);
    QString waveLength1Value() const { return wavelengthText(1); }
    void setWaveLength1Value(const QString& value) { setWavelength(1, value, true); }
    void setWaveLength1ValueByStartDirect(const QString& value) { setWavelength(1, value, false); }
    QString waveLength1Active() const { return wavelengthActiveText(1); }
    void setWaveLength1Active(const QString& value) { setWavelengthActive(1, value); }
    QString waveLength2Value() const { return wavelengthText(2); }
    void setWaveLength2Value(const QString& value) { setWavelength(2, value, true); }
    void setWaveLength2ValueByStartDirect(const QString& value) { setWavelength(2, value, false); }
    QString waveLength2Active() const { return wavelengthActiveText(2); }
    void setWaveLength2Active(const QString& value) { setWavelengthActive(2, value); }
    QString waveLength3Value() const { return wavelengthText(3); }
    void setWaveLength3Value(const QString& value) { setWavelength(3, value, true); }
    void setWaveLength3ValueByStartDirect(const QString& value) { setWavelength(3, value, false); }
    QString waveLength3Active() const { return wavelengthActiveText(3); }
    void setWaveLength3Active(const QString& value) { setWavelengthActive(3, value); }
    QString waveLength4Value() const { return wavelengthText(4); }
    void setWaveLength4Value(const QString& value) { setWavelength(4, value, true); }
    void setWaveLength4ValueByStartDirect(const QString& value) { setWavelength(4, value, false); }
    QString waveLength4Active() const { return wavelengthActiveText(4); }
    void setWaveLength4Active(const QString& value) { setWavelengthActive(4, value); }
    QString waveLength5Value() const { return wavelengthText(5); }
    void setWaveLength5Value(const QString& value) { setWavelength(5, value, true); }
    void setWaveLength5ValueByStartDirect(const QString& value) { setWavelength(5, value, false); }
    QString waveLength5Active() const { return wavelengthActiveText(5); }
    void setWaveLength5Active(const QString& value) { setWavelengthActive(5, value); }

    int pointMeasurements() const { return m_nPointMeasurements; }
    void setPointMeasurements(int value);
    QString pointConcentration() const;
    QString pointAbsorbance() const { return ContextHelper::meanAbsorbanceText(m_strPointAbsorbances); }
    void setPointConcentration(const QString& value);
    void setPointAbsorbance(const QString& value);
    QString curveFormula() const { return m_curveFormula; }
    QString curveR2() const { return m_curveR2; }
    // "R² = " and the fit's R², empty without a curve formula.
    QString curveR2Text() const;
    // The name of wavelength 1 to 5 ("λ A1/T1").
    QString wavelengthName(int number) const { return wavelengthLabel(number); }
    int listIndex() const { return m_listIndex; }
    int shwoAuxValueIndex() const { return m_shwoAuxValueIndex; }
    bool startBtnEnabled() const { return m_startBtnEnabled; }
    void setStartBtnEnabled(bool bValue);

    model::NormalListModel* lamadaModel();
    void setLamadaModel(model::NormalListModel*) { Q_EMIT lamadaModelChanged(); }
    model::NormalListModel* auxValuesModel();
    void setAuxValuesModel(model::NormalListModel*) { Q_EMIT auxValuesModelChanged(); }
    model::NormalListModel* resultsModel();
    void setResultsModel(model::NormalListModel*) { Q_EMIT resultsModelChanged(); }
    model::NormalListModel* dataPointsModel();
    void setDataPointsModel(model::NormalListModel*) { Q_EMIT dataPointsModelChanged(); }
    model::ListSortedModel* sortedModel();
    void setSortedModel(model::ListSortedModel*) { Q_EMIT sortedModelChanged(); }
    QObject* dataPointsGraphModel();
    void setDataPointsGraphModel(QObject*) { Q_EMIT dataPointsGraphModelChanged(); }

    // Pages.
    void goListLamadaParam() { openPage(QString::fromLatin1(kLamadaListPage)); }
    void goSetLamadaParam() { openPage(QString::fromLatin1(kLamadaParamPage)); }
    void goSetConstantsParam() { openPage(QString::fromLatin1(kConstantsPage)); }
    void goListLAuxValuesParam();
    void goSetLAuxValuesParam() { openPage(QString::fromLatin1(kAuxParamPage)); }
    void goListResultsParam() { openPage(QString::fromLatin1(kResultsListPage)); }
    void goSetResultsParam() { openPage(QString::fromLatin1(kResultsParamPage)); }
    void goListDataPointsParam();
    void goSetDataPointsParam() { openPage(QString::fromLatin1(kDataPointsParamPage)); }
    void goDataPointsGraph();
    void goSubPage(const QString& strPage) { openPage(strPage); }
    void rowClicked(int index);
    void goBackButtonEvent();
    void goHomeFunction() { Q_EMIT goHome(); }

    // Wavelengths, sample factors, results.
    void addLamadaItem(int index);
    void delLamadaItem(int index);
    void delAllLamadaItem();
    void addAuxValueItem(int index);
    void delAuxValueItem(int index);
    void addResultsItem(int index);
    void delResultsItem(int index);
    void doDelResultsItem(int index);

    // Standards.
    void addDataPointsItem(int index);
    void delDataPointsItem(int index);
    void delAllDataPointsItem();
    void goBanckandDelDataPointsItem(int index);
    void checkDataPointsWhenShowGraph();
    void updateCurveAbsorbance(const QString& wv, const QString& A, const QString& T);
    void cancelDataPointParamEvent(const QStringList& absorbances);
    void goDataPointParamEvent();
    void goDataPointsListEvent(bool isBackClicked = false);

    // Keyboards.
    void showStringKeyboardInteraction(const QString& buttonName, const QString& buttonValue);
    void keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result);

    // Starts.
    void startButtonEvent(bool isCuvetteRestart = false);
    void measureBlank();
    void specialInteractionResult(int result);
    void restartButtonEvent(bool isCuvetteRestart = false) override;
    void restartBlankButtonEvent() override;
    void resultBlankCloseButtonEvent() override;

Q_SIGNALS:
    void exportToUsbValueChanged();
    void normPathValueChanged();
    void quantificationBackgroundCorrValueChanged();
    void corrValueChanged();
    void quantificationCalibValueChanged();
    void curveResNameValueChanged();
    void curveResUnitValueChanged();
    void lamadaMeasValueChanged();
    void curveResLimitsValueChanged();
    void curveResLowerLimitValueChanged();
    void curveResUpperLimitValueChanged();
    void curveResTypeValueChanged();
    void decimals_A_ValueChanged();
    void curveForceZeroValueChanged();
    void curveDataPointsCountChanged();
    void aValueChanged();
    void bValueChanged();
    void cValueChanged();
    void dValueChanged();
    void eValueChanged();
    void fValueChanged();
    void gValueChanged();
    void hValueChanged();
    void iValueChanged();
    void jValueChanged();
    void formulaResName_1ValueChanged();
    void formulaResUnit_1ValueChanged();
    void formulaRes_1ValueChanged();
    void formulaResLimits_1ValueChanged();
    void formulaResLowerLimit_1ValueChanged();
    void formulaResUpperLimit_1ValueChanged();
    void formulaResDecimal_1ValueChanged();
    void formulaResName_2ValueChanged();
    void formulaResUnit_2ValueChanged();
    void formulaRes_2ValueChanged();
    void formulaResLimits_2ValueChanged();
    void formulaResLowerLimit_2ValueChanged();
    void formulaResUpperLimit_2ValueChanged();
    void formulaResDecimal_2ValueChanged();
    void formulaResName_3ValueChanged();
    void formulaResUnit_3ValueChanged();
    void formulaRes_3ValueChanged();
    void formulaResLimits_3ValueChanged();
    void formulaResLowerLimit_3ValueChanged();
    void formulaResUpperLimit_3ValueChanged();
    void formulaResDecimal_3ValueChanged();
    void formulaResName_4ValueChanged();
    void formulaResUnit_4ValueChanged();
    void formulaRes_4ValueChanged();
    void formulaResLimits_4ValueChanged();
    void formulaResLowerLimit_4ValueChanged();
    void formulaResUpperLimit_4ValueChanged();
    void formulaResDecimal_4ValueChanged();
    void formulaNumOfResChanged();
    void formulaResAuxValueValueChanged();
    void formulaResAuxXNameValueChanged();
    void formulaResAuxXValueValueChanged();
    void formulaResAuxYNameValueChanged();
    void formulaResAuxYValueValueChanged();
    void formulaResAuxZNameValueChanged();
    void formulaResAuxZValueValueChanged();
    void waveLengthsValueChanged();
    void waveLength1ValueChanged();
    void waveLength1ActiveChanged();
    void waveLength2ValueChanged();
    void waveLength2ActiveChanged();
    void waveLength3ValueChanged();
    void waveLength3ActiveChanged();
    void waveLength4ValueChanged();
    void waveLength4ActiveChanged();
    void waveLength5ValueChanged();
    void waveLength5ActiveChanged();
    void pointMeasurementsChanged();
    void pointConcentrationChanged();
    void pointAbsorbanceChanged();
    void listIndexChanged();
    void startBtnEnabledChanged();
    void lamadaModelChanged();
    void auxValuesModelChanged();
    void resultsModelChanged();
    void dataPointsModelChanged();
    void sortedModelChanged();
    void dataPointsGraphModelChanged();

private:
    void takeSteps(const method::MFNode& root) override;
    void commitSteps() override;
    void storeText(std::string* field, const QString& value, Signal changed);
    // A decimal row: refused unless a number; compared before rounding.
    bool storeDecimal(decfloat* field, const QString& value, int decimals, Signal changed);
    void storeFlag(bool* field, const QString& value, Signal changed);
    QString yesNo(const bool* field) const;

    QString constantText(int index) const;
    void setConstant(int index, const QString& value);
    QString resultLabel(int field, int result) const;
    QString resultText(int field, int result) const;
    void setResult(int field, int result, const QString& value);
    QString auxLabel(int factor, bool value) const;
    QString auxName(int factor) const;
    void setAuxName(int factor, const QString& value);
    QString auxValueText(int factor) const;
    void setAuxValue(int factor, const QString& value, bool announced);
    bool auxActive(int factor) const;
    void setAuxActive(int factor, bool active);
    // The factor list row shows: the row-th active factor; -1 none.
    int auxOfRow(int row) const;
    decfloat* wavelengthField(int number) const;
    bool* wavelengthActiveField(int number) const;
    QString wavelengthText(int number) const;
    void setWavelength(int number, const QString& value, bool announced);
    QString wavelengthActiveText(int number) const;
    void setWavelengthActive(int number, const QString& value);
    static QString wavelengthLabel(int number);
    model::TextRows lamadaRows();
    void refreshLamadaList();
    model::TextRows auxRows();
    void refreshAuxValuesModel();
    model::TextRows resultRows();
    void refreshResultsModel();

    void openPage(const QString& page);
    void closePage(const QString& returnTo);
    void suspendSampleIdAndBackgroundCorr();
    void restoreSampleIdAndBackgroundCorr();
    void leaveDataPointsList();
    void loadStoredDataPoints();
    void setDataPointText(int index, const QString& text);
    void saveCurrentPoint();
    // Back from a run: stores the method with the standards as they stand
    // and binds it again.
    void storeAfterRun();
    void rebuildDataPointRows();
    void eraseDataPointRow(int row);
    void askCurveDeletion();
    void askCurveUpdate();
    void rememberValues();
    void setEditMode();

    void acceptKeyboardText(const QString& label, const QString& text);
    void showFormulaKeyboard(const QString& value);

    bool beginStart();
    void startChecked(bool isCuvetteRestart);
    void dataPointBranch(bool isCuvetteRestart);
    void sampleBranch();
    void promptNextAuxValue();
    void auxValueKeyboardAnswer(int result, const QString& text);
    void finishAuxPrompt();
    void noBlankPopupAnswer(int result);
    void showInvalidFormulaPopup();
    void startBlankAndSampleMeasurement();
    // Runs: the sample run, the blank-only run, a standard's run.
    enum class Run
    {
        Sample,
        BlankOnly,
        DataPoint
    };
    void startQuantRun(Run run, bool overwriteSet);
    bool blankUsable();
    void unlockClicks(const char* caller, int line);
    void refuseStart();

    method::MFStepHandle<method::MF_Photometric> m_photometricHandle;
    method::MFStepHandle<method::MF_Quantification> m_quantificationHandle;
    method::MFStepHandle<method::MF_Calculation> m_calculationHandle;
    method::MFStepHandle<method::MF_WavePath> m_wavePathHandle;
    QMap<QString, Setter> m_mapKeyboardSetters;
    bool m_startBtnEnabled = true;
    QString m_strButtonName;
    QString m_pageName;
    QString m_returnPage;
    int m_listIndex = 0;
    int m_shwoAuxValueIndex = 0;
    int m_nDelDataPointIndex = 0;
    model::NormalListModel* m_lamadaModel = nullptr;
    model::NormalListModel* m_auxValuesModel = nullptr;
    model::NormalListModel* m_resultsModel = nullptr;
    model::NormalListModel* m_dataPointsModel = nullptr;
    model::ListSortedModel* m_sortedModel = nullptr;
    brelantismodel::ChartSensorAdjustmentModel* m_dataPointsGraphModel = nullptr;
    std::array<bool, 4> m_bResultDefined{{true, false, false, false}};
    QuantificationDataPointTable m_mapDataPoints;
    int m_nPointMeasurements = 0;
    QString m_strPointConcentration;
    QStringList m_strPointAbsorbances;
    bool m_bReplaceAbsorbances = false;
    bool m_savedBackgroundCorrect = false;
    bool m_blankRestart = false;
    bool m_curveBlankRestart = false;
    int m_savedSampleIdType = 0;
    bool m_dataPointSwap = false;
    int m_nAuxPromptIndex = 0;
    bool m_prevForceZero = false;
    decfloat m_prevLamdaMeasure;
    int m_prevCurveType = 0;
    int m_prevCalculationType = 0;
    int m_prevCuvettePosition = 0;
    QString m_curveFormula;
    QString m_curveR2;
    QuantificationParamRows m_mapAuxPrompts;
    bool m_bBusy = false;
};

} // namespace context
