#pragma once
// A POSIX socket that records its failures instead of throwing.
//
// Every failure sets the error code (table of kErr... values) and flag bit 0;
// the operation reports it with -1 or a non-zero result and logs nothing.

#include "core/inetaddress.h"

#include <cstddef>
#include <cstdint>

namespace core {

class socket
{
public:
    enum Error : int {
        kErrCreate = 1,
        kErrCopy = 2,
        kErrInput = 3,
        kErrAddress = 5,
        kErrOutput = 6,
        kErrConnectRefused = 9,
        kErrConnect = 12,
        kErrConnectInvalid = 13,
        kErrConnectBusy = 14,
        kErrConnectNoRoute = 15,
        kErrBinding = 16,
        kErrBroadcast = 17,
        kErrRouting = 18,
        kErrKeepAlive = 19,
        kErrTimeout = 23,
        kErrNoDelay = 24,
    };
    enum State : int { stateInitial = 0, stateAvailable = 1, stateBound = 2, stateConnected = 3, stateStream = 5 };
    enum Flag : uint16_t {
        flagError = 0x01,
        flagBroadcast = 0x02,
        flagRouting = 0x04,
        flagKeepAlive = 0x08,
        flagLoopback = 0x10,
        flagMulticast = 0x20,
        flagCompletion = 0x40,
    };
    enum Pending : int { pendingInput = 0, pendingOutput = 1, pendingError = 2 };
    static constexpr uint32_t kNoLimit = 0xFFFFFFFFu;

    socket(int domain, int type, int protocol);
    socket(const socket& other);
    socket& operator=(const socket& other);
    virtual ~socket();

    // Separator '\n' or '\r' reads a line (CR LF becomes LF, NUL-terminated);
    // 0 reads what one receive gives; any other byte reads up to and
    // including it. Time-out in ms, 0 for none. The count, or -1.
    virtual ssize_t readData(void* buffer, size_t size, char separator = 0, uint32_t timeoutMs = 0);
    // Sends everything; the count of the last send, 0 for size 0, or -1.
    virtual ssize_t writeData(const void* bytes, size_t size, uint32_t timeoutMs = 0);
    // Waits until readable (0), writable (1) or exceptional (2).
    virtual bool isPending(int kind, uint32_t timeoutMs);
    // 0 the socket is ready, 1 only the further descriptor is readable, 3 otherwise.
    int waitWith(int otherFd, int kind, uint32_t timeoutMs);

    int setBroadcast(bool on);
    int setKeepAlive(bool on);
    int setRouting(bool on);
    int setNoDelay(bool on);
    int setCompletion(bool on);
    int setMulticast(bool on);

    inetaddress getSender(uint16_t* port);
    inetaddress getLocal(uint16_t* port);
    inetaddress getPeer(uint16_t* port);
    void renewStream();

    int getErrorNumber() const { return m_error; }
    uint16_t flags() const { return m_flags; }
    int descriptor() const { return m_fd; }
    int state() const { return m_state; }

protected:
    int error(int code);
    void close();
    ssize_t readLine(char* buffer, size_t size, uint32_t timeoutMs);

    int m_error = 0;
    uint16_t m_flags = 0;
    int m_fd = -1;
    int m_state = stateInitial;
};

} // namespace core
