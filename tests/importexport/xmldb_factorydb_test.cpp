// The committed factory databases are what the generator makes from the
// record declarations.

#include "importexport/FactoryDatabases.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(XmldbFactoryDatabases, CommittedFilesEqualTheGeneratorOutput)
{
    testsupport::TempDir root;
    const std::string command =
        "'" + testsupport::programPath("factorydb-gen") + "' '" + root.path() + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const importexport::FactoryDatabase& database : importexport::factoryDatabases()) {
        const std::string generated = testsupport::readFile(root.file(database.fileName));
        ASSERT_FALSE(generated.empty()) << database.fileName;
        EXPECT_EQ(testsupport::readFile(testsupport::sourcePath(database.fileName)), generated)
            << database.fileName
            << " differs: run factorydb-gen with the source tree as root and commit the files";
    }
}

} // namespace
