#pragma once
// The resource family of a record stored in the object storage under its key
// field `m_name`: the resource that holds the record, the typed sessions with
// their representatives and the resource handler. A family is declared once:
//
//   // header, after the record's declaration (at global scope)
//   RESOURCE_RECORD_FAMILY(GeneralSettingsRecord, 3083, "GeneralSettingsName")
//   // one source
//   RESOURCE_DEFINE_RECORD_FAMILY(GeneralSettingsRecord)
//
// which gives, in namespace resource, GeneralSettingsRecord_Resource,
// _Session, _ReadSession, _EditSession, _AddSession, _DelSession, their
// _ReadSessionRep ... _DelSessionRep and _ResourceHandler, all on resource
// type (2, type, 0). The third argument is an extra metadata key that gets the
// record's name beside "PK", or nullptr.
//
// The handler writes the record blob with version 1 and reads it without
// looking at the version. The resource's key is the name given to the session;
// the record keeps its own m_name, which is what "PK" holds and so the name a
// commit stores it under.

#include "coreex/MetaData.h"
#include "resource/AbstractResource.h"
#include "resource/AbstractResourceHandler_ObjectStorage.h"
#include "resource/SessionRep.h"
#include "resource/objectstorage/objectkey.h"
#include "util/KeyTexts.h"

#include <string>

namespace resource {

// Specialised by RESOURCE_RECORD_FAMILY: kType, the resource type number of
// class 2, and kExtraKey.
template <typename R> struct RecordFamilyTraits;

template <typename R> class RecordResource : public AbstractResource
{
public:
    using Traits = RecordFamilyTraits<R>;

    explicit RecordResource(const std::string& name) : AbstractResource(2, Traits::kType, 0, name) {}

    // "PK" (and the family's extra key) = the record's m_name.
    void fillMetaData(coreex::MetaData& metadata) const override
    {
        metadata.setValue(util::kPrimaryKeyMetaKey, m_record.m_name);
        if (Traits::kExtraKey != nullptr)
            metadata.setValue(Traits::kExtraKey, m_record.m_name);
    }

    R& getRecord() { return m_record; }
    const R& getRecord() const { return m_record; }
    static ResourceType getResourceType() { return ResourceType(2, Traits::kType, 0); }

private:
    R m_record;
};

template <typename R> class RecordSession : public Session
{
public:
    // Only while the session has its representative (check isActive first).
    R& getRecord() const { return static_cast<RecordResource<R>&>(getResource()).getRecord(); }
    static ResourceType getResourceType() { return RecordResource<R>::getResourceType(); }

protected:
    RecordSession() = default;
    explicit RecordSession(SessionRep* rep) : Session(rep) {}
};

template <typename R> class RecordReadSession : public RecordSession<R>
{
public:
    using Rep = ResourceSessionRep<ReadSessionRep, RecordResource<R>>;
    RecordReadSession() = default;
    explicit RecordReadSession(const std::string& name) : RecordSession<R>(new Rep(name)) {}
};

template <typename R> class RecordEditSession : public RecordSession<R>
{
public:
    using Rep = ResourceSessionRep<EditSessionRep, RecordResource<R>>;
    RecordEditSession() = default;
    explicit RecordEditSession(const std::string& name) : RecordSession<R>(new Rep(name)) {}
};

template <typename R> class RecordAddSession : public RecordSession<R>
{
public:
    using Rep = ResourceSessionRep<AddSessionRep, RecordResource<R>>;
    RecordAddSession() : RecordSession<R>(new Rep(std::string())) {}
};

template <typename R> class RecordDelSession : public RecordSession<R>
{
public:
    using Rep = ResourceSessionRep<DelSessionRep, RecordResource<R>>;
    explicit RecordDelSession(const std::string& name) : RecordSession<R>(new Rep(name, true)) {}
};

template <typename R> class RecordResourceHandler : public AbstractResourceHandler_ObjectStorage
{
public:
    RecordResourceHandler() : AbstractResourceHandler_ObjectStorage(2, RecordFamilyTraits<R>::kType, 0) {}

    bool serializeResource(AbstractResource& resource, objectstorage::objectblob& blob) override
    {
        auto* typed = dynamic_cast<RecordResource<R>*>(&resource);
        if (typed == nullptr || !core::serialize(typed->getRecord(), blob.buffer))
            return false;
        blob.version = 1;
        return true;
    }
    bool deserializeResource(AbstractResource& resource, objectstorage::objectblob& blob) override
    {
        auto* typed = dynamic_cast<RecordResource<R>*>(&resource);
        return typed != nullptr && core::deserialize(typed->getRecord(), blob.buffer);
    }

protected:
    bool blobReads(objectstorage::objectblob& blob) override
    {
        R record;
        return core::deserialize(record, blob.buffer);
    }
};

} // namespace resource

#define RESOURCE_RECORD_FAMILY(R, TYPE, EXTRA_KEY)                                                           \
    namespace resource {                                                                                     \
    template <> struct RecordFamilyTraits<::R>                                                               \
    {                                                                                                        \
        static constexpr std::uint16_t kType = (TYPE);                                                       \
        static constexpr const char* kExtraKey = (EXTRA_KEY);                                                \
    };                                                                                                       \
    using R##_Resource = RecordResource<::R>;                                                                \
    using R##_Session = RecordSession<::R>;                                                                  \
    using R##_ReadSession = RecordReadSession<::R>;                                                          \
    using R##_EditSession = RecordEditSession<::R>;                                                          \
    using R##_AddSession = RecordAddSession<::R>;                                                            \
    using R##_DelSession = RecordDelSession<::R>;                                                            \
    using R##_ReadSessionRep = RecordReadSession<::R>::Rep;                                                  \
    using R##_EditSessionRep = RecordEditSession<::R>::Rep;                                                  \
    using R##_AddSessionRep = RecordAddSession<::R>::Rep;                                                    \
    using R##_DelSessionRep = RecordDelSession<::R>::Rep;                                                    \
    using R##_ResourceHandler = RecordResourceHandler<::R>;                                                  \
    extern template class RecordResource<::R>;                                                               \
    extern template class RecordResourceHandler<::R>;                                                        \
    }

#define RESOURCE_DEFINE_RECORD_FAMILY(R)                                                                     \
    namespace resource {                                                                                     \
    template class RecordResource<::R>;                                                                      \
    template class RecordResourceHandler<::R>;                                                               \
    }
