#pragma once
// How an export to or an import from the USB stick ended, beyond its
// boolean: what stopped it, for the screen that tells the user, and how many
// of the files meant for the stick stand there complete.

namespace importexport {

struct StickOutcome
{
    enum class Stop
    {
        kNone,         // not stopped by the stick (a full medium, a write error, or success)
        kStickMissing, // the stick gone: pulled, unmounted, or another folder at its mount point
        kLink,         // a folder or file on the stick is a link, or lies on another file system
        kReadOnly,     // the stick takes no writes (write-protected)
        kNotRegular,   // a folder, pipe or device stands where a file was to be read or written
    };
    Stop stop = Stop::kNone;
    int written = 0;
    int planned = 0;
};

} // namespace importexport
