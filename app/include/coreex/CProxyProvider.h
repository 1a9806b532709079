#pragma once
// Base of every proxy provider: it belongs to one component, holds the
// proxies of other components that the component needs and finds the
// component's call scheduler by name through the service handler.
//
//   class MeasureCellVDDProxyProvider : public coreex::CProxyProvider
//   {
//   public:
//       explicit MeasureCellVDDProxyProvider(coreex::CServiceHandler* handler)
//           : CProxyProvider(handler, 18, "DriverManagerScheduler") {}
//       COREEX_PROVIDER_PROXY(ResourceServiceProxy, resource::component::ResourceServiceProxy)
//       COREEX_PROVIDER_PROXY(HmiProxy, hmi::component::HmiProxy)
//   };
//
// gives setResourceServiceProxy/getResourceServiceProxy and
// setHmiProxy/getHmiProxy; COREEX_PROVIDER_STORE declares a field that is
// only kept (a setter, no getter). releaseProxy() empties every field, in
// declaration order. The fields are written while the system is built,
// before any component runs, and only read afterwards; they have no lock.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace core {
class mfcall_scheduler;
}

namespace coreex {

class CServiceHandler;
class CProxyProvider;

class ProxySlotBase
{
public:
    explicit ProxySlotBase(CProxyProvider* provider);
    virtual ~ProxySlotBase() = default;
    virtual void reset() = 0;

    ProxySlotBase(const ProxySlotBase&) = delete;
    ProxySlotBase& operator=(const ProxySlotBase&) = delete;
};

template <typename T>
class ProxySlot : public ProxySlotBase
{
public:
    explicit ProxySlot(CProxyProvider* provider) : ProxySlotBase(provider) {}
    void set(const std::shared_ptr<T>& proxy)
    {
        if (m_proxy != proxy)
            m_proxy = proxy;
    }
    std::shared_ptr<T> get() const { return m_proxy; }
    void reset() override { m_proxy.reset(); }

private:
    std::shared_ptr<T> m_proxy;
};

class CProxyProvider
{
public:
    CProxyProvider(CServiceHandler* handler, int32_t number, std::string schedulerName = std::string());
    virtual ~CProxyProvider();

    CProxyProvider(const CProxyProvider&) = delete;
    CProxyProvider& operator=(const CProxyProvider&) = delete;

    // Drops every proxy the provider holds.
    virtual void releaseProxy();
    void releaseProxies() { releaseProxy(); }

    // The scheduler registered under the provider's fixed name, or null.
    core::mfcall_scheduler* getScheduler() const;
    // The scheduler registered under the given name, or null.
    core::mfcall_scheduler* findScheduler(const std::string& name) const;

    CServiceHandler* serviceHandler() const { return m_handler; }
    int32_t number() const { return m_number; }

private:
    friend class ProxySlotBase;
    CServiceHandler* m_handler; // not owned
    int32_t m_number;
    std::string m_schedulerName;
    std::vector<ProxySlotBase*> m_slots;
};

} // namespace coreex

// A proxy field of a provider with its setter and getter.
#define COREEX_PROVIDER_PROXY(NAME, TYPE)                                                                              \
public:                                                                                                                \
    void set##NAME(const std::shared_ptr<TYPE>& proxy) { m_slot##NAME.set(proxy); }                                    \
    std::shared_ptr<TYPE> get##NAME() const { return m_slot##NAME.get(); }                                             \
                                                                                                                       \
private:                                                                                                               \
    ::coreex::ProxySlot<TYPE> m_slot##NAME{this};                                                                      \
                                                                                                                       \
public:

// A proxy field that the provider keeps for its owner without handing it out.
#define COREEX_PROVIDER_STORE(NAME, TYPE)                                                                              \
public:                                                                                                                \
    void set##NAME(const std::shared_ptr<TYPE>& proxy) { m_slot##NAME.set(proxy); }                                    \
                                                                                                                       \
private:                                                                                                               \
    ::coreex::ProxySlot<TYPE> m_slot##NAME{this};                                                                      \
                                                                                                                       \
public:
