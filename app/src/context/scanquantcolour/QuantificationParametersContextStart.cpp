// The quantification screen's keyboards, its formula check and its starts:
// sample runs, blank-only runs and the runs of one standard.

#include "context/shared/ContextHelper.h"
#include "context/measurement/OnlineScreenBlankContext.h"
#include "context/parameters/ParameterFields.h"
#include "context/scanquantcolour/QuantificationParametersContext.h"
#include "context/shared/ScreenPopups.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/InteractionController.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/helper/MethodHelper.h"
#include "model/BrelantisKeyboardInteractionModel.h"
#include "model/BrelantisKeyboardModel.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/RunMode.h"
#include "setup/ScreenSaver.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

namespace context {

namespace quantificationstart_detail {

using translator::UVTranslator;
using namespace parameterfields;

decfloat rounded(double value, int decimals)
{
    return rescaled(decfloat(value), -decimals);
}

} // namespace quantificationstart_detail

using namespace quantificationstart_detail;

// Formulas -------------------------------------------------------------------------------

bool QuantificationParametersContext::isFormulaValid(const QString& formula) const
{
    if (formula.isEmpty() || !m_wavePathHandle.getCopy() || !m_calculationHandle.getCopy())
        return false;
    for (int number = 1; number <= 5; ++number) {
        const QString digit = QString::number(number);
        if ((formula.contains(QLatin1Char('A') + digit) || formula.contains(QLatin1Char('T') + digit)) &&
            !*wavelengthActiveField(number))
            return false;
    }
    const char* const constants = "abcdefghij";
    for (int index = 0; index < 10; ++index)
        if (formula.contains(QLatin1Char(constants[index])) &&
            decfloat(constantText(index).toStdString().c_str()) == decfloat(0))
            return false;
    const char* const factors = "xyz";
    for (int factor = 0; factor < 3; ++factor)
        if (formula.contains(QLatin1Char(factors[factor])) && !auxActive(factor))
            return false;
    for (int factor = 0; factor < 3; ++factor)
        if (formula.contains(QLatin1Char(factors[factor])) &&
            decfloat(auxValueText(factor).toStdString().c_str()) == decfloat(0))
            return false;
    return true;
}

bool QuantificationParametersContext::areFormulasValid() const
{
    if (!m_quantificationHandle.getCopy())
        return false;
    const MFQuantificationRecord& record = m_quantificationHandle.getCopy()->getRecord();
    const std::string* const formulas[] = {&record.m_result_1_formula, &record.m_result_2_formula,
                                           &record.m_result_3_formula, &record.m_result_4_formula};
    const int count = record.m_resultNum >= 1 && record.m_resultNum <= 3 ? record.m_resultNum : 4;
    for (int result = 0; result < count; ++result)
        if (!isFormulaValid(QString::fromStdString(*formulas[result])))
            return false;
    return true;
}

void QuantificationParametersContext::showInvalidFormulaPopup()
{
    const UVTranslator& tr = UVTranslator::current();
    showPopup(1, 5, tr.getPopInfo1001InvalidFormulaTitleStr(), tr.getPopInfo1002InvalidFormulaContentStr(),
              [this](int answer) {
                  if (answer == 11 && m_pageName == QLatin1String(kPage))
                      setEditMode();
              });
}

// Keyboards --------------------------------------------------------------------------------

void QuantificationParametersContext::showStringKeyboardInteraction(const QString& buttonName,
                                                                    const QString& buttonValue)
{
    const UVTranslator& tr = UVTranslator::current();
    m_barcodeInputAllowed = false;
    m_strButtonName = buttonName;
    auto among = [&buttonName](std::initializer_list<QString> labels) {
        for (const QString& label : labels)
            if (label == buttonName)
                return true;
        return false;
    };
    const QString constant = tr.getConstantStr();
    QStringList constantLabels;
    for (const char letter : std::string("abcdefghij"))
        constantLabels << constant + QLatin1Char(letter);

    model::BrelantisKeyboardModel* keyboard = nullptr;
    bool textKeyboard = false;
    // The keyboard shown last goes when another comes.
    auto replaceKeyboard = [this] {
        if (model::BrelantisKeyboardModel* previous = currentKeyboard())
            previous->deleteLater();
    };
    // A numeric keyboard over the value shown, within the bounds.
    auto numeric = [&](const decfloat& minimum, const decfloat& maximum, int decimals, const QString& unit) {
        replaceKeyboard();
        m_keyboardNumber = rounded(leadingNumber(buttonValue), decimals);
        keyboard = createNumericKeyboard(buttonName, &m_keyboardNumber, rescaled(minimum, -decimals),
                                         rescaled(maximum, -decimals), decimals, true, unit);
    };
    auto limit = [this](int result, bool upper) {
        return decfloat(resultText(upper ? 5 : 4, result).toStdString().c_str());
    };
    if (among({methodNameName(), idNameName(), methodBarcodeName()})) {
        replaceKeyboard();
        m_keyboardText = buttonValue.toStdString();
        keyboard = createTextKeyboard(buttonName, &m_keyboardText, 0, 20);
        m_barcodeInputAllowed = buttonName == idNameName();
        textKeyboard = true;
    } else if (among({formulaResName_1Name(), formulaResName_2Name(), formulaResName_3Name(), formulaResName_4Name(),
                      formulaResUnit_1Name(), formulaResUnit_2Name(), formulaResUnit_3Name(), formulaResUnit_4Name(),
                      curveResNameName(), curveResUnitName(), formulaResAuxXNameName(), formulaResAuxYNameName(),
                      formulaResAuxZNameName()})) {
        replaceKeyboard();
        m_keyboardText = buttonValue.toStdString();
        keyboard = createTextKeyboard(buttonName, &m_keyboardText, 0, 10);
    } else if (among({corrName(), lamadaMeasName(), wavelengthLabel(1), wavelengthLabel(2), wavelengthLabel(3),
                      wavelengthLabel(4), wavelengthLabel(5)})) {
        numeric(wavelengthLimit(g_InstrumentType.wavelengthLowerLimit() / 10 * 10),
                wavelengthLimit(g_InstrumentType.wavelengthUpperLimit() / 10 * 10), 1, QStringLiteral("nm"));
        keyboard->setStep(ContextHelper::wavelengthStep());
    } else if (constantLabels.contains(buttonName) ||
               among({formulaResAuxXValueName(), formulaResAuxYValueName(), formulaResAuxZValueName()})) {
        numeric(decfloat(-100000), decfloat(100000), 4, QString());
    } else if (among({formulaRes_1Name(), formulaRes_2Name(), formulaRes_3Name(), formulaRes_4Name()})) {
        showFormulaKeyboard(buttonValue);
        return;
    } else if (among({formulaResLowerLimit_1Name(), formulaResLowerLimit_2Name(), formulaResLowerLimit_3Name(),
                      formulaResLowerLimit_4Name()})) {
        numeric(decfloat(-100000), limit(buttonName.right(1).toInt(), true), 4, QString());
    } else if (buttonName == curveResLowerLimitName()) {
        numeric(decfloat(-100000), decfloat(curveResUpperLimitValue().toStdString().c_str()), 4, QString());
    } else if (among({formulaResUpperLimit_1Name(), formulaResUpperLimit_2Name(), formulaResUpperLimit_3Name(),
                      formulaResUpperLimit_4Name()})) {
        numeric(limit(buttonName.right(1).toInt(), false), decfloat(100000), 4, QString());
    } else if (buttonName == curveResUpperLimitName()) {
        numeric(decfloat(curveResLowerLimitValue().toStdString().c_str()), decfloat(100000), 4, QString());
    } else if (buttonName == tr.getConcentrationStr()) {
        numeric(decfloat(0), decfloat(1000000), 5, curveResUnitValue());
    } else {
        return;
    }
    connect(keyboard, &model::BrelantisKeyboardModel::keyboardResponse, this,
            &QuantificationParametersContext::keyboardResponse);
    if (textKeyboard)
        keyboard->showTextKeyboard(false, false, false);
    else
        keyboard->showNumericKeyboard();
}

void QuantificationParametersContext::showFormulaKeyboard(const QString& value)
{
    hmi::InteractionController* controller = interactionController();
    if (controller == nullptr || !m_wavePathHandle.getCopy())
        return;
    auto data = std::make_unique<model::BrelantisKeyboardInteractionModel::FormulaSelectionData>(3);
    QStringList& wavelengths = (*data)[0];
    for (int number = 1; number <= 5 && *wavelengthActiveField(number); ++number)
        wavelengths << QString::fromStdString(wavelengthField(number)->toString());
    for (int index = 0; index < 10; ++index)
        (*data)[1] << constantText(index);
    for (int factor = 0; factor < 3; ++factor) {
        const bool usable = auxActive(factor) && decfloat(auxValueText(factor).toStdString().c_str()) != decfloat(0);
        (*data)[2] << (usable ? QStringLiteral("true") : QStringLiteral("false")) << auxName(factor);
    }
    auto keyboard = std::make_unique<model::BrelantisKeyboardInteractionModel>(
        model::BrelantisKeyboardInteractionModel::BrelantisKeyboardType_Formula, std::move(data),
        UVTranslator::current().getEnterFormulaStr(), value, 1, 100, true);
    connect(keyboard.get(), &model::BrelantisKeyboardInteractionModel::keyboardResponse, this,
            &QuantificationParametersContext::keyboardResponse);
    connect(keyboard.get(), &model::BrelantisKeyboardInteractionModel::valueChanged, this,
            &ParameterContext::itemValueChanged);
    std::unique_ptr<model::AbstractInteractionModel> model(std::move(keyboard));
    controller->startInteraction(model, true);
}

void QuantificationParametersContext::keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result)
{
    if (result.result != model::KeyboardInteractionModel::KeyboardResult_Ok)
        return;
    if (m_strButtonName == methodBarcodeName()) {
        const QString label = m_strButtonName;
        checkMethodBarcode(
            result.value, [this] { return methodBarcodeValue(); },
            [this, label](const QString& text) { acceptKeyboardText(label, text); },
            [this, label](const QString& text) { showStringKeyboardInteraction(label, text); });
        return;
    }
    acceptKeyboardText(m_strButtonName, result.value);
}

void QuantificationParametersContext::acceptKeyboardText(const QString& label, const QString& text)
{
    QString value = text;
    if (label == corrName() || label == lamadaMeasName())
        value = ContextHelper::roundToWavelengthStepText(text, ContextHelper::wavelengthStep());
    for (int number = 1; number <= 5; ++number)
        if (label == wavelengthLabel(number))
            value = ContextHelper::roundToWavelengthStepText(text, ContextHelper::wavelengthStep());
    const auto setter = m_mapKeyboardSetters.constFind(label);
    if (setter != m_mapKeyboardSetters.constEnd() && *setter != nullptr)
        (this->*(*setter))(value);
}

// Starts ------------------------------------------------------------------------------------

void QuantificationParametersContext::setStartBtnEnabled(bool bValue)
{
    if (m_startBtnEnabled == bValue)
        return;
    m_startBtnEnabled = bValue;
    Q_EMIT startBtnEnabledChanged();
}

void QuantificationParametersContext::unlockClicks(const char* caller, int line)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "QuantificationParametersContext::%s(%d) enable all clicks.", caller,
             line);
    g_AllClicksDisabled = 0;
}

void QuantificationParametersContext::refuseStart()
{
    m_bBusy = false;
    setIsWaittingShow(false);
    showError(kSystemErrorGroup, kStoreRefusedSub);
}

bool QuantificationParametersContext::blankUsable()
{
    std::string factor;
    const int position =
        m_opticalPathHandle.getCopy() ? static_cast<int>(m_opticalPathHandle.getCopy()->getRecord().m_cuvettePosition)
                                      : 0;
    ContextHelper::generateBlankRelatedFactor(m_methodSession, factor, true, position);
    return checkBlankVaild(proxyProvider(), m_blankHandle, m_opticalPathHandle, factor);
}

void QuantificationParametersContext::startButtonEvent(bool isCuvetteRestart)
{
    if (m_bBusy)
        return;
    m_bBusy = true;
    if (!hasMethod()) {
        refuseStart();
        return;
    }
    calculateCurve();
    setup::ScreenSaver::instance()->stop();
    hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
    if (runningJobId() != 0 || startPending() || provider == nullptr) {
        m_bBusy = false;
        return;
    }
    ContextHelper::isRsctResponseCorrectlyAsync(provider->getResourceServiceProxy(), this,
                                                [this, isCuvetteRestart](bool answered) {
                                                    if (!answered) {
                                                        m_bBusy = false;
                                                        setIsWaittingShow(false);
                                                        showError(kSystemErrorGroup, kStartCellErrorSub);
                                                        return;
                                                    }
                                                    startChecked(isCuvetteRestart);
                                                });
}

void QuantificationParametersContext::startChecked(bool isCuvetteRestart)
{
    if (g_isInitFailed)
        popups::beep(*this, 3);
    hmi::component::HmiProxyProvider* hmi = getHmiProxyProvider();
    if (ContextHelper::popupInitFailedRequireRestart(hmi != nullptr ? hmi->getHmiProxy() : nullptr)) {
        m_bBusy = false;
        setIsWaittingShow(false);
        return;
    }
    saveMethodChanges();
    blankUsable();
    saveMethodChanges();
    if (m_pageName == QLatin1String(kDataPointsParamPage))
        dataPointBranch(isCuvetteRestart);
    else
        sampleBranch();
}

void QuantificationParametersContext::dataPointBranch(bool isCuvetteRestart)
{
    const UVTranslator& tr = UVTranslator::current();
    const bool remeasure = !m_blankHandle.getCopy() || m_blankHandle.getCopy()->getRecord().m_remeasureBlank;
    if (!remeasure) {
        if (m_nPointMeasurements == 0) {
            m_bBusy = false;
            startQuantRun(Run::DataPoint, false);
            return;
        }
        unlockClicks("startButtonEvent", __LINE__);
        const QString text = tr.getQuantDatapointsAlreadmeasuredContentStr()
                                 .arg(m_strPointConcentration, curveResUnitValue(), pointAbsorbance())
                                 .arg(m_nPointMeasurements);
        showPopup(1, 13, tr.getQuantDatapointsMeasureagainStr(), text,
                  [this](int answer) { specialInteractionResult(answer); });
        return;
    }
    if (!isCuvetteRestart) {
        showPopup(1, 2, tr.getPopupNoblankmeasureTitleStr(), tr.getPopupNoblankmeasureContentStr(),
                  [this](int answer) { noBlankPopupAnswer(answer); });
        return;
    }
    m_bReplaceAbsorbances = m_nPointMeasurements == 0;
    m_bBusy = false;
    startQuantRun(Run::DataPoint, false);
}

void QuantificationParametersContext::sampleBranch()
{
    const int type = m_calculationHandle.getCopy()
                         ? static_cast<int>(m_calculationHandle.getCopy()->getRecord().m_calculationType)
                         : 0;
    if (type == 2) {
        m_bBusy = false;
        if (!checkDataPointsMeasured(false))
            return;
        setEditMode();
        startBlankAndSampleMeasurement();
        return;
    }
    if (type != 1) {
        // Neither formula nor curve: nothing to start, and the user is told.
        m_bBusy = false;
        setIsWaittingShow(false);
        showError(kSystemErrorGroup, kCalculationTypeSub);
        return;
    }
    if (!areFormulasValid()) {
        setIsWaittingShow(false);
        showInvalidFormulaPopup();
        m_bBusy = false;
        return;
    }
    if (!auxActive(0) && !auxActive(1) && !auxActive(2)) {
        m_bBusy = false;
        startBlankAndSampleMeasurement();
        return;
    }
    m_mapAuxPrompts.clear();
    m_mapAuxPrompts.insert(0, {formulaResAuxXNameValue(), &QuantificationParametersContext::
                                                              setFormulaResAuxXValueValueByStartDirect,
                               auxActive(0)});
    m_mapAuxPrompts.insert(1, {formulaResAuxYNameValue(), &QuantificationParametersContext::
                                                              setFormulaResAuxYValueValueByStartDirect,
                               auxActive(1)});
    m_mapAuxPrompts.insert(2, {formulaResAuxZNameValue(), &QuantificationParametersContext::
                                                              setFormulaResAuxZValueValueByStartDirect,
                               auxActive(2)});
    m_nAuxPromptIndex = 0;
    unlockClicks("startButtonEvent", __LINE__);
    setIsWaittingShow(false);
    setStartBtnEnabled(false);
    promptNextAuxValue();
}

void QuantificationParametersContext::promptNextAuxValue()
{
    while (m_nAuxPromptIndex < m_mapAuxPrompts.size() && !m_mapAuxPrompts.value(m_nAuxPromptIndex).flag)
        ++m_nAuxPromptIndex;
    if (m_nAuxPromptIndex >= m_mapAuxPrompts.size()) {
        finishAuxPrompt();
        return;
    }
    const QuantificationParamRow row = m_mapAuxPrompts.value(m_nAuxPromptIndex);
    if (model::BrelantisKeyboardModel* previous = currentKeyboard())
        previous->deleteLater();
    m_keyboardNumber = rounded(auxValueText(m_nAuxPromptIndex).toDouble(), 4);
    model::BrelantisKeyboardModel* keyboard = createNumericKeyboard(
        row.title, &m_keyboardNumber, rounded(-1000000, 4), rounded(1000000, 4), 4, true, QString());
    connect(keyboard, &model::BrelantisKeyboardModel::keyboardResponse, this,
            [this](model::KeyboardInteractionModel::KeyboardResult& result) {
                auxValueKeyboardAnswer(result.result, result.value);
            });
    keyboard->showTextKeyboard(true, false, true);
}

void QuantificationParametersContext::auxValueKeyboardAnswer(int result, const QString& text)
{
    if (result == model::KeyboardInteractionModel::KeyboardResult_Ok) {
        const QuantificationParamRow row = m_mapAuxPrompts.value(m_nAuxPromptIndex);
        if (row.setter != nullptr)
            (this->*row.setter)(text);
        ++m_nAuxPromptIndex;
        if (m_nAuxPromptIndex >= m_mapAuxPrompts.size())
            finishAuxPrompt();
        else
            promptNextAuxValue();
    } else if (result == model::KeyboardInteractionModel::KeyboardResult_Cancel) {
        m_bBusy = false;
        setStartBtnEnabled(true);
        saveMethodChanges();
        if (g_ApplicationMode == 0 && g_JobActivity == 1)
            setup::ScreenSaver::instance()->start();
        Q_EMIT goHome();
    }
}

void QuantificationParametersContext::finishAuxPrompt()
{
    m_bBusy = false;
    setStartBtnEnabled(true);
    if (areFormulasValid()) {
        startBlankAndSampleMeasurement();
        return;
    }
    setIsWaittingShow(false);
    showInvalidFormulaPopup();
}

void QuantificationParametersContext::specialInteractionResult(int result)
{
    m_bBusy = false;
    if (runningJobId() != 0 || (result != 14 && result != 15))
        return;
    m_bReplaceAbsorbances = result == 14;
    startQuantRun(Run::DataPoint, true);
}

void QuantificationParametersContext::noBlankPopupAnswer(int result)
{
    m_bBusy = false;
    if (result != 13)
        return;
    m_bReplaceAbsorbances = m_nPointMeasurements == 0;
    startQuantRun(Run::DataPoint, false);
}

void QuantificationParametersContext::measureBlank()
{
    if (runningJobId() != 0 || startPending() || m_bBusy)
        return;
    if (g_isInitFailed)
        popups::beep(*this, 3);
    hmi::component::HmiProxyProvider* hmi = getHmiProxyProvider();
    if (ContextHelper::popupInitFailedRequireRestart(hmi != nullptr ? hmi->getHmiProxy() : nullptr))
        return;
    if (!hasMethod()) {
        refuseStart();
        return;
    }
    if (m_opticalPathHandle.getCopy())
        MethodHelper::setCuvettePosUsedForBlankCheck(
            static_cast<int>(m_opticalPathHandle.getCopy()->getRecord().m_cuvettePosition));
    if (m_blankHandle.getCopy())
        m_blankHandle.getCopy()->getRecord().m_remeasureBlank = true;
    saveMethodChanges();
    startQuantRun(Run::BlankOnly, false);
}

void QuantificationParametersContext::startBlankAndSampleMeasurement()
{
    if (runningJobId() != 0)
        return;
    startQuantRun(Run::Sample, false);
}

void QuantificationParametersContext::startQuantRun(Run run, bool overwriteSet)
{
    if (!m_methodSession.isActive())
        return;
    RunStart start = run == Run::Sample
                         ? methodRun(3, kSampleCellErrorSub, &MethodHelper::setQuantificationLatestMethodId)
                         : methodRun(3, kDataPointCellErrorSub, nullptr);
    if (run == Run::Sample) {
        start.rackMode = kSampleScope;
        start.forceBlank = m_blankRestart;
    } else {
        start.rackMode = kCalibrationScope;
        start.forceBlank = run == Run::BlankOnly && m_curveBlankRestart;
        start.remeasureBlank = run == Run::BlankOnly;
    }
    const QString concentration = m_strPointConcentration;
    const QStringList absorbances = m_strPointAbsorbances;
    const bool overwrite = m_bReplaceAbsorbances;
    start.prepareScreen = [this, run, overwriteSet, concentration, absorbances,
                           overwrite](OnlineScreenBlankContext& screen) {
        using Self = QuantificationParametersContext;
        if (run == Run::Sample) {
            screen.setDataPointsConcentration(concentration);
            screen.setDataPointAbsorbances(absorbances);
            return;
        }
        screen.setIsShowPrompt(true);
        screen.setOnlyBlankMeasure(run == Run::BlankOnly);
        screen.setCurveParamMeasure(true);
        if (run == Run::BlankOnly) {
            connect(&screen, &OnlineScreenBlankContext::goBackDataPointsList, this, &Self::goDataPointsListEvent);
            return;
        }
        if (overwriteSet)
            screen.setCurveParamMeasureOverwrite(overwrite);
        screen.setDataPointsConcentration(concentration);
        screen.setDataPointAbsorbances(absorbances);
        connect(&screen, &OnlineScreenBlankContext::goBackDataPointParam, this, &Self::goDataPointParamEvent);
        connect(&screen, &OnlineScreenBlankContext::cancelBackDataPointParam, this,
                &Self::cancelDataPointParamEvent);
        connect(&screen, &OnlineScreenBlankContext::updateCurveAbsorbance, this, &Self::updateCurveAbsorbance);
    };
    startRun(start);
}

void QuantificationParametersContext::restartButtonEvent(bool isCuvetteRestart)
{
    reloadMethodSteps();
    if (m_pageName == QLatin1String(kDataPointsListPage) && isCuvetteRestart) {
        m_curveBlankRestart = false;
        measureBlank();
    } else if (m_pageName == QLatin1String(kDataPointsParamPage) && isCuvetteRestart) {
        startButtonEvent(true);
    } else if (isCuvetteRestart) {
        startBlankAndSampleMeasurement();
    } else {
        startButtonEvent(false);
    }
}

void QuantificationParametersContext::restartBlankButtonEvent()
{
    reloadMethodSteps();
    if (m_pageName == QLatin1String(kDataPointsListPage)) {
        m_curveBlankRestart = true;
        measureBlank();
    } else if (m_pageName == QLatin1String(kDataPointsParamPage)) {
        startButtonEvent(false);
    } else {
        m_blankRestart = true;
        startBlankAndSampleMeasurement();
    }
}

void QuantificationParametersContext::resultBlankCloseButtonEvent()
{
    reloadMethodSteps();
    if (m_pageName == QLatin1String(kDataPointsParamPage)) {
        startButtonEvent(false);
        return;
    }
    if (m_pageName != QLatin1String(kDataPointsListPage)) {
        startBlankAndSampleMeasurement();
        return;
    }
    hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
    if (provider == nullptr)
        return;
    ContextHelper::isRsctResponseCorrectlyAsync(provider->getResourceServiceProxy(), this, [this](bool answered) {
        if (!answered) {
            showError(kSystemErrorGroup, kBlankCloseCellErrorSub);
            return;
        }
        if (blankUsable())
            unlockClicks("resultBlankCloseButtonEvent", __LINE__);
        else
            measureBlank();
    });
}

} // namespace context
