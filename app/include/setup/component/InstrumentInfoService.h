#pragma once
// Instrument information: the identity of the instrument and its modules as
// an InstrumentProperties record. The service fills placeholders and lets its
// plug-ins fill in the real values; texts given with setInstrumentInfo win
// over both. Passive and without a lock: its proxies call it in the caller's
// thread, and every query builds the answer afresh.

#include "coreex/CComponentPlugin.h"
#include "coreex/CPassiveComponent.h"
#include "setup/InstrumentProperties.h"

#include <string>

namespace instrument::component {

class InstrumentInfoServicePluginProxyProvider;

class IInstrumentInfoServicePlugin : public coreex::CComponentPlugin
{
public:
    virtual void queryInstrumentProperties(InstrumentProperties& out) = 0;
    virtual void onInstrumentInfoSet() {}
    virtual void onInstrumentTypeSet(const std::string& type) {}
};

class InstrumentInfoService : public coreex::CPassiveComponent
{
public:
    using coreex::CPassiveComponent::CPassiveComponent;

    // Each logs its name on "APP" and reports success.
    void systemStartInProgressImpl(bool& ok) override;
    void systemStartedImpl(bool& ok) override;
    void systemShutdownInProgressImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

    // Stores the texts, then tells every plug-in the type and that the
    // information was set.
    void setInstrumentInfo(const std::string& family, const std::string& type, const std::string& name,
                           const std::string& serialNumber);
    void getInstrumentProperties(InstrumentProperties& out);
    void getInstrumentType(std::string& type);
    // The serial number of the first module with id 0; unchanged when there
    // is none.
    void getInstrumentSerialNumber(std::string& serialNumber);

private:
    bool m_settingsApplied = false;
    std::string m_family;
    std::string m_type;
    std::string m_name;
    std::string m_serialNumber;
};

// The program's plug-in: identity from the shared instrument texts, the
// mainboard's serial number from the measuring cell, leased for the query
// through the resource service proxy of the provider (a lease held elsewhere
// leaves the number empty; the query never waits for it).
class InstrumentInfoServicePlugin : public IInstrumentInfoServicePlugin
{
public:
    explicit InstrumentInfoServicePlugin(InstrumentInfoServicePluginProxyProvider* provider);
    void queryInstrumentProperties(InstrumentProperties& out) override;

private:
    std::string mainboardSerialNumber();

    InstrumentInfoServicePluginProxyProvider* m_provider; // not owned
};

} // namespace instrument::component
