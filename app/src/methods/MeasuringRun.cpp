#include "methods/MeasuringRun.h"

#include "context/shared/CContext.h"
#include "core/log.h"
#include "errorhandling/ErrorHandler.h"
#include "job/JobExecutionContext.h"
#include "job/JobMessage.h"
#include "methods/JobMessagePayloads.h"
#include "methods/MFEnums.h"
#include "methods/SavedBlanks.h"
#include "methods/helper/MethodHelper.h"
#include "methods/records/MFBlankRecord.h"
#include "methods/records/MFOpticalPathRecord.h"
#include "methods/records/MFSampleRecord.h"
#include "methods/records/MFWavePathRecord.h"
#include "methods/steps/BlankDataText.h"
#include "methods/steps/StepCell.h"
#include "methods/steps/TextList.h"
#include "util/fieldtext.h"

#include <algorithm>

namespace method {
namespace measuring {

errorhandling::ErrorHandler* SampleRun::startSample(const MFNode& step)
{
    m_measurementCount = 0;
    m_colorScale = 0;
    m_dynamicIntegral = true;
    m_cellFailed = false;
    m_analysisType = MethodHelper::getAnalysisType(step);
    m_cell = StepCell(m_measureCellSession.getProxy().get());
    return MethodHelper::getErrorHandler(step);
}

namespace measuringrun_detail {

constexpr std::uint16_t kSubNoPlan = 561;

} // namespace measuringrun_detail

bool RunFutures::allMeasured(const std::vector<device::component::MeasureCellProxy::SwaveValue>& values)
{
    return std::all_of(values.begin(), values.end(), [](const auto& v) { return util::isMeasuredValue(v._value); });
}

errorhandling::ErrInfo RunFutures::refusedValueError()
{
    errorhandling::ErrInfo err;
    err.SetErrInfo(errorhandling::errCellInvalidCommand, 94);
    return err;
}

void RunFutures::start(StepWait& wait, core::future<errorhandling::ErrInfo> end,
                       core::future<device::component::MeasureCellProxy::SresultObtained> first)
{
    valuesError.clear();
    valuesRefused = false;
    rearm(wait, run, std::move(end));
    rearm(wait, values, std::move(first));
    valuesDue = true;
}

void RunFutures::abandon(StepWait& wait)
{
    wait.unwatch(run);
    wait.unwatch(values);
    run = {};
    values = {};
    valuesDue = false;
}

void RunFutures::drain()
{
    measuring::drain(values);
    measuring::drain(run);
}

HookWait::HookWait(job::JobExecutionContext& ctx) : wait(ctx) {}

errorhandling::ErrInfo IncompleteRuns::error()
{
    return stepError(errorhandling::errMeasureTimeout, 34);
}

bool refuse(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, context::CContext& screen,
            StepCell& cell, const char* step, int analysisType)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "%s: nothing to measure for analysis type %d\n", step,
             analysisType);
    if (errors != nullptr)
        errors->handleError(ctx, stepError(errorhandling::errJob, measuringrun_detail::kSubNoPlan), true);
    screen.notifyAnalysisFinished(true);
    return cell.falseExit(ctx);
}

bool endOnCellError(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, StepCell& cell,
                    context::CContext& screen, const errorhandling::ErrInfo& err)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "measuring run ends with error %u/%u\n", err.getGroup(),
             static_cast<unsigned>(err.getSub()));
    if (errors != nullptr)
        errors->handleError(ctx, err, true);
    errorhandling::ErrInfo stopped;
    cell.stopSequence(ctx, errors, stopped);
    cell.switchOff();
    // At once: a step after this one may end the sample without a word to
    // the screen. Told as failed, not as a stop nobody made.
    screen.notifyAnalysisFailed();
    screen.notifyAnalysisFinished(true);
    return true;
}

bool endOnStop(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, StepCell& cell,
               context::CContext& screen, bool userStop, const char* step)
{
    errorhandling::ErrInfo err;
    cell.stopSequence(ctx, errors, err);
    if (userStop) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "%s::::execute: processInterrupts -> User Stop!\n", step);
        screen.notifyAnalysisFinished(true);
    } else {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "%s::execute: JOB_MESSAGE_MEASUREMENT_STOP\n", step);
    }
    return cell.falseExit(ctx);
}

namespace measuringrun_detail {

bool takeMessage(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, StepWait& wait,
                 std::uint16_t& id, bool& stop, bool& userStop, const char* step)
{
    job::JobMessage message;
    bool abort = false;
    if (!takeStepMessage(ctx, errors, wait, abort, message))
        return false;
    id = message.getMessageId();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "%s::executeImpl GOT msg Future:%d\n", step, id);
    stop = id == JobMessageMeasurementStop::kMessageId;
    userStop = !stop && (abort || (errors != nullptr && errors->hasError()));
    return true;
}

} // namespace measuringrun_detail

bool lidClosedOnContinue(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, StepCell& cell,
                         context::CContext& screen, const char* step)
{
    const bool open = cell.readLidOpen();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "%s::executeImpl JOB_MESSAGE_CONTINUE_METHOD bHasOpenLid=%d\n",
             step, open);
    screen.notifyLidDetected(!open, false);
    if (open) {
        errorhandling::ErrInfo err;
        cell.stop(err);
        if (err.isError() && errors != nullptr)
            errors->handleError(ctx, err, true);
    }
    return !open;
}

bool holderAnswers(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, StepCell& cell,
                   std::uint16_t subCode)
{
    if (MethodHelper::isRsctResponseCorrectly(*cell.cell()))
        return true;
    if (errors != nullptr)
        errors->handleError(ctx, stepError(errorhandling::errSystem, subCode), true);
    return false;
}

bool startsAtEntry(const MFNode& step, bool lidOpenAtPreparation)
{
    MFSampleRecord sample;
    MethodHelper::getSampleRecord(step, sample);
    return lidOpenAtPreparation && sample.m_sampleIDType == eSampleIDTypeid_SampleIDType_Variable;
}

bool endOnCuvetteChange(job::JobExecutionContext& ctx, StepCell& cell, context::CContext& screen,
                        const char* step)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "%s cuvettePosChangedFuturet changed\n", step);
    cell.cuvetteMonitor(false);
    cell.detectLid(false);
    errorhandling::ErrInfo ignored;
    cell.stop(ignored);
    Q_EMIT screen.signal_cuvette_pos_changed();
    return cell.falseExit(ctx);
}

std::uint32_t tenthsOf(const decfloat& nm)
{
    std::vector<std::uint32_t> one;
    MethodHelper::getSortedWavelengths({nm}, one);
    return one.front();
}

std::vector<std::uint32_t> fixedWavelengths(const MFWavePathRecord& wavePath)
{
    std::vector<decfloat> nm{wavePath.m_wavelength1};
    const decfloat* more[] = {&wavePath.m_wavelength2, &wavePath.m_wavelength3, &wavePath.m_wavelength4,
                              &wavePath.m_wavelength5};
    for (int i = 0; i < 4; ++i)
        if (wavePath.m_wavelengthNum > i + 1)
            nm.push_back(*more[i]);
    std::vector<std::uint32_t> plan;
    MethodHelper::getSortedWavelengths(nm, plan);
    return plan;
}

std::vector<std::uint32_t> quantificationWavelengths(const MFWavePathRecord& wavePath, int calculationType)
{
    std::vector<decfloat> nm;
    switch (calculationType) {
    case eCalculationType_curve:
        nm.push_back(wavePath.m_lamdaMeasure);
        break;
    case eCalculationType_formula: {
        nm.push_back(wavePath.m_wavelength1);
        const std::pair<bool, const decfloat*> more[] = {
            {wavePath.m_wavelength2Active, &wavePath.m_wavelength2},
            {wavePath.m_wavelength3Active, &wavePath.m_wavelength3},
            {wavePath.m_wavelength4Active, &wavePath.m_wavelength4},
            {wavePath.m_wavelength5Active, &wavePath.m_wavelength5}};
        for (const auto& [active, wavelength] : more)
            if (active)
                nm.push_back(*wavelength);
        break;
    }
    default:
        break;
    }
    std::vector<std::uint32_t> plan;
    MethodHelper::getSortedWavelengths(nm, plan);
    return plan;
}

void putCorrectionFirst(std::vector<std::uint32_t>& plan, const MFWavePathRecord& wavePath)
{
    plan.insert(plan.begin(), tenthsOf(wavePath.m_lamdaCorrect));
}

bool loadSavedBlanks(job::JobExecutionContext& ctx, const MFNode& step, StepCell& cell,
                     const std::vector<std::uint32_t>& plan,
                     std::vector<device::component::IOpticalUnit::SwaveBlank>& blanks,
                     context::CContext& screen, const char* stepName)
{
    MFBlankRecord blank;
    MFOpticalPathRecord path;
    MethodHelper::getBlankRecord(step, blank);
    MethodHelper::getOpticalPathRecord(step, path);
    const int slot = savedblanks::blankSlot(path, false, [&cell] {
        std::uint8_t position = 0;
        return cell.cell() != nullptr && MethodHelper::getCuvette(*cell.cell(), position) ? int(position) : 0;
    });
    const std::vector<blankdatatext::Blank> saved =
        slot == savedblanks::kNoSlot ? std::vector<blankdatatext::Blank>()
                                     : blankdatatext::toBlanks(savedblanks::content(blank, slot));
    std::vector<blankdatatext::Blank> found;
    for (const std::uint32_t wavelength : plan) {
        const auto it = std::find_if(saved.begin(), saved.end(), [&](const blankdatatext::Blank& b) {
            return b._wavelength == wavelength;
        });
        if (it == saved.end()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "%s::::beforeExecute: blankcontent is empty,optPath.m_cuvettePosition=%d \n", stepName,
                     static_cast<int>(path.m_cuvettePosition));
            screen.notifyAnalysisFinished(true);
            requestTerminate(ctx);
            return false;
        }
        found.push_back(*it);
    }
    blanks = std::move(found);
    return true;
}

namespace measuringrun_detail {

bool holderMovedFromBlank(const MFNode& step, StepCell& cell)
{
    MFOpticalPathRecord path;
    if (cell.cell() == nullptr || !MethodHelper::getOpticalPathRecord(step, path))
        return false;
    const int blankHolder = savedblanks::slotOfCuvettePosition(path.m_cuvettePosition);
    std::uint8_t position = 0;
    if (blankHolder == savedblanks::kNoSlot || !MethodHelper::getCuvette(*cell.cell(), position))
        return false;
    const int inBeam = savedblanks::slotOfCuvettePosition(position);
    if (inBeam == savedblanks::kNoSlot || inBeam == blankHolder)
        return false;
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "measuring run: holder %d in the beam, the blank is of holder %d\n", int(position),
             int(path.m_cuvettePosition));
    return true;
}

} // namespace measuringrun_detail

bool watchFromTheBlanksHolder(const MFNode& step, StepCell& cell, StepWait& wait, CellEvents& events)
{
    cell.watchCuvette(wait, events);
    if (measuringrun_detail::holderMovedFromBlank(step, cell))
        return false;
    cell.watchLid(wait, events);
    return true;
}

bool waitForClosedLid(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, StepCell& cell,
                      context::CContext* screen, const char* step)
{
    using Cell = device::component::MeasureCellProxy;
    // Without a screen the step reports to nobody.
    context::CContext nobody;
    if (screen == nullptr)
        screen = &nobody;
    screen->notifyLidDetected(false, false);
    StepWait wait(ctx);
    CellEvents events;
    cell.watchLidAndCuvette(wait, events);
    for (;;) {
        wait.wait();
        // Other messages leave the wait running.
        if (const std::optional<bool> end =
                serveMessages(ctx, errors, wait, cell, *screen, step, [](std::uint16_t) {}))
            return *end;
        if (events.cuvette.readyAndNotRead())
            return endOnCuvetteChange(ctx, cell, *screen, step);
        if (events.lid.readyAndNotRead()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "measureProxy.getlidStatus()\n");
            Cell::SgetlidStatus status;
            events.lid.get(status, StepWait::kNoLimit);
            if (!isIgnorable(status._error)) {
                CORE_LOG(ALWAYS, core::log::kLevelAny, "error.getErrorCode() error ");
                endOnCellError(ctx, errors, cell, *screen, status._error);
                return cell.falseExit(ctx);
            }
            if (!lid::isOpen(status)) {
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "%s::beforeMethodFunctionExecuteImpl sgetLidStatus._isclosed\n", step);
                screen->notifyLidDetected(true, false);
                return true;
            }
            cell.watchLid(wait, events);
        }
    }
}

bool settingsStepGoesOn(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors)
{
    if (errors == nullptr)
        return true;
    if (errors->hasError())
        return false;
    job::JobMessage pending;
    if (ctx.peekJobMessage(pending)) {
        const std::uint16_t id = pending.getMessageId();
        if (id == errorhandling::ErrorHandler::kMessageUserStop ||
            id == errorhandling::ErrorHandler::kMessage8082 ||
            id == errorhandling::ErrorHandler::kMessage8087)
            return !errors->handleStepError(ctx);
    }
    return (errors->getStatus() & errorhandling::ErrorHandler::kStatusUserAbort) == 0;
}

void writeMeasured(job::JobExecutionContext& ctx, int unit, bool cellFailed, const char* absorbanceCorrKey,
                   const decfloat& absorbanceCorr, const decfloat& transmittanceCorr,
                   const std::vector<std::string>& results)
{
    MethodHelper::addResultInt(ctx, "Unit", unit, 0);
    if (cellFailed)
        return;
    if (unit == eUnitid_Unit_absorbance || unit == eUnitid_Unit_both)
        MethodHelper::addResultText(ctx, absorbanceCorrKey, absorbanceCorr, 0, 0);
    if (unit == eUnitid_Unit_transmittance || unit == eUnitid_Unit_both)
        MethodHelper::addResultText(ctx, "TransmittanceCorr", transmittanceCorr, 0, 0);
    struct Written
    {
        const char* key;
        std::uint16_t unitWord;
    };
    const Written written = unit == eUnitid_Unit_absorbance      ? Written{"AbsorbanceResults", 1}
                            : unit == eUnitid_Unit_transmittance ? Written{"TransmittanceResults", 2}
                            : unit == eUnitid_Unit_both          ? Written{"BothResults", 0}
                                                                 : Written{nullptr, 0};
    if (results.empty() || written.key == nullptr)
        return;
    if (!MethodHelper::addResultStringList(ctx, written.key, results, written.unitWord, 0))
        CORE_LOG(ALWAYS, core::log::kLevelAny, "addVectorResult %s critial error\n", written.key);
}

decfloat valueOf(const std::string& text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t first = 0, end = text.size();
    while (first < end && blank(text[first]))
        ++first;
    while (end > first && blank(text[end - 1]))
        --end;
    if (util::isFiniteNumber(std::string_view(text).substr(first, end - first)))
        // Without blanks behind, the text ends where the string does.
        return end == text.size() ? decfloat(text.c_str() + first)
                                  : decfloat::fromChars(text.data() + first, end - first);
    decfloat value;
    if (!textlist::toNumber(text)) {
        value.setNaN();
        return value;
    }
    return decfloat(text.substr(first, end - first));
}

namespace measuringrun_detail {

std::string rounded(decfloat& value, int decimals, int unit)
{
    MethodHelper::limitToUnitRange(value, unit);
    value.rescale(-decimals);
    MethodHelper::clearNegativeZero(value);
    return value.toString();
}

std::string absorbance(const ValueRules& rules, const std::string& text, decfloat& value)
{
    value = valueOf(text);
    if (rules.correctionStep && !value.isNaN()) {
        value.rescale(-rules.decimalsA);
        value -= rules.absorbanceCorr;
    }
    return rounded(value, rules.decimalsA, eUnitid_Unit_absorbance);
}

std::string transmittance(const ValueRules& rules, const std::string& text, decfloat& value)
{
    value = valueOf(text);
    if (rules.correctionStep && !value.isNaN()) {
        if (rules.transmittanceCorr.isSpecial() || rules.transmittanceCorr.isZero()) {
            value = decfloat(100000);
        } else {
            value.rescale(-rules.decimalsT);
            value *= decfloat(100);
            value /= rules.transmittanceCorr;
        }
    }
    return rounded(value, rules.decimalsT, eUnitid_Unit_transmittance);
}

} // namespace measuringrun_detail

std::string convertResult(const ValueRules& rules, const std::string& text, decfloat& value)
{
    switch (rules.unit) {
    case eUnitid_Unit_absorbance:
        return measuringrun_detail::absorbance(rules, text, value);
    case eUnitid_Unit_transmittance:
        return measuringrun_detail::transmittance(rules, text, value);
    default: {
        ConvertedValue converted = convertValue(rules, text);
        value = converted.value;
        return std::move(converted.result);
    }
    }
}

ConvertedValue convertValue(const ValueRules& rules, const std::string& text)
{
    ConvertedValue out;
    switch (rules.unit) {
    case eUnitid_Unit_absorbance:
        out.result = convertResult(rules, text, out.value);
        out.absorbance = out.result;
        break;
    case eUnitid_Unit_transmittance:
        out.result = convertResult(rules, text, out.value);
        out.transmittance = out.result;
        break;
    case eUnitid_Unit_both: {
        // "A/T"; a missing part reads as not a number.
        const std::size_t bar = text.find('/');
        const std::string a = text.substr(0, bar);
        const std::string t = bar == std::string::npos ? std::string() : text.substr(bar + 1);
        decfloat part;
        out.absorbance = measuringrun_detail::absorbance(rules, a, part);
        out.transmittance = measuringrun_detail::transmittance(rules, t, part);
        out.result = out.absorbance + " / " + out.transmittance;
        out.value.setNaN();
        break;
    }
    default:
        out.result = text;
        out.value.setNaN();
        break;
    }
    return out;
}

} // namespace measuring
} // namespace method
