#include "context/lists/ImportAndExportMethodListContext.h"

#include "context/shared/ContextHelper.h"
#include "context/shared/ScreenPopups.h"
#include "core/decfloat.h"
#include "core/io/pinned_dir.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/whole_number.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "importexport/DBImporter.h"
#include "importexport/FavoriteXml.h"
#include "importexport/FileSafety.h"
#include "importexport/MethodDocument.h"
#include "importexport/XmlMethodReader.h"
#include "importexport/component/ImportExportProxy.h"
#include "methods/helper/MethodHelper.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace context {

namespace importlist_detail {

using model::OkCancelPopupInteractionModel;
using translator::UVTranslator;

constexpr std::uint32_t kImportQuestion = 2;
constexpr std::uint32_t kImportErrorClose = 16;
constexpr std::uint32_t kImportErrorExit = 17;
constexpr std::uint32_t kImportInfoClose = 26;

// The stick folder and file-name word of an analysis type.
bool typeFolder(int analysisType, std::string& folder, QString& word)
{
    const setup::SystemInfo* info = setup::SystemInfo::instance();
    switch (analysisType) {
    case 1:
        folder = info->getPhotometricExportPath();
        word = QStringLiteral("Photometric");
        return true;
    case 2:
        folder = info->getScanExportPath();
        word = QStringLiteral("Scan");
        return true;
    case 3:
        folder = info->getQuantificationExportPath();
        word = QStringLiteral("Quantification");
        return true;
    case 4:
        folder = info->getColorExportPath();
        word = QStringLiteral("Color");
        return true;
    default:
        return false;
    }
}

bool isNumber(const std::string& text)
{
    bool ok = false;
    QString::fromStdString(text).trimmed().toDouble(&ok);
    return ok && !text.empty();
}

} // namespace importlist_detail

using namespace importlist_detail;

ImportAndExportMethodListContext::ImportAndExportMethodListContext(hmi::ContextManager* contextManager,
                                                                   int analysisType,
                                                                   const std::string& targetMethodId,
                                                                   const QString& targetMethodName,
                                                                   int targetPosition)
    : ContextBase(QString::fromLatin1(kPage), contextManager), m_analysisType(analysisType),
      m_targetMethodName(targetMethodName), m_targetMethodId(targetMethodId),
      m_targetPosition(targetPosition), m_importedMethodTitle(targetMethodName)
{
    if (!listImportFiles()) {
        showOutcome(kLink, -1, std::string());
    } else if (m_files.empty()) {
        const UVTranslator& tr = UVTranslator::current();
        m_popups.push_back(popups::show(*this, 1, kImportInfoClose, tr.get1126NoMethodAvailablePopTitleStr(),
                                        tr.get1127NoMethodAvailableContentStr(), this, [this](int result) {
                                            if (result == OkCancelPopupInteractionModel::Exit)
                                                goBackButtonEvent();
                                        }));
    }
    // The files' times in the user's date and time formats, as every list shows them.
    GeneralSettingsRecord settings;
    ContextHelper::readGeneralSettings(projectResources(contextManager), settings);
    for (const core::io::pinned_dir::listed_file& file : m_files)
        m_rows.push_back(
            {rowName(QString::fromStdString(file.name)),
             ContextHelper::formatDateTimeText(
                 QDateTime::fromSecsSinceEpoch(file.modified).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                 settings)});
    m_model = new model::MethodListModel(this, analysisType, m_rows, false);
    if (device::component::USBObserverPluginTfw* usb = device::component::g_usbObserverPlugin)
        m_stickConnection =
            connect(usb, &device::component::USBObserverPluginTfw::usbMemoryStickStatusChanged, this,
                    &ImportAndExportMethodListContext::isUsbMemoryStickConnected);
}

bool ImportAndExportMethodListContext::listImportFiles()
{
    QString word;
    if (!typeFolder(m_analysisType, m_folder, word))
        return true;
    // The type folder as it stands on the stick, below its held root: a link
    // there, or at the mount point, is not listed; without a stick nothing is.
    core::io::pinned_dir root;
    core::io::pinned_dir onStick;
    std::string name;
    std::string above;
    core::io::pinned_dir::split(m_folder, above, name);
    core::io::pinned_dir::result opened = setup::SystemInfo::instance()->openStick(root);
    if (opened == core::io::pinned_dir::result::ok)
        opened = root.open_folder(name, false, onStick);
    if (opened == core::io::pinned_dir::result::link)
        return false;
    if (opened != core::io::pinned_dir::result::ok)
        return true;
    // "<word>*.xml" in any letter case; hidden files are left out, and so is
    // anything but a regular file of the stick (a link, a pipe, a device).
    const QRegularExpression pattern(QStringLiteral("^%1.*\\.xml$").arg(QRegularExpression::escape(word)),
                                     QRegularExpression::CaseInsensitiveOption);
    const auto named = [&pattern](const std::string& name) {
        return name.front() != '.' && pattern.match(QString::fromStdString(name)).hasMatch();
    };
    for (core::io::pinned_dir::listed_file& file : onStick.regular_files())
        if (named(file.name))
            m_files.push_back(std::move(file));
    // Named like a method file, but a link, a pipe or a device: left out,
    // and the list says so.
    std::vector<std::string> names;
    if (onStick.list(names) == core::io::pinned_dir::result::ok)
        for (const std::string& entry : names) {
            const core::io::pinned_dir::kind found = onStick.kind_of(entry);
            if (named(entry) &&
                (core::io::pinned_dir::leads_elsewhere(found) || found == core::io::pinned_dir::kind::other))
                ++m_leftOut;
        }
    std::sort(m_files.begin(), m_files.end(), [](const auto& a, const auto& b) {
        return QString::fromStdString(a.name) < QString::fromStdString(b.name);
    });
    return true;
}

QString ImportAndExportMethodListContext::leftOutText() const
{
    return m_leftOut > 0 ? UVTranslator::current().getImportFilesLeftOutStr() : QString();
}

QString ImportAndExportMethodListContext::rowName(const QString& fileName)
{
    QString name = fileName.section(QLatin1Char('.'), 0, 0);
    for (int cut = 0; cut < 2; ++cut) {
        const int last = name.lastIndexOf(QLatin1Char('_'));
        if (last >= 0)
            name.truncate(last);
    }
    const int first = name.indexOf(QLatin1Char('_'));
    return first >= 0 ? name.mid(first + 1) : name;
}

void ImportAndExportMethodListContext::setIsEditMode(bool isEditMode)
{
    m_isEditMode = isEditMode;
    Q_EMIT isEditModeChanged();
}

void ImportAndExportMethodListContext::rowClicked(int index)
{
    if (m_importing || index < 0 || index >= static_cast<int>(m_files.size()))
        return;
    const UVTranslator& tr = UVTranslator::current();
    const QString message = tr.get1106OverwritingMethodContentStr()
                                .arg(m_targetMethodName)
                                .arg(m_targetPosition + 1)
                                .arg(m_rows[static_cast<size_t>(index)][0]);
    m_popups.push_back(popups::show(*this, 1, kImportQuestion, tr.get1105OverwritingMethodPopTitleStr(),
                                    message, this, [this, index](int result) {
                                        if (result == OkCancelPopupInteractionModel::Yes)
                                            importRow(index);
                                    }));
}

void ImportAndExportMethodListContext::importRow(int row)
{
    ImportRequest request;
    request.path = m_folder + m_files[static_cast<size_t>(row)].name;
    request.analysisType = m_analysisType;
    request.targetMethodId = m_targetMethodId;
    request.visEdition = g_InstrumentType.type() == 1;
    request.temporaryPath = core::platform::dataPath("temp.xml");
    hmi::component::ProjectHmiPluginProxyProvider* provider =
        contextManager() != nullptr ? contextManager()->getProxyProvider() : nullptr;
    const auto resources = projectResources(contextManager());
    const auto importer = provider != nullptr ? provider->getImportExportProxy() : nullptr;
    m_importing = true;
    const std::int32_t waiting = popups::showWaiting(*this);
    m_popups.push_back(waiting);
    auto title = std::make_shared<std::string>();
    auto status = std::make_shared<int>(kRefused);
    ContextHelper::answerLater(
        this,
        [request, resources, importer, title, status] {
            *status = importFile(request, resources, importer, *title);
            return *status == kStored;
        },
        [this, waiting, row, title, status](bool) {
            popups::cancel(*this, waiting);
            m_importing = false;
            showOutcome(*status, row, *title);
        });
}

void ImportAndExportMethodListContext::showOutcome(int status, int row, const std::string& importedTitle)
{
    dropStickConnection();
    const UVTranslator& tr = UVTranslator::current();
    if (status != kStored) {
        const QString message = status == kTooLarge ? tr.getPopupImportTooLargeContentStr()
                                : status == kNoRoom
                                    ? tr.getMethodNotStoredStr() + QLatin1Char('\n') + tr.getStoreFullStr()
                                : status == kStickMissing ? tr.getPopupImportFailedContent1Str()
                                : status == kLink         ? tr.getUsbStickLinkRefusedStr()
                                                          : tr.getPopupImportFailedContentStr();
        m_popups.push_back(popups::show(*this, 3, kImportErrorClose, tr.getPopupImportFailedTitleStr(), message,
                                        this, [this](int result) { leaveAfterAnswer(result); }));
        return;
    }
    m_importedMethodTitle = QString::fromStdString(importedTitle);
    const QString message = tr.getPopupImportSuccessContentStr()
                                .arg(m_rows[static_cast<size_t>(row)][0])
                                .arg(m_targetPosition + 1)
                                .arg(m_targetMethodName);
    m_popups.push_back(popups::show(*this, 1, kImportInfoClose, tr.getPopupImportSuccessTitleStr(), message,
                                    this, [this](int result) { leaveAfterAnswer(result); }));
    FavoriteXml favorites(core::platform::dataPath("favorites/favorites.xml"));
    if (favorites.load()) {
        favorites.updateFavorite(m_targetMethodId, importedTitle);
        favorites.save(true);
    }
}

void ImportAndExportMethodListContext::leaveAfterAnswer(int result)
{
    if (result != OkCancelPopupInteractionModel::Exit)
        return;
    m_methodListChanged = true;
    goBackButtonEvent();
}

int ImportAndExportMethodListContext::importFile(
    const ImportRequest& request, const std::shared_ptr<resource::component::ResourceServiceProxy>& resources,
    const std::shared_ptr<importexport::component::ImportExportProxy>& importer, std::string& importedTitle)
{
    // Read through the descriptor opened below the stick's root: no link on
    // the stick leads the import to another file.
    int fd = -1;
    const core::io::pinned_dir::result opened =
        setup::SystemInfo::instance()->openStickFile(request.path, fd);
    if (opened != core::io::pinned_dir::result::ok) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "ImportAndExportMethodListContext::%s(%d) import file '%s' refused", "importFile", __LINE__,
                 request.path.c_str());
        return opened == core::io::pinned_dir::result::gone   ? kStickMissing
               : opened == core::io::pinned_dir::result::link ? kLink
                                                              : kRefused;
    }
    struct stat info
    {
    };
    if (::fstat(fd, &info) == 0 && info.st_size > kMaxFileBytes) {
        ::close(fd);
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "ImportAndExportMethodListContext::%s(%d) size of import file %d KB", "importFile", __LINE__,
                 static_cast<int>(info.st_size / 1024));
        return kTooLarge;
    }
    // The stick file is only read; one that is not well-formed is damaged,
    // even when the parser built its whole tree.
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = importexport::loadBoundedXml(
        document, core::io::pinned_dir::descriptor_path(fd), pugi::parse_default);
    ::close(fd);
    if (!parsed) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "ImportAndExportMethodListContext::%s(%d) import file refused: %s", "importFile", __LINE__,
                 parsed.description());
        return kRefused;
    }
    const pugi::xml_node root = document.child("orv-db");
    const pugi::xml_node title = importexport::XmlMethodReader::findStepElement(root, "MFTitleRecord");
    std::string text;
    const int type = title && importexport::XmlMethodReader::findParamText(title, "m_analysisType", text)
                         ? static_cast<int>(core::leadingInteger(text, INT_MIN, INT_MAX))
                         : 0;
    if (!title || type != request.analysisType)
        return kRefused;
    std::string stored;
    std::string computed;
    importexport::takeChecksum(document, stored, computed);
    if (stored.empty() || stored != computed)
        return kRefused;

    std::string barcode;
    importexport::XmlMethodReader::findParamText(title, "m_methodBarcodeStr", barcode);
    importexport::XmlMethodReader::findParamText(title, "m_method_title", importedTitle);
    int owner = 0;
    if (!barcode.empty() && MethodHelper::loadMethod(resources, barcode, owner) &&
        owner != static_cast<int>(core::leadingInteger(request.targetMethodId, INT_MIN, INT_MAX)))
        importexport::setParamValue(importexport::stepParam(title, "m_methodBarcodeStr"), "");
    importexport::setParamValue(importexport::stepParam(title, "method_id"), request.targetMethodId);
    importexport::requestNewBlank(root);
    if (request.visEdition && (request.analysisType == 1 || request.analysisType == 3))
        repairInactiveWavelengths(importexport::XmlMethodReader::findStepElement(root, "MFWavePathRecord"));

    int status = kRefused;
    bool noRoom = false;
    if (importexport::writeSealed(document, request.temporaryPath, &noRoom) && importer) {
        importexport::ImportResult result;
        importer->importMethodFile(result, request.temporaryPath);
        status = result.state;
        // The file passed its checks: the store may have refused it for room.
        noRoom = status != kStored && result.noRoom;
    }
    QFile::remove(QString::fromStdString(request.temporaryPath));
    return noRoom ? kNoRoom : status;
}

void ImportAndExportMethodListContext::repairInactiveWavelengths(const pugi::xml_node& step)
{
    if (!step)
        return;
    const auto flag = [&step](const char* name) {
        std::string text;
        return !(importexport::XmlMethodReader::findParamText(step, name, text) && text == "false");
    };
    const bool correction = flag("m_backgroundCorrect");
    const auto repair = [&step](const char* name, const char* replacement) {
        std::string text;
        if (!importexport::XmlMethodReader::findParamText(step, name, text) || !isNumber(text))
            return;
        decfloat value(text);
        value.rescale(-1);
        if (value < decfloat("330.0"))
            importexport::setParamValue(importexport::stepParam(step, name), replacement);
    };
    if (!correction)
        repair("m_lamdaCorrect", "840.0");
    static const char* const kWavelengths[][2] = {{"m_wavelength1", "m_wavelength1Active"},
                                                  {"m_wavelength2", "m_wavelength2Active"},
                                                  {"m_wavelength3", "m_wavelength3Active"},
                                                  {"m_wavelength4", "m_wavelength4Active"},
                                                  {"m_wavelength5", "m_wavelength5Active"}};
    for (const auto& wavelength : kWavelengths) {
        if (!flag(wavelength[1]))
            repair(wavelength[0], "400.0");
    }
}

void ImportAndExportMethodListContext::isUsbMemoryStickConnected(bool state)
{
    closeOwnPopups();
    if (state)
        return;
    dropStickConnection();
    onUsbStickRemoved();
}

void ImportAndExportMethodListContext::onUsbStickRemoved()
{
    const UVTranslator& tr = UVTranslator::current();
    m_popups.push_back(popups::show(*this, 3, kImportErrorExit, tr.getPopupImportFailedTitleStr(),
                                    tr.getPopupImportFailedContent1Str(), this,
                                    [this](int result) { leaveAfterAnswer(result); }));
}

void ImportAndExportMethodListContext::dropStickConnection()
{
    disconnect(m_stickConnection);
}

void ImportAndExportMethodListContext::goBackButtonEvent()
{
    dropStickConnection();
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
    if (m_methodListChanged)
        Q_EMIT updateNormalMethodlist();
    // Gone with its page, whatever the import's outcome: not left for the
    // script engine to collect some time later.
    if (contextManager() != nullptr) {
        const std::vector<ContextBase*> stack = contextManager()->getContextStack();
        if (std::find(stack.begin(), stack.end(), this) == stack.end())
            deleteLater();
    }
}

void ImportAndExportMethodListContext::closeOwnPopups()
{
    for (std::int32_t id : m_popups)
        popups::cancel(*this, id);
    m_popups.clear();
}

} // namespace context
