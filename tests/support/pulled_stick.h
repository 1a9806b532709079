#pragma once
// A USB stick pulled while the instrument writes to it, without a mount: at
// a chosen file the stick's folder is renamed away (what was written stays
// there to be looked at) and, for a lazy unmount, a bare folder is left at
// the mount point in its place. The moment is a file of the stick's whole
// file writes (core::io::whole_file): the count-th one begun, or the
// count-th one whose written part is about to take its name.
//
// treeOf lists what stands below a folder, to show that nothing outside
// the stick changed.

#include "core/io/whole_file.h"
#include "support/testsupport.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace testsupport {

class PulledStick
{
public:
    // mount: the stick's folder, without a trailing '/'.
    PulledStick(std::string mount, std::string away, int file, bool atPart, bool bare)
        : m_mount(std::move(mount)), m_away(std::move(away))
    {
        core::io::whole_file::set_hook_for_testing(
            [this, file, atPart, bare](const std::string& path, bool committing) {
                if (m_pulled || committing != atPart || path.rfind(m_mount + "/", 0) != 0 || m_seen++ != file)
                    return;
                std::error_code error;
                std::filesystem::rename(m_mount, m_away, error);
                if (bare)
                    std::filesystem::create_directory(m_mount, error);
                m_pulled = true;
            });
    }
    ~PulledStick() { core::io::whole_file::set_hook_for_testing({}); }
    PulledStick(const PulledStick&) = delete;
    PulledStick& operator=(const PulledStick&) = delete;

    bool pulled() const { return m_pulled; }

private:
    const std::string m_mount;
    const std::string m_away;
    std::atomic<int> m_seen{0};
    std::atomic<bool> m_pulled{false};
};

// Every entry below the folder by its relative path: a file's bytes, a
// link's target, "/" for a folder. Links are not followed.
inline std::map<std::string, std::string> treeOf(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> tree;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = fs::relative(it->path(), folder, error).string();
        if (it->is_symlink(error))
            tree[name] = "-> " + fs::read_symlink(it->path(), error).string();
        else if (it->is_directory(error))
            tree[name] = "/";
        else
            tree[name] = readFile(it->path().string());
    }
    return tree;
}

} // namespace testsupport
