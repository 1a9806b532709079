#pragma once
// The by-path steps of a change to folders in the data root that must last
// through a power cut: a rename, a removal of a whole tree, and the sync of
// a folder, which makes its names (a rename into or out of it, a new file)
// durable. A rename between two folders is durable once both are synced.
// The failures are logged here; the answers tell them. What stands under a
// name is pinned_dir::kind_of_path's to say.
//
//   if (core::io::move_durably(root + "/update/watertest", root + "/watertest")) ...

#include <ctime>
#include <string>

namespace core::io {

// Flushes the folder's names to the medium; false when it could not be
// opened or synced.
bool sync_folder(const std::string& path);
// The same for a folder held open (a descriptor that may be read).
bool sync_folder(int dirfd, const std::string& shown);
// Removes the path and everything below it; true when nothing is left
// (also when there was nothing).
bool remove_tree(const std::string& path);
// Renames from to to (rename(2): a folder onto an empty one, a file over a
// file).
bool move_entry(const std::string& from, const std::string& to);
// move_entry, then the sync of the folder the name left and of the one it
// entered (once when they are one): the rename lasts through a power cut.
// False when the rename failed; a failed sync is only logged.
bool move_durably(const std::string& from, const std::string& to);

// A mark that a step leaves for a later one to date what it asks for: an
// empty regular file whose modification time is the time, made whole
// (whole_file) and needing no room on the medium. Read also from a small
// file holding the time as text (seconds since 1970, decimal); false when it
// is missing, no regular file or holds anything else.
bool write_time_mark(const std::string& path, std::time_t seconds);
bool read_time_mark(const std::string& path, std::time_t& seconds);

} // namespace core::io
