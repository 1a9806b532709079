#pragma once
// Instrument information: the identity of the instrument and its modules as
// an InstrumentProperties record. The service fills placeholders and lets its
// plug-ins fill in the real values; texts given with setInstrumentInfo win
// over both.

#include "coreex/CComponentPlugin.h"
#include "coreex/CPassiveComponent.h"
#include "setup/InstrumentProperties.h"

#include <memory>
#include <string>

namespace resource::component {
class ResourceServiceProxy;
}

namespace instrument::component {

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

    void setInstrumentInfo(const std::string& family, const std::string& type, const std::string& name,
                           const std::string& serialNumber);
    void getInstrumentProperties(InstrumentProperties& out);
    void getInstrumentType(std::string& type);
    void getInstrumentSerialNumber(std::string& serialNumber);

private:
    bool m_settingsApplied = false;
    std::string m_family;
    std::string m_type;
    std::string m_name;
    std::string m_serialNumber;
};

// The program's plug-in: identity from the shared instrument texts, the
// mainboard's serial number from the measuring cell.
class InstrumentInfoServicePlugin : public IInstrumentInfoServicePlugin
{
public:
    explicit InstrumentInfoServicePlugin(std::shared_ptr<resource::component::ResourceServiceProxy> resources);
    void queryInstrumentProperties(InstrumentProperties& out) override;

private:
    std::shared_ptr<resource::component::ResourceServiceProxy> m_resources;
};

} // namespace instrument::component
