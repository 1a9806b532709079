#include "importexport/FactoryDatabases.h"

#include "importexport/ExporterToXML.h"
#include "importexport/FactoryMethods.h"
#include "importexport/RecordFactory.h"
#include "importexport/ResourceDescExport.h"
#include "importexport/XMLResourceDescFactory.h"
#include "methods/MFStepClasses.h"
#include "methods/Method.h"
#include "resource/settings/AdjustmentRecord.h"
#include "resource/settings/FWUpdateRecord.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "resource/settings/InstrumentTypeRecord.h"
#include "resource/settings/LanguageSettingsRecord.h"
#include "resource/settings/LatestMethodsIdRecord.h"
#include "resource/settings/PeripheralsRecord.h"
#include "resource/settings/ServiceSettingRecord.h"
#include "resource/settings/SpectroSettingRecord.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace importexport {

namespace factorydatabases_detail {

template <typename... R> FactoryDatabase::Records defaults()
{
    FactoryDatabase::Records records;
    (records.push_back(std::make_unique<R>()), ...);
    return records;
}

// The main store's settings. The USB stick record is not among them: its
// default name is empty, and a resource without a name cannot be stored.
FactoryDatabase::Records setupRecords()
{
    return defaults<LanguageSettingsRecord, GeneralSettingsRecord, LatestMethodsIdRecord,
                    SpectroSettingRecord, ServiceSettingRecord, FWUpdateRecord, PeripheralsRecord,
                    AdjustmentRecord>();
}

template <EInstrumentType Edition> FactoryDatabase::Records editionRecords()
{
    auto record = std::make_unique<InstrumentTypeRecord>();
    record->m_instrumentType = Edition;
    FactoryDatabase::Records records;
    records.push_back(std::move(record));
    return records;
}

FactoryDatabase::Records serviceRecords()
{
    return defaults<InstrumentHistoryRecord>();
}

// Records changed since the previous store version: none so far (the
// adjustment methods changed their form).
FactoryDatabase::Records noRecords()
{
    return {};
}

// The methods of a new store: the warm-up methods, the adjustments, the
// service methods, the user method slots and the coded test-kit method.
FactoryDatabase::Methods setupMethods()
{
    FactoryDatabase::Methods methods = warmUpMethods();
    for (auto* more : {&adjustmentMethods, &serviceMethods, &userMethods})
        for (auto& m : more())
            methods.push_back(std::move(m));
    methods.push_back(codedTestMethod());
    return methods;
}

// The record's description without its date-time parameters.
std::shared_ptr<ResourceDesc> describe(const coreex::abstractrecord& record)
{
    std::shared_ptr<ResourceDesc> full = RecordFactory::instance()->exportRecord(record);
    if (!full)
        return nullptr;
    auto desc = std::make_shared<ResourceDescExport>(full->getType(), full->getSubtype());
    for (const std::string& name : full->getParamNames()) {
        const ResourceParam param = full->getParam(name);
        if (param.getType() != "datetime")
            desc->addParam(param);
    }
    return desc;
}

// Leaves out the date-time parameters of a written method's steps, as of
// the records.
void dropDateTimes(pugi::xml_node method)
{
    for (pugi::xml_node step : method.children("mf"))
        for (pugi::xml_node list : step.children("param-list")) {
            std::vector<pugi::xml_node> dates;
            for (pugi::xml_node param : list.children("param"))
                if (std::string(param.attribute("type").value()) == "datetime")
                    dates.push_back(param);
            for (const pugi::xml_node& param : dates)
                list.remove_child(param);
        }
}

} // namespace factorydatabases_detail

const std::vector<FactoryDatabase>& factoryDatabases()
{
    using namespace factorydatabases_detail;
    static const std::vector<FactoryDatabase> databases = {
        {kSetupDatabase, &setupRecords, &setupMethods},
        {kUvSetupDatabase, &editionRecords<eInstrumentTypeid_InstrumentType_Kova_UV>},
        {kVisSetupDatabase, &editionRecords<eInstrumentTypeid_InstrumentType_Kova_VIS>},
        {kServiceDatabase, &serviceRecords},
        {kUvChangedDatabase, &noRecords, &adjustmentMethods},
        {kVisChangedDatabase, &noRecords, &adjustmentMethods},
    };
    return databases;
}

std::string factoryDatabaseText(const FactoryDatabase& database)
{
    ExporterToXML exporter(0);
    for (const auto& record : database.records()) {
        std::shared_ptr<ResourceDesc> desc = factorydatabases_detail::describe(*record);
        if (desc)
            XMLResourceDescFactory::instance()->writeParamList(
                exporter.getResourcesNode().append_child("record"), desc);
    }
    if (database.methods != nullptr) {
        // The export copies each step through the step factory.
        method::registerStepClasses();
        for (const auto& m : database.methods()) {
            exporter.addMethod(*m, "");
            factorydatabases_detail::dropDateTimes(exporter.getResourcesNode().last_child());
        }
    }
    exporter.finish(true);
    XMLStringWriter writer;
    exporter.document().save(writer, " ", pugi::format_raw, pugi::encoding_auto);
    return writer.text();
}

bool writeFactoryDatabase(const FactoryDatabase& database, const std::string& root)
{
    const std::filesystem::path path = std::filesystem::path(root) / database.fileName;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string text = factoryDatabaseText(database);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out.flush());
}

} // namespace importexport
