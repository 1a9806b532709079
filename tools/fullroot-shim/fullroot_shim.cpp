// A data root that fills up, for tests, without mounting a small file
// system: preloaded into a program (LD_PRELOAD), this library answers the
// writes that would make the regular files under the root hold more than its
// capacity as a full file system does: a write gets what still fits (a short
// count), then ENOSPC; fallocate and posix_fallocate get ENOSPC; a write that
// only overwrites bytes already there always goes through. statvfs and
// fstatvfs of the root or of anything below it tell the room left (the
// capacity less what the files hold) as the free and available blocks, and
// the capacity as the file system's blocks.
// Reads, other folders, pipes and sockets pass untouched.
//
// Configured by the environment when loaded:
//   BRELANTIS_FULLROOT_DIR    the root, an absolute folder path
//   BRELANTIS_FULLROOT_BYTES  its capacity in bytes
// or, in a test program that preloads it, by brelantis_fullroot_configure or
// brelantis_fullroot_leave_room (found with dlsym). Without a root everything
// passes.
//
// The files' sizes are summed anew at each write that grows a file, so a test
// fills the root with a file of its own and makes room by removing it, as a
// user would. Growing writes run one at a time. A configuration waits for the
// writes to regular files and the renames under way and holds new ones back:
// room left "from now" is measured with no write in between and no file
// moving from a name not yet counted to one counted already, however many
// threads write (a capacity below what the files hold would leave the root
// more than full).
//
// A failing medium, too: brelantis_fullroot_fail_calls makes renames,
// opens for writing (creating, writing or truncating) and removals (unlink,
// unlinkat, rmdir) whose path matches a pattern (fnmatch, "*" also across "/"; a rename by either of its
// paths) fail with an error number, as strace's fault injection does: the first `skip` matching calls pass,
// the next `times` fail (-1: every one from then on). brelantis_fullroot_fail_none ends them;
// brelantis_fullroot_failed_calls counts the calls failed so far. Relative
// paths of the *at calls are taken below their folder's descriptor.

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <mutex>
#include <pthread.h>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace {

std::mutex g_configMutex;
std::mutex g_writeMutex; // growing writes and renames run one at a time
// Read-held by every write to a regular file and every rename, write-held by
// a configuration.
// Writers are preferred: a stream of writes never keeps a configuration out.
pthread_rwlock_t g_configLock = PTHREAD_RWLOCK_WRITER_NONRECURSIVE_INITIALIZER_NP;
// The bytes of writes refused or cut short for want of room, below any root.
std::atomic<long long> g_refusedBytes{0};
std::string g_root; // without a trailing '/'; empty: everything passes
long long g_capacity = 0;
// Read first, without a lock: an unconfigured shim only passes calls on.
std::atomic<bool> g_configured{false};

template <typename Function> Function next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

class HeldLock
{
public:
    explicit HeldLock(bool exclusive)
    {
        if (exclusive)
            ::pthread_rwlock_wrlock(&g_configLock);
        else
            ::pthread_rwlock_rdlock(&g_configLock);
    }
    ~HeldLock() { ::pthread_rwlock_unlock(&g_configLock); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
};

// Caller holds g_configLock exclusively.
void configureLocked(const char* root, long long capacity)
{
    std::lock_guard<std::mutex> lock(g_configMutex);
    g_root = root != nullptr ? root : "";
    while (g_root.size() > 1 && g_root.back() == '/')
        g_root.pop_back();
    g_capacity = capacity;
    g_configured = !g_root.empty();
}

void configure(const char* root, long long capacity)
{
    const HeldLock held(true);
    configureLocked(root, capacity);
}

// Read when the library is loaded, after the values above are made.
const bool g_fromEnvironment = [] {
    const char* root = std::getenv("BRELANTIS_FULLROOT_DIR");
    const char* bytes = std::getenv("BRELANTIS_FULLROOT_BYTES");
    if (root != nullptr && bytes != nullptr)
        configure(root, std::atoll(bytes));
    return true;
}();

// The bytes the regular files below the folder hold.
long long sizeBelow(const std::string& folder)
{
    long long total = 0;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat st
        {
        };
        if (::lstat(path.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            total += sizeBelow(path);
        else if (S_ISREG(st.st_mode))
            total += st.st_size;
    }
    ::closedir(dir);
    return total;
}

long long currentOffset(int fd);
bool pathOf(int fd, char (&target)[4096]);

// The calls a failing medium refuses.
enum CallKind : unsigned
{
    kRename = 1,
    kOpenForWriting = 2,
    kUnlink = 4, // unlink, unlinkat, rmdir
};

struct CallFailure
{
    unsigned kinds = 0;
    std::string pattern;
    int error = 0;
    long skip = 0;
    long times = 0; // -1: every one
};

std::mutex g_failMutex;
std::vector<CallFailure> g_failures;
std::atomic<bool> g_failing{false};
std::atomic<long long> g_failedCalls{0};

// The path as the call names it, below its folder's descriptor when relative.
std::string pathOfCall(int folder, const char* path)
{
    if (path == nullptr)
        return std::string();
    char target[4096];
    if (path[0] == '/' || folder == AT_FDCWD || !pathOf(folder, target))
        return path;
    return std::string(target) + "/" + path;
}

// Whether the call is one to fail (errno set then); counts it.
bool failed(unsigned kind, const std::string& first, const std::string& second = std::string())
{
    if (!g_failing.load())
        return false;
    std::lock_guard<std::mutex> lock(g_failMutex);
    for (CallFailure& failure : g_failures) {
        if ((failure.kinds & kind) == 0 || failure.times == 0)
            continue;
        const bool matches = ::fnmatch(failure.pattern.c_str(), first.c_str(), 0) == 0 ||
                             (!second.empty() && ::fnmatch(failure.pattern.c_str(), second.c_str(), 0) == 0);
        if (!matches)
            continue;
        if (failure.skip > 0) {
            --failure.skip;
            continue;
        }
        if (failure.times > 0)
            --failure.times;
        ++g_failedCalls;
        errno = failure.error;
        return true;
    }
    return false;
}

// Whether an open is one to fail: one for writing (errno set then).
bool openRefused(int folder, const char* path, int flags)
{
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0 &&
           failed(kOpenForWriting, pathOfCall(folder, path));
}

// Whether the resolved path is the root or lies below it; with the root and
// capacity as configured.
bool atOrBelowRoot(const char* resolved, std::string& root, long long& capacity)
{
    if (!g_configured.load() || resolved == nullptr)
        return false;
    {
        std::lock_guard<std::mutex> lock(g_configMutex);
        if (g_root.empty())
            return false;
        root = g_root;
        capacity = g_capacity;
    }
    return std::strncmp(resolved, root.c_str(), root.size()) == 0 &&
           (resolved[root.size()] == '/' || resolved[root.size()] == '\0');
}

// The path the descriptor stands for.
bool pathOf(int fd, char (&target)[4096])
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return false;
    target[n] = '\0';
    return true;
}

// Whether the regular file is below the root; with its root and capacity as
// configured.
bool underRoot(int fd, std::string& root, long long& capacity)
{
    if (!g_configured.load())
        return false;
    char target[4096];
    return pathOf(fd, target) && atOrBelowRoot(target, root, capacity) && target[root.size()] == '/';
}

// Whether a write of count bytes at offset goes ahead: all of it, part of it
// (count shortened, when partial) or nothing (false, errno ENOSPC). Called
// with the write mutex held, for a file below the root.
bool fits(int fd, const std::string& root, long long capacity, long long offset, std::size_t& count,
          bool partial)
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return true;
    const long long end = offset + static_cast<long long>(count);
    if (end <= st.st_size)
        return true;
    const long long room = capacity - sizeBelow(root);
    if (end <= st.st_size + room)
        return true;
    const long long allowed = st.st_size + room - offset;
    if (!partial || allowed <= 0) {
        g_refusedBytes += static_cast<long long>(count);
        errno = ENOSPC;
        return false;
    }
    g_refusedBytes += static_cast<long long>(count) - allowed;
    count = static_cast<std::size_t>(allowed);
    return true;
}

// Runs the real call for count bytes at offset (-1: the file's current
// position) when it fits, else answers refused.
template <typename Call, typename Result>
Result limited(int fd, long long offset, std::size_t count, bool partial, Result refused, Call call)
{
    // Pipes, sockets and terminals may block: only regular files hold a
    // configuration back.
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return call(count);
    const HeldLock held(false);
    std::string root;
    long long capacity = 0;
    if (!underRoot(fd, root, capacity))
        return call(count);
    std::lock_guard<std::mutex> lock(g_writeMutex);
    if (offset < 0)
        offset = currentOffset(fd);
    if (!fits(fd, root, capacity, offset, count, partial))
        return refused;
    return call(count);
}

// The room left below the root, in the file system's blocks; its capacity
// is the size of the whole file system.
template <typename Info> void tellRoom(const std::string& root, long long capacity, Info* info)
{
    if (info->f_frsize == 0)
        return;
    const auto whole = static_cast<unsigned long long>(capacity > 0 ? capacity : 0) / info->f_frsize;
    if (whole < info->f_blocks)
        info->f_blocks = whole;
    long long room = 0;
    {
        // Summed with no growing write or rename under way.
        std::lock_guard<std::mutex> lock(g_writeMutex);
        room = capacity - sizeBelow(root);
    }
    if (room < 0)
        room = 0;
    const auto blocks = static_cast<unsigned long long>(room) / info->f_frsize;
    if (blocks < info->f_bavail)
        info->f_bavail = blocks;
    if (blocks < info->f_bfree)
        info->f_bfree = blocks;
}

// The real answer, then the room below the root for a path there.
template <typename Info> int statRoomOfPath(int result, const char* path, Info* info)
{
    std::string root;
    long long capacity = 0;
    char resolved[4096];
    if (result == 0 && ::realpath(path, resolved) != nullptr && atOrBelowRoot(resolved, root, capacity))
        tellRoom(root, capacity, info);
    return result;
}

template <typename Info> int statRoomOfFd(int result, int fd, Info* info)
{
    std::string root;
    long long capacity = 0;
    char target[4096];
    if (result == 0 && pathOf(fd, target) && atOrBelowRoot(target, root, capacity))
        tellRoom(root, capacity, info);
    return result;
}

// Runs a rename: never while the files of a root are summed (a file moving
// from a name not yet counted to one counted already would be missed).
template <typename Call> int moved(Call call)
{
    const HeldLock held(false);
    std::lock_guard<std::mutex> lock(g_writeMutex);
    return call();
}

long long currentOffset(int fd)
{
    if ((::fcntl(fd, F_GETFL) & O_APPEND) != 0) {
        struct stat st
        {
        };
        return ::fstat(fd, &st) == 0 ? st.st_size : 0;
    }
    return ::lseek(fd, 0, SEEK_CUR);
}

std::size_t total(const iovec* iov, int count)
{
    std::size_t sum = 0;
    for (int i = 0; i < count; ++i)
        sum += iov[i].iov_len;
    return sum;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void brelantis_fullroot_configure(const char* root, long long capacity)
{
    configure(root, capacity);
}

// The root gets that much room beyond what its files hold at this moment.
__attribute__((visibility("default"))) void brelantis_fullroot_leave_room(const char* root, long long room)
{
    const HeldLock held(true);
    std::string folder = root != nullptr ? root : "";
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    configureLocked(root, sizeBelow(folder) + room);
}

// How many bytes writes could not write for want of room so far.
__attribute__((visibility("default"))) long long brelantis_fullroot_refused_bytes()
{
    return g_refusedBytes.load();
}

// Calls of these kinds whose path matches the pattern fail with the error:
// after `skip` of them, `times` of them (-1: all). Kinds: "rename", "open"
// (for writing), "unlink" (unlink, unlinkat and rmdir), comma-separated.
__attribute__((visibility("default"))) void
brelantis_fullroot_fail_calls(const char* kinds, const char* pattern, int error, long skip, long times)
{
    CallFailure failure;
    const std::string named = kinds != nullptr ? kinds : "";
    if (named.find("rename") != std::string::npos)
        failure.kinds |= kRename;
    if (named.find("open") != std::string::npos)
        failure.kinds |= kOpenForWriting;
    if (named.find("unlink") != std::string::npos)
        failure.kinds |= kUnlink;
    failure.pattern = pattern != nullptr ? pattern : "";
    failure.error = error;
    failure.skip = skip;
    failure.times = times;
    std::lock_guard<std::mutex> lock(g_failMutex);
    g_failures.push_back(failure);
    g_failing = true;
}

__attribute__((visibility("default"))) void brelantis_fullroot_fail_none()
{
    std::lock_guard<std::mutex> lock(g_failMutex);
    g_failures.clear();
    g_failing = false;
}

__attribute__((visibility("default"))) long long brelantis_fullroot_failed_calls()
{
    return g_failedCalls.load();
}

__attribute__((visibility("default"))) int rename(const char* from, const char* to)
{
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    if (failed(kRename, pathOfCall(AT_FDCWD, from), pathOfCall(AT_FDCWD, to)))
        return -1;
    return moved([&] { return real(from, to); });
}

__attribute__((visibility("default"))) int renameat(int fromFolder, const char* from, int toFolder,
                                                    const char* to)
{
    static const auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    if (failed(kRename, pathOfCall(fromFolder, from), pathOfCall(toFolder, to)))
        return -1;
    return moved([&] { return real(fromFolder, from, toFolder, to); });
}

__attribute__((visibility("default"))) int renameat2(int fromFolder, const char* from, int toFolder,
                                                     const char* to, unsigned int flags)
{
    static const auto real = next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    if (failed(kRename, pathOfCall(fromFolder, from), pathOfCall(toFolder, to)))
        return -1;
    return moved([&] { return real(fromFolder, from, toFolder, to, flags); });
}

__attribute__((visibility("default"))) int unlink(const char* path)
{
    static const auto real = next<int (*)(const char*)>("unlink");
    if (failed(kUnlink, pathOfCall(AT_FDCWD, path)))
        return -1;
    return real(path);
}

__attribute__((visibility("default"))) int unlinkat(int folder, const char* path, int flags)
{
    static const auto real = next<int (*)(int, const char*, int)>("unlinkat");
    if (failed(kUnlink, pathOfCall(folder, path)))
        return -1;
    return real(folder, path, flags);
}

__attribute__((visibility("default"))) int rmdir(const char* path)
{
    static const auto real = next<int (*)(const char*)>("rmdir");
    if (failed(kUnlink, pathOfCall(AT_FDCWD, path)))
        return -1;
    return real(path);
}

// open, open64, openat and openat64. The mode follows only with O_CREAT or
// O_TMPFILE.
#define FULLROOT_MODE_OF(flags)                                                                              \
    mode_t mode = 0;                                                                                         \
    if (((flags)&O_CREAT) != 0 || ((flags)&__O_TMPFILE) == __O_TMPFILE) {                                    \
        va_list arguments;                                                                                   \
        va_start(arguments, flags);                                                                          \
        mode = va_arg(arguments, mode_t);                                                                    \
        va_end(arguments);                                                                                   \
    }
#define FULLROOT_OPEN(name)                                                                                  \
    __attribute__((visibility("default"))) int name(const char* path, int flags, ...)                        \
    {                                                                                                        \
        static const auto real = next<int (*)(const char*, int, ...)>(#name);                                \
        FULLROOT_MODE_OF(flags)                                                                              \
        return openRefused(AT_FDCWD, path, flags) ? -1 : real(path, flags, mode);                            \
    }
#define FULLROOT_OPENAT(name)                                                                                \
    __attribute__((visibility("default"))) int name(int folder, const char* path, int flags, ...)            \
    {                                                                                                        \
        static const auto real = next<int (*)(int, const char*, int, ...)>(#name);                           \
        FULLROOT_MODE_OF(flags)                                                                              \
        return openRefused(folder, path, flags) ? -1 : real(folder, path, flags, mode);                      \
    }
FULLROOT_OPEN(open)
FULLROOT_OPEN(open64)
FULLROOT_OPENAT(openat)
FULLROOT_OPENAT(openat64)
#undef FULLROOT_OPEN
#undef FULLROOT_OPENAT
#undef FULLROOT_MODE_OF

__attribute__((visibility("default"))) ssize_t write(int fd, const void* buffer, size_t count)
{
    static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    return limited(fd, -1, count, true, ssize_t(-1), [&](std::size_t n) { return real(fd, buffer, n); });
}

__attribute__((visibility("default"))) ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset)
{
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return limited(fd, offset, count, true, ssize_t(-1),
                   [&](std::size_t n) { return real(fd, buffer, n, offset); });
}

__attribute__((visibility("default"))) ssize_t pwrite64(int fd, const void* buffer, size_t count,
                                                        off64_t offset)
{
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return limited(fd, offset, count, true, ssize_t(-1),
                   [&](std::size_t n) { return real(fd, buffer, n, offset); });
}

__attribute__((visibility("default"))) ssize_t writev(int fd, const iovec* iov, int iovcnt)
{
    static const auto real = next<ssize_t (*)(int, const iovec*, int)>("writev");
    return limited(fd, -1, total(iov, iovcnt), false, ssize_t(-1),
                   [&](std::size_t) { return real(fd, iov, iovcnt); });
}

__attribute__((visibility("default"))) ssize_t pwritev(int fd, const iovec* iov, int iovcnt, off_t offset)
{
    static const auto real = next<ssize_t (*)(int, const iovec*, int, off_t)>("pwritev");
    return limited(fd, offset, total(iov, iovcnt), false, ssize_t(-1),
                   [&](std::size_t) { return real(fd, iov, iovcnt, offset); });
}

__attribute__((visibility("default"))) int fallocate(int fd, int mode, off_t offset, off_t length)
{
    static const auto real = next<int (*)(int, int, off_t, off_t)>("fallocate");
    return limited(fd, offset, static_cast<std::size_t>(length), false, -1,
                   [&](std::size_t) { return real(fd, mode, offset, length); });
}

__attribute__((visibility("default"))) int posix_fallocate(int fd, off_t offset, off_t length)
{
    static const auto real = next<int (*)(int, off_t, off_t)>("posix_fallocate");
    // Answers the error number instead of setting errno.
    return limited(fd, offset, static_cast<std::size_t>(length), false, int(ENOSPC),
                   [&](std::size_t) { return real(fd, offset, length); });
}

__attribute__((visibility("default"))) int ftruncate(int fd, off_t length)
{
    static const auto real = next<int (*)(int, off_t)>("ftruncate");
    // Growing a file to the length takes the bytes past its end.
    return limited(fd, 0, static_cast<std::size_t>(length), false, -1,
                   [&](std::size_t) { return real(fd, length); });
}

// statvfs and fstatvfs, in their plain and 64-bit names.
#define FULLROOT_STATVFS(name, Info)                                                                         \
    __attribute__((visibility("default"))) int name(const char* path, struct Info* info)                     \
    {                                                                                                        \
        static const auto real = next<int (*)(const char*, struct Info*)>(#name);                            \
        return statRoomOfPath(real(path, info), path, info);                                                 \
    }                                                                                                        \
    __attribute__((visibility("default"))) int f##name(int fd, struct Info* info)                            \
    {                                                                                                        \
        static const auto real = next<int (*)(int, struct Info*)>("f" #name);                                \
        return statRoomOfFd(real(fd, info), fd, info);                                                       \
    }
FULLROOT_STATVFS(statvfs, statvfs)
FULLROOT_STATVFS(statvfs64, statvfs64)
#undef FULLROOT_STATVFS

} // extern "C"
