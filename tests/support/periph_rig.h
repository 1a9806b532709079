#pragma once
// A host system of peripheral devices for one test: temporary roots, the
// driver manager on the simulator configuration, the device schedulers,
// the resource service with the device handlers, and simulated devices
// started from tools/.

#include "core/mfcall_scheduler.h"
#include "coreex/CServiceHandler.h"
#include "device/component/DeviceProxyHandlers.h"
#include "device/component/DeviceResource.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "device/component/DriverManager.h"
#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "device/component/PeripheralDrivers.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/component/ResourceService.h"
#include "resource/component/ResourceServiceProxy.h"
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

// A simulated device of tools/, running while the object lives.
class Simulator
{
public:
    Simulator(const testsupport::HostRoots& roots, const std::string& program, const std::string& link,
              std::vector<std::string> args = {})
        : m_link(link.empty() ? std::string() : roots.devRoot() + link)
    {
        std::vector<std::string> argv = {testsupport::programPath(program), "--dev-root", roots.devRoot(),
                                         "--sysfs-root", roots.sysfsRoot()};
        argv.insert(argv.end(), args.begin(), args.end());
        m_pid = ::fork();
        if (m_pid == 0) {
            std::vector<char*> cargv;
            for (auto& a : argv)
                cargv.push_back(a.data());
            cargv.push_back(nullptr);
            ::execv(cargv[0], cargv.data());
            ::_exit(127);
        }
        for (int i = 0; i < 1000 && !m_link.empty() && !linked(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~Simulator() { stop(); }
    bool linked() const
    {
        struct stat st;
        return ::lstat(m_link.c_str(), &st) == 0;
    }
    void stop()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    std::string m_link;
    pid_t m_pid = -1;
};

// Polls a condition for up to timeoutMs.
inline bool eventually(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    for (int waited = 0; waited < timeoutMs; waited += 20) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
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
