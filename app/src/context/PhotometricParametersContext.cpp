#include "context/PhotometricParametersContext.h"

#include "context/ContextHelper.h"
#include "context/ScreenPopups.h"
#include "core/log.h"
#include "core/platform.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/MethodHelper.h"
#include "model/BrelantisKeyboardModel.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/RunMode.h"
#include "setup/ScreenSaver.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"
#include "util/EnumStringConverter.h"
#include "util/MethodSlotIds.h"

#include <type_traits>
#include <utility>

namespace context {

namespace photometricparameters_detail {

using translator::UVTranslator;

// A choice's code and the getter of its text.
using TextGetter = QString (UVTranslator::*)() const;
struct Choice
{
    int code;
    TextGetter text;
};

const Choice kPrintout[] = {{0, &UVTranslator::getEPrintoutType_NoStr},
                            {1, &UVTranslator::getEPrintoutType_ShortStr},
                            {2, &UVTranslator::getEPrintoutType_LongStr}};
const Choice kSampleId[] = {{0, &UVTranslator::getESampleIDType_NoneStr},
                            {1, &UVTranslator::getESampleIDType_FixedStr},
                            {2, &UVTranslator::getESampleIDType_VariableStr}};
const Choice kPathLength[] = {{0, &UVTranslator::getEPathLengthType_AutoStr},
                              {1, &UVTranslator::getEPathLengthType_FixedStr}};
const Choice kUnit[] = {{1, &UVTranslator::getEUnit_absorbanceStr},
                        {2, &UVTranslator::getEUnit_transmittanceStr},
                        {3, &UVTranslator::getEUnit_bothStr}};
const Choice kYesNo[] = {{0, &UVTranslator::getBoolNoStr}, {1, &UVTranslator::getBoolYesStr}};

// The text of the code in the current language; empty for another code.
template <size_t N> QString textOf(const Choice (&choices)[N], int code)
{
    for (const Choice& choice : choices)
        if (choice.code == code)
            return (UVTranslator::current().*choice.text)();
    return QString();
}
// The code of the text; -1 when it names no choice.
template <size_t N> int codeOf(const Choice (&choices)[N], const QString& text)
{
    for (const Choice& choice : choices)
        if ((UVTranslator::current().*choice.text)() == text)
            return choice.code;
    return -1;
}

// The whole text as an integer within the bounds; false otherwise.
bool integerOf(const QString& text, int lowest, int highest, int& value)
{
    bool ok = false;
    const int read = text.trimmed().toInt(&ok);
    if (!ok || read < lowest || read > highest)
        return false;
    value = read;
    return true;
}

// A wavelength text ("400.5", or a row's "400.5 nm") as a number, or nothing.
std::optional<double> wavelengthOf(QString text)
{
    text = text.trimmed();
    if (text.endsWith(QLatin1String("nm")))
        text = text.chopped(2).trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// The leading number of a row text ("400.0 nm" gives 400.0); 0 without one.
double leadingNumber(const QString& text)
{
    const std::string s = text.toStdString();
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    return end == s.c_str() || !std::isfinite(value) ? 0.0 : value;
}

decfloat oneDecimal(double value)
{
    return rescaled(decfloat(value), -1);
}

decfloat wavelengthLimit(std::uint32_t tenths)
{
    return rescaled(decfloat(static_cast<double>(tenths) / 10.0), -1);
}

template <typename Enum> void setCode(Enum& field, int code)
{
    field = static_cast<Enum>(code);
}

// The field of a working copy's record; null without the method.
template <typename Step, typename Record, typename Field>
Field* fieldOf(const method::MFStepHandle<Step>& handle, Field Record::*member)
{
    static_assert(std::is_same_v<Record, typename Step::RecordType>, "a field of the step's record");
    return handle.getCopy() ? &(handle.getCopy()->getRecord().*member) : nullptr;
}

// A code field as its choice's text, or as its number.
template <size_t N, typename Field> QString choiceText(const Choice (&choices)[N], const Field* field)
{
    return field != nullptr ? textOf(choices, static_cast<int>(*field)) : QString();
}
template <typename Field> QString numberText(const Field* field)
{
    return field != nullptr ? QString::number(static_cast<int>(*field)) : QString();
}

std::string favoritesPath()
{
    return core::platform::dataPath("favorites/favorites.xml");
}

} // namespace photometricparameters_detail

using namespace photometricparameters_detail;

PhotometricParametersContext::PhotometricParametersContext(hmi::ContextManager* contextManager, int slotIndex)
    : PhotometricParametersContext(contextManager, util::methodSlotId(1, slotIndex).toStdString())
{
}

PhotometricParametersContext::PhotometricParametersContext(hmi::ContextManager* contextManager,
                                                           const std::string& methodId)
    : ParameterContext(QString::fromLatin1(kPage), contextManager), m_methodId(methodId),
      m_methodSession(methodId), m_favoriteXml(favoritesPath())
{
    initFromMethod();
}

PhotometricParametersContext::~PhotometricParametersContext() = default;

void PhotometricParametersContext::initFromMethod()
{
    hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
    const auto resources = provider != nullptr ? provider->getResourceServiceProxy() : nullptr;
    if (resources && !m_methodId.empty() && !m_methodSession.isActive())
        resources->requestSession(m_methodSession);
    if (m_methodSession.isActive()) {
        const method::MFNode& root = *m_methodSession.getMethod().getRoot();
        auto fill = [&root](auto& handle, int type) {
            std::shared_ptr<method::MFNode> step;
            MethodHelper::findMFByType(root, type, step);
            handle.assign(step);
        };
        fill(m_titleHandle, method::MF_Title::kTypeId);
        fill(m_sampleHandle, method::MF_Sample::kTypeId);
        fill(m_wavePathHandle, method::MF_WavePath::kTypeId);
        fill(m_opticalPathHandle, method::MF_OpticalPath::kTypeId);
        fill(m_photometricHandle, method::MF_Photometric::kTypeId);
        fill(m_reportHandle, method::MF_Report::kTypeId);
        fill(m_blankHandle, method::MF_Blank::kTypeId);
    }
    m_favoritesChanged = false;
    if (m_favoriteXml.load())
        m_favoriteEntries = m_favoriteXml.getFavoriteList();
    const UVTranslator& tr = UVTranslator::current();
    m_keyboardSetters = {
        {tr.getMethodNameStr(), &PhotometricParametersContext::setMethodNameValue},
        {tr.getIDStr(), &PhotometricParametersContext::setIdNameValue},
        {tr.getMethodBarcodeStr(), &PhotometricParametersContext::setMethodBarcodeValue},
        {tr.getLambdaCorrStr(), &PhotometricParametersContext::setCorrValue},
    };
    const Setter wavelengths[] = {&PhotometricParametersContext::setWaveLength1Value,
                                  &PhotometricParametersContext::setWaveLength2Value,
                                  &PhotometricParametersContext::setWaveLength3Value,
                                  &PhotometricParametersContext::setWaveLength4Value,
                                  &PhotometricParametersContext::setWaveLength5Value};
    for (int number = 1; number <= 5; ++number)
        m_keyboardSetters.insert(wavelengthLabel(number), wavelengths[number - 1]);
    m_blankRestart = false;
    clearRun();
}

bool PhotometricParametersContext::saveParameters()
{
    bool stored = true;
    if (m_methodSession.isActive()) {
        m_titleHandle.commit();
        m_wavePathHandle.commit();
        m_opticalPathHandle.commit();
        m_photometricHandle.commit();
        m_sampleHandle.commit();
        m_reportHandle.commit();
        m_blankHandle.commit();
        stored = m_methodSession.commit();
        if (!stored)
            CORE_LOG(ALWAYS, core::log::kLevelAny, "PhotometricParametersContext::%s(%d) method %s not stored",
                     "saveParameters", __LINE__, m_methodId.c_str());
    }
    if (m_favoritesChanged) {
        if (m_favoriteXml.save(true)) {
            m_favoritesChanged = false;
        } else {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "PhotometricParametersContext::%s(%d) favourites not written",
                     "saveParameters", __LINE__);
            stored = false;
        }
    }
    return stored;
}

void PhotometricParametersContext::onContextPop()
{
    if (!m_methodSession.isActive())
        return;
    saveParameters();
    hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
    if (provider != nullptr)
        provider->getResourceServiceProxy()->releaseSession(m_methodSession);
}

void PhotometricParametersContext::stamp()
{
    if (m_titleHandle.getCopy())
        m_titleHandle.getCopy()->getRecord().m_methodModifiedTime = core::datetime();
}

template <typename Field, typename Value>
void PhotometricParametersContext::store(Field& field, const Value& value, Signal changed)
{
    if (field == value)
        return;
    field = value;
    stamp();
    Q_EMIT(this->*changed)();
}

template <typename Field> void PhotometricParametersContext::storeCode(Field* field, int code, Signal changed)
{
    if (field != nullptr && code >= 0)
        store(*field, static_cast<Field>(code), changed);
}

// Properties ---------------------------------------------------------------------

QString PhotometricParametersContext::pageTitle() const
{
    return ContextHelper::getScreenTitle(1, methodNameValue());
}

QString PhotometricParametersContext::methodNameValue() const
{
    return m_titleHandle.getCopy() ? QString::fromStdString(m_titleHandle.getCopy()->getRecord().m_method_title)
                                   : QString();
}

void PhotometricParametersContext::setMethodNameValue(const QString& value)
{
    if (!m_titleHandle.getCopy())
        return;
    MFTitleRecord& title = m_titleHandle.getCopy()->getRecord();
    const std::string name = value.toStdString();
    if (title.m_method_title == name)
        return;
    title.m_method_title = name;
    stamp();
    if (m_favoriteXml.updateFavorite(title.method_id, name))
        m_favoritesChanged = true;
    Q_EMIT methodNameValueChanged();
}

QString PhotometricParametersContext::favoritePositionValue()
{
    if (!m_titleHandle.getCopy())
        return QString();
    m_favoritePosition = favoritePosition(m_favoriteXml, m_titleHandle.getCopy()->getRecord().method_id);
    return m_favoritePosition == 0 ? UVTranslator::current().get_favoritePos_0_Str()
                                   : QString::number(m_favoritePosition);
}

void PhotometricParametersContext::setFavoritePositionValue(const QString& value)
{
    if (!m_titleHandle.getCopy())
        return;
    int position = 0;
    if (value != UVTranslator::current().get_favoritePos_0_Str()) {
        if (!integerOf(value, 1, FavoriteXml::kSlotCount, position))
            return;
    }
    const MFTitleRecord& title = m_titleHandle.getCopy()->getRecord();
    m_favoritePosition = favoritePosition(m_favoriteXml, title.method_id);
    if (position == m_favoritePosition)
        return;
    if (!placeFavorite(m_favoriteXml, title.method_id, title.m_method_title, position)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "PhotometricParametersContext::%s(%d) favourite slot %d refused, position kept",
                 "setFavoritePositionValue", __LINE__, position);
        return;
    }
    m_favoritePosition = position;
    m_favoritesChanged = true;
    m_favoriteEntries = m_favoriteXml.getFavoriteList();
    stamp();
    Q_EMIT favoritePositionValueChanged();
}

int PhotometricParametersContext::getFavoritePositionCount()
{
    return static_cast<int>(m_favoriteXml.getFavoriteList().size());
}

QString PhotometricParametersContext::getFavoriteMethodName(int index)
{
    m_favoriteEntries = m_favoriteXml.getFavoriteList();
    if (index < 0 || index >= static_cast<int>(m_favoriteEntries.size()))
        return QString();
    return QString::fromStdString(m_favoriteEntries[static_cast<size_t>(index)].methodName);
}

QString PhotometricParametersContext::printOutValue() const
{
    return choiceText(kPrintout, fieldOf(m_reportHandle, &MFReportRecord::m_printoutType));
}

void PhotometricParametersContext::setPrintOutValue(const QString& value)
{
    storeCode(fieldOf(m_reportHandle, &MFReportRecord::m_printoutType), codeOf(kPrintout, value),
              &PhotometricParametersContext::printOutValueChanged);
}

int PhotometricParametersContext::exportToUsbValue() const
{
    const auto* field = fieldOf(m_reportHandle, &MFReportRecord::m_exportToUSB);
    return field != nullptr ? static_cast<int>(*field) : 0;
}

void PhotometricParametersContext::setExportToUsbValue(int value)
{
    storeCode(fieldOf(m_reportHandle, &MFReportRecord::m_exportToUSB), value >= 0 && value <= 2 ? value : -1,
              &PhotometricParametersContext::exportToUsbValueChanged);
}

QString PhotometricParametersContext::exportKovaDirectValue() const
{
    return m_reportHandle.getCopy() ? textOf(kYesNo, m_reportHandle.getCopy()->getRecord().m_exportToKD ? 1 : 0)
                                    : QString();
}

void PhotometricParametersContext::setExportKovaDirectValue(const QString& value)
{
    const int code = codeOf(kYesNo, value);
    if (m_reportHandle.getCopy() && code >= 0)
        store(m_reportHandle.getCopy()->getRecord().m_exportToKD, code == 1,
              &PhotometricParametersContext::exportKovaDirectValueChanged);
}

QString PhotometricParametersContext::sampleIDValue() const
{
    return choiceText(kSampleId, fieldOf(m_sampleHandle, &MFSampleRecord::m_sampleIDType));
}

void PhotometricParametersContext::setSampleIDValue(const QString& value)
{
    storeCode(fieldOf(m_sampleHandle, &MFSampleRecord::m_sampleIDType), codeOf(kSampleId, value),
              &PhotometricParametersContext::sampleIDValueChanged);
}

QString PhotometricParametersContext::idNameValue() const
{
    return m_sampleHandle.getCopy() ? QString::fromStdString(m_sampleHandle.getCopy()->getRecord().m_sampleID)
                                    : QString();
}

void PhotometricParametersContext::setIdNameValue(const QString& value)
{
    if (m_sampleHandle.getCopy())
        store(m_sampleHandle.getCopy()->getRecord().m_sampleID, value.toStdString(),
              &PhotometricParametersContext::idNameValueChanged);
}

QString PhotometricParametersContext::methodBarcodeValue() const
{
    return m_titleHandle.getCopy() ? QString::fromStdString(m_titleHandle.getCopy()->getRecord().m_methodBarcodeStr)
                                   : QString();
}

void PhotometricParametersContext::setMethodBarcodeValue(const QString& value)
{
    if (m_titleHandle.getCopy())
        store(m_titleHandle.getCopy()->getRecord().m_methodBarcodeStr, value.toStdString(),
              &PhotometricParametersContext::methodBarcodeValueChanged);
}

QString PhotometricParametersContext::pathLengthValue() const
{
    util::EnumStringConverter* converter = util::EnumStringConverter::instance();
    if (!m_opticalPathHandle.getCopy() || converter == nullptr)
        return QString();
    return converter->getEPathLengthTypeStr(static_cast<int>(m_opticalPathHandle.getCopy()->getRecord().m_pathLengthType));
}

void PhotometricParametersContext::setPathLengthValue(const QString& value)
{
    storeCode(fieldOf(m_opticalPathHandle, &MFOpticalPathRecord::m_pathLengthType), codeOf(kPathLength, value),
              &PhotometricParametersContext::pathLengthValueChanged);
}

QString PhotometricParametersContext::pathLengthFixedValue() const
{
    util::EnumStringConverter* converter = util::EnumStringConverter::instance();
    if (!m_opticalPathHandle.getCopy() || converter == nullptr)
        return QString();
    return converter->getECuvettePositionStr(
        static_cast<int>(m_opticalPathHandle.getCopy()->getRecord().m_cuvettePosition));
}

void PhotometricParametersContext::setPathLengthFixedValue(const QString& value)
{
    int position = 0;
    if (!m_opticalPathHandle.getCopy() || !ContextHelper::getCuvetteTypeByText(value, position))
        return;
    MFOpticalPathRecord& path = m_opticalPathHandle.getCopy()->getRecord();
    if (static_cast<int>(path.m_cuvettePosition) == position)
        return;
    setCode(path.m_cuvettePosition, position);
    int unit = static_cast<int>(path.m_opticalPathUnit);
    ContextHelper::getPathLengthByCuvetteType(position, path.m_currentPathLength, unit);
    setCode(path.m_opticalPathUnit, unit);
    stamp();
    Q_EMIT pathLengthFixedValueChanged();
}

QString PhotometricParametersContext::photometricUnitValue() const
{
    return choiceText(kUnit, fieldOf(m_photometricHandle, &MFPhotometricRecord::m_unit));
}

void PhotometricParametersContext::setPhotometricUnitValue(const QString& value)
{
    storeCode(fieldOf(m_photometricHandle, &MFPhotometricRecord::m_unit), codeOf(kUnit, value),
              &PhotometricParametersContext::photometricUnitValueChanged);
}

QString PhotometricParametersContext::promptForWavelengthsValue() const
{
    return m_wavePathHandle.getCopy() ? textOf(kYesNo, m_wavePathHandle.getCopy()->getRecord().m_prompWavelength)
                                      : QString();
}

void PhotometricParametersContext::setPromptForWavelengthsValue(const QString& value)
{
    const int code = codeOf(kYesNo, value);
    if (m_wavePathHandle.getCopy() && code >= 0)
        store(m_wavePathHandle.getCopy()->getRecord().m_prompWavelength, code == 1,
              &PhotometricParametersContext::promptForWavelengthsValueChanged);
}

QString PhotometricParametersContext::waveLengthsValue() const
{
    return m_wavePathHandle.getCopy() ? QString::number(m_wavePathHandle.getCopy()->getRecord().m_wavelengthNum)
                                      : QString();
}

void PhotometricParametersContext::setWaveLengthsValue(const QString& value)
{
    int count = 0;
    if (!m_wavePathHandle.getCopy() || !integerOf(value, 1, 5, count))
        return;
    MFWavePathRecord& wave = m_wavePathHandle.getCopy()->getRecord();
    if (wave.m_wavelengthNum == count)
        return;
    wave.m_wavelengthNum = static_cast<std::int16_t>(count);
    wave.m_wavelength1Active = true;
    wave.m_wavelength2Active = count >= 2;
    wave.m_wavelength3Active = count >= 3;
    wave.m_wavelength4Active = count >= 4;
    wave.m_wavelength5Active = count >= 5;
    stamp();
    Q_EMIT waveLengthsValueChanged();
}

decfloat* PhotometricParametersContext::wavelengthField(int number) const
{
    if (!m_wavePathHandle.getCopy())
        return nullptr;
    MFWavePathRecord& wave = m_wavePathHandle.getCopy()->getRecord();
    decfloat* const fields[] = {&wave.m_lamdaCorrect, &wave.m_wavelength1, &wave.m_wavelength2,
                                &wave.m_wavelength3,  &wave.m_wavelength4, &wave.m_wavelength5};
    return number >= 0 && number <= 5 ? fields[number] : nullptr;
}

QString PhotometricParametersContext::wavelengthText(int number) const
{
    const decfloat* field = wavelengthField(number);
    return field != nullptr ? QString::fromStdString(rescaled(*field, -1).toString()) + QStringLiteral(" nm")
                            : QString();
}

void PhotometricParametersContext::setWavelength(int number, const QString& text)
{
    decfloat* field = wavelengthField(number);
    const std::optional<double> value = wavelengthOf(text);
    if (field == nullptr || !value)
        return;
    const decfloat entered(*value);
    if (entered == *field)
        return;
    *field = oneDecimal(*value);
    stamp();
    switch (number) {
    case 0:
        Q_EMIT corrValueChanged();
        break;
    case 1:
        Q_EMIT waveLength1ValueChanged();
        break;
    case 2:
        Q_EMIT waveLength2ValueChanged();
        break;
    case 3:
        Q_EMIT waveLength3ValueChanged();
        break;
    case 4:
        Q_EMIT waveLength4ValueChanged();
        break;
    default:
        Q_EMIT waveLength5ValueChanged();
        break;
    }
}

QString PhotometricParametersContext::photometricBackgroundCorrValue() const
{
    return m_wavePathHandle.getCopy() ? textOf(kYesNo, m_wavePathHandle.getCopy()->getRecord().m_backgroundCorrect)
                                      : QString();
}

void PhotometricParametersContext::setPhotometricBackgroundCorrValue(const QString& value)
{
    const int code = codeOf(kYesNo, value);
    if (m_wavePathHandle.getCopy() && code >= 0)
        store(m_wavePathHandle.getCopy()->getRecord().m_backgroundCorrect, code == 1,
              &PhotometricParametersContext::photometricBackgroundCorrValueChanged);
}

QString PhotometricParametersContext::decimals_A_Value() const
{
    return numberText(fieldOf(m_photometricHandle, &MFPhotometricRecord::m_decimalsA));
}

void PhotometricParametersContext::setDecimals_A_Value(const QString& value)
{
    int decimals = -1;
    integerOf(value, 0, 4, decimals);
    storeCode(fieldOf(m_photometricHandle, &MFPhotometricRecord::m_decimalsA), decimals,
              &PhotometricParametersContext::decimals_A_ValueChanged);
}

QString PhotometricParametersContext::decimals_T_Value() const
{
    return numberText(fieldOf(m_photometricHandle, &MFPhotometricRecord::m_decimalsT));
}

void PhotometricParametersContext::setDecimals_T_Value(const QString& value)
{
    int decimals = -1;
    integerOf(value, 0, 4, decimals);
    storeCode(fieldOf(m_photometricHandle, &MFPhotometricRecord::m_decimalsT), decimals,
              &PhotometricParametersContext::decimals_T_ValueChanged);
}

void PhotometricParametersContext::goBackButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(nullptr);
    Q_EMIT goBack();
}

// Keyboards ----------------------------------------------------------------------

QString PhotometricParametersContext::wavelengthLabel(int number) const
{
    const UVTranslator& tr = UVTranslator::current();
    switch (number) {
    case 0:
        return tr.getLambdaCorrStr();
    case 1:
        return tr.getWavelength1Str();
    case 2:
        return tr.getWavelength2Str();
    case 3:
        return tr.getWavelength3Str();
    case 4:
        return tr.getWavelength4Str();
    case 5:
        return tr.getWavelength5Str();
    default:
        return QString();
    }
}

void PhotometricParametersContext::showStringKeyboardInteraction(const QString& buttonName,
                                                                 const QString& buttonValue)
{
    const UVTranslator& tr = UVTranslator::current();
    m_barcodeInputAllowed = false;
    m_keyboardButtonName = buttonName;
    if (model::BrelantisKeyboardModel* previous = currentKeyboard())
        previous->deleteLater();
    model::BrelantisKeyboardModel* keyboard = nullptr;
    bool numeric = false;
    if (buttonName == tr.getMethodNameStr() || buttonName == tr.getIDStr() || buttonName == tr.getMethodBarcodeStr()) {
        m_keyboardText = buttonValue.toStdString();
        keyboard = createTextKeyboard(buttonName, &m_keyboardText, 0, 20);
        m_barcodeInputAllowed = buttonName == tr.getIDStr();
    } else {
        bool wavelength = false;
        for (int number = 0; number <= 5 && !wavelength; ++number)
            wavelength = buttonName == wavelengthLabel(number);
        if (!wavelength)
            return;
        m_keyboardNumber = oneDecimal(leadingNumber(buttonValue));
        keyboard = createNumericKeyboard(buttonName, &m_keyboardNumber,
                                         wavelengthLimit(g_instrumentIdentity.wavelengthLowerLimit),
                                         wavelengthLimit(g_instrumentIdentity.wavelengthUpperLimit), 1, true,
                                         QStringLiteral("nm"));
        numeric = true;
    }
    connect(keyboard, &model::BrelantisKeyboardModel::keyboardResponse, this,
            &PhotometricParametersContext::keyboardResponse);
    if (numeric)
        keyboard->showNumericKeyboard();
    else
        keyboard->showTextKeyboard(false, false, false);
}

void PhotometricParametersContext::keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result)
{
    if (result.result != model::KeyboardInteractionModel::KeyboardResult_Ok)
        return;
    const UVTranslator& tr = UVTranslator::current();
    if (m_keyboardButtonName == tr.getMethodBarcodeStr()) {
        checkBarcode(result.value);
        return;
    }
    acceptKeyboardText(m_keyboardButtonName, result.value);
}

void PhotometricParametersContext::acceptKeyboardText(const QString& label, const QString& text)
{
    QString value = text;
    for (int number = 0; number <= 5; ++number)
        if (label == wavelengthLabel(number))
            value = ContextHelper::roundToWavelengthStepText(text, decfloat("0.5"));
    const auto setter = m_keyboardSetters.constFind(label);
    if (setter != m_keyboardSetters.constEnd() && *setter != nullptr)
        (this->*(*setter))(value);
}

void PhotometricParametersContext::checkBarcode(const QString& text)
{
    hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
    if (provider == nullptr)
        return;
    // The search reads up to 80 stored methods: on a worker.
    struct Found
    {
        std::string barcode;
        std::string name;
    };
    const auto resources = provider->getResourceServiceProxy();
    auto found = std::make_shared<Found>();
    const std::string barcode = text.toStdString();
    ContextHelper::answerLater(
        this,
        [resources, barcode, found] {
            int number = 0;
            if (!MethodHelper::loadMethod(resources, barcode, number))
                return false;
            resource::MethodReadSession other(std::to_string(number));
            resources->requestSession(other);
            if (other.isActive()) {
                std::shared_ptr<method::MFNode> step;
                MethodHelper::findMFByType(other.getMethod(), method::MF_Title::kTypeId, step);
                if (const auto title = std::dynamic_pointer_cast<method::MF_Title>(step)) {
                    found->barcode = title->getRecord().m_methodBarcodeStr;
                    found->name = title->getRecord().m_method_title;
                }
            }
            resources->releaseSession(other);
            return true;
        },
        [this, text, found](bool taken) {
            if (!taken) {
                acceptKeyboardText(UVTranslator::current().getMethodBarcodeStr(), text);
                return;
            }
            if (!found->barcode.empty() && found->barcode == methodBarcodeValue().toStdString())
                return;
            const UVTranslator& tr = UVTranslator::current();
            const QString label = m_keyboardButtonName;
            showPopup(1, 5, tr.getEGUIDEPopupType_InfoStr(),
                      tr.getPopupMtehodbarcodeContentStr().arg(QString::fromStdString(found->name)),
                      [this, label, text](int answer) {
                          if (answer == 11)
                              showStringKeyboardInteraction(label, text);
                      });
        });
}

// Start ---------------------------------------------------------------------------

void PhotometricParametersContext::startButtonEvent()
{
    setup::ScreenSaver::instance()->stop();
    if (g_isInitFailed)
        popups::beep(*this, 3);
    hmi::component::HmiProxyProvider* hmi = getHmiProxyProvider();
    if (ContextHelper::popupInitFailedRequireRestart(hmi != nullptr ? hmi->getHmiProxy() : nullptr)) {
        setIsWaittingShow(false);
        return;
    }
    if (!m_wavePathHandle.getCopy() || !m_wavePathHandle.getCopy()->getRecord().m_prompWavelength) {
        startBlankAndSampleMeasurement(false);
        return;
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "PhotometricParametersContext::%s(%d) enable all clicks.",
             "startButtonEvent", __LINE__);
    g_AllClicksDisabled = 0;
    setIsWaittingShow(false);
    promptNextWavelength(m_wavePathHandle.getCopy()->getRecord().m_wavelengthNum);
}

void PhotometricParametersContext::promptNextWavelength(int remaining)
{
    m_promptRemaining = remaining;
    const int count = m_wavePathHandle.getCopy() ? m_wavePathHandle.getCopy()->getRecord().m_wavelengthNum : 0;
    const int number = count - remaining + 1;
    const decfloat* field = number >= 1 ? wavelengthField(number) : nullptr;
    if (field == nullptr)
        return;
    if (model::BrelantisKeyboardModel* previous = currentKeyboard())
        previous->deleteLater();
    m_keyboardNumber = rescaled(*field, -1);
    model::BrelantisKeyboardModel* keyboard = createNumericKeyboard(
        wavelengthLabel(number), &m_keyboardNumber, wavelengthLimit(g_instrumentIdentity.wavelengthLowerLimit),
        wavelengthLimit(g_instrumentIdentity.wavelengthUpperLimit), 1, true, QStringLiteral("nm"));
    connect(keyboard, &model::BrelantisKeyboardModel::keyboardResponse, this,
            [this, remaining](model::KeyboardInteractionModel::KeyboardResult& result) {
                promptAnswered(remaining, result.result, result.value);
            });
    keyboard->showTextKeyboard(true, false, true);
}

void PhotometricParametersContext::promptAnswered(int remaining, int result, const QString& text)
{
    if (result == model::KeyboardInteractionModel::KeyboardResult_Ok) {
        const int count = m_wavePathHandle.getCopy() ? m_wavePathHandle.getCopy()->getRecord().m_wavelengthNum : 0;
        setWavelength(count - remaining + 1, ContextHelper::roundToWavelengthStepText(text, decfloat("0.5")));
        m_promptRemaining = remaining - 1;
        if (m_promptRemaining >= 1)
            promptNextWavelength(m_promptRemaining);
        else
            startBlankAndSampleMeasurement(false);
    } else if (result == model::KeyboardInteractionModel::KeyboardResult_Cancel) {
        m_promptRemaining = 0;
        if (!saveParameters())
            showError(kSystemErrorGroup, kStoreRefusedSub);
        if (g_ApplicationMode == 0 && g_JobActivity == 1)
            setup::ScreenSaver::instance()->start();
        Q_EMIT goHome();
    }
}

void PhotometricParametersContext::startBlankAndSampleMeasurement(bool)
{
    if (!m_methodSession.isActive())
        return;
    RunStart start;
    start.session = &m_methodSession;
    start.blank = &m_blankHandle;
    start.opticalPath = &m_opticalPathHandle;
    start.save = [this] { return saveParameters(); };
    start.recordLatest = [this] {
        hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
        if (provider != nullptr && m_titleHandle.getCopy())
            MethodHelper::setPhotometricLatestMethodId(provider->getResourceServiceProxy(),
                                                       m_titleHandle.getCopy()->getRecord().method_id);
    };
    start.analysisType = 1;
    start.cellErrorSub = kCellErrorSub;
    start.rackMode = 2;
    start.forceBlank = m_blankRestart;
    startRun(start);
}

void PhotometricParametersContext::restartButtonEvent(bool isCuvetteRestart)
{
    initFromMethod();
    if (isCuvetteRestart)
        startBlankAndSampleMeasurement(true);
    else
        startButtonEvent();
}

void PhotometricParametersContext::restartBlankButtonEvent()
{
    initFromMethod();
    m_blankRestart = true;
    startBlankAndSampleMeasurement(false);
}

void PhotometricParametersContext::resultBlankCloseButtonEvent()
{
    initFromMethod();
    startBlankAndSampleMeasurement(false);
}

} // namespace context
