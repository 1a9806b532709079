// The data root's writers on the thread that holds a store's reserve away
// (a delete on a full root logs and fails on that thread): what they would
// write is the delete's room, so they write nothing and say so.

#include "core/io/file_output_stream.h"
#include "core/io/path_spec.h"
#include "core/io/root_room.h"
#include "core/io/whole_file.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

TEST(RootRoom, WritersOnTheThreadThatHoldsAReserveWriteNothing)
{
    testsupport::TempDir root;
    struct Writer
    {
        const char* what;
        std::function<bool(const std::string& path)> write;
    };
    const Writer writers[] = {
        {"whole file",
         [](const std::string& path) {
             core::io::whole_file file(path);
             return file.write(std::string("new\n")) && file.commit();
         }},
        {"stream",
         [](const std::string& path) {
             return core::io::path_spec(path)
                 .create_output_stream(core::io::AppendAlways)
                 ->write(std::string("new\n"));
         }},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.what);
        const std::string path = root.file(std::string(writer.what) + ".txt");
        ASSERT_TRUE(testsupport::writeFile(path, "old\n"));
        {
            const core::io::reserve_hold hold;
            ASSERT_TRUE(hold.held());
            EXPECT_FALSE(writer.write(path));
        }
        EXPECT_EQ(testsupport::readFile(path), "old\n");
        EXPECT_FALSE(std::filesystem::exists(core::io::whole_file::temporary_name(path)));
        EXPECT_TRUE(writer.write(path)) << "once the reserve is back";
    }
}
