#pragma once
// The room of the data root, shared between the program's writers and the
// stores' reserves.
//
// On a medium full to the last block a store deletes on the room of its
// reserve file (resource/objectstorage/objectstorageapp_sqlite.h): it frees
// the reserve, runs the delete, whose journal takes that room, and grows the
// reserve back. Nothing else may take the room meanwhile, or the delete is
// refused and the reserve comes back smaller. So the program's writers into
// the data root (both stores, the log file, whole files such as exports and
// lists) write under a room_writer, and a store holds a reserve_hold from
// freeing its reserve until it has grown back:
// - a reserve_hold waits for the writers under way to end (the longest of
//   them: a log line, a store's write, a whole file into the root, a backup
//   copy of the store), and new writers wait for it to end (a delete or a save on the reserve's room,
//   once more after room given up, and the reserve grown back); files on the USB stick are no writers;
// - a room_writer on a thread that writes already goes ahead at once (no
//   wait on a hold that waits for that thread);
// - on the thread that holds the reserve a room_writer goes ahead too, but
//   may_write() answers false: what it would write is the delete's room (the
//   log drops its line and notes the loss).
// One gate for the whole process: the program has one data root, and both
// stores and the logs are on it.
//
// The files of the program's own that it may give up when a delete finds no
// reserve (a root that was full before the stores made theirs) are offered
// here by their owners: the logger its older log files, the setup its backup
// copy of the main store. Never the user's results, methods or settings.

#include <string>
#include <vector>

namespace core::io {

class room_writer
{
public:
    room_writer();
    ~room_writer();
    room_writer(const room_writer&) = delete;
    room_writer& operator=(const room_writer&) = delete;

    // False on the thread that holds a reserve: do not write.
    bool may_write() const { return m_mayWrite; }

private:
    bool m_counted = false;
    bool m_mayWrite = true;
};

class reserve_hold
{
public:
    // Waits until no other thread writes into the root.
    reserve_hold();
    ~reserve_hold();
    reserve_hold(const reserve_hold&) = delete;
    reserve_hold& operator=(const reserve_hold&) = delete;

    // False when the calling thread is itself writing or holding already:
    // it would wait for itself. The reserve must then stay where it is.
    bool held() const { return m_held; }

private:
    bool m_held = false;
};

// The owner's files that may be given up, in the order they go (replacing
// what the owner offered before). Owners of a lower rank give theirs up first.
void offer_disposable(const std::string& owner, int rank, std::vector<std::string> paths);
// Removes the offered files on the file system of the folder near, one after
// the other in order, until they held at least wanted bytes; answers the bytes
// freed. Only regular files go (a link or a folder in a file's place stays).
// Each removal is logged.
long long give_up_room(const std::string& near, long long wanted);

} // namespace core::io
