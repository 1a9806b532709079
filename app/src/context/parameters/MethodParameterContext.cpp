#include "context/parameters/MethodParameterContext.h"

#include "context/shared/ContextHelper.h"
#include "context/parameters/ParameterFields.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/helper/MethodHelper.h"
#include "resource/component/ResourceServiceProxy.h"
#include "util/EnumStringConverter.h"

namespace context {

using namespace parameterfields;

MethodParameterContext::MethodParameterContext(const QString& qmlPage, hmi::ContextManager* contextManager,
                                               int analysisType, std::string methodId)
    : ParameterContext(qmlPage, contextManager), m_methodSession(methodId), m_favoriteXml(favoritesPath()),
      m_analysisType(analysisType), m_methodId(std::move(methodId))
{
}

MethodParameterContext::~MethodParameterContext() = default;

std::shared_ptr<method::MFNode> MethodParameterContext::findStep(const method::MFNode& root, int type)
{
    std::shared_ptr<method::MFNode> step;
    MethodHelper::findMFByType(root, type, step);
    return step;
}

void MethodParameterContext::loadSteps()
{
    hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
    const auto resources = provider != nullptr ? provider->getResourceServiceProxy() : nullptr;
    if (resources && !m_methodId.empty() && !m_methodSession.isActive())
        resources->requestSession(m_methodSession);
    if (m_methodSession.isActive()) {
        const method::MFNode& root = *m_methodSession.getMethod().getRoot();
        take(m_titleHandle, root);
        take(m_sampleHandle, root);
        take(m_opticalPathHandle, root);
        take(m_reportHandle, root);
        take(m_blankHandle, root);
        takeSteps(root);
    }
    m_favoritesChanged = false;
    if (m_favoriteXml.load())
        m_favoriteEntries = m_favoriteXml.getFavoriteList();
}

bool MethodParameterContext::saveParameters()
{
    bool stored = true;
    bool noRoom = false;
    if (m_methodSession.isActive()) {
        m_titleHandle.commit();
        m_opticalPathHandle.commit();
        commitSteps();
        m_sampleHandle.commit();
        m_reportHandle.commit();
        m_blankHandle.commit();
        stored = m_methodSession.commit();
        noRoom = !stored && m_methodSession.getResult() == resource::eSessionNoRoom;
        if (!stored)
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MethodParameterContext::%s(%d) method %s not stored",
                     "saveParameters", __LINE__, m_methodId.c_str());
    }
    if (m_favoritesChanged) {
        if (m_favoriteXml.save(true)) {
            m_favoritesChanged = false;
        } else {
            noRoom = noRoom || m_favoriteXml.lastSaveNoRoom();
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MethodParameterContext::%s(%d) favourites not written",
                     "saveParameters", __LINE__);
            stored = false;
        }
    }
    setSaveRefusedForRoom(noRoom);
    return stored;
}

void MethodParameterContext::onContextPop()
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

bool MethodParameterContext::startMethodRun(int analysisType, std::uint16_t cellErrorSub, bool forceBlank,
                                            LatestSetter recordLatest)
{
    if (!m_methodSession.isActive())
        return false;
    RunStart start = methodRun(analysisType, cellErrorSub, recordLatest);
    start.forceBlank = forceBlank;
    return startRun(start);
}

ParameterContext::RunStart MethodParameterContext::methodRun(int analysisType, std::uint16_t cellErrorSub,
                                                             LatestSetter recordLatest)
{
    RunStart start;
    start.session = &m_methodSession;
    start.blank = &m_blankHandle;
    start.opticalPath = &m_opticalPathHandle;
    start.save = [this] { return saveParameters(); };
    if (recordLatest != nullptr)
        start.recordLatest = [this, recordLatest] {
            hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
            if (provider != nullptr && m_titleHandle.getCopy())
                recordLatest(provider->getResourceServiceProxy(), m_titleHandle.getCopy()->getRecord().method_id);
        };
    start.analysisType = analysisType;
    start.cellErrorSub = cellErrorSub;
    start.rackMode = 2;
    return start;
}

void MethodParameterContext::stamp()
{
    if (m_titleHandle.getCopy())
        m_titleHandle.getCopy()->getRecord().m_methodModifiedTime = core::datetime();
}

// Properties ---------------------------------------------------------------------

QString MethodParameterContext::pageTitle() const
{
    return ContextHelper::getScreenTitle(m_analysisType, methodNameValue());
}

QString MethodParameterContext::methodNameValue() const
{
    return m_titleHandle.getCopy() ? QString::fromStdString(m_titleHandle.getCopy()->getRecord().m_method_title)
                                   : QString();
}

void MethodParameterContext::setMethodNameValue(const QString& value)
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

QString MethodParameterContext::favoritePositionValue()
{
    if (!m_titleHandle.getCopy())
        return QString();
    m_favoritePosition = favoritePosition(m_favoriteXml, m_titleHandle.getCopy()->getRecord().method_id);
    return m_favoritePosition == 0 ? UVTranslator::current().get_favoritePos_0_Str()
                                   : QString::number(m_favoritePosition);
}

void MethodParameterContext::setFavoritePositionValue(const QString& value)
{
    if (!m_titleHandle.getCopy())
        return;
    const MFTitleRecord& title = m_titleHandle.getCopy()->getRecord();
    if (!chooseFavorite(m_favoriteXml, title.method_id, title.m_method_title, value))
        return;
    m_favoritePosition = favoritePosition(m_favoriteXml, title.method_id);
    m_favoritesChanged = true;
    stamp();
    Q_EMIT favoritePositionValueChanged();
}

int MethodParameterContext::getFavoritePositionCount()
{
    return static_cast<int>(m_favoriteXml.getFavoriteList().size());
}

QString MethodParameterContext::getFavoriteMethodName(int index)
{
    return favoriteMethodName(m_favoriteXml, index);
}

QString MethodParameterContext::printOutValue() const
{
    return choiceText(kPrintout, fieldOf(m_reportHandle, &MFReportRecord::m_printoutType));
}

void MethodParameterContext::setPrintOutValue(const QString& value)
{
    storeCode(fieldOf(m_reportHandle, &MFReportRecord::m_printoutType), codeOf(kPrintout, value),
              &MethodParameterContext::printOutValueChanged, m_outputRowsStamp);
}

QString MethodParameterContext::exportKovaDirectValue() const
{
    return m_reportHandle.getCopy() ? textOf(kYesNo, m_reportHandle.getCopy()->getRecord().m_exportToKD ? 1 : 0)
                                    : QString();
}

void MethodParameterContext::setExportKovaDirectValue(const QString& value)
{
    const int code = codeOf(kYesNo, value);
    if (m_reportHandle.getCopy() && code >= 0)
        store(m_reportHandle.getCopy()->getRecord().m_exportToKD, code == 1,
              &MethodParameterContext::exportKovaDirectValueChanged);
}

QString MethodParameterContext::sampleIDValue() const
{
    return choiceText(kSampleId, fieldOf(m_sampleHandle, &MFSampleRecord::m_sampleIDType));
}

void MethodParameterContext::setSampleIDValue(const QString& value)
{
    storeCode(fieldOf(m_sampleHandle, &MFSampleRecord::m_sampleIDType), codeOf(kSampleId, value),
              &MethodParameterContext::sampleIDValueChanged);
}

QString MethodParameterContext::idNameValue() const
{
    return m_sampleHandle.getCopy() ? QString::fromStdString(m_sampleHandle.getCopy()->getRecord().m_sampleID)
                                    : QString();
}

void MethodParameterContext::setIdNameValue(const QString& value)
{
    if (m_sampleHandle.getCopy())
        store(m_sampleHandle.getCopy()->getRecord().m_sampleID, value.toStdString(),
              &MethodParameterContext::idNameValueChanged, m_outputRowsStamp);
}

QString MethodParameterContext::methodBarcodeValue() const
{
    return m_titleHandle.getCopy() ? QString::fromStdString(m_titleHandle.getCopy()->getRecord().m_methodBarcodeStr)
                                   : QString();
}

void MethodParameterContext::setMethodBarcodeValue(const QString& value)
{
    if (m_titleHandle.getCopy())
        store(m_titleHandle.getCopy()->getRecord().m_methodBarcodeStr, value.toStdString(),
              &MethodParameterContext::methodBarcodeValueChanged);
}

QString MethodParameterContext::pathLengthValue() const
{
    util::EnumStringConverter* converter = util::EnumStringConverter::instance();
    if (!m_opticalPathHandle.getCopy() || converter == nullptr)
        return QString();
    return converter->getEPathLengthTypeStr(
        static_cast<int>(m_opticalPathHandle.getCopy()->getRecord().m_pathLengthType));
}

void MethodParameterContext::setPathLengthValue(const QString& value)
{
    storeCode(fieldOf(m_opticalPathHandle, &MFOpticalPathRecord::m_pathLengthType), codeOf(kPathLength, value),
              &MethodParameterContext::pathLengthValueChanged);
    if (m_opticalPathHandle.getCopy() && fixCuvetteOfPathLength(m_opticalPathHandle.getCopy()->getRecord())) {
        stamp();
        Q_EMIT pathLengthFixedValueChanged();
    }
}

QString MethodParameterContext::pathLengthFixedValue() const
{
    util::EnumStringConverter* converter = util::EnumStringConverter::instance();
    if (!m_opticalPathHandle.getCopy() || converter == nullptr)
        return QString();
    return converter->getECuvettePositionStr(
        static_cast<int>(m_opticalPathHandle.getCopy()->getRecord().m_cuvettePosition));
}

void MethodParameterContext::setPathLengthFixedValue(const QString& value)
{
    if (!m_opticalPathHandle.getCopy() || !setCuvetteByText(m_opticalPathHandle.getCopy()->getRecord(), value))
        return;
    stamp();
    Q_EMIT pathLengthFixedValueChanged();
}

void MethodParameterContext::goBackButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(nullptr);
    Q_EMIT goBack();
}

} // namespace context
