#pragma once
// The typed sessions on stored methods. Read, edit and delete sessions name a
// stored method; an add session starts with an empty method and empty name
// and is stored under its title step's id at commit. A delete session loads
// the method when granted, so getMethod() shows what commit removes.

#include "resource/MethodResource.h"
#include "resource/Session.h"
#include "resource/SessionRep.h"

namespace resource {

using MethodReadSessionRep = ResourceSessionRep<ReadSessionRep, MethodResource>;
using MethodEditSessionRep = ResourceSessionRep<EditSessionRep, MethodResource>;
using MethodAddSessionRep = ResourceSessionRep<AddSessionRep, MethodResource>;
using MethodDelSessionRep = ResourceSessionRep<DelSessionRep, MethodResource>;

namespace methodsessions_detail {
// A representative of the kind whose resource has the given method type.
template <typename Rep, typename... Args>
Rep* makeRep(const std::string& name, std::uint16_t type, Args&&... args)
{
    auto* rep = new Rep(name, std::forward<Args>(args)...);
    rep->resource().setKey(ResourceKey(MethodResource::kClass, type, 0, name));
    return rep;
}
} // namespace methodsessions_detail

class MethodReadSession : public Session
{
public:
    MethodReadSession() = default;
    explicit MethodReadSession(const std::string& name, std::uint16_t type = MethodResource::kDefaultType)
        : Session(methodsessions_detail::makeRep<MethodReadSessionRep>(name, type))
    {
    }
    // Filled once the session is granted.
    method::Method& getMethod() const { return static_cast<MethodResource&>(getResource()).getMethod(); }
};

// Add, edit and delete sessions handled alike.
class AbstractMethodChangeSession : public Session
{
public:
    virtual method::Method& getMethod() const = 0;

protected:
    AbstractMethodChangeSession() = default;
    explicit AbstractMethodChangeSession(SessionRep* rep) : Session(rep) {}
};

template <typename Rep> class MethodChangeSession : public AbstractMethodChangeSession
{
public:
    method::Method& getMethod() const override
    {
        return static_cast<MethodResource&>(getResource()).getMethod();
    }

protected:
    MethodChangeSession() = default;
    explicit MethodChangeSession(SessionRep* rep) : AbstractMethodChangeSession(rep) {}
};

class MethodEditSession : public MethodChangeSession<MethodEditSessionRep>
{
public:
    MethodEditSession() = default;
    explicit MethodEditSession(const std::string& name, std::uint16_t type = MethodResource::kDefaultType)
        : MethodChangeSession(methodsessions_detail::makeRep<MethodEditSessionRep>(name, type))
    {
    }
};

class MethodAddSession : public MethodChangeSession<MethodAddSessionRep>
{
public:
    explicit MethodAddSession(std::uint16_t type = MethodResource::kDefaultType)
        : MethodChangeSession(methodsessions_detail::makeRep<MethodAddSessionRep>(std::string(), type))
    {
    }
};

class MethodDelSession : public MethodChangeSession<MethodDelSessionRep>
{
public:
    MethodDelSession() = default;
    explicit MethodDelSession(const std::string& name, std::uint16_t type = MethodResource::kDefaultType)
        : MethodChangeSession(methodsessions_detail::makeRep<MethodDelSessionRep>(name, type, true))
    {
    }
};

} // namespace resource
