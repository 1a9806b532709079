#pragma once
// The notes a change of the instrument leaves in the data root while it is
// due (a lamp change, an optical-unit update's completion): files whose
// names begin with the change's prefix and name what it completes, dated by
// their modification time (core::io::write_time_mark), so that they need no
// room.

#include <string>
#include <vector>

namespace setup::duenotes {

// The notes of the prefix in the data root, of every form, in name order;
// with tidy, what a kill left of a note's write (its ".part") goes first.
std::vector<std::string> names(const std::string& prefix, bool tidy);
// Removes the note; the data root is synced when it went.
void remove(const std::string& name);

} // namespace setup::duenotes
