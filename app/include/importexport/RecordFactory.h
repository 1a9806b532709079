#pragma once

#include <memory>

namespace coreex {
class abstractrecord;
}
namespace resource {
class Session;
}

namespace importexport {

class ResourceDesc;

// Process-wide holder of the four record callbacks that the resource framework
// registers at start-up. It knows no record class itself; the callbacks pick the
// converter by the record type name. Every operation answers null (or an empty
// pointer) while nothing is registered.
//
// The instance is created by its first user and is not locked: registration runs
// during start-up before any other thread uses it, afterwards it is only read.
class RecordFactory
{
public:
    using AddSessionFn = resource::Session* (*)(const ResourceDesc&);
    using DelSessionFn = resource::Session* (*)(const ResourceDesc&);
    using ImportFn = coreex::abstractrecord* (*)(const ResourceDesc&);
    using ExportFn = std::shared_ptr<ResourceDesc> (*)(const coreex::abstractrecord&);

    virtual ~RecordFactory();

    // The instance, created on first use.
    static RecordFactory* instance();
    // Deletes the instance (the next instance() makes a new, empty one).
    static void destroyInstance();

    void registerCallbacks(AddSessionFn addSession, DelSessionFn delSession, ImportFn importRecord,
                           ExportFn exportRecord);

    resource::Session* createAddSession(const ResourceDesc& desc) const;
    resource::Session* createDelSession(const ResourceDesc& desc) const;
    coreex::abstractrecord* importRecord(const ResourceDesc& desc) const;
    std::shared_ptr<ResourceDesc> exportRecord(const coreex::abstractrecord& record) const;

private:
    RecordFactory() = default;

    AddSessionFn m_addSession = nullptr;
    DelSessionFn m_delSession = nullptr;
    ImportFn m_import = nullptr;
    ExportFn m_export = nullptr;
};

} // namespace importexport
