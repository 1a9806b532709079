#include "context/testkits/SpectroMeasureContext.h"

#include "context/shared/ContextHelper.h"
#include "context/home/HomeContext.h"
#include "context/testkits/OnlineScreenSpectroBlankContext.h"
#include "context/parameters/ParameterContext.h"
#include "context/measurement/ReceivingScreens.h"
#include "context/shared/ScreenPopups.h"
#include "context/testkits/TestKitDefinition.h"
#include "core/datetime.h"
#include "core/log.h"
#include "errorhandling/ErrorHandler.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/InteractionController.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "job/JobStarter.h"
#include "methods/steps/MF_TervalinDiff.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/TextList.h"
#include "model/BrelantisKeyboardModel.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/RunMode.h"
#include "setup/ScreenSaver.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace context {

namespace spectromeasure_detail {

using Popup = model::OkCancelPopupInteractionModel;
constexpr char kPage[] = "SpectroMeasurement.qml";
constexpr char kNoLot[] = "None";
constexpr int kMaxBlankValues = 5;
constexpr int kMaxHistoryEntries = 5;
constexpr std::uint32_t kKindOkCancel = 1;
constexpr std::uint32_t kKindMeasureAgain = 13;
constexpr int kWatchStartDelayMs = 500;
// A coded test's analysis kind; run modes of the sample and the blank runs.
constexpr int kAnalysisCodedTest = 5;
constexpr int kRunModeSample = 2;
constexpr int kRunModeBlank = 1;

const translator::UVTranslator& uvtr()
{
    return translator::UVTranslator::current();
}

QString yesNo(bool yes)
{
    return yes ? uvtr().getBoolYesStr() : uvtr().getBoolNoStr();
}

bool isYes(const QString& text)
{
    return text == uvtr().getBoolYesStr();
}

std::string nowText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
}

std::vector<std::string> fieldsOf(const std::string& entry)
{
    return method::textlist::split(entry, ',');
}

std::vector<std::string> entriesOf(const std::string& list)
{
    return method::textlist::split(list, ';');
}

std::string joinEntries(const std::vector<std::string>& entries)
{
    return entries.empty() ? std::string() : method::textlist::join(entries, ';', true);
}

std::string valuesText(const std::vector<QString>& values)
{
    std::string text;
    for (const QString& value : values)
        text += value.toStdString() + ",";
    return text;
}

} // namespace spectromeasure_detail

using namespace spectromeasure_detail;

// What the two blanks differ in.
struct SpectroMeasureContext::BlankKind
{
    Operation operation;
    std::vector<QString> SpectroMeasureContext::*values;
    bool SpectroMeasureContext::*switchOn;
    void (SpectroMeasureContext::*switchChanged)();
    std::string (*choices)();
    void (*setChoices)(const std::string&);
    std::string (*valueList)();
    void (*setValueList)(const std::string&);
    QString (translator::UVTranslator::*noBlankTitle)() const;
    QString (translator::UVTranslator::*noBlankText)() const;
    const char* sizeLog;
};

const SpectroMeasureContext::BlankKind& SpectroMeasureContext::reagentKind() const
{
    static const BlankKind kind{kReagentBlank,
                                &SpectroMeasureContext::m_reagentBlankValues,
                                &SpectroMeasureContext::m_reagentBlankCustom,
                                &SpectroMeasureContext::isReagentBlankCustomChanged,
                                &ContextHelper::getSharedSpectroText3,
                                &ContextHelper::setSharedSpectroText3,
                                &ContextHelper::getSharedSpectroText1,
                                &ContextHelper::setSharedSpectroText1,
                                &translator::UVTranslator::getNoReagentBlankStr,
                                &translator::UVTranslator::getPopupNoreagentblankavailableContentStr,
                                "SpectroMeasureContext::%s(%d) isNeedPop=%d m_currentRBMeasureData.size=%d\n"};
    return kind;
}

const SpectroMeasureContext::BlankKind& SpectroMeasureContext::sampleKind() const
{
    static const BlankKind kind{kSampleBlank,
                                &SpectroMeasureContext::m_sampleBlankValues,
                                &SpectroMeasureContext::m_sampleBlank,
                                &SpectroMeasureContext::isSampleBlankChanged,
                                &ContextHelper::getSharedSpectroText4,
                                &ContextHelper::setSharedSpectroText4,
                                &ContextHelper::getCurrentTestInfo,
                                &ContextHelper::setCurrentTestInfo,
                                &translator::UVTranslator::getNoSampleBlankStr,
                                &translator::UVTranslator::getPopupNosampleblankavailableInfoContentStr,
                                "SpectroMeasureContext::%s(%d) isNeedPop=%d m_currentSBMeasureData.size=%d\n"};
    return kind;
}

// Construction ------------------------------------------------------------------------

SpectroMeasureContext::SpectroMeasureContext(hmi::ContextManager* manager,
                                             resource::MethodEditSession methodSession)
    : UVContextBase(QString::fromLatin1(kPage), manager, std::move(methodSession)),
      m_resources(projectResources(manager))
{
    loadSteps();
    if (!m_tervalinStep.getCopy())
        return;
    const MFTervalinRecord& kit = m_tervalinStep.getCopy()->getRecord();
    MFTervalinRecord& editable = m_tervalinStep.getCopy()->getRecord();
    if (kit.m_LotNo == kNoLot)
        loadBlankValues(ContextHelper::getSharedSpectroText1(), m_reagentBlankValues, editable.m_reagentBlanks,
                        &editable.m_reagentBlanksSaveTime);
    else
        loadBlankValues(kit.m_reagentAllBlanks, m_reagentBlankValues, editable.m_reagentBlanks,
                        &editable.m_reagentBlanksSaveTime);
    loadBlankValues(ContextHelper::getCurrentTestInfo(), m_sampleBlankValues, editable.m_sampleBlanks, nullptr);
}

SpectroMeasureContext::~SpectroMeasureContext()
{
    m_watch.stop();
    if (m_shown)
        setup::SystemInfo::instance()->m_isScreenSaverSuspended = false;
    m_reader.release(m_resources);
}

void SpectroMeasureContext::onContextPush()
{
    m_contextPopped = false;
}

void SpectroMeasureContext::onContextPop()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SpectroMeasureContext::%s (LINE: %d) this=%p\n", "onContextPop",
             __LINE__, static_cast<void*>(this));
    m_contextPopped = true;
    UVContextBase::onContextPop();
}

// Steps ---------------------------------------------------------------------------------

void SpectroMeasureContext::loadSteps()
{
    if (m_methodSession.isActive()) {
        const method::MFNode& root = m_methodSession.getMethod();
        const auto bind = [&root](auto& handle) {
            std::shared_ptr<method::MFNode> step;
            using Step = typename std::remove_reference_t<decltype(*handle.getCopy())>;
            if (MethodHelper::findMFByType(root, Step::kTypeId, step) >= 0)
                handle.assign(step);
        };
        bind(m_titleStep);
        bind(m_tervalinStep);
        bind(m_opticalPathStep);
        bind(m_measureSampleStep);
        bind(m_measureBlankStep);
        bind(m_measureWavePathStep);
        bind(m_reportStep);
    }
    m_jobId = 0;
}

const MFTervalinDiffRecord* SpectroMeasureContext::differentialRecord() const
{
    if (!differential() || !m_methodSession.isActive())
        return nullptr;
    std::shared_ptr<method::MFNode> step;
    if (MethodHelper::findMFByType(m_methodSession.getMethod(), method::MF_TervalinDiff::kTypeId, step) < 0)
        return nullptr;
    const auto diff = std::dynamic_pointer_cast<method::MF_TervalinDiff>(step);
    return diff ? &diff->getRecord() : nullptr;
}

void SpectroMeasureContext::saveTervalinFields()
{
    const MFTervalinRecord& kit = m_tervalinStep.getCopy()->getRecord();
    m_savedTervalinFields = {kit.m_citations, kit.m_entityVersion, kit.m_resultsUnit,
                             kit.m_rangeLows, kit.m_rangeHighs,    kit.m_precisions};
    m_tervalinFieldsSaved = true;
}

void SpectroMeasureContext::restoreTervalinFields()
{
    if (!m_tervalinFieldsSaved || !m_tervalinStep.getCopy())
        return;
    MFTervalinRecord& kit = m_tervalinStep.getCopy()->getRecord();
    kit.m_citations = m_savedTervalinFields[0];
    kit.m_entityVersion = m_savedTervalinFields[1];
    kit.m_resultsUnit = m_savedTervalinFields[2];
    kit.m_rangeLows = m_savedTervalinFields[3];
    kit.m_rangeHighs = m_savedTervalinFields[4];
    kit.m_precisions = m_savedTervalinFields[5];
    m_tervalinFieldsSaved = false;
}

void SpectroMeasureContext::writeBackSteps()
{
    if (!m_methodSession.isActive() || !m_tervalinStep.getCopy())
        return;
    m_measureSampleStep.commit();
    m_measureBlankStep.commit();
    m_measureWavePathStep.commit();
    MFTervalinRecord& kit = m_tervalinStep.getCopy()->getRecord();
    if (const MFTervalinDiffRecord* diff = differentialRecord()) {
        // The kit's own texts are saved once: a second write-back keeps them.
        if (!m_tervalinFieldsSaved)
            saveTervalinFields();
        kit.m_citations = diff->m_citations;
        kit.m_entityVersion = diff->m_entityVersion;
        kit.m_resultsUnit = diff->m_resultsUnit;
        kit.m_rangeLows = diff->m_rangeLows;
        kit.m_rangeHighs = diff->m_rangeHighs;
        kit.m_precisions = diff->m_precisions;
    }
    kit.m_useDefaultRB = !m_reagentBlankCustom;
    kit.m_useSampleBlank = m_sampleBlank;
    m_tervalinStep.commit();
    m_titleStep.commit();
    m_reportStep.commit();
    m_methodSession.commit();
}

void SpectroMeasureContext::commitKitStep()
{
    if (!m_methodSession.isActive())
        return;
    m_tervalinStep.commit();
    m_methodSession.commit();
}

// Blank lists ---------------------------------------------------------------------------

std::string SpectroMeasureContext::entityText() const
{
    return m_tervalinStep.getCopy() ? std::to_string(static_cast<long long>(
                                          m_tervalinStep.getCopy()->getRecord().m_entityNo))
                                    : std::string();
}

int SpectroMeasureContext::cuvettePosition() const
{
    return m_opticalPathStep.getCopy() ? int(m_opticalPathStep.getCopy()->getRecord().m_cuvettePosition) : 0;
}

std::string SpectroMeasureContext::testPrefix() const
{
    const std::string lot = m_tervalinStep.getCopy() ? m_tervalinStep.getCopy()->getRecord().m_LotNo : std::string();
    return entityText() + "," + std::to_string(cuvettePosition()) + "," + lot;
}

bool SpectroMeasureContext::belongsToTest(const std::vector<std::string>& fields, bool anyLot) const
{
    if (fields.size() < 5 || !m_tervalinStep.getCopy())
        return false;
    char* end = nullptr;
    const long position = std::strtol(fields[1].c_str(), &end, 10);
    return fields[0] == entityText() && end != fields[1].c_str() && position == cuvettePosition() &&
           (anyLot || fields[2] == m_tervalinStep.getCopy()->getRecord().m_LotNo);
}

std::string SpectroMeasureContext::updateList(const std::string& list, const std::string& entry) const
{
    if (list.empty())
        return entry + ";";
    std::vector<std::string> entries = entriesOf(list);
    bool replaced = false;
    for (std::string& part : entries)
        if (belongsToTest(fieldsOf(part))) {
            part = entry;
            replaced = true;
        }
    if (!replaced)
        return list + entry + ";";
    return joinEntries(entries);
}

bool SpectroMeasureContext::choiceOfTest(const std::string& list) const
{
    bool on = false;
    for (const std::string& part : entriesOf(list)) {
        const std::vector<std::string> fields = fieldsOf(part);
        if (belongsToTest(fields))
            on = fields[4] == "true";
    }
    return on;
}

void SpectroMeasureContext::recomputeBlankSwitches()
{
    for (const BlankKind* kind : {&reagentKind(), &sampleKind()}) {
        this->*kind->switchOn = !(this->*kind->values).empty() && choiceOfTest(kind->choices());
        (this->*kind->switchChanged)();
    }
}

void SpectroMeasureContext::loadBlankValues(const std::string& list, std::vector<QString>& values,
                                            std::string& field, std::string* saveTime)
{
    values.clear();
    field.clear();
    bool found = false;
    for (const std::string& part : entriesOf(list)) {
        const std::vector<std::string> fields = fieldsOf(part);
        if (!belongsToTest(fields))
            continue;
        if (saveTime != nullptr)
            *saveTime = fields[3];
        for (std::size_t i = 4; i < fields.size(); ++i) {
            values.push_back(QString::fromStdString(fields[i]));
            field += fields[i] + ",";
        }
        found = true;
        break;
    }
    if (!found && saveTime != nullptr)
        *saveTime = nowText();
    commitKitStep();
}

std::string SpectroMeasureContext::withoutTest(const std::string& list) const
{
    std::vector<std::string> kept;
    for (const std::string& part : entriesOf(list)) {
        const std::vector<std::string> fields = fieldsOf(part);
        if (fields.size() >= 5 && !belongsToTest(fields))
            kept.push_back(part);
    }
    return method::textlist::join(kept, ';') + ";";
}

void SpectroMeasureContext::setBlankSwitch(const BlankKind& kind, bool state)
{
    if (state && (this->*kind.values).empty()) {
        if (kind.operation == kReagentBlank)
            startReagentBlankButtonEvent(true);
        else
            startSampleBlankButtonEvent(true);
    }
    this->*kind.switchOn = state;
    (this->*kind.switchChanged)();
    if (!m_tervalinStep.getCopy())
        return;
    const std::string entry = testPrefix() + "," + nowText() + "," + (state ? "true" : "false");
    kind.setChoices(updateList(kind.choices(), entry));
}

void SpectroMeasureContext::setReagentBlankCustom(bool state)
{
    setBlankSwitch(reagentKind(), state);
}

void SpectroMeasureContext::setIsSampleBlank(bool state)
{
    setBlankSwitch(sampleKind(), state);
}

void SpectroMeasureContext::rebuildReagentHistory(const std::string& entry, bool added)
{
    MFTervalinRecord& kit = m_tervalinStep.getCopy()->getRecord();
    std::string all;
    if (kit.m_reagentAllBlanks.empty()) {
        all = entry + ";";
    } else {
        if (added)
            m_savedReagentAllBlanks = kit.m_reagentAllBlanks;
        all = updateList(kit.m_reagentAllBlanks, entry);
    }
    std::vector<std::string> kept;
    std::vector<std::pair<QDateTime, std::string>> history;
    for (const std::string& part : entriesOf(all)) {
        const std::vector<std::string> fields = fieldsOf(part);
        if (fields.size() < 5)
            continue;
        if (belongsToTest(fields, true))
            history.emplace_back(
                QDateTime::fromString(QString::fromStdString(fields[3]), QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                part);
        else
            kept.push_back(part);
    }
    std::stable_sort(history.begin(), history.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    if (history.size() > std::size_t(kMaxHistoryEntries))
        history.resize(kMaxHistoryEntries);
    std::vector<std::string> newest;
    for (const auto& item : history)
        newest.push_back(item.second);
    kit.m_reagentAllBlanks = joinEntries(kept) + joinEntries(newest);
    if (!added && kit.m_reagentAllBlanks.size() < m_savedReagentAllBlanks.size())
        kit.m_reagentAllBlanks = m_savedReagentAllBlanks;
}

void SpectroMeasureContext::updateBlankSRAbsorbanceEvent(QString, QString A, QString, bool b)
{
    if ((m_lastOperation != kReagentBlank && m_lastOperation != kSampleBlank) || !m_tervalinStep.getCopy())
        return;
    const bool reagent = m_lastOperation == kReagentBlank;
    std::vector<QString>& values = reagent ? m_reagentBlankValues : m_sampleBlankValues;
    if (!b) {
        if (!values.empty())
            values.pop_back();
    } else {
        if (values.size() >= std::size_t(kMaxBlankValues))
            values.erase(values.begin());
        values.push_back(A);
    }
    MFTervalinRecord& kit = m_tervalinStep.getCopy()->getRecord();
    const std::string time = nowText();
    std::string entry = testPrefix() + "," + time;
    for (const QString& value : values)
        entry += "," + value.toStdString();
    if (reagent) {
        kit.m_reagentBlanksSaveTime = time;
        kit.m_reagentBlanks = valuesText(values);
        if (kit.m_LotNo == kNoLot)
            ContextHelper::setSharedSpectroText1(updateList(ContextHelper::getSharedSpectroText1(), entry));
        else
            rebuildReagentHistory(entry, b);
        commitKitStep();
        setReagentBlankCustom(!values.empty());
    } else {
        kit.m_sampleBlanks = valuesText(values);
        ContextHelper::setCurrentTestInfo(updateList(ContextHelper::getCurrentTestInfo(), entry));
        commitKitStep();
    }
}

// Settings ----------------------------------------------------------------------------

bool SpectroMeasureContext::allowDifferential() const
{
    return m_tervalinStep.getCopy() && m_tervalinStep.getCopy()->getRecord().m_allowDifferential;
}

bool SpectroMeasureContext::allowTurbidity() const
{
    return m_tervalinStep.getCopy() && m_tervalinStep.getCopy()->getRecord().m_allTurbidityCorr;
}

bool SpectroMeasureContext::allowallowUserRB() const
{
    return m_tervalinStep.getCopy() && m_tervalinStep.getCopy()->getRecord().m_allowUserRB;
}

bool SpectroMeasureContext::differential() const
{
    return allowDifferential() && m_tervalinStep.getCopy()->getRecord().m_differentiation;
}

bool SpectroMeasureContext::isExpertMode() const
{
    return g_UserMode.load() == eExpertMode;
}

QString SpectroMeasureContext::dilutionValue() const
{
    return yesNo(m_tervalinStep.getCopy() && m_tervalinStep.getCopy()->getRecord().m_dilution);
}

QString SpectroMeasureContext::differentiationValue() const
{
    return yesNo(m_tervalinStep.getCopy() && m_tervalinStep.getCopy()->getRecord().m_differentiation);
}

QString SpectroMeasureContext::dilutionFactorValue() const
{
    if (!m_tervalinStep.getCopy())
        return QString();
    decfloat factor = m_tervalinStep.getCopy()->getRecord().m_dilutionfactor;
    factor.quantize(decfloat("0.001"));
    return QString::fromStdString(factor.toString());
}

QString SpectroMeasureContext::turbidityCorrectionValue() const
{
    return yesNo(m_measureWavePathStep.getCopy() && m_measureWavePathStep.getCopy()->getRecord().m_backgroundCorrect);
}

QString SpectroMeasureContext::citationListStr() const
{
    if (const MFTervalinDiffRecord* diff = differentialRecord())
        return QString::fromStdString(diff->m_citations);
    return m_tervalinStep.getCopy() ? QString::fromStdString(m_tervalinStep.getCopy()->getRecord().m_citations)
                                    : QString();
}

QString SpectroMeasureContext::citationValue()
{
    if (!m_tervalinStep.getCopy())
        return QString();
    MFTervalinRecord& kit = m_tervalinStep.getCopy()->getRecord();
    const std::vector<std::string> citations = method::textlist::split(citationListStr().toStdString());
    std::string value = citations.empty() ? std::string() : citations.front();
    if (const auto stored = method::textlist::perTestValue(kit.m_selectedCitation, kit.m_entityNo))
        value = *stored;
    kit.m_currentEntityNoSelectedCitation = value;
    return QString::fromStdString(value);
}

QString SpectroMeasureContext::unitListStr()
{
    if (!m_tervalinStep.getCopy())
        return QString();
    MFTervalinRecord& kit = m_tervalinStep.getCopy()->getRecord();
    const MFTervalinDiffRecord* diff = differentialRecord();
    std::vector<std::string> units = method::textlist::split(diff ? diff->m_resultsUnit : kit.m_resultsUnit, ';');
    const QString citation = citationValue();
    switch (testkit::groupOf(kit.m_articalNo)) {
    case testkit::KitGroup::Hardness:
        if (citation == QStringLiteral("°dH") || citation == QStringLiteral("°fH") ||
            citation == QStringLiteral("°eH")) {
            units.clear();
            kit.m_currentEntityNoSelectedUnit.clear();
        }
        break;
    case testkit::KitGroup::OhCaco3:
        units.clear();
        if (citation == QStringLiteral("OH"))
            units.push_back("mmol/l");
        else if (citation == QStringLiteral("CaCO₃"))
            units.push_back("mg/l");
        if (!units.empty())
            kit.m_currentEntityNoSelectedUnit = units.front();
        break;
    default:
        break;
    }
    return units.empty() ? QString() : QString::fromStdString(units.front());
}

QString SpectroMeasureContext::unitValue()
{
    if (!m_tervalinStep.getCopy())
        return QString();
    const std::vector<std::string> units = method::textlist::split(unitListStr().toStdString());
    if (units.empty())
        return QString();
    if (units.size() == 1)
        return QString::fromStdString(units.front());
    MFTervalinRecord& kit = m_tervalinStep.getCopy()->getRecord();
    std::string value = testkit::groupOf(kit.m_articalNo) == testkit::KitGroup::Microgram ? "µg/l" : "mg/l";
    if (const auto stored = method::textlist::perTestValue(kit.m_selectedUnit, kit.m_entityNo))
        value = *stored;
    kit.m_currentEntityNoSelectedUnit = value;
    return QString::fromStdString(value);
}

void SpectroMeasureContext::kitSettingChanged(std::string MFTervalinRecord::*list, const std::string& value)
{
    MFTervalinRecord& kit = m_tervalinStep.getCopy()->getRecord();
    kit.*list = method::textlist::setPerTestValue(kit.*list, kit.m_entityNo, value);
}

void SpectroMeasureContext::setCitationValue(const QString& value)
{
    if (!m_tervalinStep.getCopy())
        return;
    MFTervalinRecord& kit = m_tervalinStep.getCopy()->getRecord();
    const std::string before = kit.m_selectedCitation;
    kitSettingChanged(&MFTervalinRecord::m_selectedCitation, value.toStdString());
    if (kit.m_selectedCitation == before)
        return;
    kit.m_currentEntityNoSelectedCitation = value.toStdString();
    Q_EMIT unitListStrValueChanged();
    Q_EMIT unitValueChanged();
    Q_EMIT citationValueChanged();
}

void SpectroMeasureContext::setUnitValue(const QString& value)
{
    if (value.isEmpty() || !m_tervalinStep.getCopy())
        return;
    MFTervalinRecord& kit = m_tervalinStep.getCopy()->getRecord();
    const std::string before = kit.m_selectedUnit;
    kitSettingChanged(&MFTervalinRecord::m_selectedUnit, value.toStdString());
    if (kit.m_selectedUnit == before)
        return;
    kit.m_currentEntityNoSelectedUnit = value.toStdString();
    Q_EMIT unitValueChanged();
}

void SpectroMeasureContext::setTurbidityCorrectionValue(const QString& value)
{
    const bool yes = isYes(value);
    if (!m_tervalinStep.getCopy() || !m_measureWavePathStep.getCopy() ||
        m_measureWavePathStep.getCopy()->getRecord().m_backgroundCorrect == yes)
        return;
    kitSettingChanged(&MFTervalinRecord::m_turbidityCorr, yes ? "1" : "0");
    m_measureWavePathStep.getCopy()->getRecord().m_backgroundCorrect = yes;
    Q_EMIT turbidityCorrectionValueChanged();
}

QString SpectroMeasureContext::printOutValue()
{
    if (!m_tervalinStep.getCopy() || !m_reportStep.getCopy())
        return QString();
    const MFTervalinRecord& kit = m_tervalinStep.getCopy()->getRecord();
    MFReportRecord& report = m_reportStep.getCopy()->getRecord();
    if (const auto stored = method::textlist::perTestValue(kit.m_spectroPrintoutType, kit.m_entityNo))
        report.m_printoutType = static_cast<EPrintoutType>(std::atoi(stored->c_str()));
    switch (int(report.m_printoutType)) {
    case 0:
        return uvtr().getEPrintoutType_NoStr();
    case 1:
        return uvtr().getEPrintoutType_ShortStr();
    case 2:
        return uvtr().getEPrintoutType_LongStr();
    default:
        return QString();
    }
}

void SpectroMeasureContext::setPrintOutValue(const QString& value)
{
    if (!m_tervalinStep.getCopy() || !m_reportStep.getCopy())
        return;
    const int type = value == uvtr().getEPrintoutType_ShortStr() ? 1 : value == uvtr().getEPrintoutType_LongStr() ? 2 : 0;
    MFReportRecord& report = m_reportStep.getCopy()->getRecord();
    if (int(report.m_printoutType) == type)
        return;
    kitSettingChanged(&MFTervalinRecord::m_spectroPrintoutType, std::to_string(type));
    report.m_printoutType = static_cast<EPrintoutType>(type);
    if (m_titleStep.getCopy())
        m_titleStep.getCopy()->getRecord().m_methodModifiedTime = core::datetime(true);
    Q_EMIT printOutValueChanged();
}

int SpectroMeasureContext::exportToUsbValue()
{
    if (!m_tervalinStep.getCopy() || !m_reportStep.getCopy())
        return 0;
    const MFTervalinRecord& kit = m_tervalinStep.getCopy()->getRecord();
    MFReportRecord& report = m_reportStep.getCopy()->getRecord();
    if (const auto stored = method::textlist::perTestValue(kit.m_spectroExportToUSB, kit.m_entityNo))
        report.m_exportToUSB = static_cast<EExportToUSBType>(std::atoi(stored->c_str()));
    return int(report.m_exportToUSB);
}

void SpectroMeasureContext::setExportToUsbValue(int value)
{
    if (!m_tervalinStep.getCopy() || !m_reportStep.getCopy())
        return;
    MFReportRecord& report = m_reportStep.getCopy()->getRecord();
    if (int(report.m_exportToUSB) == value)
        return;
    kitSettingChanged(&MFTervalinRecord::m_spectroExportToUSB, std::to_string(value));
    report.m_exportToUSB = static_cast<EExportToUSBType>(value);
    if (m_titleStep.getCopy())
        m_titleStep.getCopy()->getRecord().m_methodModifiedTime = core::datetime(true);
    Q_EMIT exportToUsbValueChanged();
}

void SpectroMeasureContext::setDilutionValue(const QString& value)
{
    if (!m_tervalinStep.getCopy())
        return;
    bool& dilution = m_tervalinStep.getCopy()->getRecord().m_dilution;
    if (dilution == isYes(value))
        return;
    dilution = isYes(value);
    Q_EMIT dilutionValueChanged();
}

void SpectroMeasureContext::setDilutionFactorValue(const QString& value)
{
    if (!m_tervalinStep.getCopy())
        return;
    bool ok = false;
    const double number = value.toDouble(&ok);
    decfloat factor(ok ? number : 0.0);
    factor.quantize(decfloat("0.001"));
    decfloat& stored = m_tervalinStep.getCopy()->getRecord().m_dilutionfactor;
    if (factor == stored)
        return;
    stored = factor;
    Q_EMIT dilutionFactorValueChanged();
}

void SpectroMeasureContext::setDifferentiationValue(const QString& value)
{
    const bool yes = isYes(value);
    if (m_tervalinStep.getCopy()) {
        bool& differentiation = m_tervalinStep.getCopy()->getRecord().m_differentiation;
        const bool changed = differentiation != yes;
        // The blank switches follow the differential state.
        differentiation = yes;
        if (yes) {
            m_reagentBlankCustom = false;
            m_sampleBlank = false;
            Q_EMIT isReagentBlankCustomChanged();
            Q_EMIT isSampleBlankChanged();
        } else {
            recomputeBlankSwitches();
        }
        if (changed)
            Q_EMIT differentiationValueChanged();
    }
    Q_EMIT isShowPromptStartAButtonChanged();
}

void SpectroMeasureContext::setSpectroTab(int nIndex)
{
    if (m_spectroTab != nIndex) {
        m_spectroTab = nIndex;
        Q_EMIT spectroTabChanged();
    }
    Q_EMIT isShowPromptStartAButtonChanged();
}

void SpectroMeasureContext::setIsShowPromptStartAButton(bool state)
{
    if (m_showStartAButton == state)
        return;
    m_showStartAButton = state;
    Q_EMIT isShowPromptStartAButtonChanged();
}

void SpectroMeasureContext::showStringKeyboardInteraction(const QString& buttonName, const QString& buttonValue)
{
    m_keyboardButtonName = buttonName;
    auto value = std::make_shared<decfloat>(buttonValue.toDouble());
    value->quantize(decfloat("0.001"));
    auto* keyboard = new model::BrelantisKeyboardModel(this, nullptr, buttonName, value.get(), decfloat("1.000"),
                                                       decfloat("100.000"), 3, false, QString());
    keyboard->m_interactionController = interactionController();
    connect(
        keyboard, &model::BrelantisKeyboardModel::keyboardResponse, this,
        [this, value](model::KeyboardInteractionModel::KeyboardResult& result) {
            keyboardResponse(result.result, result.value);
        },
        Qt::DirectConnection);
    keyboard->showNumericKeyboard();
}

void SpectroMeasureContext::keyboardResponse(int result, const QString& text)
{
    if (result != model::KeyboardInteractionModel::KeyboardResult_Ok ||
        m_keyboardButtonName != uvtr().getDilutionFactorStr())
        return;
    setDilutionFactorValue(text);
}

void SpectroMeasureContext::goHomeButtonEvent()
{
    Q_EMIT signalEventTypeChanged(kGoHome);
}

void SpectroMeasureContext::setTabbarSettingsTitle(const QString& title)
{
    ContextHelper::setTabbarSettingsTitle(title);
}

void SpectroMeasureContext::setTabbarBlanksTitle(const QString& title)
{
    ContextHelper::setTabbarBlanksTitle(title);
}

// Events ---------------------------------------------------------------------------------

void SpectroMeasureContext::spectroMeasEventHandler(int eventType)
{
    if (m_eventHandled)
        return;
    disconnect(this, &SpectroMeasureContext::signalEventTypeChanged, this,
               &SpectroMeasureContext::spectroMeasEventHandler);
    if (eventType == kGoHome) {
        m_eventHandled = true;
        closePopup();
        writeBackSteps();
        Q_EMIT goHome();
    } else if (eventType == kAutoStart) {
        m_eventHandled = true;
        autoStartAMeasurement();
    }
}

void SpectroMeasureContext::autoStartAMeasurement()
{
    if (m_jobId == 0)
        startButtonEvent();
}

void SpectroMeasureContext::restartButtonEvent(bool isCuvetteRestart)
{
    const bool jobRunning = setup::ScreenSaver::instance()->m_jobRunning;
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "SpectroMeasureContext::restartButtonEvent isCuvetteRestart =%d runningJob =%d", int(isCuvetteRestart),
             int(jobRunning));
    if (jobRunning)
        return;
    if (isCuvetteRestart) {
        hmi::ContextManager* manager = contextManager();
        if (manager != nullptr && manager->getContextStack().size() > 1)
            manager->popContext(nullptr);
        Q_EMIT holderTurned();
        Q_EMIT restart(true);
        return;
    }
    if (differential())
        restoreTervalinFields();
    switch (m_lastOperation) {
    case kZero:
        startZeroButtonEvent(m_spectroMainStart);
        break;
    case kReagentBlank:
        startReagentBlankButtonEvent(false);
        break;
    case kSampleBlank:
        startSampleBlankButtonEvent(false);
        break;
    case kSample:
        m_eventHandled = false;
        setSpectroTab(2);
        if (!m_promptForBlank && !m_lidOpen)
            startButtonEvent();
        break;
    default:
        break;
    }
}

void SpectroMeasureContext::internalBarcodeReaderDataReceivedEvent(const QByteArray& values)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SpectroMeasureContext::%s(%d) m_jobId=%d",
             "internalBarcodeReaderDataReceivedEvent", __LINE__, int(m_jobId.load()));
    if (m_jobId != 0)
        return;
    writeBackSteps();
    setScanBarcodeInfo(values);
}

void SpectroMeasureContext::slotCuvetteChangedProcess()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SpectroMeasureContext::%s (LINE: %d)", "slotCuvetteChangedProcess",
             __LINE__);
    writeBackSteps();
    closePopup();
    restartButtonEvent(true);
}

void SpectroMeasureContext::closePopup()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SpectroMeasureContext::%s(%d)\n", "closePopup", __LINE__);
    m_waitingPopup = -1;
    if (hmi::InteractionController* controller = interactionController())
        Q_EMIT controller->cancelAllInteractions();
}

void SpectroMeasureContext::showWaitingPopup()
{
    m_waitingPopup = popups::showWaiting(*this);
}

void SpectroMeasureContext::onSpectroBlankClosed()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(nullptr);
    Q_EMIT restart(true);
}

void SpectroMeasureContext::onZeroBlankBack()
{
    m_zeroBackedOut = true;
    m_spectroTab = m_savedTab;
    Q_EMIT spectroTabChanged();
    Q_EMIT isShowPromptStartAButtonChanged();
}

OnlineScreenSpectroBlankContext* SpectroMeasureContext::onlineScreen() const
{
    return m_online.data();
}

// Page and watch ----------------------------------------------------------------------

void SpectroMeasureContext::onScreenPageShow()
{
    m_shown = true;
    m_eventHandled = false;
    setup::SystemInfo::instance()->m_isScreenSaverSuspended = true;
    setup::ScreenSaver::instance()->stop();
    loadSteps();
    Q_EMIT unitValueChanged();
    // The lid as last known; the watch reads it anew when it starts.
    m_lidOpen = !m_lidClosed;
    connect(this, &SpectroMeasureContext::signalEventTypeChanged, this,
            &SpectroMeasureContext::spectroMeasEventHandler, Qt::UniqueConnection);
    if (g_homeContext != nullptr)
        connect(g_homeContext, &HomeContext::internalBarcodeDataReceivedForSpectroOther, this,
                &SpectroMeasureContext::internalBarcodeReaderDataReceivedEvent, Qt::UniqueConnection);
    connect(this, &SpectroMeasureContext::signalCuvetteChanged, this,
            &SpectroMeasureContext::slotCuvetteChangedProcess, Qt::UniqueConnection);
    QTimer::singleShot(kWatchStartDelayMs, this, &SpectroMeasureContext::startThread);
    m_reader.lease(m_resources);
    recomputeBlankSwitches();
    if (m_lastOperation == kSample) {
        m_sampleBlankValues.clear();
        m_sampleBlank = false;
        Q_EMIT isSampleBlankChanged();
    }
    setSpectroTab(m_lastOperation == kZero && !m_zeroBackedOut ? 2 : m_savedTab);
    if (m_lamdaMeasureNotShow && m_zeroWithLamdaHidden) {
        m_lamdaMeasureNotShow = false;
        m_zeroWithLamdaHidden = false;
    }
    m_zeroBackedOut = false;
}

void SpectroMeasureContext::onScreenPageHide()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SpectroMeasureContext::%s (LINE: %d) this=%p\n", "onScreenPageHide",
             __LINE__, static_cast<void*>(this));
    m_shown = false;
    stopThread();
    // Settings changed since the last write-back are kept.
    if (m_jobId == 0)
        writeBackSteps();
    setup::SystemInfo::instance()->m_isScreenSaverSuspended = false;
    if (g_ApplicationMode == 0 && g_JobActivity == 1)
        setup::ScreenSaver::instance()->start();
    if (g_homeContext != nullptr)
        disconnect(g_homeContext, &HomeContext::internalBarcodeDataReceivedForSpectroOther, this,
                   &SpectroMeasureContext::internalBarcodeReaderDataReceivedEvent);
    disconnect(this, &SpectroMeasureContext::signalCuvetteChanged, this,
               &SpectroMeasureContext::slotCuvetteChangedProcess);
}

void SpectroMeasureContext::stopThread()
{
    disconnect(this, &SpectroMeasureContext::signalEventTypeChanged, this,
               &SpectroMeasureContext::spectroMeasEventHandler);
    m_watch.stop();
    m_reader.release(m_resources);
}

void SpectroMeasureContext::startBarcodeAutoScan()
{
    // Scanning starts only on a granted lease.
    m_reader.startScanning();
}

void SpectroMeasureContext::startThread()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SpectroMeasureContext::%s(%d) enable all clicks.", "startThread",
             __LINE__);
    enableAllClicks();
    hmi::ContextManager* manager = contextManager();
    const QString page = manager != nullptr ? manager->currentPageName() : QString();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SpectroMeasureContext::%s (LINE: %d),page=%s,m_jobId=%d", "startThread",
             __LINE__, page.toStdString().c_str(), int(m_jobId.load()));
    const auto stack = manager != nullptr ? manager->getContextStack() : std::vector<ContextBase*>();
    if (m_jobId != 0 || m_contextPopped || stack.empty() || stack.back() != this || !m_shown || m_watch.armed())
        return;
    QPointer<SpectroMeasureContext> self(this);
    const auto post = [self](auto call) { ContextHelper::queueWhileAlive(self, [self, call] { call(*self); }); };
    const int sampleTab = 2;
    // The watch reports from its own thread; the user activity it counts
    // reaches the home screen on the GUI thread.
    const auto userOperation = [] {
        if (g_homeContext != nullptr)
            g_homeContext->slotUserOperation();
    };
    m_watch.arm(
        m_resources,
        [post, userOperation] {
            post([userOperation](SpectroMeasureContext& screen) {
                userOperation();
                Q_EMIT screen.signalCuvetteChanged();
            });
        },
        [this, post, sampleTab, userOperation](bool open, bool first) {
            post([open, first, userOperation](SpectroMeasureContext& screen) {
                if (!first)
                    userOperation();
                screen.watchReported(open, first);
            });
            // Closing the lid on the sample tab ends the watch: the sample run starts.
            return !first && !open && m_spectroTab.load() == sampleTab;
        });
    m_jobId = 0;
}

void SpectroMeasureContext::watchReported(bool open, bool first)
{
    if (first)
        m_lidOpen = open;
    m_lidClosed = !open;
    setIsShowPromptStartAButton(!open);
    if (!first && !open && m_spectroTab == 2)
        Q_EMIT signalEventTypeChanged(kAutoStart);
}

// Starts ------------------------------------------------------------------------------

void SpectroMeasureContext::prepareRun(int sampleIdType, bool remeasureBlank)
{
    closePopup();
    unitValue();
    citationValue();
    if (m_measureSampleStep.getCopy())
        m_measureSampleStep.getCopy()->getRecord().m_sampleIDType = static_cast<ESampleIDType>(sampleIdType);
    if (m_measureBlankStep.getCopy())
        m_measureBlankStep.getCopy()->getRecord().m_remeasureBlank = remeasureBlank;
    writeBackSteps();
}

OnlineScreenSpectroBlankContext* SpectroMeasureContext::createOnlineScreen(Operation operation)
{
    auto* online = new OnlineScreenSpectroBlankContext(contextManager(), m_methodSession);
    m_online = online;
    connect(online, &UVContextBase::goHome, this, &UVContextBase::goHome);
    connect(online, &UVContextBase::restart, this,
            qOverload<bool>(&SpectroMeasureContext::restartButtonEvent));
    connect(online, &UVContextBase::signal_newBarcodeStart, this, &UVContextBase::newBarcodeStartEvent);
    using Online = OnlineScreenSpectroBlankContext;
    if (operation == kZero) {
        connect(online, &UVContextBase::restartBlank, this, &SpectroMeasureContext::restartZero);
        connect(online, &Online::spectroBlankClosed, this, &SpectroMeasureContext::onSpectroBlankClosed);
        connect(online, &Online::zeroBlankBack, this, &SpectroMeasureContext::onZeroBlankBack);
    } else if (operation != kSample) {
        connect(online, &Online::updateBlankSRAbsorbance, this,
                qOverload<QString, QString, QString, bool>(&SpectroMeasureContext::updateBlankSRAbsorbanceEvent));
    }
    return online;
}

std::uint64_t SpectroMeasureContext::startJob(OnlineScreenSpectroBlankContext* online, int runMode)
{
    std::uint64_t jobId = 0;
    if (m_proxyProvider != nullptr && m_methodSession.isActive()) {
        job::JobStarter starter(m_proxyProvider->getJobServiceProxy());
        coreex::MetaData metadata;
        jobId = starter.start(m_methodSession.getMethod(), kAnalysisCodedTest, metadata, runMode, online);
    }
    m_jobId = jobId;
    online->setJobId(jobId);
    return jobId;
}

void SpectroMeasureContext::showRunRefused()
{
    // No job: nothing would close the waiting popup or end the run.
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "SpectroMeasureContext::%s(%d) job not started",
                   "startJob", __LINE__);
    closePopup();
    if (m_online) {
        m_online->deleteLater();
        m_online.clear();
    }
    errorhandling::ErrInfo err;
    err.SetErrInfo(ParameterContext::kSystemErrorGroup, ParameterContext::kJobNotCreatedSub);
    hmi::component::HmiProxyProvider* provider = getHmiProxyProvider();
    errorhandling::ErrorHandler handler;
    handler.handleError(provider != nullptr ? provider->getHmiProxy() : nullptr, err, true);
    // Back to waiting on the page, as when it is shown again.
    m_eventHandled = false;
    connect(this, &SpectroMeasureContext::signalEventTypeChanged, this,
            &SpectroMeasureContext::spectroMeasEventHandler, Qt::UniqueConnection);
    startThread();
    m_reader.lease(m_resources);
}

void SpectroMeasureContext::startButtonEvent()
{
    std::unique_lock<std::mutex> lock(m_startMutex);
    if (m_jobId != 0)
        return;
    stopThread();
    closePopup();
    unitValue();
    citationValue();
    const auto& resources = m_resources;
    if (resources)
        resources->requestSession(m_spectroSettingSession);
    if (m_spectroSettingSession.isActive()) {
        m_promptForBlank = !m_spectroSettingSession.getRecord().m_rapidMeasure;
        if (m_measureSampleStep.getCopy())
            m_measureSampleStep.getCopy()->getRecord().m_sampleIDType =
                static_cast<ESampleIDType>(m_spectroSettingSession.getRecord().m_sampleId ? 2 : 0);
    } else {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SpectroMeasureContext::%s(%d) request resource failed",
                 "startButtonEvent", __LINE__);
    }
    m_savedTab = m_spectroTab;
    if (resources && m_spectroSettingSession.isActive())
        resources->releaseSession(m_spectroSettingSession);
    if (m_measureBlankStep.getCopy())
        m_measureBlankStep.getCopy()->getRecord().m_remeasureBlank = false;
    writeBackSteps();
    ContextHelper::setTervalinMeasureKind(kSample);
    m_lastOperation = kSample;
    OnlineScreenSpectroBlankContext* online = createOnlineScreen(kSample);
    online->setOnlyBlankMeasure(false);
    online->setBlankSRMeasure(false);
    online->setLidCloseStatus(m_lidClosed, true);
    if (startJob(online, kRunModeSample) == 0) {
        showRunRefused();
        return;
    }
    connect(online, &OnlineScreenSpectroBlankContext::signal_closeMeasureSpectroWaiting, this,
            &SpectroMeasureContext::closePopup);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "Show Waiting Popup::%s (LINE: %d)", "startButtonEvent", __LINE__);
    showWaitingPopup();
}

void SpectroMeasureContext::startZeroButtonEvent(bool bSpectroMainStart)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SpectroMeasureContext::%s(%d) bSpectroMainStart=%d",
             "startZeroButtonEvent", __LINE__, int(bSpectroMainStart));
    std::unique_lock<std::mutex> lock(m_startMutex);
    m_spectroMainStart = bSpectroMainStart;
    m_savedTab = m_spectroTab;
    setSpectroTab(2);
    if (m_jobId != 0)
        return;
    if (m_lamdaMeasureNotShow)
        m_zeroWithLamdaHidden = true;
    stopThread();
    prepareRun(0, true);
    ContextHelper::setTervalinMeasureKind(kZero);
    m_lastOperation = kZero;
    OnlineScreenSpectroBlankContext* online = createOnlineScreen(kZero);
    online->setLidCloseStatus(m_lidClosed, true);
    online->setSpectroMainStart(bSpectroMainStart);
    online->setLamdaMeasureNotShow(m_lamdaMeasureNotShow);
    online->setHolderTurned(std::exchange(m_holderTurned, false));
    online->setOnlyBlankMeasure(true);
    online->setBlankSRMeasure(false);
    if (startJob(online, kRunModeBlank) == 0) {
        showRunRefused();
        return;
    }
    if (contextManager() != nullptr)
        contextManager()->pushContext(online);
}

void SpectroMeasureContext::startReagentBlankButtonEvent(bool isNeedPop)
{
    std::unique_lock<std::mutex> lock(m_startMutex);
    if (m_jobId != 0)
        return;
    askForBlank(reagentKind(), isNeedPop);
}

void SpectroMeasureContext::startSampleBlankButtonEvent(bool isNeedPop)
{
    std::unique_lock<std::mutex> lock(m_startMutex);
    if (m_jobId != 0)
        return;
    askForBlank(sampleKind(), isNeedPop);
}

void SpectroMeasureContext::askForBlank(const BlankKind& kind, bool isNeedPop)
{
    std::vector<QString>& values = this->*kind.values;
    CORE_LOG(ALWAYS, core::log::kLevelAny, kind.sizeLog,
             kind.operation == kReagentBlank ? "startReagentBlankButtonEvent" : "startSampleBlankButtonEvent",
             __LINE__, int(isNeedPop), int(values.size()));
    prepareRun(0, false);
    m_savedTab = m_spectroTab;
    const auto dropValues = [this, &kind] {
        (this->*kind.values).clear();
        const std::string list = kind.valueList();
        if (!list.empty())
            kind.setValueList(withoutTest(list));
    };
    if (values.empty()) {
        const BlankKind* which = &kind;
        popups::show(*this, 1, kKindOkCancel, (uvtr().*kind.noBlankTitle)(), (uvtr().*kind.noBlankText)(), this,
                     [this, which](int answer) {
                         enableTouch();
                         if (answer == Popup::Ok) {
                             startBlankRun(*which);
                             return;
                         }
                         this->*which->switchOn = false;
                         (this->*which->switchChanged)();
                     });
        return;
    }
    if (isNeedPop) {
        // The kit's own average of its blanks (what its evaluation takes).
        const QStringList kept(values.begin(), values.end());
        const BlankKind* which = &kind;
        popups::show(*this, 1, kKindMeasureAgain, uvtr().getPopupMeasurereagentagainTitleStr(),
                     uvtr()
                         .getPopupMeasurereagentnumberContentStr()
                         .arg(ContextHelper::meanAbsorbanceText(kept))
                         .arg(ContextHelper::readingCount(kept)),
                     this, [this, which, dropValues](int answer) {
                         enableTouch();
                         if (answer == Popup::Cancel || answer == 0)
                             return;
                         if (answer == Popup::MEASUREANDOVERWRITE)
                             dropValues();
                         startBlankRun(*which);
                     });
        return;
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SpectroMeasureContext::%s(%d) enable all clicks.", "askForBlank",
             __LINE__);
    enableAllClicks();
    if (ContextHelper::getBlankMeasureChoice() == Popup::MEASUREANDOVERWRITE)
        dropValues();
    startBlankRun(kind);
}

void SpectroMeasureContext::startBlankRun(const BlankKind& kind)
{
    stopThread();
    ContextHelper::setTervalinMeasureKind(kind.operation);
    m_lastOperation = kind.operation;
    OnlineScreenSpectroBlankContext* online = createOnlineScreen(kind.operation);
    // The steps read the flags: set before the job starts.
    online->setOnlyBlankMeasure(false);
    online->setBlankSRMeasure(true);
    online->setOnlineModelData(this->*kind.values);
    if (startJob(online, kRunModeBlank) == 0) {
        showRunRefused();
        return;
    }
    connect(online, &OnlineScreenSpectroBlankContext::signal_closeMeasureSpectroWaiting, this,
            &SpectroMeasureContext::closePopup);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "Show Waiting Popup::%s (LINE: %d)", "startBlankRun", __LINE__);
    showWaitingPopup();
}

} // namespace context
