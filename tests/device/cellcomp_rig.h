#pragma once
// The measuring-cell component started like the program starts it, against
// the simulated cell: its provider, the driver manager's scheduler, the
// resource service holding "RES_MEASURECELL", and a leased proxy.

#include "support/event_wait.h"
#include "cell_rig.h"
#include "core/mfcall_scheduler.h"
#include "coreex/CServiceHandler.h"
#include "device/component/cell/MeasureCellDelegate.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "device/component/cell/MeasureCellVDD.h"
#include "device/component/cell/MeasureCellVDDProxyProvider.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/component/ResourceService.h"
#include "resource/component/ResourceServiceProxy.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace cellcomp {

using device::component::MeasureCellProxy;

constexpr uint32_t kWaitMs = testsupport::kEventWaitMs;

template <typename T> T valueTypeOf(const core::future<T>&);

class CellSystem
{
public:
    explicit CellSystem(const std::string& mode = "normal", int32_t watchdogLimit = 100,
                        const std::string& edition = "uv")
        : rig(mode, edition)
    {
        if (resource::ResourceHandlerManager::findHandler(
                resource::MeasureCellProxy_Session::getResourceType()) == nullptr)
            resource::ResourceHandlerManager::registerHandler(
                new resource::MeasureCellProxy_ResourceHandler());
        handler.addScheduler(&scheduler, "DriverManagerScheduler", "Scheduler of driver manager");
        scheduler.start();
        provider.setResourceServiceProxy(
            std::make_shared<resource::component::ResourceServiceProxy>(service.get()));
        provider.setDriverRegistryProxy(rig.registry());
        cell = std::make_unique<device::component::MeasureCellVDD>(&provider);
        cell->setWatchdogLimitForTesting(watchdogLimit);
        life = std::make_unique<device::component::MeasureCellVDDLifeCycleProxy>(&scheduler, cell.get());
        started = life->systemStartInProgress().get(startOk, kWaitMs) && startOk;
        if (started) {
            session = resource::MeasureCellProxy_ExecuteSession("RES_MEASURECELL");
            service->requestSession(session);
            proxy = session.getProxy();
        }
    }

    ~CellSystem()
    {
        if (session.isActive())
            service->releaseSession(session);
        proxy.reset();
        bool ok = false;
        life->systemShutdown().get(ok, kWaitMs);
        scheduler.stop();
    }

    bool connected() { return started && cell->delegate() && cell->delegate()->waitConnected(kWaitMs); }

    // The command codes the simulated cell received, in order.
    std::vector<std::string> codes() const
    {
        std::vector<std::string> out;
        for (const std::string& line : rig.commands())
            out.push_back(line.substr(0, 4));
        return out;
    }
    // How many commands of the code the simulated cell received.
    std::size_t count(const std::string& code) const
    {
        const auto all = codes();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), code));
    }
    bool received(const std::string& code) const
    {
        const auto all = codes();
        return std::find(all.begin(), all.end(), code) != all.end();
    }
    // The simulated cell is a process of its own, which records a command
    // once it has read it from the line: a command the program sent without
    // waiting for its answer (a stop whose answer came late) is there once
    // the cell has read it. True once the last command it received is the
    // code.
    bool receivesLast(const std::string& code) const
    {
        return celltest::pollUntil([&] {
            const auto all = codes();
            return !all.empty() && all.back() == code;
        });
    }
    bool receives(const std::string& code) const
    {
        return celltest::pollUntil([&] { return received(code); });
    }

    // Collects measured values until the operation's future is set; the
    // collecting future is re-armed after each answer, as clients do.
    template <typename Arm, typename Done, typename Values>
    bool collect(Arm arm, const core::future<Done>& done, Values& values)
    {
        for (int round = 0; round < 2000; ++round) {
            auto next = arm();
            decltype(valueTypeOf(next)) answer;
            if (!next.get(answer, kWaitMs))
                return false;
            if (answer._err.isError()) {
                // Nothing more to collect: the operation has ended.
                decltype(valueTypeOf(done)) outcome;
                return done.get(outcome, kWaitMs);
            }
            appendTo(values, answer);
        }
        return false;
    }

    celltest::CellRig rig;
    coreex::CServiceHandler handler;
    core::mfcall_scheduler scheduler{"DriverManagerScheduler"};
    std::shared_ptr<resource::component::ResourceService> service =
        std::make_shared<resource::component::ResourceService>();
    device::component::MeasureCellVDDProxyProvider provider{&handler};
    std::unique_ptr<device::component::MeasureCellVDD> cell;
    std::unique_ptr<device::component::MeasureCellVDDLifeCycleProxy> life;
    resource::MeasureCellProxy_ExecuteSession session;
    std::shared_ptr<MeasureCellProxy> proxy;
    bool startOk = false;
    bool started = false;

private:
    template <typename Values, typename Answer> static void appendTo(Values& values, const Answer& answer)
    {
        if constexpr (std::is_same_v<Answer, MeasureCellProxy::SresultObtained>)
            values.insert(values.end(), answer._values.begin(), answer._values.end());
        else if constexpr (std::is_same_v<Answer, MeasureCellProxy::SblanksObtained>)
            values.insert(values.end(), answer._blank.begin(), answer._blank.end());
        else
            values.insert(values.end(), answer._energy.begin(), answer._energy.end());
    }
};

// The cell keeps silent until it has let that many more commands of the code
// go unanswered, then answers again.
class SilentFor
{
public:
    SilentFor(CellSystem& cell, std::string code, std::size_t unanswered)
        : m_cell(cell), m_code(std::move(code)), m_until(cell.count(m_code) + unanswered)
    {
        m_silent = m_cell.rig.control("mode=silent");
        m_wake = std::thread([this] {
            while (!m_done && m_cell.count(m_code) < m_until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            m_cell.rig.control("mode=normal");
        });
    }
    ~SilentFor()
    {
        m_done = true;
        m_wake.join();
    }
    SilentFor(const SilentFor&) = delete;
    SilentFor& operator=(const SilentFor&) = delete;

    bool silent() const { return m_silent; }

private:
    CellSystem& m_cell;
    std::string m_code;
    std::size_t m_until;
    bool m_silent = false;
    std::atomic<bool> m_done{false};
    std::thread m_wake;
};

} // namespace cellcomp
