#pragma once
// Plug-in interface of the remote service: what the delegate hands on of
// the PC's requests, called on the remote link's request thread, one request
// at a time. Method hooks name jobs by their 64-bit job id.

#include "coreex/CComponentPlugin.h"
#include "job/IJobStateObserver.h"
#include "qdhesk3/HeskServiceProxy.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hesk3 {

class IHeskServicePlugin : public coreex::CComponentPlugin
{
public:
    // Service states (EServiceState of the remote protocol) as integers.
    virtual void onStateChanged(std::int32_t oldState, std::int32_t newState) = 0;
    virtual bool onEnterService(const std::string& userName) = 0;
    virtual void onLeaveService() = 0;
    // A plug-in that starts the method as a job hands the observer to the
    // job's creation (job::JobStarter), so that it sees every state of the
    // job; answering false it has started none.
    virtual bool executeMethod(const std::string& method, const std::string& comment,
                               const job::JobStateObserverPtr& observer, std::uint64_t& jobId) = 0;
    virtual bool cancelMethod(std::uint64_t jobId) = 0;
    virtual bool getMethodProgress(std::uint64_t jobId, std::string& message) = 0;
    // state: an EMethodState value of the remote protocol.
    virtual bool getMethodState(std::uint64_t jobId, std::int32_t& state) = 0;
    virtual bool getMethodResults(std::uint64_t jobId, std::vector<std::string>& results) = 0;
    virtual bool getMethodError() = 0;
    virtual bool cleanupMethod(std::uint64_t jobId) = 0;
    virtual bool getQueuedMethods(std::vector<std::uint32_t>& ids) = 0;
    // The folder of a remote file system, ending in '/'.
    virtual bool getFilesystemPath(qdhesk3::EFilesystem filesystem, std::string& folder) = 0;
    // Told after every chunk read by the PC.
    virtual bool onFileTransfer(const std::string& fileName, std::uint32_t totalSize,
                                std::uint32_t transferred) = 0;
    virtual bool setProperty(const std::string& path, const qdhesk3::PropertyValue& value) = 0;
    virtual bool getProperty(const std::string& path, qdhesk3::PropertyValue& value) = 0;
    // Appends the plug-in's property paths; the list is not cleared.
    virtual bool getListOfProperties(std::vector<std::string>& names) = 0;
};

} // namespace hesk3
