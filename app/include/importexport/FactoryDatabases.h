#pragma once
// The factory databases of the installation: XML database documents below
// the program's folder whose records fill a new main or service store at the
// first start. The same holds for the date-time fields of method steps. Their contents are declared here,
// once; the developer tool "factorydb-gen" writes the files from these declarations, so the files in
// "resources/db/" always hold what the record classes make.
//
// Each file is written without "app-version" (the installation's import
// accepts only that) and sealed with its checksum. Records are written with
// their defaults, except that date-time fields are left out: their default is
// the moment the record is made, so the import gives them the time of the
// first start. The same holds for the date-time fields of method steps.

#include <memory>
#include <string>
#include <vector>

namespace coreex {
class abstractrecord;
}
namespace method {
class Method;
}

namespace importexport {

constexpr const char* kSetupDatabase = "resources/db/brelantis_db_setup.xml";
constexpr const char* kUvSetupDatabase = "resources/db/brelantis_db_kovauv_setup.xml";
constexpr const char* kVisSetupDatabase = "resources/db/brelantis_db_kovavis_setup.xml";
constexpr const char* kServiceDatabase = "resources/db/brelantis_db_service.xml";
constexpr const char* kUvChangedDatabase = "resources/db/brelantis_db_kovauv_setup_changed.xml";
constexpr const char* kVisChangedDatabase = "resources/db/brelantis_db_kovavis_setup_changed.xml";

struct FactoryDatabase
{
    using Records = std::vector<std::unique_ptr<coreex::abstractrecord>>;
    using Methods = std::vector<std::shared_ptr<method::Method>>;

    // Relative to the program's folder.
    const char* fileName;
    // The records the file holds, in file order.
    Records (*records)();
    // The stored methods the file holds after the records (none: null).
    Methods (*methods)() = nullptr;
};

// Every factory database, the common set-up file first.
const std::vector<FactoryDatabase>& factoryDatabases();

// The document of one factory database as saved (declaration included).
std::string factoryDatabaseText(const FactoryDatabase& database);
// Writes the file below root (the folder that holds "resources/"); false
// when it cannot be written.
bool writeFactoryDatabase(const FactoryDatabase& database, const std::string& root);

} // namespace importexport
