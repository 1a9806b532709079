#pragma once
// Method steps run in jobs against the simulated devices: the job rig (job,
// resource and result services on a temporary store), the measuring-cell
// component on tools/measurecell-sim and the serial barcode reader on
// tools/sim-barcode, both leased by the jobs through the rig's resource
// service; a stand-in for the error reactions records the error popups and
// lets the method's error handler take the job's messages, as the screens'
// reactions do.
//
//   StepRig rig;                       // cell in mode "normal", UV edition
//   testsupport::ScreenStandIn screen(rig.jobs());
//   auto id = rig.run.startOn(method, 2, &screen);
//   rig.run.jobs.reaches(id, job::eJobStateRemoved);

#include "device/SerialDriverLinux.h"
#include "device/cellcomp_rig.h"
#include "device/component/peripherals/SerialBarcodeRdVDD.h"
#include "errorhandling/ErrorHandler.h"
#include "errorhandling/ErrorReactions.h"
#include "job/JobSamsara.h"
#include "methods/MFStepClasses.h"
#include "methods/helper/MethodHelper.h"
#include "resource/MethodSessions.h"
#include "resource/settings/SpectroSettingRecord.h"
#include "setup/SystemInfo.h"
#include "support/job_run_rig.h"
#include "support/simulator.h"
#include "support/edition.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace steptest {

// The error reactions of the screens, recorded: every popup asked for, and
// the job's messages polled for the error handlers.
class RecordingReactions : public errorhandling::ErrorReactions
{
public:
    void cancelJobInteractions(job::JobExecutionContext&) override {}
    void beep(job::JobExecutionContext&, int) override {}
    void showJobErrorPopup(job::JobExecutionContext&, const errorhandling::ErrInfo& err) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_popups.push_back(err);
    }
    bool pollJobMessage(job::JobExecutionContext& ctx, job::JobMessage* msg, uint16_t& id) override
    {
        job::JobMessage taken;
        if (!ctx.receiveJobMessage(taken, false, 0))
            return false;
        id = taken.getMessageId();
        if (msg != nullptr)
            *msg = taken;
        return true;
    }
    void cancelScreenInteractions(const std::shared_ptr<hmi::component::HmiProxy>&) override {}
    void showScreenErrorPopup(const std::shared_ptr<hmi::component::HmiProxy>&,
                              const errorhandling::ErrInfo&) override
    {
    }

    // The (group, sub code) of every popup, in order.
    std::vector<std::pair<std::uint32_t, std::uint16_t>> popups() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::pair<std::uint32_t, std::uint16_t>> out;
        for (const auto& err : m_popups)
            out.emplace_back(err.getGroup(), err.getSub());
        return out;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<errorhandling::ErrInfo> m_popups;
};

class StepRig
{
public:
    explicit StepRig(const std::string& cellMode = "normal", const std::string& edition = "uv")
        : cell(cellMode, 100, edition)
    {
        namedEdition.set(edition == "uv" ? 2 : 1);
        method::registerStepClasses();
        // The jobs lease the cell; the test keeps its proxy for direct looks.
        if (cell.session.isActive())
            cell.service->releaseSession(cell.session);
        errorhandling::setErrorReactions(&reactions);
        JobSamsara::instance().resetForTesting();
        MethodHelper::setBeepOutput([](job::JobExecutionContext&, int) {});
        if (resource::ResourceHandlerManager::findHandler(
                resource::SerialBarcodeRdProxy_Session::getResourceType()) == nullptr)
            resource::ResourceHandlerManager::registerHandler(
                new resource::SerialBarcodeRdProxy_ResourceHandler());
        // The coded-test settings the factory database holds (the coded-test
        // step leases them).
        if (resource::ResourceHandlerManager::findHandler(
                resource::SpectroSettingRecord_Session::getResourceType()) == nullptr)
            resource::ResourceHandlerManager::registerHandler(
                new resource::SpectroSettingRecord_ResourceHandler());
        resource::SpectroSettingRecord_AddSession spectro;
        run.resources->requestSession(spectro);
        spectroStored = spectro.isActive() && spectro.commit();
        run.resources->releaseSession(spectro);
        readerProvider.setResourceServiceProxy(run.resources);
        readerProvider.setDriverRegistryProxy(cell.rig.registry());
        bool accepted = false;
        cell.rig.registry()->registerDriver(accepted, new device::SerialDriverLinux("ttyBarcode"));
        readerStarted = readerLinked && [&] {
            bool ok = false;
            return readerLife.systemStartInProgress().get(ok, cellcomp::kWaitMs) && ok;
        }();
    }
    ~StepRig()
    {
        // A job still running (a failed test) ends before the devices go.
        run.jobs.proxy->terminateJobs();
        jobtest::eventually([&] { return jobtest::await(run.jobs.proxy->getJobs(0)).jobIds.empty(); }, 60000);
        bool ok = false;
        readerLife.systemShutdown().get(ok, cellcomp::kWaitMs);
        MethodHelper::setBeepOutput(nullptr);
        errorhandling::setErrorReactions(nullptr);
        JobSamsara::instance().resetForTesting();
    }

    bool ready() { return cell.connected() && readerStarted && spectroStored; }
    const std::shared_ptr<job::component::JobServiceProxy>& jobs() const { return run.jobs.proxy; }
    // Hands "key=value" lines to the simulated cell (lid=0 opens the lid).
    bool cellControl(const std::string& lines) { return cell.rig.control(lines); }
    // Sends a code through the simulated barcode reader; true once sent.
    bool scan(const std::string& code)
    {
        return testsupport::controlSimulator(cell.rig.roots().devRoot() + "ttyBarcode.scan", code);
    }

    // Stores the method under its title's method_id, as the method screens do.
    bool storeMethod(const method::Method& m)
    {
        resource::MethodAddSession session;
        run.resources->requestSession(session);
        if (!session.isActive())
            return false;
        session.getMethod() = m;
        const bool stored = session.commit();
        run.resources->releaseSession(session);
        return stored;
    }
    // Changes the stored method, as a screen's method edit session does.
    bool editStored(const std::string& id, const std::function<void(method::Method&)>& change)
    {
        resource::MethodEditSession session(id);
        run.resources->requestSession(session);
        if (!session.isActive())
            return false;
        change(session.getMethod());
        const bool stored = session.commit();
        run.resources->releaseSession(session);
        return stored;
    }
    // The command lines of a code the simulated cell received, in order.
    std::vector<std::string> cellCommands(const std::string& code) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : cell.rig.commands())
            if (line.compare(0, code.size(), code) == 0)
                lines.push_back(line);
        return lines;
    }

    int argc = 0;
    // The rig's own application, unless the test made one before the rig (a
    // GUI application for screens and charts), which the rig then uses.
    std::unique_ptr<QCoreApplication> ownApp =
        QCoreApplication::instance() == nullptr ? std::make_unique<QCoreApplication>(argc, nullptr) : nullptr;
    jobtest::JobRunRig run; // first: its store clears the resource handlers
    cellcomp::CellSystem cell;
    testsupport::EditionFor namedEdition;
    RecordingReactions reactions;
    testsupport::Simulator readerSimulator{cell.rig.roots(), "sim-barcode", "ttyBarcode"};
    bool readerLinked = readerSimulator.linked();
    device::component::SerialBarcodeRdVDDProxyProvider readerProvider{&cell.handler};
    device::component::SerialBarcodeRdVDD reader{&readerProvider};
    device::component::SerialBarcodeRdVDDLifeCycleProxy readerLife{&cell.scheduler, &reader};
    bool readerStarted = false;
    bool spectroStored = false;
};

} // namespace steptest
