#include "context/setupmenu/SubboardFw_Update_Context.h"

#include "context/shared/ContextHelper.h"
#include "context/shared/ScreenPopups.h"
#include "core/log.h"
#include "core/reboot_request.h"
#include "core/shutdown_latch.h"
#include "core/thread.h"
#include "hmi/ContextManager.h"
#include "setup/OpticalUnitUpdate.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <cstdlib>
#include <string>
#include <vector>

namespace context {

SubboardFw_Update_Context::SubboardFw_Update_Context(hmi::ContextManager* contextManager)
    : ContextBase(QString::fromLatin1(kPage), contextManager)
{
}

void SubboardFw_Update_Context::set_fwPercent(std::uint32_t done, std::uint32_t steps)
{
    const bool complete = steps != 0 && done >= steps;
    m_fraction = complete ? 1.0f : steps != 0 ? static_cast<float>(done) / static_cast<float>(steps) : 0.0f;
    QMetaObject::invokeMethod(this, [this] { Q_EMIT fwPercentChanged(); }, Qt::QueuedConnection);
    core::thread::sleep(kPaceMs);
    if (!complete)
        return;
    // The blanks cleared and the upgrade marked; a failed write still ends in
    // the reboot.
    std::vector<std::string> kept;
    if (const auto resources = projectResources(contextManager()))
        kept = setup::OpticalUnitUpdate::complete(resources);
    if (!kept.empty()) {
        // The methods that kept the old blanks are named; the reboot follows
        // the user's answer.
        const QString notDone = ContextHelper::blanksKeptText(kept);
        QMetaObject::invokeMethod(this, [this, notDone] { tellBlanksKept(notDone); }, Qt::QueuedConnection);
        return;
    }
    core::reboot_request::ask();
    core::shutdown_latch::raise("the optical unit update restarts the instrument");
    core::thread::sleep(kQuitDelayMs);
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

void SubboardFw_Update_Context::tellBlanksKept(const QString& notDone)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    popups::show(*this, 3, 16, tr.getFWUpdateOptUnit(), notDone, this, [](int) {
        core::reboot_request::ask();
        core::shutdown_latch::raise("the optical unit update restarts the instrument");
        QTimer::singleShot(kQuitDelayMs, qApp, [] { QCoreApplication::quit(); });
    });
}

void SubboardFw_Update_Context::fwUpdateFailed()
{
    QMetaObject::invokeMethod(this, [this] { showFailure(); }, Qt::QueuedConnection);
}

void SubboardFw_Update_Context::showFailure()
{
    setup::SystemInfo::instance()->m_isFirmwareUpdating = 0;
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    popups::show(*this, 3, 16, tr.getSubboardFWUpdateStr(), tr.getEResultType_FailStr());
    // Back to the firmware update screen below.
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
}

} // namespace context
