#include "context/setupmenu/SetupFWUpdateContext.h"

#include "context/shared/ScreenPopups.h"
#include "context/setupmenu/SubboardFwUpdateProgress.h"
#include "context/setupmenu/SubboardFw_Update_Context.h"
#include "core/log.h"
#include "core/platform.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "importexport/FileSafety.h"
#include "importexport/WatertestMethodSet.h"
#include "methods/steps/MF_SubboardFwUpdate.h"
#include "model/FwVerificationPopupInteractionModel.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <QDate>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace context {

namespace setupfwupdate_detail {

using Popup = model::OkCancelPopupInteractionModel;
using translator::UVTranslator;

constexpr std::int32_t kBeepInfo = 1;
constexpr std::int32_t kBeepError = 3;
constexpr std::uint32_t kKindInfoOk = 5;
constexpr std::uint32_t kKindErrorOk = 17;
constexpr std::uint32_t kKindWarningContinue = 23;
constexpr std::uint32_t kKindWarningCancelNoYes = 20;

bool stickPresent()
{
    return device::component::g_usbObserverPlugin != nullptr &&
           device::component::g_usbObserverPlugin->getUsbMemoryStickStatus();
}

// "TKyyyymmdd" + kind + ".xml" with a real date.
bool validTestKitName(const QString& name, const QString& kind)
{
    static const QRegularExpression pattern(QStringLiteral("^TK(\\d{8})_(norm|diff)\\.xml$"));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() && match.captured(2) == kind &&
           QDate::fromString(match.captured(1), QStringLiteral("yyyyMMdd")).isValid();
}

// The name of the optical unit's firmware file of this edition.
std::string opticalUnitFirmwareName()
{
    setup::SystemInfo* info = setup::SystemInfo::instance();
    const bool uv = g_InstrumentType.type() == 2;
    std::string folders;
    std::string name;
    core::io::pinned_dir::split(uv ? info->getSubboardFirmwareFileUV() : info->getSubboardFirmwareFileVIS(),
                                folders, name);
    return name;
}

// The optical unit's firmware file of this edition on the stick, looked at
// or copied into the data root; read below the stick's held root only: a
// link is refused, a pipe or a device never holds the copy, and an empty
// file or one the data root has no room for is refused before its first
// byte.
core::io::copy_in opticalUnitFirmwareFile(bool copy)
{
    setup::SystemInfo* info = setup::SystemInfo::instance();
    const std::string name = opticalUnitFirmwareName();
    const std::string target = core::platform::dataPath(name);
    core::io::pinned_dir stick;
    const core::io::pinned_dir::result opened = info->openStick(stick);
    if (opened == core::io::pinned_dir::result::ok)
        return copy ? core::io::copy_into_root(stick, name, target, true)
                    : core::io::check_copy_into_root(stick, name, target, true);
    return opened == core::io::pinned_dir::result::link ? core::io::copy_in::link : core::io::copy_in::gone;
}

} // namespace setupfwupdate_detail

using namespace setupfwupdate_detail;

// Hands the task's reports on to the progress screen; a failure also ends
// the update on the screen below, queued, and lets the instrument power off
// again.
class SetupFWUpdateContext::SubboardRelay : public SubboardFwUpdateProgress
{
public:
    SubboardRelay(SetupFWUpdateContext* owner, SubboardFw_Update_Context* screen)
        : m_owner(owner), m_screen(screen)
    {
    }
    void set_fwPercent(std::uint32_t done, std::uint32_t steps) override
    {
        if (m_screen != nullptr)
            m_screen->set_fwPercent(done, steps);
    }
    void fwUpdateFailed() override
    {
        setup::SystemInfo::instance()->setPowerOffIgnored(0);
        SetupFWUpdateContext* owner = m_owner;
        QMetaObject::invokeMethod(
            owner, [owner] { owner->setUpdating(false); }, Qt::QueuedConnection);
        if (m_screen != nullptr)
            m_screen->fwUpdateFailed();
    }

private:
    SetupFWUpdateContext* m_owner;       // owns this relay
    SubboardFw_Update_Context* m_screen; // not owned; the screen above the owner
};

SetupFWUpdateContext::SetupFWUpdateContext(hmi::ContextManager* contextManager)
    : ParameterContext(QStringLiteral("Setup_FWUpdate.qml"), contextManager), m_settings("FWUpdateSetting"),
      m_subboardTask(std::make_unique<method::MF_SubboardFwUpdate>(
          [contextManager] { return projectResources(contextManager); })),
      m_worker(this)
{
}

SetupFWUpdateContext::~SetupFWUpdateContext() = default;

void SetupFWUpdateContext::onContextPush()
{
    const bool leased = m_settings.acquire(projectResources(contextManager()));
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupFWUpdateContext:: setting lease %s",
             leased ? "active" : "not active");
    if (m_preselected)
        m_settings.record().m_updatetype = m_type;
    else
        m_type = m_settings.record().m_updatetype;
    Q_EMIT fwSelectionChanged();
}

void SetupFWUpdateContext::onContextPop()
{
    // The progress screen above has been popped before this one and is not
    // deleted yet: its task ends here, never reporting to a screen gone.
    m_subboardTask.reset();
    m_relay.reset();
    m_settings.record().m_updatetype = m_type;
    m_settings.release(projectResources(contextManager()), true);
}

QString SetupFWUpdateContext::fwSelection() const
{
    const UVTranslator& tr = UVTranslator::current();
    switch (m_type) {
    case eFirmwareUpdateTypeid_FirmwareUpdateType_OpticalUnit:
        return tr.getEFirmwareUpdateType_OpticalUnitStr();
    case eFirmwareUpdateTypeid_FirmwareUpdateType_Tervalin:
        return tr.getEFirmwareUpdateType_TervalinStr();
    default:
        return tr.getEFirmwareUpdateType_InstrumentStr();
    }
}

void SetupFWUpdateContext::setfwSelection(const QString& value)
{
    const UVTranslator& tr = UVTranslator::current();
    EFirmwareUpdateType type;
    if (value == tr.getEFirmwareUpdateType_InstrumentStr())
        type = eFirmwareUpdateTypeid_FirmwareUpdateType_Instrument;
    else if (value == tr.getEFirmwareUpdateType_OpticalUnitStr())
        type = eFirmwareUpdateTypeid_FirmwareUpdateType_OpticalUnit;
    else if (value == tr.getEFirmwareUpdateType_TervalinStr())
        type = eFirmwareUpdateTypeid_FirmwareUpdateType_Tervalin;
    else
        return;
    m_preselected = true;
    if (type == m_type)
        return;
    m_type = type;
    Q_EMIT fwSelectionChanged();
}

void SetupFWUpdateContext::setShowBackBtn(bool isShowBackbth)
{
    if (m_showBackBtn == isShowBackbth)
        return;
    m_showBackBtn = isShowBackbth;
    Q_EMIT showBackBtnChanged();
}

bool SetupFWUpdateContext::leave()
{
    if (m_updating || !m_showBackBtn)
        return false;
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
    return true;
}

void SetupFWUpdateContext::goBackButtonEvent()
{
    if (leave())
        Q_EMIT goBack();
}

void SetupFWUpdateContext::goHomeButtonEvent()
{
    if (leave())
        Q_EMIT goHome();
}

void SetupFWUpdateContext::setUpdating(bool updating)
{
    setup::SystemInfo* info = setup::SystemInfo::instance();
    info->setPowerOffIgnored(updating ? 1 : 0);
    info->m_isFirmwareUpdating = updating ? 1 : 0;
    if (m_updating == updating)
        return;
    m_updating = updating;
    Q_EMIT updatingChanged();
}

void SetupFWUpdateContext::showResult(std::uint32_t kind, const QString& title, const QString& message)
{
    popups::show(*this, kind == kKindErrorOk ? kBeepError : kBeepInfo, kind, title, message);
}

bool SetupFWUpdateContext::stickUsable()
{
    const UVTranslator& tr = UVTranslator::current();
    if (!stickPresent()) {
        showResult(kKindInfoOk, QString(), tr.get1111ConnectToUsbFlashContentStr());
        return false;
    }
    // A link at the stick's mount point is no stick to read an update from.
    core::io::pinned_dir root;
    if (setup::SystemInfo::instance()->openStick(root) == core::io::pinned_dir::result::link) {
        showResult(kKindErrorOk, fwSelection(), tr.getUsbStickLinkRefusedStr());
        return false;
    }
    if (!setup::SystemInfo::instance()->isUsbDiskReady()) {
        showResult(kKindInfoOk, QString(), tr.getUSBNotReadRequirePopContentStr());
        return false;
    }
    return true;
}

void SetupFWUpdateContext::startButtonEvent()
{
    if (m_updating || m_worker.busy() || !stickUsable())
        return;
    switch (m_type) {
    case eFirmwareUpdateTypeid_FirmwareUpdateType_OpticalUnit:
        checkOpticalUnitFirmware();
        break;
    case eFirmwareUpdateTypeid_FirmwareUpdateType_Tervalin:
        startTestKitUpdate();
        break;
    default:
        askKeepUserData();
        break;
    }
}

// Instrument ----------------------------------------------------------------------

void SetupFWUpdateContext::askKeepUserData()
{
    CORE_LOG(HMI, core::log::kLevelAny, "SetupFWUpdateContext::%s(%d) asks.", "askKeepUserData", __LINE__);
    const UVTranslator& tr = UVTranslator::current();
    const QString question = tr.getPopupUpdateinstrumentContentStr() + '\n' + tr.getFwUpdateKeepUserDataStr();
    popups::show(*this, kBeepInfo, kKindWarningCancelNoYes, tr.getFWUpdateInstrument(), question, this,
                 [this](int answer) {
                     if (answer == Popup::Yes || answer == Popup::No)
                         startInstrumentUpdate(answer == Popup::Yes);
                 });
}

void SetupFWUpdateContext::startInstrumentUpdate(bool keepUserData)
{
    if (m_updating)
        return;
    CORE_LOG(HMI, core::log::kLevelAny, "SetupFWUpdateContext::%s(%d) keep user data: %s", "startInstrumentUpdate",
             __LINE__, keepUserData ? "yes" : "no");
    setUpdating(true);
    auto* provider = contextManager() != nullptr ? contextManager()->getProxyProvider() : nullptr;
    auto popup = std::make_unique<model::FwVerificationPopupInteractionModel>(provider, keepUserData,
                                                                              QString(), QString());
    // A failed check ends the update at once; the popup then waits for OK
    // (a triggered update quits instead).
    QPointer<model::FwVerificationPopupInteractionModel> watched(popup.get());
    connect(popup.get(), &model::FwVerificationPopupInteractionModel::isVerificationCompletedChanged, this,
            [this, watched] {
                if (watched && watched->isVerificationCompleted() && !watched->isVerificationSuccess())
                    setUpdating(false);
            });
    connect(
        popup.get(), &model::FwVerificationPopupInteractionModel::interaction_response, this,
        [this](int) { setUpdating(false); }, Qt::QueuedConnection);
    if (popups::start(*this, std::move(popup)) < 0)
        setUpdating(false);
}

// Optical unit ----------------------------------------------------------------------

void SetupFWUpdateContext::checkOpticalUnitFirmware()
{
    m_worker.start([this] { m_workResult = static_cast<int>(opticalUnitFirmwareFile(false)); },
                   [this] {
                       const auto found = static_cast<core::io::copy_in>(m_workResult.load());
                       if (found == core::io::copy_in::ok)
                           askOpticalUnitUpdate();
                       else
                           refuseOpticalUnitFirmware(found, false);
                   });
}

void SetupFWUpdateContext::askOpticalUnitUpdate()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupFWUpdateContext:: the optical unit update offered");
    const UVTranslator& tr = UVTranslator::current();
    popups::show(*this, kBeepInfo, kKindWarningContinue, tr.getFWUpdateOptUnit(),
                 tr.getOpticalUnitUpdatePopContentStr(), this, [this](int answer) {
                     if (answer == Popup::Continue)
                         copyOpticalUnitFirmware();
                 });
}

void SetupFWUpdateContext::copyOpticalUnitFirmware()
{
    if (m_updating || m_worker.busy())
        return;
    setUpdating(true);
    m_worker.start(
        [this] { m_workResult = static_cast<int>(opticalUnitFirmwareFile(true)); },
        [this] { opticalUnitFirmwareCopied(static_cast<core::io::copy_in>(m_workResult.load())); });
}

void SetupFWUpdateContext::refuseOpticalUnitFirmware(core::io::copy_in outcome, bool written)
{
    const UVTranslator& tr = UVTranslator::current();
    const std::string name = opticalUnitFirmwareName();
    const QString file = QString::fromStdString(name);
    // The true reason: the file missing, not a regular file, empty or
    // unreadable on the stick (each named), the stick gone, a link on it, no
    // room in the instrument (or a file larger than its whole memory), or a
    // copy that failed with the stick still there.
    using Outcome = core::io::copy_in;
    const bool present = outcome != Outcome::failed || stickPresent();
    const char* reason = outcome == Outcome::absent        ? "not on the stick"
                         : outcome == Outcome::gone        ? "the stick is gone"
                         : outcome == Outcome::link        ? "a link"
                         : outcome == Outcome::not_regular ? "no regular file"
                         : outcome == Outcome::empty       ? "an empty file"
                         : outcome == Outcome::no_room     ? "no room in the data root"
                         : outcome == Outcome::too_large   ? "larger than the data root"
                         : !present                        ? "the stick was pulled"
                         : written                         ? "not written to the data root"
                                                           : "not read";
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                   "SetupFWUpdateContext:: optical unit firmware '%s' refused: %s", name.c_str(), reason);
    const QString why = outcome == Outcome::absent        ? tr.getUpdateFileMissingStr().arg(file)
                        : outcome == Outcome::gone        ? tr.getPopupImportFailedContent1Str()
                        : outcome == Outcome::link        ? tr.getUsbStickLinkRefusedStr()
                        : outcome == Outcome::not_regular ? tr.getUpdateFileNotRegularStr().arg(file)
                        : outcome == Outcome::empty       ? tr.getUpdateFileEmptyStr().arg(file)
                        : outcome == Outcome::no_room     ? tr.getStoreFullStr()
                        : outcome == Outcome::too_large   ? tr.getFileLargerThanMemoryStr()
                        : !present                        ? tr.get1111ConnectToUsbFlashContentStr()
                        : written                         ? tr.getStoreNotWrittenStr()
                                                          : tr.getUpdateFileNotReadStr().arg(file);
    showResult(kKindErrorOk, tr.getFWUpdateOptUnit(), why);
}

void SetupFWUpdateContext::opticalUnitFirmwareCopied(core::io::copy_in outcome)
{
    if (outcome != core::io::copy_in::ok || contextManager() == nullptr) {
        setUpdating(false);
        refuseOpticalUnitFirmware(outcome, true);
        return;
    }
    // A task runs once: another attempt after a failure takes a fresh one.
    if (m_subboardStarted || !m_subboardTask) {
        hmi::ContextManager* manager = contextManager();
        m_subboardTask =
            std::make_unique<method::MF_SubboardFwUpdate>([manager] { return projectResources(manager); });
    }
    m_subboardStarted = true;
    auto* progress = new SubboardFw_Update_Context(contextManager());
    contextManager()->pushContext(progress);
    m_relay = std::make_unique<SubboardRelay>(this, progress);
    m_subboardTask->start(m_relay.get());
}

// Test kits ----------------------------------------------------------------------

namespace setupfwupdate_detail {

// A refused open of the stick's root or of a file on it.
SetupFWUpdateContext::TestKitOutcome refused(core::io::pinned_dir::result opened)
{
    using Opened = core::io::pinned_dir::result;
    return opened == Opened::gone   ? SetupFWUpdateContext::kTestKitStickPulled
           : opened == Opened::link ? SetupFWUpdateContext::kTestKitLink
                                    : SetupFWUpdateContext::kTestKitNotRead;
}

} // namespace setupfwupdate_detail

SetupFWUpdateContext::TestKitOutcome
SetupFWUpdateContext::replaceTestKits(const core::io::pinned_dir& stick,
                                      const std::function<bool()>& stickPresent)
{
    using Set = importexport::WatertestMethodSet;
    using Opened = core::io::pinned_dir::result;
    // Names as the stick's root holds them, of any kind: a link or a pipe
    // under a kit file's name is refused when opened, not passed over.
    std::vector<std::string> entries;
    const Opened listed = stick.list(entries);
    if (listed != Opened::ok)
        return refused(listed);
    std::sort(entries.begin(), entries.end());
    QStringList norm;
    QStringList diff;
    for (const std::string& entry : entries) {
        const QString file = QString::fromStdString(entry);
        if (file.endsWith(QLatin1String("_norm.xml")))
            norm << file;
        else if (file.endsWith(QLatin1String("_diff.xml")))
            diff << file;
    }
    if (norm.isEmpty() || diff.isEmpty())
        return kTestKitNoFiles;
    if (norm.size() > 1 || diff.size() > 1)
        return kTestKitSeveralFiles;
    if (!validTestKitName(norm.front(), QStringLiteral("norm")))
        return kTestKitNormNameInvalid;
    if (!validTestKitName(diff.front(), QStringLiteral("diff")))
        return kTestKitDiffNameInvalid;

    // Each file read whole through a descriptor opened below the root:
    // regular files of the stick only, and never one that blocks.
    Set::File files[2];
    const QString names[] = {norm.front(), diff.front()};
    for (int i = 0; i < 2; ++i) {
        files[i].name = names[i].toStdString();
        int fd = -1;
        const Opened opened = stick.open_file(files[i].name, fd);
        if (opened == Opened::failed && core::io::pinned_dir::not_regular(stick.kind_of(files[i].name)))
            return kTestKitNotRegular;
        if (opened != Opened::ok)
            return refused(opened);
        struct stat info
        {
        };
        if (::fstat(fd, &info) == 0 && static_cast<std::uint64_t>(info.st_size) > Set::kMaxFileBytes) {
            ::close(fd);
            CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupFWUpdateContext:: %s above the bound (%lld bytes)",
                     files[i].name, static_cast<long long>(info.st_size));
            return kTestKitTooLarge;
        }
        importexport::FileBytes bytes;
        pugi::xml_parse_status status = pugi::status_ok;
        const bool read =
            importexport::readBoundedFile(core::io::pinned_dir::descriptor_path(fd), bytes, status);
        ::close(fd);
        if (!read) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupFWUpdateContext:: %s not read (%lld bytes)",
                     files[i].name, static_cast<long long>(info.st_size));
            return stick.present() && stickPresent() ? kTestKitNotRead : kTestKitStickPulled;
        }
        // Grown while it was read.
        if (bytes.size() > Set::kMaxFileBytes)
            return kTestKitTooLarge;
        files[i].bytes.assign(bytes.data(), bytes.size());
    }
    // A stick pulled during the reads may have given short files.
    if (!stick.present() || !stickPresent())
        return kTestKitStickPulled;

    switch (Set::install(files[0], files[1])) {
    case Set::Result::installed:
        return kTestKitsUpdated;
    case Set::Result::older:
        return kTestKitNormNameInvalid;
    case Set::Result::otherSet:
        return kTestKitDiffNameInvalid;
    case Set::Result::noRoom:
        return kTestKitMemoryFull;
    case Set::Result::notWritten:
        return kTestKitNotWritten;
    default:
        return kTestKitRefused;
    }
}

void SetupFWUpdateContext::startTestKitUpdate()
{
    setUpdating(true);
    const auto resources = projectResources(contextManager());
    m_worker.start(
        [this, resources] {
            core::io::pinned_dir stick;
            const core::io::pinned_dir::result opened = setup::SystemInfo::instance()->openStick(stick);
            const TestKitOutcome outcome = opened == core::io::pinned_dir::result::ok
                                               ? replaceTestKits(stick, &stickPresent)
                                               : refused(opened);
            // The history names the set installed; an entry that cannot be
            // written now is written at the next start.
            if (outcome == kTestKitsUpdated)
                setup::SystemInfo::recordTestKitUpdate(resources);
            m_workResult = outcome;
        },
        [this] { testKitUpdateEnded(m_workResult); });
}

QString SetupFWUpdateContext::testKitUpdateText(TestKitOutcome outcome)
{
    const UVTranslator& tr = UVTranslator::current();
    // A refusal of a set says why on its second line.
    const auto failed = [&](const QString& why) {
        return tr.getTervalinMethodUpdateFailedStr() + QLatin1Char('\n') + why;
    };
    switch (outcome) {
    case kTestKitsUpdated:
        return tr.getPopupUpdatetkSucessInfo507Str();
    case kTestKitStickPulled:
        return tr.getPopupUpdatetkUsbdisconnInfo508Str();
    case kTestKitNoFiles:
        return tr.getPopupUpdatetkNoupdatefilesInfo509Str();
    case kTestKitSeveralFiles:
        return tr.getPopupUpdatetkMultiupdatefilesInfo510Str();
    case kTestKitNormNameInvalid:
        return tr.getPopupUpdatetkNormversionerrorInfo511Str();
    case kTestKitDiffNameInvalid:
        return tr.getPopupUpdatetkDiffversionerrorInfo512Str();
    case kTestKitLink:
        return failed(tr.getUsbStickLinkRefusedStr());
    case kTestKitNotRegular:
        return failed(tr.getUsbStickFileRefusedStr());
    case kTestKitTooLarge:
        return failed(tr.getTervalinFileTooLargeStr());
    case kTestKitMemoryFull:
        return failed(tr.getStoreFullStr());
    case kTestKitNotWritten:
        return failed(tr.getStoreNotWrittenStr());
    case kTestKitRefused:
        return failed(tr.getTervalinFilesNotMethodsStr());
    case kTestKitNotRead:
        break;
    }
    return tr.getTervalinMethodUpdateFailedStr();
}

void SetupFWUpdateContext::testKitUpdateEnded(int outcome)
{
    setUpdating(false);
    showResult(outcome == kTestKitsUpdated ? kKindInfoOk : kKindErrorOk,
               UVTranslator::current().getEFirmwareUpdateType_TervalinStr(),
               testKitUpdateText(static_cast<TestKitOutcome>(outcome)));
}

} // namespace context
