#include "setup/DueNotes.h"

#include "core/io/folder_steps.h"
#include "core/io/whole_file.h"
#include "core/platform.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace setup::duenotes {

namespace {

// A note's write under way, or what a kill left of one.
bool partOfAWrite(const std::string& name)
{
    const std::string part = core::io::whole_file::temporary_name("");
    return name.size() >= part.size() && name.compare(name.size() - part.size(), part.size(), part) == 0;
}

} // namespace

std::vector<std::string> names(const std::string& prefix, bool tidy)
{
    const std::string root = core::platform::dataPath("");
    if (tidy)
        core::io::whole_file::remove_stale_parts(root, prefix + "*");
    std::vector<std::string> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0 && !partOfAWrite(name) &&
            it->is_regular_file(error) && !it->is_symlink(error))
            found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    return found;
}

void remove(const std::string& name)
{
    if (::unlink(core::platform::dataPath(name).c_str()) == 0)
        core::io::sync_folder(core::platform::dataPath(""));
}

} // namespace setup::duenotes
