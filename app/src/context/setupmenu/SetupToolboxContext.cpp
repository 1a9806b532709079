#include "context/setupmenu/SetupToolboxContext.h"

#include "context/setupmenu/SetupFWUpdateContext.h"
#include "context/setupmenu/SetupServiceContext.h"
#include "context/setupmenu/SetupTutorialContext.h"
#include "context/shared/ContextHelper.h"
#include "context/shared/ScreenPopups.h"
#include "core/io/path_spec.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/reboot_request.h"
#include "core/shutdown_latch.h"
#include "device/component/peripherals/BuzzerProxy.h"
#include "device/component/peripherals/EEPROMProxy.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "importexport/component/ImportExportProxy.h"
#include "methods/helper/MethodHelper.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdlib>

namespace context {

namespace setuptoolbox_detail {

using Answer = model::OkCancelPopupInteractionModel::EOkCancelPopupResult;
// Time the screens get to settle before the event loop ends.
constexpr int kQuitDelayMs = 1000;

} // namespace setuptoolbox_detail

using namespace setuptoolbox_detail;
using translator::UVTranslator;

SetupToolboxContext::SetupToolboxContext(hmi::ContextManager* contextManager)
    : ContextBase(QStringLiteral("Setup_Toolbox.qml"), contextManager)
{
}

void SetupToolboxContext::goBackButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
    Q_EMIT goBack();
}

void SetupToolboxContext::fwUpdateButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->pushContext(new SetupFWUpdateContext(contextManager()));
}

void SetupToolboxContext::serviceButtonEvent()
{
    if (contextManager() == nullptr)
        return;
    // The service access screen only goes back; it has no home button.
    contextManager()->pushContext(new SetupServiceContext(contextManager()));
}

void SetupToolboxContext::tutorialButtonEvent()
{
    const UVTranslator& tr = UVTranslator::current();
    // The question is answered No or Yes.
    popups::show(*this, device::component::eBeepWarning, 19, tr.getKovasetupTutorialPopupTitleStr(),
                 tr.getKovasetupTutorialContentStr(), this, [this](int result) {
                     if (result != Answer::Yes || contextManager() == nullptr)
                         return;
                     setup::SystemInfo::instance()->m_isTutorialActive = true;
                     auto* tutorial = new SetupTutorialContext(contextManager());
                     connect(tutorial, &SetupTutorialContext::goHome, this, &SetupToolboxContext::goHome);
                     contextManager()->pushContext(tutorial);
                 });
}

void SetupToolboxContext::statusExportButtonEvent()
{
    hmi::component::ProjectHmiPluginProxyProvider* provider =
        contextManager() != nullptr ? contextManager()->getProxyProvider() : nullptr;
    const auto exporter = provider != nullptr ? provider->getImportExportProxy() : nullptr;
    bool exported = false;
    if (exporter)
        exporter->exportLogFiles(exported);
    if (!exported)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupToolboxContext::%s(%d)status Export failed.",
                 "statusExportButtonEvent", __LINE__);
}

void SetupToolboxContext::factoryResetEvent()
{
    CORE_LOG(HMI, core::log::kLevelAny, "SetupToolboxContext::%s(%d) asks.", "factoryResetEvent", __LINE__);
    const UVTranslator& tr = UVTranslator::current();
    popups::show(*this, device::component::eBeepWarning, 19, tr.getFactoryResetTitleStr(),
                 tr.getFactoryResetWarningContentStr() + QLatin1Char(' ') + tr.getPopupContinueButtonText() +
                     QLatin1Char('?'),
                 this, [this](int result) {
                     if (result == Answer::Yes)
                         confirmFactoryReset();
                 });
}

void SetupToolboxContext::confirmFactoryReset()
{
    CORE_LOG(HMI, core::log::kLevelAny, "SetupToolboxContext::%s(%d) asks.", "confirmFactoryReset", __LINE__);
    const UVTranslator& tr = UVTranslator::current();
    popups::show(*this, device::component::eBeepInformation, 2, tr.getFactoryResetTitleStr(),
                 tr.getFactoryResetConfirmationInfoTitleStr(), this, [this](int result) {
                     if (result == Answer::Yes)
                         startFactoryReset();
                 });
}

void SetupToolboxContext::startFactoryReset()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupToolboxContext::%s(%d) disable all clicks.", "operator()",
             __LINE__);
    g_AllClicksDisabled = 1;
    // Whole or not at all: an end that has begun lets no reset begin, and
    // waits for one under way before the store and the EEPROM go.
    auto hold = std::make_shared<core::shutdown_latch::hold>();
    if (!hold->granted()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupToolboxContext::%s(%d) not begun: the instrument ends.",
                 "startFactoryReset", __LINE__);
        return;
    }
    // The reset waits for the store and the EEPROM: off the GUI thread. The
    // quit comes whatever a step answered.
    ContextHelper::answerLater(
        this,
        [resources = projectResources(contextManager()), hold]() mutable {
            factoryReset(resources);
            hold.reset();
            return true;
        },
        [](bool) {
            core::reboot_request::ask();
            core::shutdown_latch::raise("the factory reset restarts the instrument");
            QTimer::singleShot(kQuitDelayMs, qApp, [] { QCoreApplication::quit(); });
        });
}

void SetupToolboxContext::resetFactorySettings()
{
    CORE_LOG(HMI, core::log::kLevelAny, "SetupToolboxContext::%s(%d)resetFactorySettings.", "resetFactorySettings",
             __LINE__);
    const auto store = objectstorage::objectstoragemanager::getStorage(objectstorage::kMainStoreId);
    if (store && store->destroy())
        CORE_LOG(HMI, core::log::kLevelAny, "SetupToolboxContext::%s(%d)Reset main database ok.",
                 "resetFactorySettings", __LINE__);
    else
        CORE_LOG(HMI, core::log::kLevelAny, "SetupToolboxContext::%s(%d)Reset main database error.",
                 "resetFactorySettings", __LINE__);
}

bool SetupToolboxContext::deleteDataFile(const char* folder, const char* file)
{
    const core::io::path_spec directory(core::platform::dataPath(folder));
    core::io::path_spec path(core::platform::dataPath(file));
    if (!directory.exists() || !path.exists())
        return true;
    return path.remove();
}

void SetupToolboxContext::factoryReset(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources)
{
    resetFactorySettings();
    if (!deleteDataFile("favorites", "favorites/favorites.xml"))
        CORE_LOG(HMI, core::log::kLevelAny, "SetupToolboxContext::%s(%d)Delete favorites error", "factoryReset",
                 __LINE__);
    if (!deleteDataFile("performancetest", "performancetest/performancetest.xml"))
        CORE_LOG(HMI, core::log::kLevelAny, "SetupToolboxContext::%s(%d)Delete performence error", "factoryReset",
                 __LINE__);
    // Only a record read whole goes back: a default one would wipe the
    // instrument's identity.
    device::component::EepromData identity;
    errorhandling::ErrInfo result =
        resources ? MethodHelper::getEepromData(resources, identity) : errorhandling::ErrInfo();
    if (resources && result.isOK()) {
        identity.firstStart = true;
        result = MethodHelper::setEepromData(resources, identity);
    }
    if (!resources || !result.isOK())
        CORE_LOG(HMI, core::log::kLevelAny, "SetupToolboxContext::%s(%d)Reset factory setEeprom error code:%d",
                 "factoryReset", __LINE__, static_cast<int>(result.getGroup()));
    CORE_LOG(HMI, core::log::kLevelAny, "SetupToolboxContext::factoryReset done");
}

} // namespace context
