#include "context/performance/PerformanceParametersContext.h"

#include "context/measurement/ReceivingScreens.h"
#include "context/parameters/ParameterFields.h"
#include "context/performanceresults/OnlineScreenPerformanceTestBlankContext.h"
#include "context/shared/ContextHelper.h"
#include "context/shared/ScreenPopups.h"
#include "core/datetime.h"
#include "core/log.h"
#include "core/platform.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/Method.h"
#include "methods/helper/MethodHelper.h"
#include "model/BrelantisKeyboardModel.h"
#include "protocolservice/PrintoutData.h"
#include "resource/component/ResourceServiceProxy.h"
#include "translator/UVTranslator.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace context {

namespace performanceparameters_detail {

// The leading number of a row text ("60 s" gives 60, "±0.010" 0.010); 0
// without one.
double leadingNumber(QString text)
{
    return parameterfields::leadingNumber(text.remove(QChar(0x00B1)));
}

// The whole text as a number; 0 for any other text.
double numberOf(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString fixed(const decfloat& value, int decimals)
{
    return QString::number(value.toDouble(), 'f', decimals);
}

// Writes the value when it differs; true then.
template <typename Field, typename Value> bool store(Field& field, Value value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

std::string listPath()
{
    return core::platform::dataPath("performancetest/performancetest.xml");
}

} // namespace performanceparameters_detail

namespace pp = performanceparameters_detail;
using translator::UVTranslator;

QString performanceTestName(const QString& id)
{
    const UVTranslator& tr = UVTranslator::current();
    if (id == QLatin1String("601"))
        return tr.getPTMethodNameWA();
    static const char* const kAccuracy[] = {"701", "702", "703", "704"};
    for (int i = 0; i < 4; ++i)
        if (id == QLatin1String(kAccuracy[i]))
            return tr.getPTMethodNamePA() + QLatin1Char(' ') + QString::number(i + 1);
    if (id == QLatin1String("801"))
        return tr.getPhotometricNoiseStr();
    if (id == QLatin1String("A01"))
        return tr.getPhotometricDriftStr();
    if (id == QLatin1String("B01"))
        return tr.getPTMethodNameBF();
    if (id == QLatin1String("C01"))
        return tr.getStrayLightStr();
    static const char* const kStandards[][2] = {{"D01", "445"}, {"D02", "525"}, {"D03", "690"}};
    for (const auto& standard : kStandards)
        if (id == QLatin1String(standard[0]))
            return tr.getEAnalysisType_TervalinnivoraStr().arg(QLatin1String(standard[1]));
    return QString();
}

PerformanceParametersContext::PerformanceParametersContext(const Kind& kind,
                                                           hmi::ContextManager* contextManager,
                                                           const QString& methodId)
    : ParameterContext(QString::fromLatin1(kind.page), contextManager), m_kind(kind),
      m_contextName(kind.className), m_methodId(methodId.toStdString()), m_methodSession(m_methodId),
      m_listFile(pp::listPath()), m_currentPage(QString::fromLatin1(kind.page)), m_previousPage(m_currentPage)
{
    loadParameters();
    forceNewBlank();
}

PerformanceParametersContext::~PerformanceParametersContext() = default;

bool PerformanceParametersContext::hasMethod() const
{
    const bool measurement = m_kind.measurementType == method::MF_Scan::kTypeId
                                 ? bool(m_scan.getCopy())
                                 : bool(m_photometric.getCopy());
    // The sample and optical-path steps are kept when the method has them;
    // the stored performance tests measure without them.
    return m_methodSession.isActive() && m_title.getCopy() && m_wavePath.getCopy() &&
           m_performanceTest.getCopy() && measurement && m_report.getCopy() && m_blank.getCopy();
}

MFTitleRecord* PerformanceParametersContext::titleRecord() const
{
    return hasMethod() ? &m_title.getCopy()->getRecord() : nullptr;
}
MFPerformanceTestRecord* PerformanceParametersContext::testRecord() const
{
    return hasMethod() ? &m_performanceTest.getCopy()->getRecord() : nullptr;
}
MFWavePathRecord* PerformanceParametersContext::wavePathRecord() const
{
    return hasMethod() ? &m_wavePath.getCopy()->getRecord() : nullptr;
}
MFPhotometricRecord* PerformanceParametersContext::photometricRecord() const
{
    return hasMethod() && m_photometric.getCopy() ? &m_photometric.getCopy()->getRecord() : nullptr;
}
MFBlankRecord* PerformanceParametersContext::blankRecord() const
{
    return hasMethod() ? &m_blank.getCopy()->getRecord() : nullptr;
}
MFReportRecord* PerformanceParametersContext::reportRecord() const
{
    return hasMethod() ? &m_report.getCopy()->getRecord() : nullptr;
}

// Load and save --------------------------------------------------------------------

void PerformanceParametersContext::loadParameters()
{
    hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
    const auto resources = provider != nullptr ? provider->getResourceServiceProxy() : nullptr;
    if (resources && !m_methodSession.isActive())
        resources->requestSession(m_methodSession);
    if (m_methodSession.isActive()) {
        const method::MFNode& root = *m_methodSession.getMethod().getRoot();
        auto fill = [&root](auto& handle, int type) {
            std::shared_ptr<method::MFNode> step;
            MethodHelper::findMFByType(root, type, step);
            handle.assign(step);
        };
        fill(m_title, method::MF_Title::kTypeId);
        fill(m_sample, method::MF_Sample::kTypeId);
        fill(m_wavePath, method::MF_WavePath::kTypeId);
        fill(m_performanceTest, method::MF_PerformanceTest::kTypeId);
        fill(m_opticalPath, method::MF_OpticalPath::kTypeId);
        if (m_kind.measurementType == method::MF_Scan::kTypeId)
            fill(m_scan, method::MF_Scan::kTypeId);
        else
            fill(m_photometric, method::MF_Photometric::kTypeId);
        fill(m_report, method::MF_Report::kTypeId);
        fill(m_blank, method::MF_Blank::kTypeId);
        fill(m_peakValley, method::MF_PeakValley::kTypeId);
    }
    m_listChanged = false;
    m_listFile.load();
    clearRun();
}

bool PerformanceParametersContext::saveParameters()
{
    bool stored = true;
    bool noRoom = false;
    if (hasMethod()) {
        m_title.commit();
        m_wavePath.commit();
        m_performanceTest.commit();
        m_opticalPath.commit();
        m_photometric.commit();
        m_scan.commit();
        m_sample.commit();
        m_report.commit();
        m_blank.commit();
        m_peakValley.commit();
        stored = m_methodSession.commit();
        noRoom = !stored && m_methodSession.getResult() == resource::eSessionNoRoom;
        if (!stored)
            CORE_LOG(ALWAYS, core::log::kLevelAny, "%s::%s(%d) method %s not stored", m_kind.className,
                     "saveParameters", __LINE__, m_methodId.c_str());
    }
    if (m_listChanged) {
        if (!m_listFile.save(true)) {
            stored = false;
            noRoom = noRoom || m_listFile.lastSaveNoRoom();
        }
        m_listChanged = false;
    }
    setSaveRefusedForRoom(noRoom);
    return stored;
}

void PerformanceParametersContext::onContextPop()
{
    if (!m_methodSession.isActive())
        return;
    // The edits would be lost without a word.
    if (!saveParameters())
        showStoreRefused();
    hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
    if (provider != nullptr)
        provider->getResourceServiceProxy()->releaseSession(m_methodSession);
}

void PerformanceParametersContext::showSubPage(const char* page, bool rememberPrevious)
{
    if (rememberPrevious)
        m_previousPage = m_currentPage;
    m_currentPage = QString::fromLatin1(page);
    if (contextManager() != nullptr)
        Q_EMIT contextManager()->pushPage(m_currentPage, this);
}

void PerformanceParametersContext::closeSubPage(const QString& returnTo)
{
    if (contextManager() != nullptr)
        Q_EMIT contextManager()->popPage();
    m_currentPage = returnTo;
}

void PerformanceParametersContext::stamp()
{
    if (MFTitleRecord* title = titleRecord())
        title->m_methodModifiedTime = core::datetime();
}

void PerformanceParametersContext::remeasure()
{
    if (MFBlankRecord* blank = blankRecord())
        blank->m_remeasureBlank = true;
}

void PerformanceParametersContext::forceNewBlank()
{
    remeasure();
    clearAllBlankData(m_blank);
}

// Common rows ------------------------------------------------------------------------

QString PerformanceParametersContext::methodNameValue() const
{
    const MFTitleRecord* title = titleRecord();
    const QString name =
        performanceTestName(QString::fromStdString(title != nullptr ? title->method_id : m_methodId));
    return name.isEmpty() ? fallbackName() : name;
}

QString PerformanceParametersContext::pageTitle() const
{
    const QString detail = titleDetail();
    return detail.isEmpty() ? methodNameValue() : methodNameValue() + QStringLiteral(" - ") + detail;
}

QString PerformanceParametersContext::positionValue()
{
    const MFTitleRecord* title = titleRecord();
    m_position = title != nullptr ? m_listFile.findTest(title->method_id) + 1 : 0;
    return QString::number(m_position) + QLatin1Char('/') + QString::number(kPositionSlots);
}

void PerformanceParametersContext::setPositionValue(const QString& value)
{
    MFTitleRecord* title = titleRecord();
    if (title == nullptr)
        return;
    bool ok = false;
    const int position = value.section(QLatin1Char('/'), 0, 0).trimmed().toShort(&ok);
    const int index = m_listFile.findTest(title->method_id);
    // A text naming no place, or a test missing from the list, moves nothing.
    if (!ok || index < 0 || position < 1 || position > getPositionCount() || position == index + 1)
        return;
    if (!m_listFile.removeTest(index) ||
        !m_listFile.insertTest(position - 1, title->method_id, title->m_method_title))
        return;
    m_position = position;
    m_listChanged = true;
    remeasure();
    stamp();
    Q_EMIT positionValueChanged();
}

int PerformanceParametersContext::getPositionCount()
{
    int count = 0;
    for (const FavoriteEntry& entry : m_listFile.getPerformanceTestList())
        if (entry.methodId != SlotListXml::kEmptyText)
            ++count;
    return count;
}

QString PerformanceParametersContext::getPerformanceTestMethodName(int index)
{
    const std::vector<FavoriteEntry> tests = m_listFile.getPerformanceTestList();
    if (index < 0 || index >= static_cast<int>(tests.size()))
        return QString();
    return performanceTestName(QString::fromStdString(tests[static_cast<size_t>(index)].methodId));
}

void PerformanceParametersContext::reportChanged(void (PerformanceParametersContext::*changed)())
{
    remeasure();
    stamp();
    Q_EMIT(this->*changed)();
}

QString PerformanceParametersContext::printOutValue() const
{
    const MFReportRecord* report = reportRecord();
    if (report == nullptr)
        return QString();
    const UVTranslator& tr = UVTranslator::current();
    return report->m_printoutType != 0 ? tr.getBoolYesStr() : tr.getBoolNoStr();
}

void PerformanceParametersContext::setPrintOutValue(const QString& value)
{
    MFReportRecord* report = reportRecord();
    const auto code = value == UVTranslator::current().getBoolNoStr() ? ePrintoutTypeid_PrintoutType_No
                                                                      : ePrintoutTypeid_PrintoutType_Long;
    if (report != nullptr && pp::store(report->m_printoutType, code))
        reportChanged(&PerformanceParametersContext::printOutValueChanged);
}

QString PerformanceParametersContext::exportToUsbValue() const
{
    const MFReportRecord* report = reportRecord();
    if (report == nullptr)
        return QString();
    const UVTranslator& tr = UVTranslator::current();
    return report->m_exportToUSB != 0 ? tr.getBoolYesStr() : tr.getBoolNoStr();
}

void PerformanceParametersContext::setExportToUsbValue(const QString& value)
{
    MFReportRecord* report = reportRecord();
    const auto code = value == UVTranslator::current().getBoolNoStr()
                          ? eExportToUSBTypeid_ExportToUSBType_No
                          : eExportToUSBTypeid_ExportToUSBType_Long;
    if (report != nullptr && pp::store(report->m_exportToUSB, code))
        reportChanged(&PerformanceParametersContext::exportToUsbValueChanged);
}

QString PerformanceParametersContext::exportKovaDirectValue() const
{
    const MFReportRecord* report = reportRecord();
    if (report == nullptr)
        return QString();
    const UVTranslator& tr = UVTranslator::current();
    return report->m_exportToKD ? tr.getBoolYesStr() : tr.getBoolNoStr();
}

void PerformanceParametersContext::setExportKovaDirectValue(const QString& value)
{
    MFReportRecord* report = reportRecord();
    const bool on = value == UVTranslator::current().getBoolYesStr();
    if (report != nullptr && pp::store(report->m_exportToKD, on))
        reportChanged(&PerformanceParametersContext::exportKovaDirectValueChanged);
}

QString PerformanceParametersContext::lastPerformedValue() const
{
    const MFPerformanceTestRecord* test = testRecord();
    if (test == nullptr || test->m_lastPerformedTime.empty())
        return QString();
    hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
    return ContextHelper::formatDateTimeText(QString::fromStdString(test->m_lastPerformedTime),
                                             provider != nullptr ? provider->getResourceServiceProxy()
                                                                 : nullptr);
}

// Shared rows ------------------------------------------------------------------------

QString PerformanceParametersContext::fixedText(const decfloat& value, int decimals)
{
    return pp::fixed(value, decimals);
}

bool PerformanceParametersContext::changeDecimal(decfloat& field, const QString& text, int decimals)
{
    const decfloat value(pp::numberOf(text));
    if (value == field)
        return false;
    remeasure();
    field = rescaled(value, -decimals);
    return true;
}

bool PerformanceParametersContext::changeIdentifier(std::string& field, const QString& text)
{
    if (!changeText(field, text))
        return false;
    stamp();
    return true;
}

bool PerformanceParametersContext::changeLimit(const QString& text)
{
    MFPerformanceTestRecord* test = testRecord();
    if (test == nullptr)
        return false;
    if (test->m_unit == ePerformanceTestUnit_Absorbance)
        return changeDecimal(test->m_limitA, text, 4);
    return changeDecimal(test->m_limitT, text, 2);
}

bool PerformanceParametersContext::changeUnit(const QString& text, const QString& absText,
                                              const QString& transText)
{
    MFPerformanceTestRecord* test = testRecord();
    if (test == nullptr)
        return false;
    const bool transmission = text != absText && text == transText;
    const auto unit = transmission ? ePerformanceTestUnit_Transmission : ePerformanceTestUnit_Absorbance;
    if (test->m_unit == unit)
        return false;
    test->m_unit = unit;
    if (MFPhotometricRecord* photometric = photometricRecord())
        photometric->m_unit = transmission ? eUnitid_Unit_transmittance : eUnitid_Unit_absorbance;
    remeasure();
    stamp();
    return true;
}

bool PerformanceParametersContext::changeSeconds(std::int16_t& field, const QString& text)
{
    bool ok = false;
    const int read = text.trimmed().toInt(&ok, 10);
    const std::int16_t value = ok && read >= std::numeric_limits<std::int16_t>::min() &&
                                       read <= std::numeric_limits<std::int16_t>::max()
                                   ? static_cast<std::int16_t>(read)
                                   : 0;
    if (value == field)
        return false;
    remeasure();
    field = value;
    return true;
}

bool PerformanceParametersContext::changeWavelength1(const QString& text)
{
    MFPerformanceTestRecord* test = testRecord();
    MFWavePathRecord* wavePath = wavePathRecord();
    if (test == nullptr || wavePath == nullptr)
        return false;
    const decfloat value(pp::numberOf(text));
    if (value == test->m_wavelength1)
        return false;
    remeasure();
    test->m_wavelength1 = rescaled(value, 0);
    wavePath->m_wavelength1 = test->m_wavelength1;
    return true;
}

bool PerformanceParametersContext::changeText(std::string& field, const QString& text)
{
    const std::string value = text.toStdString();
    if (value == field)
        return false;
    field = value;
    return true;
}

QString PerformanceParametersContext::limitText() const
{
    const MFPerformanceTestRecord* test = testRecord();
    if (test == nullptr)
        return QString();
    if (test->m_unit == ePerformanceTestUnit_Absorbance)
        return pp::fixed(test->m_limitA, 4);
    return pp::fixed(test->m_limitT, 2) + QStringLiteral(" %");
}

QString PerformanceParametersContext::unitText(const QString& absText, const QString& transText) const
{
    const MFPerformanceTestRecord* test = testRecord();
    if (test == nullptr)
        return QString();
    if (test->m_unit == ePerformanceTestUnit_Absorbance)
        return absText;
    return test->m_unit == ePerformanceTestUnit_Transmission ? transText : QString();
}

QString PerformanceParametersContext::secondsText(std::int16_t seconds) const
{
    return testRecord() != nullptr ? QString::number(seconds) + QStringLiteral(" s") : QString();
}

QString PerformanceParametersContext::wavelength1Text() const
{
    const MFPerformanceTestRecord* test = testRecord();
    return test != nullptr ? pp::fixed(test->m_wavelength1, 0) + QStringLiteral(" nm") : QString();
}

void PerformanceParametersContext::appendPrintExpansion(const QString& label,
                                                        protocolservice::Section& section)
{
    if (label != UVTranslator::current().getRefValuesStr())
        return;
    for (const auto& row : referenceValuePrintRows())
        section.m_items.push_back(
            std::make_shared<protocolservice::Value>(row.first.toStdString(), row.second.toStdString()));
}

// Keyboards ---------------------------------------------------------------------------

PerformanceParametersContext::KeyboardRow
PerformanceParametersContext::textRow(const QString& label, std::function<void(const QString&)> set)
{
    KeyboardRow row;
    row.label = label;
    row.text = true;
    row.set = std::move(set);
    return row;
}

PerformanceParametersContext::KeyboardRow
PerformanceParametersContext::numberRow(const QString& label, const char* minimum, const char* maximum,
                                        int decimals, const QString& unit,
                                        std::function<void(const QString&)> set)
{
    KeyboardRow row;
    row.label = label;
    row.minimum = rescaled(decfloat(minimum), -decimals);
    row.maximum = rescaled(decfloat(maximum), -decimals);
    row.decimals = decimals;
    row.unit = unit;
    row.set = std::move(set);
    return row;
}

const PerformanceParametersContext::KeyboardRow*
PerformanceParametersContext::findRow(const std::vector<KeyboardRow>& rows, const QString& label) const
{
    for (const KeyboardRow& row : rows)
        if (row.label == label)
            return &row;
    return nullptr;
}

void PerformanceParametersContext::showStringKeyboardInteraction(const QString& buttonName,
                                                                 const QString& buttonValue)
{
    m_keyboardButtonName = buttonName;
    if (!hasMethod())
        return;
    const std::vector<KeyboardRow> rows = keyboardRows();
    const KeyboardRow* row = findRow(rows, buttonName);
    if (row == nullptr)
        return;
    if (model::BrelantisKeyboardModel* previous = currentKeyboard())
        previous->deleteLater();
    model::BrelantisKeyboardModel* keyboard = nullptr;
    if (row->text) {
        m_keyboardText = buttonValue.toStdString();
        keyboard = createTextKeyboard(buttonName, &m_keyboardText, row->minLength, row->maxLength);
    } else {
        m_keyboardNumber = rescaled(decfloat(pp::leadingNumber(buttonValue)), -row->decimals);
        keyboard = createNumericKeyboard(buttonName, &m_keyboardNumber, row->minimum, row->maximum,
                                         row->decimals, row->infinite, row->unit);
    }
    connect(keyboard, &model::BrelantisKeyboardModel::keyboardResponse, this,
            &PerformanceParametersContext::keyboardResponse);
    if (row->text)
        keyboard->showTextKeyboard(false, false, false);
    else
        keyboard->showNumericKeyboard();
}

void PerformanceParametersContext::keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result)
{
    if (result.result != model::KeyboardInteractionModel::KeyboardResult_Ok)
        return;
    const std::vector<KeyboardRow> rows = keyboardRows();
    if (const KeyboardRow* row = findRow(rows, m_keyboardButtonName))
        row->set(result.value);
}

// Leaving and starting ------------------------------------------------------------------

void PerformanceParametersContext::goBackButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(nullptr);
    Q_EMIT goBack();
}

void PerformanceParametersContext::startButtonEvent()
{
    runStart(m_checkCell, m_kind.startSub, false);
}

void PerformanceParametersContext::runStart(bool checkCell, std::uint16_t cellSub, bool checkStoredBlank)
{
    if (runningJobId() != 0 || startPending())
        return;
    if (g_isInitFailed)
        popups::beep(*this, 3);
    hmi::component::HmiProxyProvider* hmi = getHmiProxyProvider();
    if (ContextHelper::popupInitFailedRequireRestart(hmi != nullptr ? hmi->getHmiProxy() : nullptr))
        return;
    if (!hasMethod()) {
        showError(kSystemErrorGroup, kStoreRefusedSub);
        return;
    }
    RunStart start;
    start.session = &m_methodSession;
    start.blank = &m_blank;
    start.opticalPath = &m_opticalPath;
    start.save = [this] { return saveParameters(); };
    start.analysisType = m_kind.analysisType;
    start.cellErrorSub = cellSub;
    start.rackMode = 2;
    start.checkCell = checkCell;
    start.keepBlankDecision = true;
    // The plain start always measures its blank.
    start.forceBlank = !m_kind.blankCheck;
    start.prepare = [this, checkCell, checkStoredBlank] {
        if ((checkCell || !m_kind.blankCheck) && m_opticalPath.getCopy())
            MethodHelper::setCuvettePosUsedForBlankCheck(
                m_opticalPath.getCopy()->getRecord().m_cuvettePosition);
        if (checkStoredBlank)
            checkPerformanceBlankVaild(proxyProvider(), m_blank, m_opticalPath);
        return beforeStart();
    };
    start.makeScreen = [this](resource::MethodEditSession& session) -> UVContextBase* {
        auto* screen = new OnlineScreenPerformanceTestBlankContext(contextManager(), session);
        screen->setIsServiceMode(m_serviceMode);
        return screen;
    };
    startRun(start);
}

void PerformanceParametersContext::restartButtonEvent(bool isCuvetteRestart)
{
    loadParameters();
    if (!m_kind.blankCheck) {
        forceNewBlank();
        startButtonEvent();
        return;
    }
    if (isCuvetteRestart) {
        m_checkCell = false;
        runStart(true, m_kind.restartSub, true);
        return;
    }
    m_checkCell = true;
    forceNewBlank();
    startButtonEvent();
}

void PerformanceParametersContext::resultBlankCloseButtonEvent()
{
    loadParameters();
    if (!m_kind.blankCheck) {
        startButtonEvent();
        return;
    }
    m_checkCell = false;
    runStart(true, m_kind.closeSub, true);
}

} // namespace context
