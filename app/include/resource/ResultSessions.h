#pragma once
// The typed sessions on stored result racks: read and delete sessions name a
// stored rack; an add session starts with an empty rack and empty name (the
// result service names it "R" and a number at its first save).

#include "resource/ResultResource.h"
#include "resource/Session.h"
#include "resource/SessionRep.h"

namespace resource {

using ResultReadSessionRep = ResourceSessionRep<ReadSessionRep, ResultResource>;

// Once stored, a rack is written again under its name by every later commit
// (the result service saves a kept rack more than once).
class ResultAddSessionRep : public ResourceSessionRep<AddSessionRep, ResultResource>
{
public:
    using ResourceSessionRep::ResourceSessionRep;
    bool commit() override;
};
using ResultDelSessionRep = ResourceSessionRep<DelSessionRep, ResultResource>;

class ResultSession : public Session
{
public:
    // Only while the session has its representative.
    result::ResultRack& getResultRack() const
    {
        return static_cast<ResultResource&>(getResource()).getResultRack();
    }

protected:
    ResultSession() = default;
    explicit ResultSession(SessionRep* rep) : Session(rep) {}
};

class ResultReadSession : public ResultSession
{
public:
    ResultReadSession() = default;
    explicit ResultReadSession(const std::string& rackName)
        : ResultSession(new ResultReadSessionRep(rackName))
    {
    }
};

class ResultAddSession : public ResultSession
{
public:
    ResultAddSession() : ResultSession(new ResultAddSessionRep(std::string())) {}
    // Set once the session has been committed.
    bool isStored() const
    {
        auto* add = dynamic_cast<AddSessionRep*>(rep());
        return add != nullptr && add->isStored();
    }
};

class ResultDelSession : public ResultSession
{
public:
    ResultDelSession() = default;
    ResultDelSession(const std::string& rackName, bool loadBeforeDelete)
        : ResultSession(new ResultDelSessionRep(rackName, loadBeforeDelete))
    {
    }
};

} // namespace resource
