#pragma once
// Base of the device delegates: the objects behind a device's proxy that
// carry out its operations (named after the operation with "Impl").

#include "coreex/MetaData.h"

#include <string>

namespace device {

class idevicedelegate
{
public:
    virtual ~idevicedelegate() = default;
};

class AbstractDeviceDelegate : public idevicedelegate
{
public:
    virtual void resetImpl(bool& result) = 0;
    virtual void suspendImpl(bool& result) = 0;
    virtual void resumeImpl(bool& result) = 0;
    // Called when a withdrawn device entry is finally erased.
    virtual void detachImpl() = 0;
    ~AbstractDeviceDelegate() override = default;
    // The device's own metadata; none by default.
    virtual void fillMetaData(const std::string& key, coreex::MetaData& metadata) {}
};

// The delegates whose reset, suspend and resume do nothing but answer true.
class TrivialDeviceDelegate : public AbstractDeviceDelegate
{
public:
    void resetImpl(bool& result) override { result = true; }
    void suspendImpl(bool& result) override { result = true; }
    void resumeImpl(bool& result) override { result = true; }
    void detachImpl() override {}
};

// The delegates whose reset, suspend and resume leave the flag untouched, so
// their futures hold false.
class InertDeviceDelegate : public AbstractDeviceDelegate
{
public:
    void resetImpl(bool&) override {}
    void suspendImpl(bool&) override {}
    void resumeImpl(bool&) override {}
    void detachImpl() override {}
};

} // namespace device
