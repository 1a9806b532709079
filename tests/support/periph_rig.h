#pragma once
// A host system of peripheral devices for one test: temporary roots, the
// driver manager on the simulator configuration, the device schedulers,
// the resource service with the device handlers, and simulated devices
// started from tools/.

#include "support/event_wait.h"
#include "core/future.h"
#include "core/mfcall_scheduler.h"
#include "coreex/CServiceHandler.h"
#include "device/component/DeviceProxyHandlers.h"
#include "device/component/DeviceResource.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "device/component/DriverManager.h"
#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "device/component/peripherals/PeripheralDrivers.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/component/ResourceService.h"
#include "resource/component/ResourceServiceProxy.h"
#include "support/simulator.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace periphtest {

using testsupport::Simulator;

using testsupport::eventually;

// The value a future delivers; no answer within the timeout fails the test.
template <typename T> T value(const core::future<T>& f, std::uint32_t timeoutMs = testsupport::kEventWaitMs)
{
    T v{};
    EXPECT_TRUE(f.get(v, timeoutMs));
    return v;
}

struct PeriphRig : ::testing::Test
{
    testsupport::HostRoots roots;
    device::component::DriverManager manager;
    std::shared_ptr<device::component::DriverManagerDriverRegistryProxy> registry =
        std::make_shared<device::component::DriverManagerDriverRegistryProxy>(nullptr, &manager);
    resource::component::ResourceService service;
    std::shared_ptr<resource::component::ResourceServiceProxy> serviceProxy =
        std::make_shared<resource::component::ResourceServiceProxy>(&service);
    std::vector<std::unique_ptr<core::mfcall_scheduler>> schedulers;
    coreex::CServiceHandler handler;

    void SetUp() override
    {
        resource::ResourceHandlerManager::clear();
        ASSERT_TRUE(device::component::registerAllDeviceProxyHandlers());
        for (const char* name :
             {"DriverManagerScheduler", "PeripheralUcProxyScheduler", "USBObserverScheduler",
              "ORVPrinterDeviceScheduler", "USBMemoryStickDriverManagerScheduler",
              "USBChargerStatusDriverManagerScheduler", "USBgadgetDriverManagerScheduler",
              "ORVBCRDeviceScheduler"}) {
            schedulers.push_back(std::make_unique<core::mfcall_scheduler>(name));
            ASSERT_TRUE(schedulers.back()->start());
            handler.addScheduler(schedulers.back().get(), name, name);
        }
    }
    void TearDown() override
    {
        for (auto& s : schedulers)
            s->stop();
        resource::ResourceHandlerManager::clear();
    }

    template <typename Provider> std::unique_ptr<Provider> provider()
    {
        auto p = std::make_unique<Provider>(&handler);
        p->setResourceServiceProxy(serviceProxy);
        p->setDriverRegistryProxy(registry);
        return p;
    }
    core::mfcall_scheduler* scheduler(const std::string& name) { return handler.getScheduler(name); }
    void registerDrivers() { device::component::registerPeripheralDrivers(*registry); }

    // The flag of a life-cycle step's future.
    static bool passed(const core::future<bool>& step)
    {
        bool ok = false;
        return step.get(ok, 20000) && ok;
    }
};

} // namespace periphtest
