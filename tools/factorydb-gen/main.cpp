// factorydb-gen: writes the factory databases from the record declarations.
//
//   factorydb-gen <root>
//
// writes every file of importexport::factoryDatabases() below <root> (the
// folder that holds "resources/"), one line per file written. Run it with the
// source tree as root after changing a settings record, and commit the files.

#include "importexport/FactoryDatabases.h"
#include "setup/StaticRegistration.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: factorydb-gen <root>\n");
        return 2;
    }
    if (!setup::staticRegistrationDone()) {
        std::fprintf(stderr, "factorydb-gen: registration failed\n");
        return 1;
    }
    for (const importexport::FactoryDatabase& database : importexport::factoryDatabases()) {
        if (!importexport::writeFactoryDatabase(database, argv[1])) {
            std::fprintf(stderr, "factorydb-gen: cannot write %s\n", database.fileName);
            return 1;
        }
        std::printf("%s\n", database.fileName);
    }
    return 0;
}
