#pragma once
// Conversion of any record to and from the parameter tree, driven by the record's
// descriptor (coreex/abstractrecord.h), so that a record declared once converts
// without code of its own.
//
// Export: one parameter per field in descriptor order: name = field name, type word
// ("boolean", "short", "long", "decfloat", "string", "wstring", "datetime", "enum",
// "record", "sequence"), for an enumeration its type name as subtype and, while the
// value lies in its table, the export name as value name. Nested records and sequence
// elements are described through the RecordFactory. A settings record (descriptor
// flag 1) gives its key text as the description's subtype.
//
// Import never fails: a field whose parameter is missing or not valid keeps its
// default; numbers that do not parse read as 0, decimals as NaN. A nested record or
// sequence item whose description is missing, cannot be built, or names another
// record type than the field's is left out with a line on the DB_IMPORT channel.

#include <memory>

#include "coreex/abstractrecord.h"
#include "importexport/ResourceDescExport.h"

namespace importexport {

std::shared_ptr<ResourceDescExport> exportRecordTree(const coreex::abstractrecord& record);
// Sets the fields of record from the description's parameters.
void importRecordTree(coreex::abstractrecord& record, const ResourceDesc& desc);
// A new default record of the descriptor's class, filled from the description.
std::unique_ptr<coreex::abstractrecord> importRecordTree(const coreex::RecordTypeDescriptor& type,
                                                         const ResourceDesc& desc);

// The stateless converter of record class R (named R_Converter through the macro
// below): callers make one on the spot, call one operation and drop it.
template <typename R> class RecordConverter
{
public:
    std::shared_ptr<ResourceDescExport> exportRecord(const R& record) const
    {
        return exportRecordTree(record);
    }
    std::unique_ptr<R> importRecord(const ResourceDesc& desc) const
    {
        auto record = std::make_unique<R>();
        importRecordTree(*record, desc);
        return record;
    }
};

} // namespace importexport

#define IMPORTEXPORT_RECORD_CONVERTER(R) using R##_Converter = ::importexport::RecordConverter<R>;
