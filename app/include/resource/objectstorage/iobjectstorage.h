#pragma once
// The object store interface: opaque blobs under (class id, name), each with a
// metadata row beside it.
//
// Every operation answers false on failure and never throws. Writes (insert,
// update, remove, rename) are each one transaction: after a failure or a crash
// either all of a write is in the store or none of it.

#include "resource/objectstorage/objectkey.h"

#include <functional>
#include <vector>

namespace objectstorage {

class iobjectstorage
{
public:
    virtual ~iobjectstorage() = default;

    virtual std::uint16_t getId() const = 0;
    // 2 for the stores that resource handlers accept.
    virtual std::uint32_t getStorageKind() const = 0;
    // True when the store is open and ready for the operations below.
    virtual bool isOpen() const = 0;

    virtual bool getDbVersion(std::string& version) = 0;
    // False also when the store holds no version row to change.
    virtual bool setDbVersion(const std::string& version) = 0;
    virtual bool relocate(const std::string& newPath) = 0;
    virtual bool destroy() = 0;

    // Fails for a key that is already stored.
    virtual bool insert(const objectkey& key, const coreex::MetaData& metadata, const objectblob& blob) = 0;
    // Fails for a key that is not stored.
    virtual bool remove(const objectkey& key) = 0;
    virtual bool read(const objectkey& key, coreex::MetaData& metadata, objectblob& blob) = 0;
    // Replaces exactly one stored value and its metadata.
    virtual bool update(const objectkey& key, const coreex::MetaData& metadata, const objectblob& blob) = 0;
    // Moves a stored value to a new key and replaces it, in one transaction:
    // fails, changing nothing, when the old key is not stored or the new one is.
    virtual bool rename(const objectkey& oldKey, const objectkey& newKey, const coreex::MetaData& metadata,
                        const objectblob& blob) = 0;
    // Whether a value is stored under the key; false also when the store
    // cannot tell (use probe() to tell the two apart).
    virtual bool exists(const objectkey& key) = 0;
    // True when the store could answer, with the answer in found.
    virtual bool probe(const objectkey& key, bool& found) = 0;
    // Appends the names and metadata of every value of the class.
    virtual bool list(std::uint32_t cid, std::vector<objectinfo>& entries) = 0;
    // Runs body with every write of the calling thread in one transaction:
    // all of them stay when body answers true (and the commit succeeds), none
    // otherwise. A batch inside a batch of the same thread is part of it.
    virtual bool batch(const std::function<bool()>& body) = 0;
    // Whether the last write failed for want of room on the storage; a
    // write that is kept clears it.
    virtual bool isFull() const { return false; }
    // Whether the calling thread's last write, to this store, was refused
    // for want of room: the cause of its own refusal, whatever other threads
    // have written since.
    virtual bool refusedForRoom() const { return false; }
};

// The application store interface; adds nothing.
class iobjectstorageapp : public iobjectstorage
{
};

} // namespace objectstorage
