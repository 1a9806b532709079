// CSV export of printouts to the USB stick.

#include "protocolservice/ProtocolService.h"

#include "core/io/whole_file.h"
#include "core/log.h"
#include "job/interaction/InteractionServiceProxy.h"
#include "methods/MFNode.h"
#include "methods/helper/MethodHelper.h"
#include "protocolservice/ProtocolServiceProxyProvider.h"
#include "result/ResultRack.h"
#include "util/Spreadsheet.h"

namespace protocolservice::component {

void ProtocolService::exportRequest(result::ResultRack* rack, std::int32_t sampleIndex,
                                    std::int32_t fileFormat, const bool* longForm,
                                    errorhandling::ErrInfo& error)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ProtocolService::exportAnalysisImpl\n");
    // Only CSV is written; any other format is refused before anything is
    // built, so the series' table stays as it is.
    if (fileFormat != kFileFormatCsv) {
        error.SetErrInfo(kErrorGroup, kErrorExportTarget);
        return;
    }
    bool write = false;
    {
        std::lock_guard<std::mutex> lock(m_buildMutex);
        if (rack == nullptr) {
            error.SetErrInfo(kErrorGroup, kErrorNoSample);
            return;
        }
        // A series starts a new table; an export that starts later gets one.
        if (sampleIndex == 0 || !m_spreadsheet)
            m_spreadsheet = std::make_shared<util::Spreadsheet>("", "\t");
        bool isLong = longForm != nullptr && *longForm;
        if (longForm == nullptr) {
            m_exportToUsb = MethodHelper::getExportToUSBType(*rack->getMethod().getRoot());
            isLong = m_exportToUsb == 2;
        }
        if (!buildPrintout(kModeExport, rack, sampleIndex, false, isLong)) {
            error.SetErrInfo(kErrorGroup, kErrorNoSample);
            return;
        }
        if (longForm == nullptr)
            addTrailingBlankRows();
        // With statistics the series' file is written after its fifth sample
        // (or by the closing export).
        write = !m_statistics || (sampleIndex == 4 && m_headerBuilt);
    }
    if (write)
        doReportDataExport(rack, error, fileFormat, longForm != nullptr);
}

void ProtocolService::exportAnalysisImpl(result::ResultRack* rack, std::int32_t sampleIndex, bool,
                                         std::int32_t fileFormat, errorhandling::ErrInfo& error)
{
    exportRequest(rack, sampleIndex, fileFormat, nullptr, error);
}

void ProtocolService::exportHistoryAnalysisImpl(result::ResultRack* rack, std::int32_t sampleIndex, bool,
                                                std::int32_t fileFormat, bool longForm,
                                                errorhandling::ErrInfo& error)
{
    exportRequest(rack, sampleIndex, fileFormat, &longForm, error);
}

void ProtocolService::exportAnalysisFinalizeMultiDeterminationImpl(result::ResultRack* rack,
                                                                   std::int32_t fileFormat,
                                                                   errorhandling::ErrInfo& error)
{
    if (fileFormat != kFileFormatCsv) {
        error.SetErrInfo(kErrorGroup, fileFormat == 0 ? kErrorFinalizeNoFileFormat : kErrorExportTarget);
        return;
    }
    bool write = false;
    {
        std::lock_guard<std::mutex> lock(m_buildMutex);
        prepareData(rack, -1, kModeExport);
        write = m_headerBuilt && m_spreadsheet;
    }
    if (write)
        doReportDataExport(rack, error, fileFormat, false);
}

namespace protocolservice_export_detail {

// The error record's code for a folder the stick refused, or for a file not
// written for that reason.
std::uint16_t stickRefusal(core::io::pinned_dir::result why, std::uint16_t otherwise)
{
    using result = core::io::pinned_dir::result;
    return why == result::link        ? ProtocolService::kErrorStickLink
           : why == result::read_only ? ProtocolService::kErrorStickReadOnly
           : why == result::gone      ? ProtocolService::kErrorStickGone
                                      : otherwise;
}

std::uint16_t stickRefusal(core::io::whole_file::failure why, std::uint16_t otherwise)
{
    using failure = core::io::whole_file::failure;
    return why == failure::link          ? ProtocolService::kErrorStickLink
           : why == failure::not_regular ? ProtocolService::kErrorStickNotRegular
           : why == failure::read_only   ? ProtocolService::kErrorStickReadOnly
           : why == failure::gone        ? ProtocolService::kErrorStickGone
                                         : otherwise;
}

} // namespace protocolservice_export_detail

void ProtocolService::doReportDataExport(result::ResultRack* rack, errorhandling::ErrInfo& error,
                                         std::int32_t fileFormat, bool history)
{
    using namespace protocolservice_export_detail;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ProtocolService::doReportDataExport\n");
    if (fileFormat == 0) {
        error.SetErrInfo(kErrorGroup, kErrorNoFileFormat);
        return;
    }
    if (fileFormat != kFileFormatCsv) {
        error.SetErrInfo(kErrorGroup, kErrorExportTarget);
        return;
    }
    if (!m_spreadsheet)
        m_spreadsheet = std::make_shared<util::Spreadsheet>("", "\t");
    util::Spreadsheet& table = *m_spreadsheet;
    core::io::pinned_dir folder;
    std::string name;
    while (getReportFileName(error, folder, name, rack, history)) {
        // After "try again" the name is empty: the next round makes a new one.
        if (name.empty())
            continue;
        // What earlier exports of results left cut in the folder, below it only.
        static const std::string kCsv = ".csv";
        for (const std::string& ours : {MethodHelper::getExportFilePattern() + kCsv,
                                        MethodHelper::getHistoryExportFilePattern() + kCsv})
            core::io::whole_file::remove_stale_parts(folder, ours);
        core::io::whole_file file(folder, name + kCsv);
        if (!file.is_open()) {
            error.SetErrInfo(kErrorFileGroup, stickRefusal(file.why(), kErrorFileNotCreated));
            continue;
        }
        table.setSeparator(",");
        // The bytes write(true) gives: no byte-order mark.
        if (!file.write(table.toText()) || !file.commit())
            error.SetErrInfo(kErrorFileGroup, stickRefusal(file.why(), kErrorFileNotWritten));
        if (error.isOK())
            return;
    }
}

bool ProtocolService::getReportFileName(errorhandling::ErrInfo& error, core::io::pinned_dir& folder,
                                        std::string& name, result::ResultRack* rack, bool history)
{
    using namespace protocolservice_export_detail;
    name.clear();
    if (error.isOK()) {
        core::io::pinned_dir::result opened = core::io::pinned_dir::result::failed;
        if (rack != nullptr)
            opened = history ? MethodHelper::getHistoryExportFileName(*rack, folder, name)
                             : MethodHelper::getExportFileName(*rack, folder, name, core::datetime(true));
        if (opened == core::io::pinned_dir::result::ok && !name.empty())
            return true;
        CORE_LOG(ALWAYS, core::log::kLevelAny, "Error generating the filename: '%s'", name.c_str());
        name.clear();
        error.SetErrInfo(kErrorFileGroup, stickRefusal(opened, kErrorNoFileName));
        return false;
    }
    if (error.getGroup() == kErrorFileGroup &&
        (error.getSub() == 1 || error.getSub() == kErrorFileNotCreated ||
         error.getSub() == kErrorStickGone)) {
        // A declined or unanswered question keeps the error: nothing was
        // written. A stick put back in is tried again.
        if (!askRetry())
            return false;
        error.clear();
        return true;
    }
    return false;
}

bool ProtocolService::askRetry()
{
    const auto interactions =
        m_proxyProvider != nullptr ? m_proxyProvider->getInteractionServiceProxy() : nullptr;
    if (!interactions)
        return false;
    auto question = std::make_shared<interaction::LocalInteraction>(kRetryAnswer);
    core::future<interaction::InteractionResult> answer = interactions->start(question);
    interaction::InteractionResult result;
    if (!answer.get(result, kRetryQuestionTimeoutMs)) {
        interactions->cancel(question, interaction::InteractionResult(0));
        return false;
    }
    return result.getCode() == kRetryAnswer;
}

} // namespace protocolservice::component
