// Overhead of a photometric measurement beyond the waits the cell's commands
// impose. Method "101" (photometric, 10 mm cuvette, one sample: its blank,
// then the sample) runs as a real job in this process against
// tools/measurecell-sim, its online screens played by the stand-in screen. A
// tap on the cell's serial line times every command written and every answer
// read; every sleep of the process is timed with its call site. Per run:
//
//   overhead = job wall time (create -> removed)
//              - the union of the cell's own waits: command written -> its
//                last package due, by the waits the simulated cell is told
//                to keep (cellsim::answerDelayMs, then the package spacing
//                per further package)
//              - the program's fixed waits named in kNamedWaits (the pause
//                a cell command asks before its reply is read, the steps'
//                fixed pauses), outside the cell's waits
//
// then where the rest lies: before the first command, between commands,
// after the last answer. Every other sleep is listed with its call site and
// counts as overhead. The program's log file is queued into the temporary
// root's "logs/" folder as the program keeps it; its log lines on standard
// output go to a file of the root unless --log names one. Goal: at most 50 ms.
//
//   bench_photometric_overhead [--rounds N] [--trace] [--log FILE]
//   (5 measured rounds after one warm-up; --trace prints the last round's
//   events, --log keeps the program's log in FILE)
#include "CellSimulator.h"
#include "program_run.h"
#include "support/function_name.h"
#include "support/screen_play.h"
#include "support/screen_standin.h"

#include "core/mfcall_scheduler.h"
#include "core/logger_manager.h"
#include "coreex/CServiceHandler.h"
#include "device/GpioDriverLevelFiles.h"
#include "device/MeasureCellProtocol.h"
#include "device/SerialDriverLinux.h"
#include "device/component/DeviceProxyHandlers.h"
#include "device/component/DriverManager.h"
#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "device/component/cell/MeasureCellDelegate.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "device/component/cell/MeasureCellVDD.h"
#include "device/component/cell/MeasureCellVDDProxyProvider.h"
#include "importexport/FactoryMethods.h"
#include "job/JobExecutionContext.h"
#include "job/JobExecutionTarget.h"
#include "job/JobFactory.h"
#include "job/JobServiceProxies.h"
#include "job/OmsJobUserContext.h"
#include "job/component/IJobServicePlugin.h"
#include "job/component/JobService.h"
#include "job/component/JobServiceProxy.h"
#include "job/component/JobServiceProxyProvider.h"
#include "methods/MFFactory.h"
#include "methods/MFStepClasses.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/helper/MethodHelper.h"
#include "resource/MethodResourceHandler.h"
#include "resource/MethodSessions.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/ResourceMetaDataList.h"
#include "resource/ResultResourceHandler.h"
#include "resource/component/ResourceService.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "result/ResultFactory.h"
#include "result/component/ResultService.h"
#include "result/component/ResultServiceProxyProvider.h"
#include "result/sample/Sample.h"
#include "result/sample/SampleFactory.h"
#include "setup/SystemInfo.h"

#include <QCoreApplication>

#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point base, Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(t - base).count();
}

// ---------------------------------------------------------------------------
// The trace: serial writes and reads, sleeps with their call sites.

struct TraceEvent
{
    enum Kind
    {
        write,
        read,
        sleep
    } kind;
    Clock::time_point begin;
    Clock::time_point end;
    std::string text; // command or answer bytes; the call site of a sleep
    long thread = static_cast<long>(::gettid());
};

class Trace
{
public:
    static Trace& instance()
    {
        static Trace* trace = new Trace; // sleeps may come after main has returned
        return *trace;
    }
    void setOn(bool on) { m_on.store(on); }
    bool on() const { return m_on.load(std::memory_order_relaxed); }
    void add(TraceEvent event)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(std::move(event));
    }
    std::vector<TraceEvent> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_events, {});
    }

private:
    std::atomic<bool> m_on{false};
    std::mutex m_mutex;
    std::vector<TraceEvent> m_events;
};

// Where a sleep was called: the first two named functions of the program
// (this one and its libraries) on the stack ("core::thread::sleep <
// method::MF_Blank::backExecuteImpl"; the tracing itself has no exported
// names), or "(outside the program)".
std::string sleepSite(bool* fromLatch = nullptr)
{
    void* frames[16];
    const int n = ::backtrace(frames, 16);
    std::string site;
    int named = 0;
    for (int i = 1; i < n && named < 2; ++i) {
        Dl_info info{};
        // The system's libraries (the C and C++ run-times) are not the program.
        if (::dladdr(frames[i], &info) == 0 || info.dli_fname == nullptr || info.dli_sname == nullptr ||
            std::strncmp(info.dli_fname, "/lib", 4) == 0 || std::strncmp(info.dli_fname, "/usr/", 5) == 0)
            continue;
        if (std::strcmp(info.dli_sname, "nanosleep") == 0 || std::strcmp(info.dli_sname, "usleep") == 0 ||
            std::strcmp(info.dli_sname, "clock_nanosleep") == 0 ||
            std::strcmp(info.dli_sname, "pthread_cond_clockwait") == 0 ||
            std::strcmp(info.dli_sname, "pthread_cond_timedwait") == 0)
            continue;
        const std::string name = testsupport::functionName(info.dli_sname);
        // A pause of the shutdown latch is named by its caller.
        if (fromLatch != nullptr) {
            if (name.rfind("core::shutdown_latch::", 0) == 0) {
                *fromLatch = true;
                continue;
            }
            if (name.rfind("std::", 0) == 0)
                continue;
        }
        site += (named++ == 0 ? "" : " < ") + name;
    }
    return site.empty() ? "(outside the program)" : site;
}

template <typename Sleep> int traceSleep(Sleep sleep)
{
    if (!Trace::instance().on())
        return sleep();
    const Clock::time_point begin = Clock::now();
    const int rc = sleep();
    const Clock::time_point end = Clock::now();
    Trace::instance().add({TraceEvent::sleep, begin, end, sleepSite()});
    return rc;
}

const char* namedWait(const std::string& site);

// The pauses the shutdown latch can cut short (core::shutdown_latch::sleep,
// a cell exchange's pause) wait on a condition with a time limit: such a
// wait that took a while is a sleep when it was called from there.
template <typename Wait> int traceTimedWait(Wait wait)
{
    if (!Trace::instance().on())
        return wait();
    const Clock::time_point begin = Clock::now();
    const int rc = wait();
    const Clock::time_point end = Clock::now();
    if (end - begin < std::chrono::milliseconds(5))
        return rc;
    bool fromLatch = false;
    std::string site = sleepSite(&fromLatch);
    if (fromLatch || namedWait(site) != nullptr)
        Trace::instance().add({TraceEvent::sleep, begin, end, std::move(site)});
    return rc;
}

template <typename Fn> Fn nextSymbol(const char* name)
{
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

} // namespace

// Every sleep of the process passes here: std::this_thread::sleep_for and
// core::thread::sleep end in nanosleep.
extern "C" int nanosleep(const struct timespec* request, struct timespec* remaining)
{
    static const auto real = nextSymbol<int (*)(const timespec*, timespec*)>("nanosleep");
    return traceSleep([&] { return real(request, remaining); });
}
extern "C" int clock_nanosleep(clockid_t clock, int flags, const struct timespec* request,
                               struct timespec* remaining)
{
    static const auto real = nextSymbol<int (*)(clockid_t, int, const timespec*, timespec*)>("clock_nanosleep");
    return traceSleep([&] { return real(clock, flags, request, remaining); });
}
extern "C" int usleep(useconds_t microseconds)
{
    static const auto real = nextSymbol<int (*)(useconds_t)>("usleep");
    return traceSleep([&] { return real(microseconds); });
}
extern "C" int pthread_cond_clockwait(pthread_cond_t* condition, pthread_mutex_t* mutex, clockid_t clock,
                                      const struct timespec* until)
{
    static const auto real =
        nextSymbol<int (*)(pthread_cond_t*, pthread_mutex_t*, clockid_t, const timespec*)>("pthread_cond_clockwait");
    return traceTimedWait([&] { return real(condition, mutex, clock, until); });
}
extern "C" int pthread_cond_timedwait(pthread_cond_t* condition, pthread_mutex_t* mutex,
                                      const struct timespec* until)
{
    static const auto real =
        nextSymbol<int (*)(pthread_cond_t*, pthread_mutex_t*, const timespec*)>("pthread_cond_timedwait");
    return traceTimedWait([&] { return real(condition, mutex, until); });
}

namespace {

// The cell's serial line with a tap: commands written, answers read.
class TappedSerialLine : public device::SerialDriverLinux
{
public:
    using SerialDriverLinux::SerialDriverLinux;

    bool write(const void* data, std::uint32_t count, std::uint32_t& written) override
    {
        const Clock::time_point begin = Clock::now();
        const bool ok = SerialDriverLinux::write(data, count, written);
        if (Trace::instance().on())
            Trace::instance().add({TraceEvent::write, begin, Clock::now(), printable(data, written)});
        return ok;
    }
    bool read(void* buffer, std::uint32_t count, std::uint32_t& got) override
    {
        const Clock::time_point begin = Clock::now();
        const bool ok = SerialDriverLinux::read(buffer, count, got);
        if (Trace::instance().on())
            Trace::instance().add({TraceEvent::read, begin, Clock::now(), printable(buffer, got)});
        return ok;
    }

private:
    static std::string printable(const void* data, std::uint32_t n)
    {
        std::string text(static_cast<const char*>(data), std::min<std::uint32_t>(n, 4096));
        for (char& c : text)
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e)
                c = '.';
        return text;
    }
};

// ---------------------------------------------------------------------------
// The system under measurement.

// Hands the job its service proxies and notes when each job is removed.
class EndWatch : public job::component::IJobServicePlugin
{
public:
    bool prepareJob(job::AbstractJob& job) override
    {
        if (job::JobExecutionContext* context = job.getExecutionContext())
            context->setServiceProxies(proxies);
        return true;
    }
    void onJobStatusChanged(const job::component::JobStatusEvent& event) override
    {
        if (event._new_state != job::eJobStateRemoved)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_removed[event._job_id] = Clock::now();
        m_changed.notify_all();
    }
    void onJobQueueStatusChanged(const job::component::JobQueueStatusEvent&) override {}
    void onJobMovedInQueue(std::uint16_t, std::uint64_t, std::uint64_t) override {}
    void onJobQueuesInterrupted(std::uint32_t) override {}
    void onBeginEditJobQueueEntry(std::uint16_t, std::uint64_t, job::EJobState,
                                  std::shared_ptr<job::AbstractJob>&) override
    {
    }

    // When the job was removed; false when it was not within the limit.
    bool waitRemoved(std::uint64_t id, Clock::time_point& at, std::chrono::seconds limit)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_changed.wait_for(lock, limit, [&] { return m_removed.count(id) != 0; }))
            return false;
        at = m_removed[id];
        return true;
    }

    job::JobServiceProxies* proxies = nullptr;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::uint64_t, Clock::time_point> m_removed;
};

template <typename T> bool answered(const core::future<T>& future, T& value)
{
    return future.get(value, 60000);
}

bool passed(const core::future<bool>& step)
{
    bool ok = false;
    return answered(step, ok) && ok;
}

// Store, cell, result and job services on temporary roots, as the program
// wires them, with the tapped serial line in place of the plain one.
class PhotometricSystem
{
public:
    explicit PhotometricSystem(const benchsupport::TempRoots& roots) : m_roots(roots)
    {
        ::setenv("BRELANTIS_DATA_ROOT", roots.dataRoot().c_str(), 1);
        ::setenv("BRELANTIS_SYSFS_ROOT", roots.sysfsRoot().c_str(), 1);
        ::setenv("BRELANTIS_DEV_ROOT", roots.devRoot().c_str(), 1);
        g_InstrumentType.set(2); // the UV edition
        method::registerStepClasses();
        MethodHelper::setBeepOutput([](job::JobExecutionContext&, int) {});
        sample::SampleFactory::getInstance().registerCreator(sample::Sample::kType, &sample::Sample::create);
        resource::ResourceHandlerManager::clear();
    }
    ~PhotometricSystem()
    {
        if (m_jobsStarted) {
            bool ok = false;
            answered(jobProxy->systemShutdownInProgress(), ok);
            answered(jobProxy->systemShutdown(), ok);
        }
        jobScheduler.stop();
        if (m_life)
            passed(m_life->systemShutdown());
        resultScheduler.stop();
        cellScheduler.stop();
        result::ResultFactory::destroyInstance();
        MethodHelper::setBeepOutput(nullptr);
        resource::ResourceHandlerManager::clear();
        objectstorage::objectstoragemanager::destroyInstance();
    }
    PhotometricSystem(const PhotometricSystem&) = delete;
    PhotometricSystem& operator=(const PhotometricSystem&) = delete;

    // Empty when all is up, else what failed.
    std::string start()
    {
        std::filesystem::create_directories(m_roots.dataRoot() + "database");
        if (!objectstorage::objectstoragemanager::registerStorage(new objectstorage::objectstorageapp_sqlite(
                m_roots.dataRoot() + "database/database.sqlite", 1)) ||
            !resource::MethodResourceHandler::registerHandler() ||
            !resource::ResultResourceHandler::registerHandler() ||
            !device::component::registerAllDeviceProxyHandlers())
            return "the store";
        if (!m_manager.loadConfiguration(std::string(BRELANTIS_SOURCE_DIR) +
                                         "/resources/config/devices_simulator_linux.xml"))
            return "the device configuration";
        bool accepted = false;
        m_registry->registerDriver(accepted, new TappedSerialLine("ttyCell"));
        m_registry->registerDriver(accepted, new device::GpioDriverLevelFiles("gpiochip2"));
        m_registry->registerDriver(accepted, new device::GpioDriverLevelFiles("gpiochip3"));
        if (resource::ResourceHandlerManager::findHandler(
                resource::MeasureCellProxy_Session::getResourceType()) == nullptr)
            resource::ResourceHandlerManager::registerHandler(new resource::MeasureCellProxy_ResourceHandler());
        m_handler.addScheduler(&cellScheduler, "DriverManagerScheduler", "DriverManagerScheduler");
        cellScheduler.start();
        m_cellProvider.setResourceServiceProxy(resources);
        m_cellProvider.setDriverRegistryProxy(m_registry);
        m_cell = std::make_unique<device::component::MeasureCellVDD>(&m_cellProvider);
        m_life = std::make_unique<device::component::MeasureCellVDDLifeCycleProxy>(&cellScheduler, m_cell.get());
        if (!passed(m_life->systemStartInProgress()) || !m_cell->delegate() ||
            !m_cell->delegate()->waitConnected(60000))
            return "the measuring cell";
        if (!benchsupport::controlCell(m_roots, "position=1\nlid=1"))
            return "the simulated cell's control";

        m_resultProvider.setResourceServiceProxy(resources);
        m_resultProvider.setResultServiceInternalProxy(m_resultInternal);
        result::ResultFactory::destroyInstance(); // the result service registers the creators itself
        resultScheduler.start();
        bool ok = false;
        if (!answered(m_resultProxy->systemStartInProgress(), ok) || !ok)
            return "the result service";

        m_jobProvider.setJobServiceProxy(jobProxy);
        m_jobProvider.setJobServiceInternalProxy(m_jobInternal);
        m_jobProvider.setResourceServiceProxy(resources);
        m_jobProvider.setResultServiceProxy(m_resultProxy);
        m_proxies.setResourceServiceProxy(resources);
        m_proxies.setResultServiceProxy(m_resultProxy);
        m_proxies.setJobServiceProxy(jobProxy);
        plugin.proxies = &m_proxies;
        m_jobService.attachPlugin(&plugin);
        jobScheduler.start();
        job::component::EJobServiceStatus registered{};
        if (!answered(jobProxy->registerJobFactory(std::make_shared<job::JobFactory>()), registered) ||
            registered != job::component::eJobServiceStatusOk || !answered(jobProxy->systemStartInProgress(), ok) ||
            !ok || !answered(jobProxy->systemStarted(), ok) || !ok)
            return "the job service";
        m_jobsStarted = true;
        return {};
    }

    // Stores the method under its title's id, as the method screens do.
    bool store(const method::Method& m)
    {
        resource::MethodAddSession session;
        resources->requestSession(session);
        if (!session.isActive())
            return false;
        session.getMethod() = m;
        const bool stored = session.commit();
        resources->releaseSession(session);
        return stored;
    }

    // Starts the method on one sample "S1" in a saved rack with the screen as
    // the job's user; the job id, 0 when it was not created.
    std::uint64_t startOn(const method::Method& m, context::ContextBase* screen)
    {
        sample::SampleList samples;
        samples.addSample(std::make_unique<sample::Sample>("S1"));
        auto target = std::make_shared<job::JobExecutionTarget>(m, samples);
        auto user = std::make_shared<job::OmsJobUserContext>(0, "bench", job::JobUserContext::kRackModeSaved,
                                                             coreex::MetaData(), screen, false);
        job::component::JobServiceProxy::ScreateJob created;
        if (!answered(jobProxy->createJob(0, target, user), created) ||
            created.status != job::component::eJobServiceStatusOk)
            return 0;
        return created.jobId;
    }

    // The stored job status of the job's rack ("0": completed), empty when none.
    std::string jobStatus(std::uint64_t id)
    {
        resource::ResourceMetaDataList list;
        resources->getResources(list, resource::ResourceType(4, 4));
        for (const auto& entry : list.entries()) {
            std::string jobId, status;
            if (entry.metadata->getValue("job.id", jobId) && jobId == std::to_string(id) &&
                entry.metadata->getValue("job.status", status))
                return status;
        }
        return {};
    }

private:
    const benchsupport::TempRoots& m_roots;
    device::component::DriverManager m_manager;
    std::shared_ptr<device::component::DriverManagerDriverRegistryProxy> m_registry =
        std::make_shared<device::component::DriverManagerDriverRegistryProxy>(nullptr, &m_manager);
    coreex::CServiceHandler m_handler;

public:
    resource::component::ResourceService resourceService;
    std::shared_ptr<resource::component::ResourceServiceProxy> resources =
        std::make_shared<resource::component::ResourceServiceProxy>(&resourceService);
    core::mfcall_scheduler cellScheduler{"DriverManagerScheduler"};
    core::mfcall_scheduler resultScheduler{"ResultServiceScheduler"};
    core::mfcall_scheduler jobScheduler{"JobService_Scheduler"};
    EndWatch plugin;

private:
    device::component::MeasureCellVDDProxyProvider m_cellProvider{&m_handler};
    std::unique_ptr<device::component::MeasureCellVDD> m_cell;
    std::unique_ptr<device::component::MeasureCellVDDLifeCycleProxy> m_life;

    result::component::ResultServiceProxyProvider m_resultProvider;
    result::component::ResultService m_resultService{&m_resultProvider};
    std::shared_ptr<result::component::ResultServiceProxy> m_resultProxy =
        std::make_shared<result::component::ResultServiceProxy>(&resultScheduler, &m_resultService);
    std::shared_ptr<result::component::ResultServiceInternalProxy> m_resultInternal =
        std::make_shared<result::component::ResultServiceInternalProxy>(&resultScheduler, &m_resultService);

    job::component::JobServiceProxyProvider m_jobProvider{nullptr};
    job::component::JobService m_jobService{&m_jobProvider};

public:
    std::shared_ptr<job::component::JobServiceProxy> jobProxy =
        std::make_shared<job::component::JobServiceProxy>(&jobScheduler, &m_jobService);

private:
    std::shared_ptr<job::component::JobServiceInternalProxy> m_jobInternal =
        std::make_shared<job::component::JobServiceInternalProxy>(&jobScheduler, &m_jobService);
    job::JobServiceProxies m_proxies;
    bool m_jobsStarted = false;
};

// The program's file log as the program keeps it: queued, written by the
// logging thread into the data root's "logs/" folder, stopped before the
// roots go.
class ProgramLog
{
public:
    explicit ProgramLog(const benchsupport::TempRoots& roots)
    {
        std::filesystem::create_directories(roots.dataRoot() + "logs");
        core::log::logger_manager::instance()->start(roots.dataRoot() + "logs/bench");
    }
    ~ProgramLog() { core::log::logger_manager::instance()->shutdown(true); }
    ProgramLog(const ProgramLog&) = delete;
    ProgramLog& operator=(const ProgramLog&) = delete;
};

// ---------------------------------------------------------------------------
// The accounting of one run.

struct Interval
{
    double from;
    double to;
};

// Total length of the union of the intervals.
double unionLength(std::vector<Interval> spans)
{
    std::sort(spans.begin(), spans.end(), [](const Interval& a, const Interval& b) { return a.from < b.from; });
    double total = 0;
    double reach = -1e300;
    for (const Interval& s : spans) {
        const double from = std::max(s.from, reach);
        if (s.to > from)
            total += s.to - from;
        reach = std::max(reach, s.to);
    }
    return total;
}

// The parts of `within` that none of the spans cover.
std::vector<Interval> uncovered(std::vector<Interval> spans, Interval within)
{
    std::sort(spans.begin(), spans.end(), [](const Interval& a, const Interval& b) { return a.from < b.from; });
    std::vector<Interval> gaps;
    double at = within.from;
    for (const Interval& s : spans) {
        if (s.from > at)
            gaps.push_back({at, std::min(s.from, within.to)});
        at = std::max(at, s.to);
        if (at >= within.to)
            break;
    }
    if (at < within.to)
        gaps.push_back({at, within.to});
    gaps.erase(std::remove_if(gaps.begin(), gaps.end(), [](const Interval& g) { return g.to <= g.from; }),
               gaps.end());
    return gaps;
}

// The program's fixed waits that the bench takes off, by call site: each is
// a wait the cell's command or the step is defined with, not a poll.
const struct
{
    const char* site;
    const char* what;
} kNamedWaits[] = {
    {"MeasureCellVDDAdapter::ackAfterWait", "200 ms after SSIM (also SBCT, WTUA, RFLS...) before its reply is read"},
    {"MeasureCellVDDAdapter::getcuvettepos", "RSCT: 100 ms after sending, 200 ms before each reply read"},
    {"MeasureCellVDDAdapter::readIntegerReply", "200 ms after RGAN, RDWL or RFLW before the reply is read"},
    {"method::MF_Blank::executeImpl", "the blank step's 300 ms before it waits or finishes"},
    {"method::MF_Report::beforeMethodFunctionExecuteImpl", "the report step's 500 ms at its start"},
};

const char* namedWait(const std::string& site)
{
    for (const auto& wait : kNamedWaits)
        if (site.find(wait.site) != std::string::npos)
            return wait.site;
    return nullptr;
}

struct Command
{
    std::string code;       // the first four characters of the command
    std::string firstParam; // its first parameter
    Interval window;        // written -> last byte of its answer read
    int packages = 0;       // frames of its answer read
    double due = 0;         // written -> its last package due by the cell's waits
};

// The command's first parameter: "CODE<a,b>" -> "a".
std::string firstParameter(const std::string& line)
{
    const std::size_t open = line.find('<');
    if (open == std::string::npos)
        return {};
    const std::size_t end = line.find_first_of(",>", open + 1);
    return line.substr(open + 1, end == std::string::npos ? std::string::npos : end - open - 1);
}

// Frames of the command's answer in the bytes read.
int framesOf(const std::string& code, const std::string& read)
{
    const char* reply = device::MeasureCellProtocol::replyCode(
        static_cast<std::uint32_t>(std::max(0, device::MeasureCellProtocol::commandId(code))));
    if (reply == nullptr)
        return 0;
    int n = 0;
    for (std::size_t at = read.find(reply); at != std::string::npos; at = read.find(reply, at + 4))
        ++n;
    return n;
}

struct RunFigures
{
    double wall = 0;
    double cell = 0;       // union of the cell's own waits
    double line = 0;       // union of command written -> last byte of its answer read
    double namedWaits = 0; // the named fixed waits outside the cell's
    double overhead = 0;
    double beforeFirst = 0; // uncovered time before the first command
    double afterLast = 0;   // uncovered time after the last answer
    double between = 0;     // uncovered time between commands
    std::map<std::string, std::pair<int, double>> named;  // count, ms outside the cell's waits
    std::map<std::string, std::pair<int, double>> sleeps; // others: count, ms outside the cell's waits
    std::map<std::string, int> commands;
    std::vector<std::pair<double, std::string>> gaps; // uncovered gaps between commands, with their place
};

RunFigures account(const std::vector<TraceEvent>& events, Clock::time_point start, Clock::time_point end)
{
    RunFigures f;
    const Interval job{0, msSince(start, end)};
    f.wall = job.to;
    const auto clip = [&](double v) { return std::clamp(v, job.from, job.to); };

    std::vector<const TraceEvent*> line;
    for (const TraceEvent& e : events)
        if (e.kind != TraceEvent::sleep)
            line.push_back(&e);
    std::sort(line.begin(), line.end(), [](const TraceEvent* a, const TraceEvent* b) { return a->begin < b->begin; });
    std::vector<Command> commands;
    std::vector<std::string> answers; // bytes read after each command
    for (const TraceEvent* e : line) {
        if (e->kind == TraceEvent::write) {
            Command c;
            c.code = e->text.substr(0, 4);
            c.firstParam = firstParameter(e->text);
            c.window = {msSince(start, e->begin), msSince(start, e->end)};
            commands.push_back(c);
            answers.emplace_back();
            ++f.commands[c.code];
        } else if (!commands.empty() && !e->text.empty()) {
            commands.back().window.to = std::max(commands.back().window.to, msSince(start, e->end));
            answers.back() += e->text;
        }
    }
    // The cell's own time: from the command to its last package due, as the
    // simulated cell is told to wait.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        Command& c = commands[i];
        c.packages = framesOf(c.code, answers[i]);
        const double wait = static_cast<double>(cellsim::answerDelayMs(c.code, c.firstParam)) +
                            std::max(0, c.packages - 1) * static_cast<double>(cellsim::kDefaultPackageSpacingMs);
        c.due = c.window.from + wait;
    }
    std::vector<Interval> lineSpans, cellSpans;
    for (const Command& c : commands) {
        lineSpans.push_back({clip(c.window.from), clip(c.window.to)});
        cellSpans.push_back({clip(c.window.from), clip(c.due)});
    }
    f.cell = unionLength(cellSpans);
    f.line = unionLength(lineSpans);

    std::vector<Interval> covered = cellSpans;
    for (const TraceEvent& e : events) {
        if (e.kind != TraceEvent::sleep)
            continue;
        const Interval s{clip(msSince(start, e.begin)), clip(msSince(start, e.end))};
        if (s.to <= s.from)
            continue;
        double outside = 0;
        for (const Interval& g : uncovered(cellSpans, s))
            outside += g.to - g.from;
        const char* name = namedWait(e.text);
        auto& site = name != nullptr ? f.named[name] : f.sleeps[e.text];
        ++site.first;
        site.second += outside;
        if (name != nullptr)
            covered.push_back(s);
    }
    const double coveredLength = unionLength(covered);
    f.namedWaits = coveredLength - f.cell;
    f.overhead = f.wall - coveredLength;
    const double firstCommand = commands.empty() ? job.to : clip(commands.front().window.from);
    double lastAnswer = job.from;
    for (const Interval& s : cellSpans)
        lastAnswer = std::max(lastAnswer, s.to);
    for (const Interval& g : uncovered(covered, job)) {
        const double length = g.to - g.from;
        if (g.to <= firstCommand) {
            f.beforeFirst += length;
        } else if (g.from >= lastAnswer) {
            f.afterLast += length;
        } else {
            f.between += length;
            // Named by the commands around it.
            std::string before = "?", after = "?";
            for (const Command& c : commands) {
                if (std::max(c.due, c.window.from) <= g.from + 1e-9)
                    before = c.code;
                if (c.window.from >= g.to - 1e-9) {
                    after = c.code;
                    break;
                }
            }
            f.gaps.emplace_back(length, before + " -> " + after);
        }
    }
    return f;
}

// The events of a run in time order: ms since the job's creation, thread,
// what, and for reads and sleeps how long they took.
void printTrace(std::FILE* out, std::vector<TraceEvent> events, Clock::time_point start)
{
    std::sort(events.begin(), events.end(),
              [](const TraceEvent& a, const TraceEvent& b) { return a.begin < b.begin; });
    static const char* const kKinds[] = {"write", "read", "sleep"};
    for (const TraceEvent& e : events)
        std::fprintf(out, "%9.1f %7ld %-5s %7.1f  %.48s\n", msSince(start, e.begin), e.thread, kKinds[e.kind],
                     msSince(e.begin, e.end), e.text.c_str());
}

// The sites and gaps of one run, merged by name into running sums.
template <typename Map> void addInto(Map& sums, const Map& run)
{
    for (const auto& [name, value] : run) {
        sums[name].first += value.first;
        sums[name].second += value.second;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 5;
    bool dump = false;
    std::string logPath;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--log") == 0 && i + 1 < argc)
            logPath = argv[++i];
        else if (std::strcmp(argv[i], "--trace") == 0)
            dump = true;
    }
    {
        // The unwinder loads on its first use: not inside a timed sleep.
        void* frame[1];
        ::backtrace(frame, 1);
    }

    benchsupport::TempRoots roots;
    // The program's log goes to a file, as on the instrument; the report
    // keeps standard output.
    std::FILE* report = ::fdopen(::dup(STDOUT_FILENO), "w");
    if (logPath.empty())
        logPath = roots.dataRoot() + "program.log";
    std::fflush(stdout);
    if (report == nullptr || std::freopen(logPath.c_str(), "w", stdout) == nullptr)
        return 1;
    ProgramLog log(roots);
    benchsupport::Simulators sims(roots, {"measurecell-sim"});
    PhotometricSystem system(roots);
    if (const std::string failed = system.start(); !failed.empty()) {
        std::fprintf(stderr, "could not start %s\n", failed.c_str());
        return 1;
    }
    std::shared_ptr<method::Method> photometric;
    for (const auto& m : importexport::userMethods()) {
        std::string id;
        if (MethodHelper::getMethodId(*m, id) && id == "101")
            photometric = m;
    }
    // The slot as a user sets it up: the 10 mm cuvette (the slot's default
    // has no holder position, and no blank to measure against).
    std::shared_ptr<method::MFNode> path;
    if (photometric && MethodHelper::findMFByType(*photometric, method::MF_OpticalPath::kTypeId, path) >= 0)
        static_cast<method::MF_OpticalPath&>(*path).getRecord().m_cuvettePosition = eCuvettePosition_10mm;
    if (!photometric || !path || !system.store(*photometric)) {
        std::fprintf(stderr, "could not store method 101\n");
        return 1;
    }

    std::vector<double> overhead, wall, cell, line, waits, before, between, after;
    std::map<std::string, std::pair<int, double>> named, sleeps, gapSums;
    std::map<std::string, int> commandCounts;
    for (int round = 0; round <= rounds; ++round) {
        const bool warmUp = round == 0;
        testsupport::ScreenStandIn screen(system.jobProxy);
        testsupport::playMeasuringScreen(screen);
        Trace::instance().take();
        Trace::instance().setOn(true);
        const Clock::time_point start = Clock::now();
        const std::uint64_t id = system.startOn(*photometric, &screen);
        Clock::time_point end;
        const bool ended = id != 0 && system.plugin.waitRemoved(id, end, std::chrono::seconds(120));
        Trace::instance().setOn(false);
        const std::vector<TraceEvent> events = Trace::instance().take();
        const std::string status = ended ? system.jobStatus(id) : std::string();
        if (status != "0") {
            std::fprintf(stderr, "round %d: the job %s (status \"%s\")\n", round,
                         ended ? "ended incomplete" : "did not end", status.c_str());
            return 1;
        }
        const RunFigures f = account(events, start, end);
        if (dump && round == rounds)
            printTrace(report, events, start);
        std::fprintf(report, "%s: wall %.1f ms, the cell's waits %.1f ms, named waits %.1f ms, overhead %.1f ms\n",
                     warmUp ? "warm-up" : ("round " + std::to_string(round)).c_str(), f.wall, f.cell, f.namedWaits,
                     f.overhead);
        if (warmUp)
            continue;
        overhead.push_back(f.overhead);
        wall.push_back(f.wall);
        cell.push_back(f.cell);
        line.push_back(f.line);
        waits.push_back(f.namedWaits);
        before.push_back(f.beforeFirst);
        between.push_back(f.between);
        after.push_back(f.afterLast);
        addInto(named, f.named);
        addInto(sleeps, f.sleeps);
        for (const auto& [length, place] : f.gaps) {
            gapSums[place].first += 1;
            gapSums[place].second += length;
        }
        for (const auto& [code, n] : f.commands)
            commandCounts[code] += n;
    }

    using benchsupport::median;
    const double n = rounds;
    std::fprintf(report, "\none measurement of method \"101\" (blank and one sample), median of %d rounds:\n", rounds);
    std::fprintf(report, "  job wall time (create -> removed)       %8.1f ms\n", median(wall));
    std::fprintf(report, "  the cell's own waits (union)            %8.1f ms\n", median(cell));
    std::fprintf(report, "  command -> last byte read (union)       %8.1f ms\n", median(line));
    std::fprintf(report, "  the named fixed waits beside them       %8.1f ms\n", median(waits));
    std::fprintf(report, "  overhead                                %8.1f ms\n", median(overhead));
    std::fprintf(report, "    before the first command              %8.1f ms\n", median(before));
    std::fprintf(report, "    between commands                      %8.1f ms\n", median(between));
    std::fprintf(report, "    after the last answer                 %8.1f ms\n", median(after));
    std::fprintf(report, "commands per measurement:");
    for (const auto& [code, count] : commandCounts)
        std::fprintf(report, " %s %.1f", code.c_str(), count / n);
    std::fprintf(report, "\nthe cell's waits, named (tools/measurecell-sim): reply %lld ms, motor %lld ms, positioning %lld ms, "
                         "%lld ms between packages\n",
                 static_cast<long long>(cellsim::kReplyDelayMs), static_cast<long long>(cellsim::kMotorDelayMs),
                 static_cast<long long>(cellsim::kPositioningDelayMs),
                 static_cast<long long>(cellsim::kDefaultPackageSpacingMs));
    std::fprintf(report, "the program's named fixed waits (per measurement: count, ms outside the cell's waits):\n");
    for (const auto& wait : kNamedWaits) {
        const auto found = named.find(wait.site);
        const std::pair<int, double> sum = found != named.end() ? found->second : std::pair<int, double>{0, 0.0};
        std::fprintf(report, "  %-52s %5.1f %8.1f ms  (%s)\n", wait.site, sum.first / n, sum.second / n, wait.what);
    }
    if (!sleeps.empty()) {
        std::fprintf(report, "other sleeps, counted as overhead (per measurement: count, ms outside the cell's waits):\n");
        for (const auto& [site, sum] : sleeps)
            std::fprintf(report, "  %-60s %5.1f %8.1f ms\n", site.c_str(), sum.first / n, sum.second / n);
    }
    std::vector<std::pair<double, std::string>> gapList;
    for (const auto& [place, sum] : gapSums)
        gapList.emplace_back(sum.second / n, place + " (" + std::to_string(sum.first / rounds) + " gaps a run)");
    std::sort(gapList.rbegin(), gapList.rend());
    std::fprintf(report, "largest overhead between commands (per measurement):\n");
    for (std::size_t i = 0; i < gapList.size() && i < 8; ++i)
        std::fprintf(report, "  %-40s %8.1f ms\n", gapList[i].second.c_str(), gapList[i].first);

    const double figure = median(overhead);
    std::fprintf(report, "photometric overhead beyond the waits = %.1f ms, %.2f of 50 ms (goal: at most 1)\n", figure,
                figure / 50);
    return 0;
}
