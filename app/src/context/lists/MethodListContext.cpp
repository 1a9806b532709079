#include "context/lists/MethodListContext.h"

#include "context/scanquantcolour/ColorParametersContext.h"
#include "context/shared/ContextHelper.h"
#include "context/lists/ImportAndExportMethodListContext.h"
#include "context/parameters/ParameterContext.h"
#include "context/photometric/PhotometricParametersContext.h"
#include "context/scanquantcolour/QuantificationParametersContext.h"
#include "context/scanquantcolour/ScanParametersContext.h"
#include "context/shared/ScreenPopups.h"
#include "core/platform.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "importexport/FavoriteXml.h"
#include "methods/helper/MethodHelper.h"
#include "model/ImportAndExportPopupInteractionModel.h"
#include "resource/MethodSessions.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"
#include "util/MethodSlotIds.h"

namespace context {

namespace methodlistcontext_detail {

using translator::UVTranslator;

constexpr std::uint32_t kExportInfoOk = 5;
constexpr std::uint32_t kExportInfoClose = 26;
constexpr std::uint32_t kExportErrorClose = 16;

// The parameter screen of a method, by its analysis type; null for another.
ParameterContext* makeParameterScreen(hmi::ContextManager* manager, int type, int slot,
                                      const std::string& methodId)
{
    switch (type) {
    case 1:
        return slot >= 0 ? new PhotometricParametersContext(manager, slot)
                         : new PhotometricParametersContext(manager, methodId);
    case 2:
        return slot >= 0 ? new ScanParametersContext(manager, slot)
                         : new ScanParametersContext(manager, methodId);
    case 3:
        return slot >= 0 ? new QuantificationParametersContext(manager, slot)
                         : new QuantificationParametersContext(manager, methodId);
    case 4:
        return slot >= 0 ? new ColorParametersContext(manager, slot)
                         : new ColorParametersContext(manager, methodId);
    default:
        return nullptr;
    }
}

} // namespace methodlistcontext_detail

using namespace methodlistcontext_detail;

MethodListContext::MethodListContext(hmi::ContextManager* contextManager, int listType)
    : ContextBase(listType == 9 ? QString::fromLatin1(kFavoritesPage) : QString::fromLatin1(kListPage),
                  contextManager),
      m_listType(listType), m_pageName(qmlPage())
{
    loadMethodLists();
    m_model = new model::MethodListModel(this, listType, m_listedFavorites, m_methodTitles);
    for (size_t row = 0; row < m_slotReadable.size(); ++row) {
        if (!m_slotReadable[row])
            m_model->setRowState(static_cast<int>(row), model::RowPropertiesModel::Disabled);
    }
    if (device::component::USBObserverPluginTfw* usb = device::component::g_usbObserverPlugin) {
        m_isUsbMemoryStickConnected = usb->getUsbMemoryStickStatus();
        connect(usb, &device::component::USBObserverPluginTfw::usbMemoryStickStatusChanged, this,
                &MethodListContext::setIsUsbMemoryStickConnected);
    }
    setup::SystemInfo::instance()->m_methodListImportExportMode = false;
}

std::shared_ptr<resource::component::ResourceServiceProxy> MethodListContext::resources() const
{
    return projectResources(contextManager());
}

bool MethodListContext::readMethodTitle(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy, const std::string& methodId,
    std::string& title, int& analysisType)
{
    if (!proxy)
        return false;
    resource::MethodEditSession session(methodId);
    proxy->requestSession(session);
    bool read = false;
    if (session.isActive()) {
        read = MethodHelper::getMethodTitle(session.getMethod(), title);
        analysisType = MethodHelper::getAnalysisType(session.getMethod());
    }
    proxy->releaseSession(session);
    return read;
}

void MethodListContext::loadMethodLists()
{
    m_methodTitles.clear();
    m_slotReadable.clear();
    m_listedFavorites.clear();
    const auto proxy = resources();
    if (m_listType >= 1 && m_listType <= 4) {
        for (const QString& id : util::methodSlotIdList(m_listType)) {
            std::string title;
            int type = 0;
            const bool read = readMethodTitle(proxy, id.toStdString(), title, type);
            m_methodTitles.push_back(read ? title : std::string());
            m_slotReadable.push_back(read);
        }
    } else if (m_listType == 9) {
        FavoriteXml favorites(core::platform::dataPath("favorites/favorites.xml"));
        if (favorites.load())
            m_favoriteEntries = favorites.getFavoriteList();
        // Rows and click table stay alike: an unreadable favourite leaves both.
        std::vector<FavoriteEntry> listed;
        for (const FavoriteEntry& entry : m_favoriteEntries) {
            std::string title;
            int type = 0;
            if (!readMethodTitle(proxy, entry.methodId, title, type))
                continue;
            listed.push_back(entry);
            m_listedFavorites.push_back({type, QString(), QString::fromStdString(title)});
        }
        m_favoriteEntries = std::move(listed);
    }
}

std::string MethodListContext::getMethodSlotName(int row) const
{
    const int type = m_model != nullptr ? m_model->getListType() : m_listType;
    if (type < 1 || type > 4 || row < 0 || row >= util::kMethodSlotCount)
        return {};
    return util::methodSlotId(type, row).toStdString();
}

QString MethodListContext::rowTitle(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_methodTitles.size()))
        return {};
    return QString::fromStdString(m_methodTitles[static_cast<size_t>(row)]);
}

bool MethodListContext::isExpertMode() const
{
    return g_UserMode == eExpertMode;
}

bool MethodListContext::isOpenableRow(int row) const
{
    if (m_listType >= 1 && m_listType <= 4)
        return row >= 0 && row < static_cast<int>(m_slotReadable.size()) &&
               m_slotReadable[static_cast<size_t>(row)];
    if (m_listType == 9)
        return row >= 0 && row < static_cast<int>(m_favoriteEntries.size());
    return false;
}

void MethodListContext::homeBtnClicked()
{
    pop();
    Q_EMIT goHome();
}

void MethodListContext::goHomeFunction()
{
    Q_EMIT goHome();
}

void MethodListContext::parameterTableGoBackEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(nullptr);
    Q_EMIT parameterTableGoBack();
}

void MethodListContext::updateNormalMethodlist()
{
    loadMethodLists();
    m_model->updataNormalMethodNamesList(m_methodTitles);
    for (size_t row = 0; row < m_slotReadable.size(); ++row) {
        if (!m_slotReadable[row])
            m_model->setRowState(static_cast<int>(row), model::RowPropertiesModel::Disabled);
    }
}

void MethodListContext::replaceLastHeader(const QString& text)
{
    std::vector<QString> header = m_model->getHeaderData();
    if (header.empty())
        return;
    header.back() = text;
    m_model->updateHeader(header);
}

void MethodListContext::setIsEditMode(bool isEditMode)
{
    m_isEditMode = isEditMode;
    const UVTranslator& tr = UVTranslator::current();
    replaceLastHeader(isEditMode ? tr.getMethodlistEditColName() : tr.getMflistStartTxt());
    Q_EMIT isEditModeChanged();
    Q_EMIT isModelChanged();
}

void MethodListContext::rowClicked(int index)
{
    if (m_isImportOrExportMode) {
        if (m_listType < 1 || m_listType > 4 || index < 0 || index >= m_model->rowCount())
            return;
        m_selectedRow = index;
        const int position = index + 1;
        const UVTranslator& tr = UVTranslator::current();
        auto popup = std::make_unique<model::ImportAndExportPopupInteractionModel>(
            QStringLiteral("%1 %2").arg(position).arg(rowTitle(index)));
        popup->setImportPositionText(tr.getPopupImportandexportImportStr().arg(position));
        popup->setExportPositionText(tr.getPopupImportandexportExportStr().arg(position));
        connect(
            popup.get(), &model::ImportAndExportPopupInteractionModel::interaction_response, this,
            [this, index](int result) { onImportExportPopupResponse(result, index); }, Qt::DirectConnection);
        m_rowPopup = popups::start(*this, std::move(popup));
        return;
    }
    if (!isOpenableRow(index))
        return;
    m_selectedRow = index;
    openParameterScreen(index);
}

void MethodListContext::openParameterScreen(int index)
{
    if (!m_isEditMode) {
        if (g_isInitFailed)
            popups::beep(*this, 3);
        hmi::component::HmiProxyProvider* hmi = getHmiProxyProvider();
        if (ContextHelper::popupInitFailedRequireRestart(hmi != nullptr ? hmi->getHmiProxy() : nullptr))
            return;
    }
    ParameterContext* screen = nullptr;
    if (m_listType >= 1 && m_listType <= 4) {
        screen = makeParameterScreen(contextManager(), m_listType, index, std::string());
    } else if (m_listType == 9) {
        const std::string& id = m_favoriteEntries[static_cast<size_t>(index)].methodId;
        const int type = id.empty() ? 0 : id[0] - '0';
        screen = makeParameterScreen(contextManager(), type, -1, id);
    }
    if (screen == nullptr)
        return;
    connect(screen, &ParameterContext::goHome, this, &MethodListContext::goHomeFunction);
    connect(screen, &ParameterContext::goBack, this, &MethodListContext::parameterTableGoBackEvent);
    screen->setIsEditModeEnter(m_isEditMode);
    if (!m_isEditMode)
        screen->setIsWaittingShow(true);
    if (contextManager() != nullptr)
        contextManager()->pushContext(screen);
    if (!m_isEditMode)
        screen->startMethod();
}

// Import and export -------------------------------------------------------------

void MethodListContext::importExportClick()
{
    setIsImportOrExportMode(true);
    setup::SystemInfo::instance()->m_methodListImportExportMode = true;
}

void MethodListContext::setIsImportOrExportMode(bool on)
{
    m_isImportOrExportMode = on;
    Q_EMIT isImportOrExportModeChanged();
    const UVTranslator& tr = UVTranslator::current();
    replaceLastHeader(on ? QString()
                         : (m_isEditMode ? tr.getMethodlistEditColName() : tr.getMflistStartTxt()));
    Q_EMIT isModelChanged();
}

void MethodListContext::onImportExportPopupResponse(int result, int row)
{
    m_rowPopup = -1;
    if (result == model::ImportAndExportPopupInteractionModel::Import) {
        // An export abandoned at the prompt never turns this into one.
        m_exportPending = false;
        if (m_isUsbMemoryStickConnected)
            openImport(row);
        else
            showPrompt();
    } else if (result == model::ImportAndExportPopupInteractionModel::Export) {
        m_exportPending = true;
        if (!m_isUsbMemoryStickConnected) {
            showPrompt();
            return;
        }
        exportRow(row, true);
    }
}

void MethodListContext::showPrompt()
{
    m_pageName = QString::fromLatin1(kPromptPage);
    if (contextManager() != nullptr)
        Q_EMIT contextManager()->pushPage(m_pageName, this);
}

void MethodListContext::leavePrompt()
{
    if (contextManager() != nullptr)
        Q_EMIT contextManager()->popPage();
    m_pageName = QString::fromLatin1(kListPage);
}

void MethodListContext::openImport(int row)
{
    auto* screen = new ImportAndExportMethodListContext(contextManager(), m_listType, getMethodSlotName(row),
                                                        rowTitle(row), row);
    connect(screen, &ImportAndExportMethodListContext::updateNormalMethodlist, this,
            &MethodListContext::updateNormalMethodlist, Qt::DirectConnection);
    if (contextManager() != nullptr)
        contextManager()->pushContext(screen);
    else
        delete screen;
}

void MethodListContext::exportRow(int row, bool checkStickReady)
{
    m_exportPending = false;
    setup::SystemInfo* info = setup::SystemInfo::instance();
    const UVTranslator& tr = UVTranslator::current();
    if (checkStickReady && !info->isUsbDiskReady()) {
        popups::show(*this, 1, kExportInfoOk, tr.getInfoPopupTitleStr(),
                     tr.getUSBNotReadRequirePopContentStr());
        return;
    }
    hmi::component::ProjectHmiPluginProxyProvider* provider =
        contextManager() != nullptr ? contextManager()->getProxyProvider() : nullptr;
    const auto exporter = provider != nullptr ? provider->getImportExportProxy() : nullptr;
    const std::string slot = getMethodSlotName(row);
    const QString title = rowTitle(row);
    // The file is written on a pool thread; the answer comes back queued.
    m_waitingPopup = popups::showWaiting(*this);
    auto outcome = std::make_shared<importexport::StickOutcome>();
    ContextHelper::answerLater(
        this,
        [info, exporter, slot, outcome] {
            if (!exporter || slot.empty())
                return false;
            core::io::pinned_dir root;
            const core::io::pinned_dir::result opened = info->openStick(root);
            if (opened != core::io::pinned_dir::result::ok) {
                outcome->stop = opened == core::io::pinned_dir::result::link
                                    ? importexport::StickOutcome::Stop::kLink
                                    : importexport::StickOutcome::Stop::kStickMissing;
                return false;
            }
            return info->checkDiskFreeSpace() && exporter->exportMethodToUsbStick(slot, outcome.get());
        },
        [this, row, title, outcome](bool exported) {
            popups::cancel(*this, m_waitingPopup);
            m_waitingPopup = -1;
            const UVTranslator& texts = UVTranslator::current();
            // A stick pulled or a link met on it is named, not the stick's room.
            const QString stopped = ContextHelper::stickStopText(*outcome);
            if (exported)
                popups::show(*this, 1, kExportInfoClose, texts.getPopupExportSuccessTitleStr(),
                             texts.getPopupExportSuccessContentStr().arg(title).arg(row + 1));
            else
                popups::show(*this, 3, kExportErrorClose, texts.getPopupExportFailedTitleStr(),
                             stopped.isEmpty() ? texts.getPopupExportFailedContentStr() : stopped);
        });
}

void MethodListContext::setIsUsbMemoryStickConnected(bool state)
{
    if (m_pageName == QLatin1String(kPromptPage) && state) {
        leavePrompt();
        if (m_exportPending)
            exportRow(m_selectedRow, false);
        else
            openImport(m_selectedRow);
    }
    m_isUsbMemoryStickConnected = state;
    Q_EMIT isUsbMemoryStickConnectedChanged();
}

void MethodListContext::goBackButtonEvent()
{
    if (m_pageName == QLatin1String(kPromptPage)) {
        leavePrompt();
        // The waiting export is dropped with the prompt.
        m_exportPending = false;
        return;
    }
    setIsImportOrExportMode(false);
    setup::SystemInfo::instance()->m_methodListImportExportMode = false;
}

void MethodListContext::closeOwnPopups()
{
    popups::cancel(*this, m_rowPopup);
    popups::cancel(*this, m_waitingPopup);
    m_rowPopup = m_waitingPopup = -1;
}

} // namespace context
