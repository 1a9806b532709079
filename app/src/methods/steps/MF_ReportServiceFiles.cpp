// MF_Report: the service result files of the performance tests and the
// adjustments.

#include "methods/steps/MF_Report.h"

#include "core/log.h"
#include "device/component/DeviceResource.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "importexport/ExporterToXML.h"
#include "job/JobExecutionContext.h"
#include "job/JobServiceProxies.h"
#include "methods/helper/MethodHelper.h"
#include "remoteservice/ServiceFolders.h"
#include "result/AdjustmentOutputs.h"
#include "result/PerformanceTestOutputs.h"

#include <memory>
#include <string>
#include <vector>

namespace method {

namespace mf_report_files_detail {

using Record = std::unique_ptr<coreex::abstractrecord>;
// The record of a run; empty when the data from the cell could not be read.
using Builder = Record (*)(job::JobExecutionContext& ctx);

struct ServiceFile
{
    int analysisType;
    const char* name;   // the file's name without ".xml"
    const char* writer; // as logged
    Builder build;
};

// The run's named results as the record builders read them; an integer
// result reads as its decimal text.
result::PerformanceRunResults runResults(job::JobExecutionContext& ctx)
{
    result::PerformanceRunResults run;
    run.text = [&ctx](const std::string& name) {
        std::string text;
        int value = 0;
        if (MethodHelper::getResultText(ctx, name, text))
            return text;
        return MethodHelper::getResultInt(ctx, name, value) ? std::to_string(value) : std::string();
    };
    run.list = [&ctx](const std::string& name) {
        std::vector<std::string> values;
        std::uint16_t unit = 0;
        MethodHelper::getResultVector(ctx, name, values, unit);
        return values;
    };
    return run;
}

template <typename Output, Output (*Make)(const result::PerformanceRunResults&)>
Record performanceTest(job::JobExecutionContext& ctx)
{
    return std::make_unique<Output>(Make(runResults(ctx)));
}

// Runs read with the measuring cell, leased around the read only; false
// when the cell answered with a failure. Without the lease nothing is read.
template <typename Read> bool readFromCell(job::JobExecutionContext& ctx, Read read)
{
    job::JobServiceProxies* proxies = ctx.getServiceProxies();
    const auto service = proxies != nullptr ? proxies->getResourceServiceProxy() : nullptr;
    device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession> cell(service.get(),
                                                                                   "RES_MEASURECELL");
    bool ok = true;
    if (cell.isActive())
        read(*cell.proxy(), ok);
    return ok;
}

int adjustMainResult(job::JobExecutionContext& ctx)
{
    int value = 0; // missing: failed
    MethodHelper::getResultInt(ctx, "AdjustMainResult", value);
    return value;
}

Record darkCurrent(job::JobExecutionContext& ctx)
{
    std::string text;
    MethodHelper::getResultText(ctx, "Darkcurrent", text);
    if (text.empty() && !readFromCell(ctx, [&](device::component::MeasureCellProxy& cell, bool& ok) {
            cell.getDarkCurrent(text, ok);
        }))
        return nullptr;
    return std::make_unique<MFAdjustmentDarkcurrentOutputRecord>(
        result::makeDarkcurrentOutput(adjustMainResult(ctx), text));
}

Record systemBaseline(job::JobExecutionContext& ctx)
{
    std::vector<std::string> wavelengths;
    std::vector<std::string> values;
    std::uint16_t unit = 0;
    MethodHelper::getResultVector(ctx, "AdjustmentWVs", wavelengths, unit);
    if (wavelengths.empty()) {
        const bool read = readFromCell(ctx, [&](device::component::MeasureCellProxy& cell, bool& ok) {
            std::vector<device::component::MeasureCellProxy::SwaveValue> table;
            cell.readRSBL(table, ok);
            for (const auto& entry : table) {
                wavelengths.push_back(std::to_string(entry._wavelength / 10)); // whole nanometres
                values.push_back(entry._value);
            }
        });
        if (!read)
            return nullptr;
    } else {
        MethodHelper::getResultVector(ctx, "Systembaseline", values, unit);
    }
    return std::make_unique<MFAdjustmentSystembaselineOutputRecord>(
        result::makeSystembaselineOutput(adjustMainResult(ctx), wavelengths, values));
}

const ServiceFile kServiceFiles[] = {
    {eAnalysisTypeid_AnalysisType_WavelengthAccuracy, "WavelengthAccuracy",
     "createServiceWavelengthAccuracyResult",
     &performanceTest<MFWavelengthAccuracyOutputRecord, &result::makeWavelengthAccuracyOutput>},
    {eAnalysisTypeid_AnalysisType_PhotometricAccuracy, "PhotometricAccuracy",
     "createServicePhotometricAccuracyResult",
     &performanceTest<MFPhotometricAccuracyOutputRecord, &result::makePhotometricAccuracyOutput>},
    {eAnalysisTypeid_AnalysisType_PhotometricNoise, "PhotometricNoise", "createServicePhotometricNoiseResult",
     &performanceTest<MFPhotometricNoiseOutputRecord, &result::makePhotometricNoiseOutput>},
    {eAnalysisTypeid_AnalysisType_PhotometricDrift, "PhotometricDrift", "createServicePhotometricDriftResult",
     &performanceTest<MFPhotometricDriftOutputRecord, &result::makePhotometricDriftOutput>},
    {eAnalysisTypeid_AnalysisType_BaselineFlatness, "BaselineFlatness", "createServiceBaselineFlatnessResult",
     &performanceTest<MFBaselineFlatnessOutputRecord, &result::makeBaselineFlatnessOutput>},
    {eAnalysisTypeid_AnalysisType_StrayLight, "StrayLight", "createServiceStrayLightResult",
     &performanceTest<MFStrayLightOutputRecord, &result::makeStrayLightOutput>},
    {eAnalysisTypeid_AnalysisType_Systembaseline, "Systembaseline", "createServiceSystembaselineResult",
     &systemBaseline},
    {eAnalysisTypeid_AnalysisType_Darkcurrent, "Darkcurrent", "createServiceDarkCurrentResult", &darkCurrent},
};

const ServiceFile* serviceFileOf(int analysisType)
{
    for (const ServiceFile& file : kServiceFiles)
        if (file.analysisType == analysisType)
            return &file;
    return nullptr;
}

// Seals the record into the file (through a temporary file renamed over the
// last one); false when nothing was written.
bool save(const coreex::abstractrecord& record, const std::string& path)
{
    importexport::Exporter exporter(path, 0);
    exporter.addRecord(record);
    // A record the exporter cannot describe would leave an empty file.
    if (exporter.getResourcesNode()
            .find_child([](pugi::xml_node node) { return node.type() == pugi::node_element; })
            .empty())
        return false;
    return exporter.finish(true);
}

} // namespace mf_report_files_detail

std::string MF_Report::getServiceResultFilePath(int analysisType)
{
    std::string path;
    ensureServiceDirectories(path);
    if (const auto* file = mf_report_files_detail::serviceFileOf(analysisType))
        path += std::string(file->name) + ".xml";
    return path;
}

void MF_Report::createServiceResultFile(job::JobExecutionContext& ctx)
{
    using namespace mf_report_files_detail;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Report::%s(%d) prepare service result",
             "createServiceResultFile", __LINE__);
    const int type = MethodHelper::getAnalysisType(*this);
    const ServiceFile* file = serviceFileOf(type);
    if (file == nullptr)
        return;
    const std::string path = getServiceResultFilePath(type);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Report::%s(%d)", file->writer, __LINE__);
    const Record record = file->build(ctx);
    if (record && save(*record, path))
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Report::%s(%d) export succeed", file->writer, __LINE__);
    else
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Report::%s(%d) export failed", file->writer, __LINE__);
}

} // namespace method
