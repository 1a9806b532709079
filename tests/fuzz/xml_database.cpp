// XML database documents as the importer reads them from exchange and
// factory files: the document and its checksum, every resource's parameters
// (nested records and sequences included), the add and delete sessions of
// every resource, and the records the record factory makes of them. A record
// that imports exports to a description that imports again, and from then on
// export and import keep it equal.

#include "support/blob_support.h"
#include "support/fuzz_support.h"

#include "coreex/abstractrecord.h"
#include "importexport/RecordFactory.h"
#include "importexport/RecordTypeTable.h"
#include "importexport/XmlOrvDb.h"
#include "resource/Session.h"

#include <memory>
#include <string>

namespace {

const bool kRegistered = importexport::recordFactoryRegistrar() != nullptr && fuzzsupport::registerCreators();

void walkParams(const importexport::ResourceDesc& desc, int depth);

void walkParam(const importexport::ResourceParam& param, int depth)
{
    param.isValid();
    param.getValueText();
    param.getInt();
    param.getInt16();
    param.getDecfloat();
    param.getDatetime();
    if (const auto record = param.getRecord())
        walkParams(*record, depth + 1);
    for (const auto& item : param.getItems())
        if (item)
            walkParam(*item, depth + 1);
}

// The descriptions are made one level at a time, as a reader asks for them;
// the importer goes no deeper than the record classes nest, and so does the
// walk (a document may nest its elements without end).
constexpr int kWalkDepth = 16;

void walkParams(const importexport::ResourceDesc& desc, int depth)
{
    if (depth > kWalkDepth)
        return;
    for (const std::string& name : desc.getParamNames())
        walkParam(desc.getParam(name), depth);
}

// The parameters as "name=value" lines, for the report of a finding.
std::string describe(const coreex::abstractrecord& record)
{
    const auto desc = importexport::RecordFactory::instance()->exportRecord(record);
    std::string text = desc ? desc->getType() : "(no export)";
    if (desc)
        for (const std::string& name : desc->getParamNames())
            text += "\n  " + name + "=" + desc->getParam(name).getValueText();
    return text;
}

// The text form may carry less than a record holds (a date-time to 1/10000 s)
// and the document may use forms the exporter does not (an empty date-time):
// from the first export on, the forms are the exporter's and stay equal.
std::unique_ptr<coreex::abstractrecord> exportAndImport(const coreex::abstractrecord& record)
{
    const auto* factory = importexport::RecordFactory::instance();
    const std::shared_ptr<importexport::ResourceDesc> exported = factory->exportRecord(record);
    FUZZ_CHECK(exported != nullptr);
    std::unique_ptr<coreex::abstractrecord> again(factory->importRecord(*exported));
    FUZZ_CHECK(again != nullptr);
    return again;
}

void checkRecordRoundTrip(const importexport::ResourceDesc& desc)
{
    std::unique_ptr<coreex::abstractrecord> record(
        importexport::RecordFactory::instance()->importRecord(desc));
    if (!record)
        return;
    const auto once = exportAndImport(*record);
    const auto twice = exportAndImport(*once);
    // Texts, not recordEquals: a decimal NaN is never equal to itself.
    const std::string first = describe(*once);
    const std::string second = describe(*twice);
    FUZZ_CHECK_SAYING(first == second, first + "\n" + second);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FUZZ_CHECK(kRegistered);
    const fuzzsupport::MemoryFile file(data, size);
    importexport::XmlOrvDb reader;
    if (!reader.load(file.path()))
        return 0;
    reader.hasError();
    reader.getErrorText();
    reader.getAppVersion();
    reader.checkAppVersion(3, 1);
    reader.verifyChecksum(false);
    const int count = reader.getResourceCount();
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<importexport::ResourceDesc> desc = reader.getResource(i);
        if (!desc)
            continue;
        desc->getType();
        desc->getSubtype();
        walkParams(*desc, 0);
        checkRecordRoundTrip(*desc);
        std::unique_ptr<resource::Session> add(reader.createAddSession(i));
        std::unique_ptr<resource::Session> del(reader.createDelSession(i));
    }
    return 0;
}
