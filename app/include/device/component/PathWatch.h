#pragma once
// Tells a device component's worker that files it looks at may have changed,
// so that it looks again instead of looking every period: device nodes that
// come and go, a folder of hot-plugged devices, a state file.
//
// A path is watched through inotify on its folder (its creation, removal,
// renaming, writing and change of rights) and, when it is a folder, on
// itself (its entries); a path that is not there yet is watched through its
// nearest existing ancestor, and rearm() follows it down as its folders
// appear. A sysfs attribute (the USB device controller's "state") is watched
// as sysfs tells of changes: an open descriptor that polls as priority data.
//
// The owner calls rearm() at the start of every step (that also takes the
// notifications that woke it) and adds the watch to what the step waits for.
// The inotify instance is made when a folder is first watched; where none
// can be made (a user's instances are few), the owner looks again every
// 200 ms instead.
//
// One thread uses an object at a time.

#include "device/component/EventWorker.h"

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace device::component {

class PathWatch
{
public:
    explicit PathWatch(std::vector<std::string> paths = {});
    ~PathWatch();
    PathWatch(const PathWatch&) = delete;
    PathWatch& operator=(const PathWatch&) = delete;

    void setPaths(std::vector<std::string> paths);
    // Takes the notifications so far and watches each path where it can be
    // watched now.
    void rearm();
    // The watch's descriptors, to wait on.
    void addTo(WaitFor& wait) const;

private:
    void watchFolder(const std::string& folder);

    struct Folder
    {
        int wd;
        ino_t inode;
    };

    // Looks without inotify (none could be made) come this often.
    static constexpr int kUnwatchedLookMs = 200;

    std::vector<std::string> m_paths;
    int m_inotify = -1;
    std::size_t m_wanted = 0; // folders that should be watched
    std::map<std::string, Folder> m_folders; // watched folder
    std::map<std::string, int> m_attributes; // sysfs attribute -> open descriptor
};

} // namespace device::component
