#pragma once
// The handler through which the protocol library reaches the application,
// and the data passed through it. The library calls every operation on its
// RPC thread, one request at a time.

#include "core/datetime.h"
#include "qdhesk3/hesk3.pb.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace qdhesk3 {

using EServiceState = MGetServiceStateResponse::EServiceState;

struct ModuleInfo
{
    std::int16_t id = 0; // sent widened to int32
    std::string name;
    std::string serialNumber;
    std::string versionSw;
    std::string versionHw;
};

struct InstrumentInfo
{
    std::string instrumentName;
    std::string instrumentFamily;
    std::string instrumentType;
    std::string instrumentInterface;
    std::vector<ModuleInfo> modules;
};

// A property's value; the index order is part of the contract.
using PropertyValue = std::variant<std::int32_t, double, std::string, core::datetime>;

class HeskServiceProxy
{
public:
    virtual bool getInstrumentInfo(InstrumentInfo& info) = 0;
    // Each state is one of kNull..kMethodCotext.
    virtual void onStateChanged(EServiceState oldState, EServiceState newState) = 0;
    virtual bool enterService(const std::string& userName) = 0;
    virtual void leaveService() = 0;
    // handle is 0 on entry.
    virtual bool executeMethod(const std::string& method, const std::string& comment,
                               std::uint32_t& handle) = 0;
    virtual bool cancelMethod(std::uint32_t handle) = 0;
    // state holds an EMethodState value (kNull on entry).
    virtual bool getMethodState(std::uint32_t handle, std::int32_t& state) = 0;
    virtual bool getMethodProgress(std::uint32_t handle, std::string& message) = 0;
    virtual bool getMethodResults(std::uint32_t handle, std::vector<std::string>& results) = 0;
    // error holds an EMethodError value (kNoError on entry).
    virtual bool getMethodError(std::uint32_t handle, std::int32_t& error) = 0;
    virtual bool cleanupMethod(std::uint32_t handle) = 0;
    // The result is not used: the PC learns success from a non-empty list.
    virtual bool getQueuedMethods(std::vector<std::uint32_t>& handles) = 0;
    virtual bool openFile(EFilesystem filesystem, const std::string& fileName, bool write,
                          std::uint32_t& handle) = 0;
    virtual bool readFile(std::uint32_t handle, std::string& buffer) = 0;
    virtual bool writeFile(std::uint32_t handle, const std::string& buffer) = 0;
    virtual bool closeFile(std::uint32_t handle) = 0;
    virtual bool getListOfFiles(EFilesystem filesystem, std::vector<std::string>& names) = 0;
    virtual bool deleteFile(EFilesystem filesystem, const std::string& fileName) = 0;
    virtual bool setProperty(const std::string& path, const PropertyValue& value) = 0;
    virtual bool getProperty(const std::string& path, PropertyValue& value) = 0;
    // The result is not used: the PC learns success from the names given.
    virtual bool getListOfProperties(std::vector<std::string>& names) = 0;

protected:
    ~HeskServiceProxy() = default;
};

} // namespace qdhesk3
