#include "context/scanquantcolour/QuantificationParametersContext.h"

#include "brelantismodel/ChartSensorAdjustmentModel.h"
#include "context/shared/ContextHelper.h"
#include "context/parameters/ParameterFields.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/helper/MethodHelper.h"
#include "resource/component/ResourceServiceProxy.h"
#include "translator/UVTranslator.h"
#include "util/EnumStringConverter.h"
#include "util/MethodSlotIds.h"
#include "util/NonTranslationStr.h"

namespace context {

namespace quantificationparameters_detail {

using translator::UVTranslator;
using namespace parameterfields;

const Choice kCalculation[] = {{1, &UVTranslator::getECalculationType_formulaStr},
                               {2, &UVTranslator::getECalculationType_curveStr}};
const Choice kCurve[] = {{0, &UVTranslator::getECurveType_linearStr},
                         {1, &UVTranslator::getECurveType_quadraticStr},
                         {2, &UVTranslator::getECurveType_cubicStr}};

using Q = MFQuantificationRecord;
using C = MFCalculationRecord;
using W = MFWavePathRecord;

// The seven fields of one formula result.
struct ResultFields
{
    std::string Q::*name;
    std::string Q::*unit;
    std::string Q::*formula;
    bool Q::*limits;
    decfloat Q::*lower;
    decfloat Q::*upper;
    EDecimals Q::*decimal;
};
const ResultFields kResults[] = {
    {&Q::m_result_1_name, &Q::m_result_1_unit, &Q::m_result_1_formula, &Q::m_result_1_limits,
     &Q::m_result_1_lowerlimit, &Q::m_result_1_upperlimit, &Q::m_result_1_decimal},
    {&Q::m_result_2_name, &Q::m_result_2_unit, &Q::m_result_2_formula, &Q::m_result_2_limits,
     &Q::m_result_2_lowerlimit, &Q::m_result_2_upperlimit, &Q::m_result_2_decimal},
    {&Q::m_result_3_name, &Q::m_result_3_unit, &Q::m_result_3_formula, &Q::m_result_3_limits,
     &Q::m_result_3_lowerlimit, &Q::m_result_3_upperlimit, &Q::m_result_3_decimal},
    {&Q::m_result_4_name, &Q::m_result_4_unit, &Q::m_result_4_formula, &Q::m_result_4_limits,
     &Q::m_result_4_lowerlimit, &Q::m_result_4_upperlimit, &Q::m_result_4_decimal}};
enum ResultField
{
    kFieldName,
    kFieldUnit,
    kFieldFormula,
    kFieldLimits,
    kFieldLower,
    kFieldUpper,
    kFieldDecimal,
    kFieldCount
};

struct AuxFields
{
    std::string Q::*name;
    decfloat Q::*value;
    bool Q::*active;
};
const AuxFields kAux[] = {{&Q::m_aux_x_name, &Q::m_aux_x_value, &Q::m_aux_x_active},
                          {&Q::m_aux_y_name, &Q::m_aux_y_value, &Q::m_aux_y_active},
                          {&Q::m_aux_z_name, &Q::m_aux_z_value, &Q::m_aux_z_active}};
const char* const kAuxLetters[] = {"x", "y", "z"};

decfloat C::*const kConstants[] = {&C::m_a, &C::m_b, &C::m_c, &C::m_d, &C::m_e,
                                   &C::m_f, &C::m_g, &C::m_h, &C::m_i, &C::m_j};

using Ctx = QuantificationParametersContext;
const Ctx::Signal kConstantSignals[] = {&Ctx::aValueChanged, &Ctx::bValueChanged, &Ctx::cValueChanged,
                                        &Ctx::dValueChanged, &Ctx::eValueChanged, &Ctx::fValueChanged,
                                        &Ctx::gValueChanged, &Ctx::hValueChanged, &Ctx::iValueChanged,
                                        &Ctx::jValueChanged};
const Ctx::Signal kResultSignals[4][kFieldCount] = {
    {&Ctx::formulaResName_1ValueChanged, &Ctx::formulaResUnit_1ValueChanged, &Ctx::formulaRes_1ValueChanged,
     &Ctx::formulaResLimits_1ValueChanged, &Ctx::formulaResLowerLimit_1ValueChanged,
     &Ctx::formulaResUpperLimit_1ValueChanged, &Ctx::formulaResDecimal_1ValueChanged},
    {&Ctx::formulaResName_2ValueChanged, &Ctx::formulaResUnit_2ValueChanged, &Ctx::formulaRes_2ValueChanged,
     &Ctx::formulaResLimits_2ValueChanged, &Ctx::formulaResLowerLimit_2ValueChanged,
     &Ctx::formulaResUpperLimit_2ValueChanged, &Ctx::formulaResDecimal_2ValueChanged},
    {&Ctx::formulaResName_3ValueChanged, &Ctx::formulaResUnit_3ValueChanged, &Ctx::formulaRes_3ValueChanged,
     &Ctx::formulaResLimits_3ValueChanged, &Ctx::formulaResLowerLimit_3ValueChanged,
     &Ctx::formulaResUpperLimit_3ValueChanged, &Ctx::formulaResDecimal_3ValueChanged},
    {&Ctx::formulaResName_4ValueChanged, &Ctx::formulaResUnit_4ValueChanged, &Ctx::formulaRes_4ValueChanged,
     &Ctx::formulaResLimits_4ValueChanged, &Ctx::formulaResLowerLimit_4ValueChanged,
     &Ctx::formulaResUpperLimit_4ValueChanged, &Ctx::formulaResDecimal_4ValueChanged}};
const Ctx::Signal kAuxNameSignals[] = {&Ctx::formulaResAuxXNameValueChanged, &Ctx::formulaResAuxYNameValueChanged,
                                       &Ctx::formulaResAuxZNameValueChanged};
const Ctx::Signal kAuxValueSignals[] = {&Ctx::formulaResAuxXValueValueChanged,
                                        &Ctx::formulaResAuxYValueValueChanged,
                                        &Ctx::formulaResAuxZValueValueChanged};
const Ctx::Signal kWavelengthSignals[] = {&Ctx::corrValueChanged,        &Ctx::waveLength1ValueChanged,
                                          &Ctx::waveLength2ValueChanged, &Ctx::waveLength3ValueChanged,
                                          &Ctx::waveLength4ValueChanged, &Ctx::waveLength5ValueChanged};
const Ctx::Signal kWavelengthActiveSignals[] = {nullptr,
                                                &Ctx::waveLength1ActiveChanged,
                                                &Ctx::waveLength2ActiveChanged,
                                                &Ctx::waveLength3ActiveChanged,
                                                &Ctx::waveLength4ActiveChanged,
                                                &Ctx::waveLength5ActiveChanged};

// Stored formulas carry superscripts; the keyboard shows carets.
const std::pair<const char*, const char*> kPowers[] = {{"^2", "²"}, {"^3", "³"}, {"^4", "⁴"}, {"^5", "⁵"}};

QString fixedText(const decfloat& value, int decimals)
{
    return QString::fromStdString(rescaled(value, -decimals).toString());
}

} // namespace quantificationparameters_detail

using namespace quantificationparameters_detail;

QuantificationParametersContext::QuantificationParametersContext(hmi::ContextManager* contextManager,
                                                                 int slotIndex)
    : QuantificationParametersContext(contextManager, util::methodSlotId(3, slotIndex).toStdString())
{
}

QuantificationParametersContext::QuantificationParametersContext(hmi::ContextManager* contextManager,
                                                                 const std::string& methodName)
    : MethodParameterContext(QString::fromLatin1(kPage), contextManager, 3, methodName),
      m_pageName(QString::fromLatin1(kPage)), m_returnPage(QString::fromLatin1(kPage))
{
    m_outputRowsStamp = false;
    reloadMethodSteps();
    m_savedBackgroundCorrect =
        m_wavePathHandle.getCopy() ? m_wavePathHandle.getCopy()->getRecord().m_backgroundCorrect : false;

    const UVTranslator& tr = UVTranslator::current();
    using Self = QuantificationParametersContext;
    const std::pair<QString, Setter> setters[] = {
        {methodNameName(), &Self::setMethodNameValue},
        {idNameName(), &Self::setIdNameValue},
        {methodBarcodeName(), &Self::setMethodBarcodeValue},
        {wavelengthLabel(1), &Self::setWaveLength1Value},
        {wavelengthLabel(2), &Self::setWaveLength2Value},
        {wavelengthLabel(3), &Self::setWaveLength3Value},
        {wavelengthLabel(4), &Self::setWaveLength4Value},
        {wavelengthLabel(5), &Self::setWaveLength5Value},
        {tr.getLambdaCorrStr(), &Self::setCorrValue},
        {tr.getConstantStr() + QLatin1String("a"), &Self::setaValue},
        {tr.getConstantStr() + QLatin1String("b"), &Self::setbValue},
        {tr.getConstantStr() + QLatin1String("c"), &Self::setcValue},
        {tr.getConstantStr() + QLatin1String("d"), &Self::setdValue},
        {tr.getConstantStr() + QLatin1String("e"), &Self::seteValue},
        {tr.getConstantStr() + QLatin1String("f"), &Self::setfValue},
        {tr.getConstantStr() + QLatin1String("g"), &Self::setgValue},
        {tr.getConstantStr() + QLatin1String("h"), &Self::sethValue},
        {tr.getConstantStr() + QLatin1String("i"), &Self::setiValue},
        {tr.getConstantStr() + QLatin1String("j"), &Self::setjValue},
        {formulaResName_1Name(), &Self::setFormulaResName_1Value},
        {formulaResName_2Name(), &Self::setFormulaResName_2Value},
        {formulaResName_3Name(), &Self::setFormulaResName_3Value},
        {formulaResName_4Name(), &Self::setFormulaResName_4Value},
        {formulaResUnit_1Name(), &Self::setFormulaResUnit_1Value},
        {formulaResUnit_2Name(), &Self::setFormulaResUnit_2Value},
        {formulaResUnit_3Name(), &Self::setFormulaResUnit_3Value},
        {formulaResUnit_4Name(), &Self::setFormulaResUnit_4Value},
        {formulaRes_1Name(), &Self::setFormulaRes_1Value},
        {formulaRes_2Name(), &Self::setFormulaRes_2Value},
        {formulaRes_3Name(), &Self::setFormulaRes_3Value},
        {formulaRes_4Name(), &Self::setFormulaRes_4Value},
        {formulaResLowerLimit_1Name(), &Self::setFormulaResLowerLimit_1Value},
        {formulaResLowerLimit_2Name(), &Self::setFormulaResLowerLimit_2Value},
        {formulaResLowerLimit_3Name(), &Self::setFormulaResLowerLimit_3Value},
        {formulaResLowerLimit_4Name(), &Self::setFormulaResLowerLimit_4Value},
        {formulaResUpperLimit_1Name(), &Self::setFormulaResUpperLimit_1Value},
        {formulaResUpperLimit_2Name(), &Self::setFormulaResUpperLimit_2Value},
        {formulaResUpperLimit_3Name(), &Self::setFormulaResUpperLimit_3Value},
        {formulaResUpperLimit_4Name(), &Self::setFormulaResUpperLimit_4Value},
        {formulaResAuxXNameName(), &Self::setFormulaResAuxXNameValue},
        {formulaResAuxYNameName(), &Self::setFormulaResAuxYNameValue},
        {formulaResAuxZNameName(), &Self::setFormulaResAuxZNameValue},
        {formulaResAuxXValueName(), &Self::setFormulaResAuxXValueValue},
        {formulaResAuxYValueName(), &Self::setFormulaResAuxYValueValue},
        {formulaResAuxZValueName(), &Self::setFormulaResAuxZValueValue},
        {curveResNameName(), &Self::setCurveResNameValue},
        {curveResUnitName(), &Self::setCurveResUnitValue},
        {lamadaMeasName(), &Self::setLamadaMeasValue},
        {curveResLowerLimitName(), &Self::setCurveResLowerLimitValue},
        {curveResUpperLimitName(), &Self::setCurveResUpperLimitValue},
        {tr.getConcentrationStr(), &Self::setPointConcentration},
    };
    for (const auto& entry : setters)
        m_mapKeyboardSetters.insert(entry.first, entry.second);
    m_bResultDefined = {{true, false, false, false}};
    rememberValues();
    curveDataPointsValue();
    dataPointsModel();
}

QuantificationParametersContext::~QuantificationParametersContext() = default;

void QuantificationParametersContext::takeSteps(const method::MFNode& root)
{
    // What a page wrote into the method directly is stored before the
    // copies are taken anew.
    m_methodSession.commit();
    take(m_wavePathHandle, root);
    take(m_photometricHandle, root);
    take(m_quantificationHandle, root);
    take(m_calculationHandle, root);
}

void QuantificationParametersContext::commitSteps()
{
    m_wavePathHandle.commit();
    m_photometricHandle.commit();
    m_quantificationHandle.commit();
    m_calculationHandle.commit();
}

void QuantificationParametersContext::reloadMethodSteps()
{
    loadSteps();
    clearRun();
    m_blankRestart = false;
    m_curveBlankRestart = false;
    m_bBusy = false;
}

void QuantificationParametersContext::onContextPop()
{
    hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
    const auto resources = provider != nullptr ? provider->getResourceServiceProxy() : nullptr;
    // The user's sample ID and background correction go back in, never the
    // values the standards' pages swapped in.
    restoreSampleIdAndBackgroundCorr();
    if (m_savedBackgroundCorrect && !m_methodSession.isActive() && resources) {
        resources->requestSession(m_methodSession);
        if (m_methodSession.isActive()) {
            std::shared_ptr<method::MFNode> step;
            MethodHelper::findMFByType(*m_methodSession.getMethod().getRoot(), method::MF_WavePath::kTypeId, step);
            if (step && m_wavePathHandle.assign(step))
                m_wavePathHandle.getCopy()->getRecord().m_backgroundCorrect = true;
        }
    }
    MethodParameterContext::onContextPop();
}

void QuantificationParametersContext::rememberValues()
{
    if (m_wavePathHandle.getCopy())
        m_prevLamdaMeasure = m_wavePathHandle.getCopy()->getRecord().m_lamdaMeasure;
    if (m_calculationHandle.getCopy()) {
        const C& calc = m_calculationHandle.getCopy()->getRecord();
        m_prevForceZero = calc.m_forceZero;
        m_prevCurveType = static_cast<int>(calc.m_curveType);
        m_prevCalculationType = static_cast<int>(calc.m_calculationType);
    }
    if (m_opticalPathHandle.getCopy())
        m_prevCuvettePosition = static_cast<int>(m_opticalPathHandle.getCopy()->getRecord().m_cuvettePosition);
}

// Storing ----------------------------------------------------------------------

void QuantificationParametersContext::storeText(std::string* field, const QString& value, Signal changed)
{
    if (field != nullptr)
        store(*field, value.toStdString(), changed);
}

bool QuantificationParametersContext::storeDecimal(decfloat* field, const QString& value, int decimals,
                                                   Signal changed)
{
    const std::optional<double> number = numberOf(value, QStringLiteral("nm"));
    if (field == nullptr || !number)
        return false;
    const decfloat entered(*number);
    if (entered == *field)
        return false;
    *field = rescaled(entered, -decimals);
    stamp();
    if (changed != nullptr)
        Q_EMIT(this->*changed)();
    return true;
}

void QuantificationParametersContext::storeFlag(bool* field, const QString& value, Signal changed)
{
    const int code = codeOf(kYesNo, value);
    if (field != nullptr && code >= 0)
        store(*field, code == 1, changed);
}

QString QuantificationParametersContext::yesNo(const bool* field) const
{
    return field != nullptr ? textOf(kYesNo, *field ? 1 : 0) : QString();
}

// Common rows --------------------------------------------------------------------

QString QuantificationParametersContext::methodNameName() const
{
    return UVTranslator::current().getMethodNameStr();
}

QString QuantificationParametersContext::favoritePositionName() const
{
    return UVTranslator::current().getFavoritePositionStr();
}

QString QuantificationParametersContext::printOutName() const
{
    return UVTranslator::current().getPrintoutStr();
}

QString QuantificationParametersContext::exportToUsbName() const
{
    return UVTranslator::current().getResultExportToUSBStr();
}

QString QuantificationParametersContext::exportToUsbValue() const
{
    return choiceText(kPrintout, fieldOf(m_reportHandle, &MFReportRecord::m_exportToUSB));
}

void QuantificationParametersContext::setExportToUsbValue(const QString& value)
{
    storeCode(fieldOf(m_reportHandle, &MFReportRecord::m_exportToUSB), codeOf(kPrintout, value),
              &Ctx::exportToUsbValueChanged, false);
}

QString QuantificationParametersContext::exportKovaDirectName() const
{
    return UVTranslator::current().getResultExportToKovaDirectStr();
}

QString QuantificationParametersContext::sampleIDName() const
{
    return UVTranslator::current().getSampleIDStr();
}

QString QuantificationParametersContext::idNameName() const
{
    return UVTranslator::current().getIDStr();
}

QString QuantificationParametersContext::methodBarcodeName() const
{
    return UVTranslator::current().getMethodBarcodeStr();
}

// Measurement rows -----------------------------------------------------------------

QString QuantificationParametersContext::pathLengthName() const
{
    return UVTranslator::current().getPathLengthStr();
}

QString QuantificationParametersContext::pathLengthFixedName() const
{
    return UVTranslator::current().getPathLengthFixedStr();
}

void QuantificationParametersContext::setPathLengthFixedValue(const QString& value)
{
    rememberValues();
    const int before = m_prevCuvettePosition;
    MethodParameterContext::setPathLengthFixedValue(value);
    if (m_opticalPathHandle.getCopy() &&
        static_cast<int>(m_opticalPathHandle.getCopy()->getRecord().m_cuvettePosition) != before)
        askCurveDeletion();
}

QString QuantificationParametersContext::normPathName() const
{
    return UVTranslator::current().getResultNormalPathlengthStr();
}

QString QuantificationParametersContext::normPathValue() const
{
    return yesNo(fieldOf(m_opticalPathHandle, &MFOpticalPathRecord::m_normOpticalPath));
}

void QuantificationParametersContext::setNormPathValue(const QString& value)
{
    storeFlag(fieldOf(m_opticalPathHandle, &MFOpticalPathRecord::m_normOpticalPath), value,
              &Ctx::normPathValueChanged);
}

QString QuantificationParametersContext::quantificationBackgroundCorrName() const
{
    return UVTranslator::current().getBackGroundCorrStr();
}

QString QuantificationParametersContext::quantificationBackgroundCorrValue() const
{
    return yesNo(fieldOf(m_wavePathHandle, &W::m_backgroundCorrect));
}

void QuantificationParametersContext::setQuantificationBackgroundCorrValue(const QString& value)
{
    storeFlag(fieldOf(m_wavePathHandle, &W::m_backgroundCorrect), value,
              &Ctx::quantificationBackgroundCorrValueChanged);
}

QString QuantificationParametersContext::corrName() const
{
    return UVTranslator::current().getLambdaCorrStr();
}

QString QuantificationParametersContext::corrValue() const
{
    return wavelengthText(0);
}

void QuantificationParametersContext::setCorrValue(const QString& value)
{
    setWavelength(0, value, true);
}

QString QuantificationParametersContext::quantificationCalibName() const
{
    return UVTranslator::current().getCalculationTypeStr();
}

QString QuantificationParametersContext::quantificationCalibValue() const
{
    if (!m_calculationHandle.getCopy())
        return QString();
    return textOf(kCalculation, m_calculationHandle.getCopy()->getRecord().m_calculationType == 2 ? 2 : 1);
}

void QuantificationParametersContext::setQuantificationCalibValue(const QString& value)
{
    const int type = codeOf(kCalculation, value);
    if (type < 0 || !m_calculationHandle.getCopy())
        return;
    rememberValues();
    if (m_photometricHandle.getCopy())
        setCode(m_photometricHandle.getCopy()->getRecord().m_unit, type == 1 ? 3 : 1);
    C& calc = m_calculationHandle.getCopy()->getRecord();
    if (static_cast<int>(calc.m_calculationType) == type)
        return;
    stamp();
    setCode(calc.m_calculationType, type);
    Q_EMIT quantificationCalibValueChanged();
    if (type == 1)
        askCurveDeletion();
}

// Curve rows -----------------------------------------------------------------------

QString QuantificationParametersContext::curveResNameName() const
{
    return UVTranslator::current().getNameStr();
}

QString QuantificationParametersContext::curveResNameValue() const
{
    const std::string* field = fieldOf(m_quantificationHandle, &Q::m_result_curve_name);
    return field != nullptr ? QString::fromStdString(*field) : QString();
}

void QuantificationParametersContext::setCurveResNameValue(const QString& value)
{
    storeText(fieldOf(m_quantificationHandle, &Q::m_result_curve_name), value, &Ctx::curveResNameValueChanged);
}

QString QuantificationParametersContext::curveResUnitName() const
{
    return UVTranslator::current().getUnitStr();
}

QString QuantificationParametersContext::curveResUnitValue() const
{
    const std::string* field = fieldOf(m_quantificationHandle, &Q::m_result_curve_unit);
    return field != nullptr ? QString::fromStdString(*field) : QString();
}

void QuantificationParametersContext::setCurveResUnitValue(const QString& value)
{
    storeText(fieldOf(m_quantificationHandle, &Q::m_result_curve_unit), value, &Ctx::curveResUnitValueChanged);
}

QString QuantificationParametersContext::decimals_A_Value() const
{
    return numberText(fieldOf(m_quantificationHandle, &Q::m_result_curve_decimals));
}

void QuantificationParametersContext::setDecimals_A_Value(const QString& value)
{
    int decimals = 0;
    auto* field = fieldOf(m_quantificationHandle, &Q::m_result_curve_decimals);
    if (field == nullptr || !integerOf(value, 0, 4, decimals) || static_cast<int>(*field) == decimals)
        return;
    setCode(*field, decimals);
    stamp();
    m_quantificationHandle.commit();
    Q_EMIT decimals_A_ValueChanged();
}

QString QuantificationParametersContext::lamadaMeasName() const
{
    return UVTranslator::current().getResultLamadaMeasStr();
}

QString QuantificationParametersContext::lamadaMeasValue() const
{
    const decfloat* field = fieldOf(m_wavePathHandle, &W::m_lamdaMeasure);
    return field != nullptr ? fixedText(*field, 1) + QStringLiteral(" nm") : QString();
}

void QuantificationParametersContext::setLamadaMeasValue(const QString& value)
{
    rememberValues();
    if (storeDecimal(fieldOf(m_wavePathHandle, &W::m_lamdaMeasure), value, 1, &Ctx::lamadaMeasValueChanged))
        askCurveDeletion();
}

QString QuantificationParametersContext::curveResLimitsName() const
{
    return UVTranslator::current().getResultLimitStr();
}

QString QuantificationParametersContext::curveResLimitsValue() const
{
    return yesNo(fieldOf(m_quantificationHandle, &Q::m_result_curve_limits));
}

void QuantificationParametersContext::setCurveResLimitsValue(const QString& value)
{
    storeFlag(fieldOf(m_quantificationHandle, &Q::m_result_curve_limits), value, &Ctx::curveResLimitsValueChanged);
}

QString QuantificationParametersContext::curveResLowerLimitName() const
{
    return UVTranslator::current().getLowerLimitStr();
}

QString QuantificationParametersContext::curveResLowerLimitValue() const
{
    const decfloat* field = fieldOf(m_quantificationHandle, &Q::m_result_curve_lowerlimit);
    return field != nullptr ? fixedText(*field, 4) : QString();
}

void QuantificationParametersContext::setCurveResLowerLimitValue(const QString& value)
{
    storeDecimal(fieldOf(m_quantificationHandle, &Q::m_result_curve_lowerlimit), value, 4,
                 &Ctx::curveResLowerLimitValueChanged);
}

QString QuantificationParametersContext::curveResUpperLimitName() const
{
    return UVTranslator::current().getUpperLimitStr();
}

QString QuantificationParametersContext::curveResUpperLimitValue() const
{
    const decfloat* field = fieldOf(m_quantificationHandle, &Q::m_result_curve_upperlimit);
    return field != nullptr ? fixedText(*field, 4) : QString();
}

void QuantificationParametersContext::setCurveResUpperLimitValue(const QString& value)
{
    storeDecimal(fieldOf(m_quantificationHandle, &Q::m_result_curve_upperlimit), value, 4,
                 &Ctx::curveResUpperLimitValueChanged);
}

QString QuantificationParametersContext::curveResTypeName() const
{
    return UVTranslator::current().getResultCurveStr();
}

QString QuantificationParametersContext::curveResTypeValue() const
{
    return choiceText(kCurve, fieldOf(m_calculationHandle, &C::m_curveType));
}

void QuantificationParametersContext::setCurveResTypeValue(const QString& value)
{
    auto* field = fieldOf(m_calculationHandle, &C::m_curveType);
    const int type = codeOf(kCurve, value);
    rememberValues();
    if (field == nullptr || type < 0 || static_cast<int>(*field) == type)
        return;
    storeCode(field, type, &Ctx::curveResTypeValueChanged);
    askCurveUpdate();
}

QString QuantificationParametersContext::curveForceZeroName() const
{
    return UVTranslator::current().getResultForceStr();
}

QString QuantificationParametersContext::curveForceZeroValue() const
{
    return yesNo(fieldOf(m_calculationHandle, &C::m_forceZero));
}

void QuantificationParametersContext::setCurveForceZeroValue(const QString& value)
{
    bool* field = fieldOf(m_calculationHandle, &C::m_forceZero);
    const int code = codeOf(kYesNo, value);
    rememberValues();
    if (field == nullptr || code < 0 || *field == (code == 1))
        return;
    store(*field, code == 1, &Ctx::curveForceZeroValueChanged);
    askCurveUpdate();
}

QString QuantificationParametersContext::curveDataPointsName() const
{
    return UVTranslator::current().getDatapointsStr();
}

// Constants --------------------------------------------------------------------------

QString QuantificationParametersContext::constantText(int index) const
{
    const decfloat* field = index >= 0 && index < 10 ? fieldOf(m_calculationHandle, kConstants[index]) : nullptr;
    return field != nullptr ? fixedText(*field, 4) : QString();
}

void QuantificationParametersContext::setConstant(int index, const QString& value)
{
    if (index >= 0 && index < 10)
        storeDecimal(fieldOf(m_calculationHandle, kConstants[index]), value, 4, kConstantSignals[index]);
}

// Formula results ----------------------------------------------------------------------

QString QuantificationParametersContext::resultLabel(int field, int result) const
{
    const UVTranslator& tr = UVTranslator::current();
    QString label;
    switch (field) {
    case kFieldName:
        label = tr.getNameStr();
        break;
    case kFieldUnit:
        label = tr.getUnitStr();
        break;
    case kFieldFormula:
        label = tr.getECalculationType_formulaStr();
        break;
    case kFieldLimits:
        label = tr.getResultLimitStr();
        break;
    case kFieldLower:
        label = tr.getLowerLimitStr();
        break;
    case kFieldUpper:
        label = tr.getUpperLimitStr();
        break;
    default:
        label = tr.getDecimalPlaceStr();
        break;
    }
    return label + QLatin1Char('_') + QString::number(result);
}

QString QuantificationParametersContext::resultText(int field, int result) const
{
    if (!m_quantificationHandle.getCopy() || result < 1 || result > 4)
        return QString();
    const Q& record = m_quantificationHandle.getCopy()->getRecord();
    const ResultFields& fields = kResults[result - 1];
    switch (field) {
    case kFieldName:
        return QString::fromStdString(record.*fields.name);
    case kFieldUnit:
        return QString::fromStdString(record.*fields.unit);
    case kFieldFormula: {
        QString formula = QString::fromStdString(record.*fields.formula);
        for (const auto& power : kPowers)
            formula.replace(QString::fromUtf8(power.second), QString::fromUtf8(power.first));
        return formula;
    }
    case kFieldLimits:
        return yesNo(&(record.*fields.limits));
    case kFieldLower:
        return fixedText(record.*fields.lower, 4);
    case kFieldUpper:
        return fixedText(record.*fields.upper, 4);
    default:
        return QString::number(static_cast<int>(record.*fields.decimal));
    }
}

void QuantificationParametersContext::setResult(int field, int result, const QString& value)
{
    if (!m_quantificationHandle.getCopy() || result < 1 || result > 4 || field < 0 || field >= kFieldCount)
        return;
    Q& record = m_quantificationHandle.getCopy()->getRecord();
    const ResultFields& fields = kResults[result - 1];
    const Signal changed = kResultSignals[result - 1][field];
    switch (field) {
    case kFieldName:
        storeText(&(record.*fields.name), value, changed);
        refreshResultsModel();
        break;
    case kFieldUnit:
        storeText(&(record.*fields.unit), value, changed);
        refreshResultsModel();
        break;
    case kFieldFormula: {
        QString formula = value;
        for (const auto& power : kPowers)
            formula.replace(QString::fromUtf8(power.first), QString::fromUtf8(power.second));
        storeText(&(record.*fields.formula), formula, changed);
        break;
    }
    case kFieldLimits:
        storeFlag(&(record.*fields.limits), value, changed);
        break;
    case kFieldLower:
        storeDecimal(&(record.*fields.lower), value, 4, changed);
        break;
    case kFieldUpper:
        storeDecimal(&(record.*fields.upper), value, 4, changed);
        break;
    default: {
        int decimals = 0;
        if (integerOf(value, 0, 4, decimals))
            storeCode(&(record.*fields.decimal), decimals, changed);
        break;
    }
    }
}

QString QuantificationParametersContext::formulaNumOfResName() const
{
    return UVTranslator::current().getResultResnumberStr();
}

QString QuantificationParametersContext::formulaNumOfResValue() const
{
    return numberText(fieldOf(m_quantificationHandle, &Q::m_resultNum));
}

void QuantificationParametersContext::setFormulaNumOfResValue(const QString& value)
{
    int count = 0;
    if (integerOf(value, 0, 4, count))
        storeCode(fieldOf(m_quantificationHandle, &Q::m_resultNum), count, &Ctx::formulaNumOfResChanged);
}

// Sample factors ---------------------------------------------------------------------

QString QuantificationParametersContext::formulaResAuxValueName() const
{
    return UVTranslator::current().getSampleFactorsStr();
}

QString QuantificationParametersContext::formulaResAuxValueValue() const
{
    return numberText(fieldOf(m_quantificationHandle, &Q::m_auxValue));
}

void QuantificationParametersContext::setFormulaResAuxValueValue(const QString& value)
{
    int count = 0;
    if (integerOf(value, 0, 3, count))
        storeCode(fieldOf(m_quantificationHandle, &Q::m_auxValue), count, &Ctx::formulaResAuxValueValueChanged);
}

QString QuantificationParametersContext::auxLabel(int factor, bool value) const
{
    const UVTranslator& tr = UVTranslator::current();
    return QString::fromLatin1(kAuxLetters[factor]) + QLatin1Char(' ') +
           (value ? tr.getDefaultStr() : tr.getNameStr());
}

QString QuantificationParametersContext::auxName(int factor) const
{
    const std::string* field = fieldOf(m_quantificationHandle, kAux[factor].name);
    return field != nullptr ? QString::fromStdString(*field) : QString();
}

void QuantificationParametersContext::setAuxName(int factor, const QString& value)
{
    storeText(fieldOf(m_quantificationHandle, kAux[factor].name), value, kAuxNameSignals[factor]);
    refreshAuxValuesModel();
}

QString QuantificationParametersContext::auxValueText(int factor) const
{
    const decfloat* field = fieldOf(m_quantificationHandle, kAux[factor].value);
    return field != nullptr ? fixedText(*field, 4) : QString();
}

void QuantificationParametersContext::setAuxValue(int factor, const QString& value, bool announced)
{
    if (storeDecimal(fieldOf(m_quantificationHandle, kAux[factor].value), value, 4,
                     announced ? kAuxValueSignals[factor] : nullptr) &&
        announced)
        refreshAuxValuesModel();
}

bool QuantificationParametersContext::auxActive(int factor) const
{
    const bool* field = fieldOf(m_quantificationHandle, kAux[factor].active);
    return field != nullptr && *field;
}

void QuantificationParametersContext::setAuxActive(int factor, bool active)
{
    bool* field = fieldOf(m_quantificationHandle, kAux[factor].active);
    if (field == nullptr)
        return;
    *field = active;
    stamp();
}

int QuantificationParametersContext::auxOfRow(int row) const
{
    int seen = 0;
    for (int factor = 0; factor < 3; ++factor) {
        if (!auxActive(factor))
            continue;
        if (seen == row)
            return factor;
        ++seen;
    }
    return -1;
}

model::TextRows QuantificationParametersContext::auxRows()
{
    model::TextRows rows;
    for (int factor = 0; factor < 3; ++factor)
        if (auxActive(factor))
            rows.push_back({QString::fromLatin1(kAuxLetters[factor]), auxName(factor), auxValueText(factor)});
    return rows;
}

void QuantificationParametersContext::refreshAuxValuesModel()
{
    const model::TextRows rows = auxRows();
    setFormulaResAuxValueValue(QString::number(rows.size()));
    if (m_auxValuesModel == nullptr) {
        const UVTranslator& tr = UVTranslator::current();
        m_auxValuesModel =
            new model::NormalListModel(this, {QString(), tr.getNameStr(), tr.getResultDefaultValueStr()}, rows, false);
    } else {
        m_auxValuesModel->updateData(rows);
    }
}

model::NormalListModel* QuantificationParametersContext::auxValuesModel()
{
    if (m_auxValuesModel == nullptr)
        refreshAuxValuesModel();
    return m_auxValuesModel;
}

void QuantificationParametersContext::goListLAuxValuesParam()
{
    refreshAuxValuesModel();
    openPage(QString::fromLatin1(kAuxListPage));
}

void QuantificationParametersContext::addAuxValueItem(int)
{
    if (!m_quantificationHandle.getCopy())
        return;
    int factor = 0;
    while (factor < 3 && auxActive(factor))
        ++factor;
    if (factor == 3)
        return;
    Q& record = m_quantificationHandle.getCopy()->getRecord();
    record.*kAux[factor].name = kAuxLetters[factor];
    record.*kAux[factor].value = rescaled(decfloat(1), -4);
    setAuxActive(factor, true);
    refreshAuxValuesModel();
    rowClicked(factor);
}

void QuantificationParametersContext::delAuxValueItem(int index)
{
    const int factor = auxOfRow(index);
    if (factor >= 0)
        setAuxActive(factor, false);
    refreshAuxValuesModel();
    closePage(m_returnPage);
}

// The result list ----------------------------------------------------------------------

model::TextRows QuantificationParametersContext::resultRows()
{
    model::TextRows rows;
    for (int result = 1; result <= 4; ++result)
        if (m_bResultDefined[result - 1])
            rows.push_back({QString::number(rows.size() + 1), resultText(kFieldName, result), resultText(kFieldUnit, result)});
    return rows;
}

void QuantificationParametersContext::refreshResultsModel()
{
    if (m_resultsModel == nullptr)
        return;
    m_resultsModel->updateData(resultRows());
}

model::NormalListModel* QuantificationParametersContext::resultsModel()
{
    if (m_resultsModel == nullptr) {
        const int count = formulaNumOfResValue().toInt();
        for (int result = 1; result <= 4 && result <= count; ++result)
            m_bResultDefined[result - 1] = true;
        const UVTranslator& tr = UVTranslator::current();
        m_resultsModel =
            new model::NormalListModel(this, {QString(), tr.getNameStr(), tr.getUnitStr()}, resultRows(), false);
    }
    return m_resultsModel;
}

void QuantificationParametersContext::addResultsItem(int index)
{
    if (index >= 0 && index <= 3)
        m_bResultDefined[index] = true;
    refreshResultsModel();
    setFormulaNumOfResValue(QString::number(index + 1));
    rowClicked(index);
}

void QuantificationParametersContext::delResultsItem(int index)
{
    const UVTranslator& tr = UVTranslator::current();
    showPopup(2, 19, tr.getPopupDelResDefTitleStr(), tr.getPopupDelResDefContentStr(), [this, index](int answer) {
        if (answer == 13)
            doDelResultsItem(index);
    });
}

void QuantificationParametersContext::doDelResultsItem(int index)
{
    const int count = formulaNumOfResValue().toInt();
    auto reset = [this](int result) {
        const UVTranslator& tr = UVTranslator::current();
        setResult(kFieldName, result, QString());
        setResult(kFieldUnit, result, QString());
        setResult(kFieldFormula, result, QString());
        setResult(kFieldLimits, result, tr.getBoolNoStr());
        setResult(kFieldLower, result, QStringLiteral("0.0000"));
        setResult(kFieldUpper, result, QStringLiteral("1000.0000"));
        setResult(kFieldDecimal, result, QStringLiteral("1"));
    };
    if (count >= 2 && count <= 4) {
        for (int result = index + 1; result <= count - 1; ++result)
            for (int field = 0; field < kFieldCount; ++field)
                setResult(field, result, resultText(field, result + 1));
        reset(count);
        m_bResultDefined[count - 1] = false;
    } else if (count == 1 && index == 0) {
        reset(1);
    }
    refreshResultsModel();
    if (count >= 1)
        setFormulaNumOfResValue(QString::number(count - 1));
    closePage(m_returnPage);
}

// Wavelengths ----------------------------------------------------------------------------

decfloat* QuantificationParametersContext::wavelengthField(int number) const
{
    if (!m_wavePathHandle.getCopy() || number < 0 || number > 5)
        return nullptr;
    W& wave = m_wavePathHandle.getCopy()->getRecord();
    decfloat* const fields[] = {&wave.m_lamdaCorrect, &wave.m_wavelength1, &wave.m_wavelength2,
                                &wave.m_wavelength3,  &wave.m_wavelength4, &wave.m_wavelength5};
    return fields[number];
}

bool* QuantificationParametersContext::wavelengthActiveField(int number) const
{
    if (!m_wavePathHandle.getCopy() || number < 1 || number > 5)
        return nullptr;
    W& wave = m_wavePathHandle.getCopy()->getRecord();
    bool* const fields[] = {&wave.m_wavelength1Active, &wave.m_wavelength2Active, &wave.m_wavelength3Active,
                            &wave.m_wavelength4Active, &wave.m_wavelength5Active};
    return fields[number - 1];
}

QString QuantificationParametersContext::wavelengthLabel(int number)
{
    return util::NonTranslationStr::getWavelengthATStr().arg(number);
}

QString QuantificationParametersContext::wavelengthText(int number) const
{
    const decfloat* field = wavelengthField(number);
    return field != nullptr ? fixedText(*field, 1) + QStringLiteral(" nm") : QString();
}

void QuantificationParametersContext::setWavelength(int number, const QString& value, bool announced)
{
    if (!storeDecimal(wavelengthField(number), value, 1, announced ? kWavelengthSignals[number] : nullptr))
        return;
    if (announced && number >= 1)
        refreshLamadaList();
}

QString QuantificationParametersContext::wavelengthActiveText(int number) const
{
    return yesNo(wavelengthActiveField(number));
}

void QuantificationParametersContext::setWavelengthActive(int number, const QString& value)
{
    if (number < 1 || number > 5)
        return;
    const Signal changed = kWavelengthActiveSignals[number];
    bool* field = wavelengthActiveField(number);
    const int code = codeOf(kYesNo, value);
    if (field == nullptr || code < 0 || *field == (code == 1))
        return;
    *field = code == 1;
    stamp();
    refreshLamadaList();
    Q_EMIT(this->*changed)();
}

QString QuantificationParametersContext::waveLengthsValue() const
{
    return numberText(fieldOf(m_wavePathHandle, &W::m_wavelengthNum));
}

void QuantificationParametersContext::setWaveLengthsValue(const QString& value)
{
    int count = 0;
    auto* field = fieldOf(m_wavePathHandle, &W::m_wavelengthNum);
    if (field == nullptr || !integerOf(value, 0, 5, count))
        return;
    store(*field, static_cast<std::int16_t>(count), &Ctx::waveLengthsValueChanged);
}

model::TextRows QuantificationParametersContext::lamadaRows()
{
    model::TextRows rows;
    for (int number = 1; number <= 5; ++number) {
        const bool* active = wavelengthActiveField(number);
        if (active != nullptr && *active)
            rows.push_back({QString::number(number), wavelengthLabel(number), wavelengthText(number)});
    }
    return rows;
}

model::NormalListModel* QuantificationParametersContext::lamadaModel()
{
    if (m_lamadaModel == nullptr) {
        const model::TextRows rows = lamadaRows();
        if (auto* count = fieldOf(m_wavePathHandle, &W::m_wavelengthNum))
            *count = static_cast<std::int16_t>(rows.size());
        const UVTranslator& tr = UVTranslator::current();
        m_lamadaModel =
            new model::NormalListModel(this, {QString(), tr.getNameStr(), tr.getWavelengthStr()}, rows, false);
    }
    return m_lamadaModel;
}

void QuantificationParametersContext::refreshLamadaList()
{
    const model::TextRows rows = lamadaRows();
    if (auto* count = fieldOf(m_wavePathHandle, &W::m_wavelengthNum))
        *count = static_cast<std::int16_t>(rows.size());
    Q_EMIT waveLengthsValueChanged();
    if (m_lamadaModel != nullptr)
        m_lamadaModel->updateData(rows);
}

void QuantificationParametersContext::addLamadaItem(int index)
{
    const QString yes = UVTranslator::current().getBoolYesStr();
    const bool* first = wavelengthActiveField(1);
    if (first == nullptr)
        return;
    if (!*first) {
        setWaveLength1Active(yes);
        rowClicked(0);
        return;
    }
    for (int number = 2; number <= 5; ++number) {
        if (*wavelengthActiveField(number))
            continue;
        *wavelengthField(number) = rescaled(decfloat(400), -1);
        setWavelengthActive(number, yes);
        rowClicked(number - 1);
        return;
    }
    rowClicked(index);
}

void QuantificationParametersContext::delLamadaItem(int index)
{
    if (index >= 0 && index <= 4)
        setWavelengthActive(index + 1, UVTranslator::current().getBoolNoStr());
    closePage(m_returnPage);
}

void QuantificationParametersContext::delAllLamadaItem()
{
    const UVTranslator& tr = UVTranslator::current();
    showPopup(2, 19, tr.getEGUIDEPopupType_WarningStr(), tr.getPopupdeldatapointcontentStr(), [this](int answer) {
        if (answer != 13)
            return;
        for (int number = 2; number <= 5; ++number)
            setWavelengthActive(number, UVTranslator::current().getBoolNoStr());
    });
}

} // namespace context
