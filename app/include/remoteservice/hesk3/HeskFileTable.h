#pragma once
// The files that the PC has open through the remote service, and the other
// file operations of the service folders. The PC names a file by one path
// component inside a folder that the plug-in assigns; nothing outside those
// folders is touched:
//
// - a name is refused when it is empty, ".", "..", holds '/', '\\' or a
//   control character, is no UTF-8, starts with the prefix of the table's
//   own temporary files, or is longer than the folder's file system holds
//   (refused when the file is opened, also for writing);
// - the folder and the file are opened without following symbolic links:
//   a link is neither listed, opened nor deleted; only regular files count;
// - a file is written under a temporary name that the listing leaves out
//   and renamed over the named one on close, so a broken transfer (a failed
//   write, a file above the size limit, a session that ended) leaves the
//   earlier file and no partial one;
// - at most 16 files are open, a file read or written holds at most 64 MiB;
// - a file is written under the data root's room lock and only while its
//   file system keeps its room beside it (core::io::room_for): a transfer
//   that would take that room is broken off;
// - handles count up from 1, never 0 and never one in use.
//
// Used from the remote link's request thread only; no lock.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace hesk3::component {

class HeskFileTable
{
public:
    static constexpr std::size_t kMaxOpenFiles = 16;
    static constexpr std::uint64_t kMaxFileSize = 64ull << 20;
    static constexpr std::size_t kReadChunk = 5120;
    static constexpr char kTempPrefix[] = ".hesk3-part-";

    // What a read reports to the plug-in's transfer hook.
    struct Progress
    {
        std::string name;
        std::uint32_t size = 0;
        std::uint32_t bytesRead = 0;
    };

    HeskFileTable() = default;
    ~HeskFileTable() { discardAll(); }
    HeskFileTable(const HeskFileTable&) = delete;
    HeskFileTable& operator=(const HeskFileTable&) = delete;

    static bool isValidFileName(const std::string& name);

    // folder ends in '/'; false for an empty folder, a refused name, a file
    // that cannot be opened (for reading: no regular file, or above the
    // limit) or a full table.
    bool open(const std::string& folder, const std::string& name, bool write, std::uint32_t& handle);
    // Up to 5120 bytes; empty at the end, on a read error and for a file
    // open for writing. False for an unknown handle.
    bool read(std::uint32_t handle, std::string& bytes, Progress& progress);
    // False for an unknown handle, a file open for reading (unless the
    // buffer is empty), a failed write or one beyond the size limit; the
    // transfer is then broken.
    bool write(std::uint32_t handle, const std::string& bytes);
    // A written file lands under its name; false for an unknown handle or a
    // broken transfer (its data is discarded).
    bool close(std::uint32_t handle);
    // Closes every file; files being written are discarded.
    void discardAll();
    std::size_t openCount() const { return m_files.size(); }

    // The regular files of the folder, in the file system's order; true also
    // when the folder cannot be read, false without a folder.
    static bool list(const std::string& folder, std::vector<std::string>& names);
    // True when the regular file was removed.
    static bool remove(const std::string& folder, const std::string& name);
    // Removes every regular file directly inside the folder, whatever its
    // name; sub-folders and links stay.
    static void removeAll(const std::string& folder);

private:
    struct Entry
    {
        std::string name;
        int folderFd = -1;
        int fd = -1;
        bool write = false;
        bool broken = false;
        std::string tempName;
        std::uint32_t size = 0;
        std::uint32_t bytesRead = 0;
        std::uint64_t bytesWritten = 0;
    };

    // Calls visit(folder descriptor, name) for each regular file of the
    // folder; false when the folder cannot be opened.
    template <typename Visit> static bool forEachRegularFile(const std::string& folder, Visit visit);
    std::uint32_t nextHandle();
    static void release(Entry& entry, bool keepWritten);

    std::map<std::uint32_t, Entry> m_files;
    std::uint32_t m_lastHandle = 0;
};

} // namespace hesk3::component
