// The measuring cell end to end: the component, its delegate and the leased
// proxy against the simulated cell on a real pseudo-terminal.
#include "cellcomp_rig.h"
#include "core/shutdown_latch.h"
#include "device/component/cell/InstrumentDeviceInfo.h"
#include "job/JobSamsara.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include <pthread.h>
#include <sched.h>

using cellcomp::CellSystem;
using cellcomp::kWaitMs;
using device::component::MeasureCellProxy;
using SwaveBlank = MeasureCellProxy::SwaveBlank;
using SwaveValue = MeasureCellProxy::SwaveValue;

namespace {

// The simulated cell's sample (see tools/measurecell-sim/OpticalModel.cpp).
double modelAbsorbance(uint32_t tenths)
{
    auto band = [](double x, double centre, double width) {
        const double d = (x - centre) / width;
        return std::exp(-d * d);
    };
    const double nm = tenths / 10.0;
    return 0.05 + 0.8 * band(nm, 546.0, 40.0) + 0.3 * band(nm, 260.0, 25.0);
}

std::vector<SwaveValue> measurePhotometric(CellSystem& sys, uint32_t mode,
                                           const std::vector<uint32_t>& wavelengths,
                                           errorhandling::ErrInfo& outcome)
{
    std::vector<SwaveBlank> blanks;
    for (uint32_t wl : wavelengths)
        blanks.push_back({wl, "3", "0"}); // gain 3, blank energy from the cell's own model
    auto done = sys.proxy->photometric(mode, wavelengths, blanks);
    std::vector<SwaveValue> values;
    EXPECT_TRUE(sys.collect([&] { return sys.proxy->resultObtained(); }, done, values));
    EXPECT_TRUE(done.get(outcome, kWaitMs));
    return values;
}

// A photometric measurement started on the connected cell's unit itself
// (no proxy): wavelengths from `from` up to `to` in steps of 2 nm, gain 3.
struct UnitPhotometric
{
    UnitPhotometric(CellSystem& sys, uint32_t from, uint32_t to)
        : unit(static_cast<device::component::IOpticalUnit*>(sys.cell.get()))
    {
        for (uint32_t w = from; w < to; w += 20) {
            wavelengths.push_back(w);
            blanks.push_back({w, "3", "0"});
        }
    }
    core::future<errorhandling::ErrInfo> start() { return unit->photometric(1, &wavelengths, &blanks); }

    device::component::IOpticalUnit* unit;
    std::vector<uint32_t> wavelengths;
    std::vector<SwaveBlank> blanks;
};

// A set of one processor.
const cpu_set_t* onlyProcessor(int processor)
{
    static thread_local cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor < 0 ? 0 : processor, &set);
    return &set;
}

} // namespace

TEST(CellComponent, ConnectsAtStartAndMeasuresAbsorbanceAndTransmission)
{
    CellSystem sys;
    ASSERT_TRUE(sys.started);
    ASSERT_TRUE(sys.proxy);
    ASSERT_TRUE(sys.connected());

    const auto codes = sys.codes();
    auto at = [&](const char* code) { return std::find(codes.begin(), codes.end(), code) - codes.begin(); };
    ASSERT_LT(at("RDVC"), static_cast<long>(codes.size()));
    EXPECT_LT(at("GTMA"), at("CONN"));
    EXPECT_LT(at("CONN"), at("RDVC"));
    EXPECT_EQ(device::component::g_instrumentDeviceInfo.reportedType(), 2u);
    bool started = false;
    sys.proxy->isCellStarted(started);
    EXPECT_TRUE(started);

    const std::vector<uint32_t> wavelengths{5460, 4000, 2600};
    errorhandling::ErrInfo outcome;
    const auto absorbance = measurePhotometric(sys, 1, wavelengths, outcome);
    EXPECT_TRUE(outcome.isOK());
    ASSERT_EQ(absorbance.size(), wavelengths.size());
    for (std::size_t i = 0; i < wavelengths.size(); ++i) {
        EXPECT_EQ(absorbance[i]._wavelength, wavelengths[i]);
        EXPECT_NEAR(std::stod(absorbance[i]._value), modelAbsorbance(wavelengths[i]), 0.005)
            << wavelengths[i];
    }
    const auto transmission = measurePhotometric(sys, 2, wavelengths, outcome);
    EXPECT_TRUE(outcome.isOK());
    ASSERT_EQ(transmission.size(), wavelengths.size());
    for (std::size_t i = 0; i < wavelengths.size(); ++i)
        EXPECT_NEAR(std::stod(transmission[i]._value),
                    100.0 * std::pow(10.0, -modelAbsorbance(wavelengths[i])), 0.2);

    // Nothing runs any more: collecting answers at once with an error.
    MeasureCellProxy::SresultObtained late;
    ASSERT_TRUE(sys.proxy->resultObtained().get(late, kWaitMs));
    EXPECT_TRUE(late._err.isError());
}

// An identity reply that does not come in time (lost, or late on a busy
// line) is asked for again within the same connect sequence. (A loaded
// machine can make the second reply late too: then it is asked once more.)
TEST(CellComponent, UnansweredIdentityRequestIsAskedAgainWithinTheConnect)
{
    CellSystem sys("lost-identity");
    ASSERT_TRUE(sys.connected());
    const auto codes = sys.codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "GTMA"), 1);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "CONN"), 1);
    EXPECT_GE(std::count(codes.begin(), codes.end(), "RDVC"), 2);
}

// The cell thread may read a reply before the caller asks for the outcome
// (any wake-up of the thread reads it): the outcome waits for the caller.
TEST(CellComponent, AReplyReadBeforeTheCallerAsksIsStillItsOutcome)
{
    CellSystem sys;
    ASSERT_TRUE(sys.connected());
    auto* unit = static_cast<device::component::IOpticalUnit*>(sys.cell.get());
    bool sent = false;
    unit->connect(sent);
    ASSERT_TRUE(sent);
    unit->resultObtained(); // wakes the cell thread, which reads the reply
    ASSERT_TRUE(
        celltest::pollUntil([&] { return sys.cell->cellState() == device::component::eCellStateStopped; }));
    errorhandling::ErrInfo err;
    ASSERT_TRUE(unit->errInfoObtained().get(err, 0));
    EXPECT_TRUE(err.isOK()) << err.getGroup() << "/" << err.getSub();
    // Taken once: asked again at rest, it is refused.
    ASSERT_TRUE(unit->errInfoObtained().get(err, 0));
    EXPECT_TRUE(err.equals(41, 188));
}

TEST(CellComponent, ScanBlankAndScanGiveEveryPoint)
{
    CellSystem sys;
    ASSERT_TRUE(sys.connected());
    auto blankDone = sys.proxy->scanBlank(decfloat("400"), decfloat("500"), decfloat("1"), 3);
    std::vector<SwaveBlank> blanks;
    ASSERT_TRUE(sys.collect([&] { return sys.proxy->blanksObtained(); }, blankDone, blanks));
    errorhandling::ErrInfo outcome;
    ASSERT_TRUE(blankDone.get(outcome, kWaitMs));
    EXPECT_TRUE(outcome.isOK());
    ASSERT_EQ(blanks.size(), 101u);
    EXPECT_EQ(blanks.front()._wavelength, 4000u);
    EXPECT_EQ(blanks.back()._wavelength, 5000u);

    bool accepted = false;
    ASSERT_TRUE(sys.proxy->sendscanblank(blanks).get(accepted, kWaitMs));
    EXPECT_TRUE(accepted);
    auto done = sys.proxy->scan(1, decfloat("400"), decfloat("500"), decfloat("1"), 3);
    std::vector<SwaveValue> points;
    ASSERT_TRUE(sys.collect([&] { return sys.proxy->resultObtained(); }, done, points));
    ASSERT_TRUE(done.get(outcome, kWaitMs));
    EXPECT_TRUE(outcome.isOK());
    ASSERT_EQ(points.size(), 101u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        ASSERT_EQ(points[i]._wavelength, 4000u + 10u * i);
        EXPECT_NEAR(std::stod(points[i]._value), modelAbsorbance(points[i]._wavelength), 0.01);
    }
}

TEST(CellComponent, EnergiesAndCalibrationsComplete)
{
    CellSystem sys;
    ASSERT_TRUE(sys.connected());

    auto energyDone = sys.proxy->measureEnergy(3, {4000, 5000, 6000});
    std::vector<MeasureCellProxy::SwaveEnergy> energies;
    ASSERT_TRUE(sys.collect([&] { return sys.proxy->energyObtained(); }, energyDone, energies));
    errorhandling::ErrInfo outcome;
    ASSERT_TRUE(energyDone.get(outcome, kWaitMs));
    EXPECT_TRUE(outcome.isOK());
    ASSERT_EQ(energies.size(), 3u);
    EXPECT_EQ(energies[1]._wavelength, 5000u);
    EXPECT_GT(std::stod(energies[1]._sampleEnergy), 0.0);

    MeasureCellProxy::SdarkcurCalib dark;
    ASSERT_TRUE(sys.proxy->darkcurCalib().get(dark, kWaitMs));
    EXPECT_TRUE(dark._err.isOK());
    EXPECT_FALSE(dark._value.empty());

    MeasureCellProxy::SsysbaselineCalib baseline;
    ASSERT_TRUE(sys.proxy->sysbaselineCalib().get(baseline, kWaitMs));
    EXPECT_TRUE(baseline._err.isOK());
    EXPECT_TRUE(baseline._ok);
    EXPECT_EQ(baseline._values.size(), (10000u - 1900u) / 10u + 1u);

    MeasureCellProxy::SlightSoureEnergy lamp;
    ASSERT_TRUE(sys.proxy->lightSoureEnergy(true).get(lamp, kWaitMs));
    EXPECT_EQ(lamp._status, 2u);
    EXPECT_EQ(lamp._lightLevel, 3u);

    device::component::EInitialState positioned = device::component::eInitialStateUnknown;
    ASSERT_TRUE(sys.proxy->filterDiscPosition().get(positioned, kWaitMs));
    EXPECT_EQ(positioned, device::component::eInitialStateSuccess);
    ASSERT_TRUE(sys.proxy->switchWavelength(4500).get(outcome, kWaitMs));
    EXPECT_TRUE(outcome.isOK());
    int32_t wavelength = 0;
    bool ok = false;
    sys.proxy->getCurrentWavelength(wavelength, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(wavelength, 4500);
}

// A cell that stops streaming half-way keeps the operation busy: requests
// are refused with their codes, the line belongs to the operation, and stop
// sends the cell's stop command and releases every waiting caller.
TEST(CellComponent, BusyCellRefusesAndStopEndsTheMeasurement)
{
    CellSystem sys("normal", 100000);
    ASSERT_TRUE(sys.connected());
    ASSERT_TRUE(sys.rig.control("mode=stop-mid-stream"));
    auto done = sys.proxy->scan(1, decfloat("400"), decfloat("500"), decfloat("1"), 3);
    // The cell sends five of the answer's eleven packages (50 of 101 points)
    // and falls silent; the last arming stays open.
    std::vector<SwaveValue> received;
    while (received.size() < 50u) {
        MeasureCellProxy::SresultObtained answer;
        ASSERT_TRUE(sys.proxy->resultObtained().get(answer, kWaitMs)) << received.size();
        ASSERT_TRUE(answer._err.isOK());
        received.insert(received.end(), answer._values.begin(), answer._values.end());
    }
    EXPECT_EQ(received.size(), 50u);
    core::future<MeasureCellProxy::SresultObtained> waiting = sys.proxy->resultObtained();
    EXPECT_EQ(sys.cell->cellState(), device::component::eCellStateScan);

    // Nothing of what follows reaches the line: the running scan owns it.
    const std::size_t sentBefore = sys.codes().size();
    struct Refusal
    {
        core::future<errorhandling::ErrInfo> future;
        uint32_t group;
        uint16_t sub;
    };
    std::vector<Refusal> refusals{
        {sys.proxy->photometric(1, {5460}, {{5460, "3", "0"}}), 41, 183},
        {sys.proxy->calibrateBlank({5460}), 41, 185},
        {sys.proxy->scanBlank(decfloat("400"), decfloat("500"), decfloat("1"), 3), 41, 187},
        {sys.proxy->scan(1, decfloat("400"), decfloat("500"), decfloat("1"), 3), 10, 181},
        {sys.proxy->measureEnergy(3, {5000}), 41, 198},
        {sys.proxy->switchWavelength(5000), 41, 194},
        {sys.proxy->switchFilterDisc(2), 41, 196},
    };
    for (const Refusal& r : refusals) {
        errorhandling::ErrInfo err;
        ASSERT_TRUE(r.future.get(err, kWaitMs));
        EXPECT_TRUE(err.equals(r.group, r.sub))
            << r.group << "/" << r.sub << " got " << err.getGroup() << "/" << err.getSub();
    }
    bool moved = true;
    ASSERT_TRUE(sys.proxy->rotateFilterMoto(10).get(moved, kWaitMs));
    EXPECT_FALSE(moved);
    bool prepared = true;
    ASSERT_TRUE(sys.proxy->singleModeParamSet(1, 2).get(prepared, kWaitMs));
    EXPECT_FALSE(prepared);
    auto positioned = device::component::eInitialStateUnknown;
    ASSERT_TRUE(sys.proxy->filterDiscPosition().get(positioned, kWaitMs));
    EXPECT_EQ(positioned, device::component::eInitialStateFailed);
    std::string energy;
    bool ok = true;
    sys.proxy->getCurrentEnergy(energy, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(sys.codes().size(), sentBefore);
    EXPECT_EQ(sys.cell->cellState(), device::component::eCellStateScan);

    errorhandling::ErrInfo stopped;
    sys.proxy->stop(stopped);
    EXPECT_TRUE(sys.receivesLast("STPM"));
    EXPECT_TRUE(stopped.isOK());
    errorhandling::ErrInfo outcome;
    ASSERT_TRUE(done.get(outcome, kWaitMs));
    EXPECT_EQ(outcome.getGroup(), errorhandling::errUserAborted);
    MeasureCellProxy::SresultObtained last;
    ASSERT_TRUE(waiting.get(last, kWaitMs));
    EXPECT_EQ(last._err.getGroup(), errorhandling::errUserAborted);
    EXPECT_EQ(sys.cell->cellState(), device::component::eCellStateStopped);

    ASSERT_TRUE(sys.rig.control("mode=normal"));
    auto again = sys.proxy->photometric(1, {5460}, {{5460, "3", "0"}});
    std::vector<SwaveValue> values;
    ASSERT_TRUE(sys.collect([&] { return sys.proxy->resultObtained(); }, again, values));
    ASSERT_TRUE(again.get(outcome, kWaitMs));
    EXPECT_TRUE(outcome.isOK());
    EXPECT_EQ(values.size(), 1u);
}

// A measurement whose answer stops part way (the cell stops streaming, or
// the answer's last package is lost on the line) did not come whole: once
// the no-progress watchdog would give it up, its answer is refused and the
// operation ends as failed with the read's error, no watchdog's hardware
// error; a cell of which nothing came fell silent and gets the watchdog's
// time-out. Either way the next request starts afresh.
TEST(CellComponent, AnAnswerCutShortIsRefusedAndASilentCellTimesOutAndBothRecover)
{
    const struct
    {
        const char* control;
        bool scan;
        bool refused; // else the watchdog's time-out
    } cases[] = {
        {"mode=stop-mid-stream", true, true},
        // Still at it: the refusal asks the cell to end it, or the next
        // measurement finds it busy.
        {"mode=stall-mid-stream", true, true},
        {"lose=SSPL@last", true, true},
        {"lose=MSPL@last", false, true},
        {"mode=silent", false, false},
    };
    CellSystem sys("normal", 10);
    ASSERT_TRUE(sys.connected());
    for (const auto& c : cases) {
        core::future<errorhandling::ErrInfo> watchdog;
        ASSERT_TRUE(sys.cell->setErrorInfoFuture(watchdog));
        ASSERT_TRUE(sys.rig.control(c.control)) << c.control;
        auto done = c.scan ? sys.proxy->scan(1, decfloat("330"), decfloat("1000"), decfloat("1"), 3)
                           : sys.proxy->photometric(1, {5460, 6000}, {{5460, "3", "0"}, {6000, "3", "0"}});
        std::vector<SwaveValue> points;
        sys.collect([&] { return sys.proxy->resultObtained(); }, done, points);
        errorhandling::ErrInfo outcome;
        ASSERT_TRUE(done.get(outcome, kWaitMs)) << c.control;
        errorhandling::ErrInfo fired;
        if (c.refused) {
            EXPECT_TRUE(outcome.isRefusedAnswer())
                << c.control << ": " << outcome.getGroup() << "/" << outcome.getSub();
            EXPECT_FALSE(points.empty()) << c.control << ": part of it came";
            EXPECT_FALSE(watchdog.get(fired, 0))
                << c.control << ": " << fired.getGroup() << "/" << fired.getSub();
            EXPECT_EQ(sys.cell->cellState(), device::component::eCellStateStopped) << c.control;
        } else {
            EXPECT_TRUE(outcome.equals(errorhandling::errConnectionTimeOut, 231)) << c.control;
            ASSERT_TRUE(watchdog.get(fired, kWaitMs)) << c.control;
            EXPECT_TRUE(fired.equals(errorhandling::errConnectionTimeOut, 231)) << c.control;
            EXPECT_EQ(sys.cell->cellState(), device::component::eCellStateError) << c.control;
        }

        ASSERT_TRUE(sys.rig.control("mode=normal\nlose=")) << c.control;
        errorhandling::ErrInfo err;
        ASSERT_TRUE(sys.proxy->switchWavelength(5000).get(err, kWaitMs)) << c.control;
        EXPECT_TRUE(err.isOK()) << c.control << ": " << err.getGroup() << "/" << err.getSub();
        EXPECT_TRUE(celltest::pollUntil([&] {
            return sys.cell->cellState() == device::component::eCellStateStopped;
        })) << c.control;
        auto again = sys.proxy->photometric(1, {5460}, {{5460, "3", "0"}});
        std::vector<SwaveValue> values;
        ASSERT_TRUE(sys.collect([&] { return sys.proxy->resultObtained(); }, again, values)) << c.control;
        ASSERT_TRUE(again.get(outcome, kWaitMs)) << c.control;
        EXPECT_TRUE(outcome.isOK()) << c.control << ": " << outcome.getGroup() << "/" << outcome.getSub();
        EXPECT_EQ(values.size(), 1u) << c.control << ": the next answer read whole";
    }
}

// While the cell thread polls a silent cell for a reply, each of its passes
// waits out the line's quiet window, longer than its tick: the step's stop
// sequence (lid detection off, then the stop) gets in after the pass under
// way, not only once the watchdog has ended the polling. The watchdog counts
// the thread's passes, not time: the stop, asked for a few passes after the
// start, gets in long before the 40th, while a mutex that the thread takes
// back at once after each pass keeps it out until the watchdog fires. No
// pass of the thread begins between the stop's asking, while a pass is under
// way, and its getting in.
TEST(CellComponent, AStopGetsInWhileTheCellThreadWaitsForASilentCell)
{
    CellSystem sys("normal", 40);
    ASSERT_TRUE(sys.connected());
    // The watchdog tells here when it ended the polling.
    core::future<errorhandling::ErrInfo> watchdog;
    ASSERT_TRUE(sys.cell->setErrorInfoFuture(watchdog));
    ASSERT_TRUE(sys.rig.control("mode=silent"));
    auto prepared = sys.proxy->singleModeParamSet(3, 1);
    ASSERT_TRUE(celltest::pollUntil([&] {
        return sys.received("SSPA") &&
               sys.cell->cellState() == device::component::eCellStateSingleModeParamSet;
    }));
    // The operation's outcome as the component sets it: by the stop, or by
    // the watchdog when the stop got in only after it.
    const auto outcome = sys.cell->errInfoObtained();

    bool closed = false;
    sys.proxy->isDetectlid(false, closed);
    // The stop is asked for while a pass is under way: the pass goes on only
    // once the stop waits for the cell. Every pass that begins after it while
    // the operation still runs has overtaken the stop. The stop's thread and
    // the cell thread share one processor, the stop's thread of the lowest
    // priority: it runs only while the cell thread waits, so a mutex that
    // lets the cell thread take it back at once lets it overtake every time.
    std::atomic<int> phase{0}; // 1: for the next pass, 2: the stop asked for
    std::atomic<int> overtaking{0};
    std::atomic<int> processor{-1};
    std::promise<void> passUnderWay;
    cpu_set_t cellProcessors;
    sys.cell->setPassHookForTesting([&] {
        if (phase == 1) {
            phase = 2;
            ::pthread_getaffinity_np(::pthread_self(), sizeof cellProcessors, &cellProcessors);
            processor = ::sched_getcpu();
            ::pthread_setaffinity_np(::pthread_self(), sizeof(cpu_set_t), onlyProcessor(processor));
            passUnderWay.set_value();
            EXPECT_TRUE(testsupport::eventually([&] { return sys.cell->requestsWaitingForTesting() > 0; }));
        } else if (phase == 2) {
            if (sys.cell->cellState() == device::component::eCellStateSingleModeParamSet)
                ++overtaking;
            else
                phase = 3;
            ::pthread_setaffinity_np(::pthread_self(), sizeof cellProcessors, &cellProcessors);
        }
    });
    phase = 1;
    if (passUnderWay.get_future().wait_for(std::chrono::milliseconds(kWaitMs)) != std::future_status::ready) {
        sys.cell->setPassHookForTesting(nullptr);
        FAIL() << "no pass of the cell thread began";
    }
    errorhandling::ErrInfo stopped;
    std::thread stopping([&] {
        ::pthread_setaffinity_np(::pthread_self(), sizeof(cpu_set_t), onlyProcessor(processor));
        const sched_param lowest{};
        ::pthread_setschedparam(::pthread_self(), SCHED_IDLE, &lowest);
        sys.proxy->stop(stopped);
    });
    stopping.join();
    sys.cell->setPassHookForTesting(nullptr);
    EXPECT_EQ(overtaking.load(), 0) << "passes of the cell thread got in before the stop";
    errorhandling::ErrInfo ended;
    ASSERT_TRUE(outcome.get(ended, 0));
    EXPECT_EQ(ended.getGroup(), errorhandling::errUserAborted)
        << "ended by " << ended.getGroup() << "/" << ended.getSub();
    errorhandling::ErrInfo fired;
    EXPECT_FALSE(watchdog.get(fired, 0))
        << "the stop got in only after the watchdog (" << fired.getGroup() << "/" << fired.getSub() << ")";
    EXPECT_TRUE(stopped.isOK()) << stopped.getGroup() << "/" << stopped.getSub();
    EXPECT_TRUE(sys.receivesLast("STPM"));
    EXPECT_EQ(sys.cell->cellState(), device::component::eCellStateStopped);
    bool accepted = true;
    ASSERT_TRUE(prepared.get(accepted, kWaitMs));
    EXPECT_FALSE(accepted);
}

// Once the shutdown has begun, neither a connect nor a boot-loader command
// goes out, whoever asks (the supervisor's look at the line may have waited
// out the cell thread's pass meanwhile).
TEST(CellComponent, NoConnectGoesOutOnceTheShutdownHasBegun)
{
    CellSystem sys;
    ASSERT_TRUE(sys.connected());
    const std::size_t connects = sys.count("CONN");
    const std::size_t bootLoaders = sys.count("GTMA");
    core::shutdown_latch::raise("test");
    bool sent = true;
    sys.cell->connect(sent);
    EXPECT_FALSE(sent);
    sent = true;
    sys.cell->bootloaderack(sent);
    EXPECT_FALSE(sent);
    core::shutdown_latch::lowerForTesting();
    // A request after them has reached the cell: so would they have.
    const std::size_t moves = sys.count("GTWL");
    errorhandling::ErrInfo err;
    ASSERT_TRUE(sys.proxy->switchWavelength(5000).get(err, kWaitMs));
    ASSERT_TRUE(celltest::pollUntil([&] { return sys.count("GTWL") > moves; }));
    EXPECT_EQ(sys.count("CONN"), connects);
    EXPECT_EQ(sys.count("GTMA"), bootLoaders);
}

// Values that arrive while nobody collects are kept, and a refused request
// does not throw away those of the measurement that runs.
TEST(CellComponent, UncollectedValuesSurviveARefusedRequest)
{
    CellSystem sys;
    ASSERT_TRUE(sys.connected());
    // A hundred packages, 2 s of streaming: the refusal below comes while
    // the measurement runs, also on a loaded machine.
    UnitPhotometric run(sys, 4000, 6000);
    const std::vector<uint32_t>& wavelengths = run.wavelengths;
    auto* unit = run.unit;
    auto done = run.start();
    device::component::IOpticalUnit::Sresult firstPackage;
    {
        auto armed = unit->resultObtained();
        ASSERT_TRUE(armed.get(firstPackage, kWaitMs));
    }
    // Nobody collects for a while: the packages stay with the component.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    auto refused = run.start();
    errorhandling::ErrInfo err;
    ASSERT_TRUE(refused.get(err, 0));
    EXPECT_TRUE(err.equals(41, 183));
    ASSERT_TRUE(done.get(err, kWaitMs));
    EXPECT_TRUE(err.isOK());

    std::vector<SwaveValue> values = firstPackage._values;
    EXPECT_LT(values.size(), wavelengths.size());
    device::component::IOpticalUnit::Sresult rest;
    ASSERT_TRUE(unit->resultObtained().get(rest, kWaitMs));
    // The rest an ended measurement left is its last delivery; nothing follows.
    EXPECT_FALSE(firstPackage._last);
    EXPECT_TRUE(rest._last);
    values.insert(values.end(), rest._values.begin(), rest._values.end());
    ASSERT_EQ(values.size(), wavelengths.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(values[i]._wavelength, wavelengths[i]);
}

// A caller that took every value before the measurement ended and asks
// again afterwards learns the end at once (an empty last delivery), not
// silence or the wrong-state error.
TEST(CellComponent, AnArmingAfterTheEndOfADeliveredMeasurementLearnsTheEnd)
{
    CellSystem sys;
    ASSERT_TRUE(sys.connected());
    UnitPhotometric run(sys, 4000, 4100);
    const std::vector<uint32_t>& wavelengths = run.wavelengths;
    auto* unit = run.unit;
    auto done = run.start();
    std::size_t taken = 0;
    device::component::IOpticalUnit::Sresult batch;
    auto armed = unit->resultObtained();
    for (;;) {
        ASSERT_TRUE(armed.get(batch, kWaitMs)) << "after " << taken << " values";
        ASSERT_TRUE(batch._error.isOK()) << batch._error.getGroup() << "/" << batch._error.getSub();
        taken += batch._values.size();
        if (batch._last)
            break;
        // Every value in: the next request goes out only after the end.
        if (taken == wavelengths.size()) {
            errorhandling::ErrInfo err;
            ASSERT_TRUE(done.get(err, kWaitMs));
            EXPECT_TRUE(err.isOK());
        }
        armed = unit->resultObtained();
    }
    EXPECT_EQ(taken, wavelengths.size());
}

// Packages the cell thread read while nobody held an arming (a loaded
// machine, or the moment between two armings) go to the next arming at
// once, not with the next package: a cell that pauses a minute after its
// first package still delivers that package.
TEST(CellComponent, PackagesReadBeforeAnArmingAreHandedToItAtOnce)
{
    using Unit = device::component::IOpticalUnit;
    CellSystem sys;
    ASSERT_TRUE(sys.connected());
    ASSERT_TRUE(sys.rig.control("pace=60000"));
    auto* unit = static_cast<Unit*>(sys.cell.get());
    std::vector<uint32_t> wavelengths{4000, 5000, 6000};
    std::vector<SwaveBlank> blanks{{4000, "3", "0"}, {5000, "3", "0"}, {6000, "3", "0"}};
    // The first wavelength of the first arming's values.
    const auto firstOf = [](const auto& record, std::size_t& size) {
        size = record.size();
        return record.empty() ? 0u : record.front()._wavelength;
    };
    const struct
    {
        const char* code;
        std::function<core::future<errorhandling::ErrInfo>()> start;
        std::function<void()> dropArming; // an arming nobody holds
        std::function<uint32_t(errorhandling::ErrInfo&, std::size_t&)> arm;
    } cases[] = {
        {"MSPL", [&] { return unit->photometric(1, &wavelengths, &blanks); }, [&] { unit->resultObtained(); },
         [&](errorhandling::ErrInfo& err, std::size_t& size) {
             Unit::Sresult r;
             EXPECT_TRUE(unit->resultObtained().get(r, kWaitMs));
             err = r._error;
             return firstOf(r._values, size);
         }},
        {"MBLK", [&] { return unit->calibblank(&wavelengths); }, [&] { unit->blanksObtained(); },
         [&](errorhandling::ErrInfo& err, std::size_t& size) {
             Unit::Sblank r;
             EXPECT_TRUE(unit->blanksObtained().get(r, kWaitMs));
             err = r._error;
             return firstOf(r._blank, size);
         }},
        {"MENG", [&] { return unit->measureEnergy(3, wavelengths); }, [&] { unit->energyObtained(); },
         [&](errorhandling::ErrInfo& err, std::size_t& size) {
             Unit::Senergy r;
             EXPECT_TRUE(unit->energyObtained().get(r, kWaitMs));
             err = r._error;
             return firstOf(r._energies, size);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::size_t sent = sys.count(c.code);
        bool monitoring = false;
        unit->resumeDataMonitor(monitoring); // as the delegate does before an operation
        ASSERT_TRUE(monitoring);
        // An arming made and dropped before the package comes: dropped after
        // the command, it could take a package the cell thread had read
        // already (arming hands over what was read) and lose it with itself.
        c.dropArming();
        device::MeasureCellProtocol& protocol = *sys.cell->adapter()->protocol();
        const uint64_t read = protocol.packagesDeliveredForTesting();
        auto done = c.start();
        ASSERT_TRUE(celltest::pollUntil([&] { return sys.count(c.code) > sent; }));
        // The cell answers its first package 10 ms after the command; the
        // cell thread reads it, with nobody to hand it to.
        ASSERT_TRUE(celltest::pollUntil([&] { return protocol.packagesDeliveredForTesting() > read; }));
        errorhandling::ErrInfo err;
        std::size_t size = 0;
        EXPECT_EQ(c.arm(err, size), 4000u);
        EXPECT_TRUE(err.isOK()) << err.getGroup() << "/" << err.getSub();
        EXPECT_EQ(size, 1u);
        bool stopped = false;
        unit->stop(stopped);
        EXPECT_TRUE(stopped);
        errorhandling::ErrInfo outcome;
        ASSERT_TRUE(done.get(outcome, kWaitMs));
        EXPECT_EQ(sys.cell->cellState(), device::component::eCellStateStopped);
    }
}

TEST(CellComponent, LidOpenedDuringMeasurementStopsBothParties)
{
    CellSystem sys("normal", 100000);
    ASSERT_TRUE(sys.connected());
    JobSamsara& arbitration = JobSamsara::instance();
    arbitration.resetForTesting();
    MeasureCellProxy::SgetlidStatus lid;
    ASSERT_TRUE(sys.proxy->getlidStatus().get(lid, kWaitMs)); // detection off: answered at once
    EXPECT_TRUE(lid._error.isError());

    bool closed = false;
    sys.proxy->isDetectlid(true, closed);
    EXPECT_TRUE(closed);
    EXPECT_EQ(arbitration.state(), 1);
    auto opened = sys.proxy->getlidStatus();
    ASSERT_TRUE(sys.rig.control("mode=stop-mid-stream"));
    ASSERT_TRUE(jobSamsaraAdventure(21));
    auto done = sys.proxy->scan(1, decfloat("400"), decfloat("500"), decfloat("1"), 3);
    MeasureCellProxy::SresultObtained first;
    ASSERT_TRUE(sys.proxy->resultObtained().get(first, kWaitMs));

    ASSERT_TRUE(sys.rig.control("lid=0"));
    ASSERT_TRUE(opened.get(lid, kWaitMs));
    EXPECT_EQ(lid._isclosed, 0);
    EXPECT_EQ(arbitration.state(), 3);
    EXPECT_EQ(arbitration.waitingMask(), 3u);
    sys.proxy->readLidStatus(closed); // the passed-on state while the job runs
    EXPECT_FALSE(closed);

    // Closing again is held back while the parties stop.
    auto closedAgain = sys.proxy->getlidStatus();
    ASSERT_TRUE(sys.rig.control("lid=1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(closedAgain.isReady());

    errorhandling::ErrInfo stopped;
    sys.proxy->stop(stopped); // returns once both parties have reported
    EXPECT_EQ(arbitration.state(), 4);
    EXPECT_EQ(arbitration.waitingMask(), 0u);
    EXPECT_TRUE(sys.receives("STPM"));
    errorhandling::ErrInfo outcome;
    ASSERT_TRUE(done.get(outcome, kWaitMs));
    EXPECT_EQ(outcome.getGroup(), errorhandling::errUserAborted);
    ASSERT_TRUE(closedAgain.get(lid, kWaitMs));
    EXPECT_EQ(lid._isclosed, 1);

    sys.proxy->isDetectlid(false, closed);
    EXPECT_TRUE(arbitration.isIdle());
    arbitration.resetForTesting();
}

// Failed replies leave the cell in its error state, which only a connection
// request leaves; stop and the completion future answer by the state.
TEST(CellComponent, FailedRepliesAndTheErrorState)
{
    CellSystem sys;
    ASSERT_TRUE(sys.connected());
    auto* unit = static_cast<device::component::IOpticalUnit*>(sys.cell.get());
    bool ok = false;
    std::size_t sent = sys.codes().size();
    unit->stop(ok); // resting: nothing to stop
    EXPECT_TRUE(ok);
    EXPECT_EQ(sys.codes().size(), sent);

    ASSERT_TRUE(sys.rig.control("mode=busy"));
    struct Case
    {
        std::function<core::future<errorhandling::ErrInfo>()> start;
        uint32_t group;
        uint16_t sub;
    };
    const Case cases[] = {
        {[&] { return unit->switchWavelength(5000); }, 5, 229},
        {[&] { return unit->rotateFilterMoto(10); }, 4, 227},
        {[&] { return unit->rotateGratingMoto(10); }, 5, 228},
    };
    for (const Case& c : cases) {
        errorhandling::ErrInfo err;
        ASSERT_TRUE(c.start().get(err, kWaitMs));
        EXPECT_TRUE(err.equals(c.group, c.sub)) << err.getGroup() << "/" << err.getSub();
        ASSERT_TRUE(
            celltest::pollUntil([&] { return sys.cell->cellState() == device::component::eCellStateError; }));
        // The error state refuses the next move and cannot be stopped.
        ASSERT_TRUE(unit->switchFilterDisc(1).get(err, 0));
        EXPECT_TRUE(err.equals(41, 196));
        ASSERT_TRUE(unit->errInfoObtained().get(err, 0));
        EXPECT_TRUE(err.equals(41, 188));
        sent = sys.codes().size();
        unit->stop(ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(sys.codes().size(), sent);
        // A connection request leaves it.
        ASSERT_TRUE(sys.rig.control("mode=normal"));
        unit->connect(ok);
        EXPECT_TRUE(ok);
        ASSERT_TRUE(unit->errInfoObtained().get(err, kWaitMs));
        EXPECT_TRUE(err.isOK());
        ASSERT_TRUE(celltest::pollUntil(
            [&] { return sys.cell->cellState() == device::component::eCellStateStopped; }));
        ASSERT_TRUE(sys.rig.control("mode=busy"));
    }
}

// The simulated cell's samples and bench faults, set through its control
// file, as the performance tests see them (absorbance at one wavelength,
// against the cell's own blank).
TEST(CellComponent, BenchSamplesAndFaults)
{
    CellSystem sys;
    ASSERT_TRUE(sys.connected());
    // Against a blank the cell measured first, as the method steps measure.
    const auto absorbanceAt = [&](uint32_t tenths) {
        auto blankDone = sys.proxy->calibrateBlank({tenths});
        std::vector<SwaveBlank> blanks;
        EXPECT_TRUE(sys.collect([&] { return sys.proxy->blanksObtained(); }, blankDone, blanks));
        errorhandling::ErrInfo outcome;
        EXPECT_TRUE(blankDone.get(outcome, kWaitMs));
        if (blanks.size() != 1)
            return double(NAN);
        auto done = sys.proxy->photometric(1, {tenths}, blanks);
        std::vector<SwaveValue> values;
        EXPECT_TRUE(sys.collect([&] { return sys.proxy->resultObtained(); }, done, values));
        EXPECT_TRUE(done.get(outcome, kWaitMs));
        EXPECT_TRUE(outcome.isOK());
        return values.size() == 1 ? std::stod(values[0]._value) : NAN;
    };
    const struct
    {
        const char* control;
        uint32_t tenths;
        double absorbance;
        double within;
    } cases[] = {
        {"sample=air", 5460, 0.0, 0.0001},
        {"sample=neutral:1.25", 4400, 1.25, 0.0001},
        {"photometric-error=0.02", 4400, 1.27, 0.0001},
        {"photometric-error=0\nsample=cutoff", 3400, 6.0, 0.01}, // opaque below 385 nm
        {"stray-light=1", 3400, 2.0, 0.01},                      // 1 %T reaches the detector
        {"stray-light=0", 4000, 0.0, 0.0001},                    // light above 385 nm
        {"sample=holmium", 4852, 1.0, 0.01},                     // a band at 485.21 nm (UV list)
        {"wavelength-offset=1.5", 4867, 1.0, 0.01},              // seen 1.5 nm higher
        {"wavelength-offset=0\nsample=air\nbaseline-tilt=0.01", 5000, 0.005, 0.0001},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(sys.rig.control(c.control)) << c.control;
        EXPECT_NEAR(absorbanceAt(c.tenths), c.absorbance, c.within) << c.control;
    }
    // Noise spreads the readings; drift moves them with time.
    ASSERT_TRUE(sys.rig.control("baseline-tilt=0\nnoise=0.01"));
    double lowest = 1, highest = -1;
    for (int i = 0; i < 8; ++i) {
        const double a = absorbanceAt(5000);
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
    }
    EXPECT_GT(highest - lowest, 0.002);
    ASSERT_TRUE(sys.rig.control("noise=0\ndrift=6"));
    const double before = absorbanceAt(5000);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_GT(absorbanceAt(5000) - before, 0.03); // 0.1 A per second
}

// The cell thread does not wait for its tick: each collected package of the
// answer wakes it, and its end is handed on at once. (With the tick an hour
// long, a measurement that waited for it would not end within the wait.)
TEST(CellComponent, RepliesWakeTheCellThreadWithoutItsTick)
{
    CellSystem sys;
    ASSERT_TRUE(sys.connected());
    sys.cell->setPollTickForTesting(3600 * 1000);
    errorhandling::ErrInfo outcome;
    const std::vector<uint32_t> wavelengths{5460, 4000};
    const auto values = measurePhotometric(sys, 1, wavelengths, outcome);
    EXPECT_TRUE(outcome.isOK());
    ASSERT_EQ(values.size(), wavelengths.size());
    EXPECT_EQ(values[1]._wavelength, 4000u);
}

// The cell thread restarts its poll timer, so the shutdown stops the timer
// thread only once the cell thread has ended. The timer thread is held in an
// expiry while the shutdown runs; the shutdown's stop of the timer thread
// then waits for it, refusing timers from its beginning.
TEST(CellComponent, ShutdownEndsTheCellThreadBeforeItsTimerThread)
{
    CellSystem sys;
    ASSERT_TRUE(sys.connected());
    sys.service->releaseSession(sys.session);
    sys.proxy.reset();
    core::timerscheduler& timers = sys.cell->timerSchedulerForTesting();
    struct Hold
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool holding = false;
        bool released = false;
        void release()
        {
            {
                std::lock_guard<std::mutex> lock(mutex);
                released = true;
            }
            changed.notify_all();
        }
    } hold;
    core::timer held(&timers);
    core::timer probe(&timers);
    timers.setExpiryHookForTesting([&](core::timer* expired) {
        if (expired != &held)
            return;
        std::unique_lock<std::mutex> lock(hold.mutex);
        hold.holding = true;
        hold.changed.notify_all();
        hold.changed.wait(lock, [&] { return hold.released; });
    });
    struct Unhook
    {
        core::timerscheduler& timers;
        decltype(hold)& h;
        ~Unhook()
        {
            h.release();
            timers.setExpiryHookForTesting({});
        }
    } unhook{timers, hold};

    ASSERT_TRUE(held.start(0));
    {
        std::unique_lock<std::mutex> lock(hold.mutex);
        ASSERT_TRUE(
            hold.changed.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] { return hold.holding; }));
    }
    EXPECT_FALSE(sys.cell->cellThreadEndedForTesting());
    auto shutdown = sys.life->systemShutdown();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    while (probe.start(600000) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(probe.start(600000)) << "the shutdown never stopped the timer thread";
    EXPECT_TRUE(sys.cell->cellThreadEndedForTesting()) << "the timer thread stops while the cell thread runs";
    hold.release();
    bool ok = false;
    EXPECT_TRUE(shutdown.get(ok, kWaitMs));
    EXPECT_TRUE(ok);
}

// A stopped measurement's last packages may reach the line after the stop
// is done (a slow cell empties its send queue late, behind the next command,
// and answers behind them): the next requests get their own answers, also
// when the tail lasts longer than one reading.
TEST(CellComponent, RequestsAfterAStopGetTheirOwnAnswersBehindTheLateTail)
{
    for (int tailMs : {1000, 3000}) {
        SCOPED_TRACE("tail over " + std::to_string(tailMs) + " ms");
        CellSystem sys("normal", 100000);
        ASSERT_TRUE(sys.connected());
        ASSERT_TRUE(sys.rig.control("pace=60000\ntail=" + std::to_string(tailMs)));
        std::vector<uint32_t> wavelengths;
        std::vector<SwaveBlank> blanks;
        for (uint32_t w = 4000; w < 4400; w += 20) {
            wavelengths.push_back(w);
            blanks.push_back({w, "3", "0"});
        }
        auto done = sys.proxy->photometric(1, wavelengths, blanks);
        MeasureCellProxy::SresultObtained first;
        ASSERT_TRUE(sys.proxy->resultObtained().get(first, kWaitMs));
        errorhandling::ErrInfo stopped;
        sys.proxy->stop(stopped);
        EXPECT_TRUE(stopped.isOK()) << stopped.getGroup() << "/" << stopped.getSub();
        errorhandling::ErrInfo outcome;
        ASSERT_TRUE(done.get(outcome, kWaitMs));
        EXPECT_EQ(outcome.getGroup(), errorhandling::errUserAborted);

        uint8_t gain = 0;
        EXPECT_TRUE(sys.proxy->getGain(gain));
        EXPECT_EQ(gain, 3);
        bool on = false;
        sys.proxy->switchLamp(true, on);
        EXPECT_TRUE(on);
        errorhandling::ErrInfo moved;
        ASSERT_TRUE(sys.proxy->switchWavelength(4055).get(moved, kWaitMs));
        EXPECT_TRUE(moved.isOK()) << moved.getGroup() << "/" << moved.getSub();
    }
}

// The dark currents are those of the answer's second package (gains 4 to 7,
// the cell's model: 240 doubling per gain), whether the packages arrive
// apart or both in one look of the cell thread.
TEST(CellComponent, TheDarkCurrentIsTheSecondPackageHoweverItsPackagesArrive)
{
    CellSystem sys;
    ASSERT_TRUE(sys.connected());
    for (const char* pace : {"pace=0", "pace=60"}) {
        ASSERT_TRUE(sys.rig.control(pace));
        MeasureCellProxy::SdarkcurCalib dark;
        ASSERT_TRUE(sys.proxy->darkcurCalib().get(dark, kWaitMs)) << pace;
        EXPECT_TRUE(dark._err.isOK()) << pace;
        EXPECT_TRUE(dark._ok) << pace;
        std::vector<double> currents;
        std::size_t at = 0;
        while (at <= dark._value.size()) {
            const std::size_t comma = std::min(dark._value.find(',', at), dark._value.size());
            currents.push_back(std::atof(dark._value.substr(at, comma - at).c_str()));
            at = comma + 1;
        }
        ASSERT_EQ(currents.size(), 4u) << pace << ": " << dark._value;
        for (std::size_t i = 0; i < currents.size(); ++i)
            EXPECT_NEAR(currents[i], 240.0 * std::ldexp(1.0, static_cast<int>(i)), 0.05 * 240.0 * (1 << i))
                << pace << ": " << dark._value;
    }
}

// A calibration whose answer stops half-way, its end word never coming,
// ends with the watchdog's error, confirms nothing and stores no dark
// current; its wait is logged once, not at every look. The next one, on a
// cell that answers whole again, succeeds.
TEST(CellComponent, ACalibrationCutHalfWayEndsWithTheWatchdog)
{
    CellSystem sys("normal", 10);
    ASSERT_TRUE(sys.connected());
    testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "calibration");
    ASSERT_TRUE(sys.rig.control("mode=stop-mid-stream"));
    MeasureCellProxy::SdarkcurCalib dark;
    ASSERT_TRUE(sys.proxy->darkcurCalib().get(dark, kWaitMs));
    EXPECT_TRUE(dark._err.equals(errorhandling::errConnectionTimeOut, 231))
        << dark._err.getGroup() << "/" << dark._err.getSub();
    EXPECT_FALSE(dark._ok);
    EXPECT_EQ(dark._value, "");
    MeasureCellProxy::SsysbaselineCalib baseline;
    ASSERT_TRUE(sys.proxy->sysbaselineCalib().get(baseline, kWaitMs));
    EXPECT_TRUE(baseline._err.equals(errorhandling::errConnectionTimeOut, 231))
        << baseline._err.getGroup() << "/" << baseline._err.getSub();
    EXPECT_FALSE(baseline._ok);
    const std::string text = log.text();
    std::size_t waits = 0;
    for (std::size_t at = text.find("getRunningSysbase enter nEndCode = 12"); at != std::string::npos;
         at = text.find("getRunningSysbase enter nEndCode = 12", at + 1))
        ++waits;
    EXPECT_EQ(waits, 2u) << "one wait logged per calibration";

    ASSERT_TRUE(sys.rig.control("mode=normal"));
    ASSERT_TRUE(sys.proxy->darkcurCalib().get(dark, kWaitMs));
    EXPECT_TRUE(dark._err.isOK()) << dark._err.getGroup() << "/" << dark._err.getSub();
    EXPECT_TRUE(dark._ok);
}

// While a calibration waits for the rest of an answer that stopped, the
// stop gets in and ends it at once, long before the watchdog would.
TEST(CellComponent, AStopEndsACalibrationWaitingForTheRestOfItsAnswer)
{
    CellSystem sys;
    ASSERT_TRUE(sys.connected());
    core::future<errorhandling::ErrInfo> watchdog;
    ASSERT_TRUE(sys.cell->setErrorInfoFuture(watchdog));
    ASSERT_TRUE(sys.rig.control("mode=stop-mid-stream"));
    auto calibrated = sys.proxy->sysbaselineCalib();
    ASSERT_TRUE(celltest::pollUntil([&] { return sys.received("CSBL"); }));
    errorhandling::ErrInfo stopped;
    sys.proxy->stop(stopped);
    EXPECT_TRUE(stopped.isOK()) << stopped.getGroup() << "/" << stopped.getSub();
    MeasureCellProxy::SsysbaselineCalib baseline;
    ASSERT_TRUE(calibrated.get(baseline, kWaitMs));
    EXPECT_EQ(baseline._err.getGroup(), errorhandling::errUserAborted)
        << baseline._err.getGroup() << "/" << baseline._err.getSub();
    EXPECT_FALSE(baseline._ok);
    errorhandling::ErrInfo fired;
    EXPECT_FALSE(watchdog.get(fired, 0));
    EXPECT_TRUE(sys.receivesLast("CLOP"));
    EXPECT_EQ(sys.cell->cellState(), device::component::eCellStateStopped);
}

// The other streamed answers under the same rule: a measurement whose first
// package is lost ends with its read's error as soon as the later packages
// come, none of them taken as values, rather than waiting them out as the
// tail of a stopped stream until the watchdog.
TEST(CellComponent, AMeasurementThatLostItsFirstPackageIsRefusedAtOnce)
{
    CellSystem sys;
    ASSERT_TRUE(sys.connected());
    core::future<errorhandling::ErrInfo> watchdog;
    ASSERT_TRUE(sys.cell->setErrorInfoFuture(watchdog));
    ASSERT_TRUE(sys.rig.control("lose=MSPL@first"));
    errorhandling::ErrInfo outcome;
    const auto values = measurePhotometric(sys, 1, {5460, 4000, 2600}, outcome);
    EXPECT_TRUE(outcome.equals(errorhandling::errCellInvalidCommand, 94))
        << outcome.getGroup() << "/" << outcome.getSub();
    EXPECT_TRUE(values.empty()) << values.size();
    errorhandling::ErrInfo fired;
    EXPECT_FALSE(watchdog.get(fired, 0));
}

// Every streamed answer, faulted again and again in one run: a first
// package lost (or held back behind the next command) is refused at once
// each time, as the first time, never waited out until the watchdog; so is
// one whose first package holds a value that is no number (nothing of it
// handed on); a package that comes twice is taken once. After each, the
// cuvette read finds no answer pending (it does not wait) and is answered.
TEST(CellComponent, EveryStreamGetsTheSameVerdictForTheSameFaultEveryTime)
{
    struct Outcome
    {
        bool refused = false;
        std::size_t values = 0;
        std::string error;
    };
    const auto outcomeOf = [](const errorhandling::ErrInfo& err, std::size_t values, bool refused) {
        return Outcome{refused, values, std::to_string(err.getGroup()) + "/" + std::to_string(err.getSub())};
    };
    struct Stream
    {
        const char* code;
        std::size_t whole; // values of the whole answer
        std::function<Outcome(CellSystem&)> run;
    };
    // A measurement's values collected until its end, and its outcome.
    const auto measured = [&](CellSystem& sys, auto done, auto arm, auto values) {
        EXPECT_TRUE(sys.collect(arm, done, values));
        errorhandling::ErrInfo outcome;
        EXPECT_TRUE(done.get(outcome, kWaitMs));
        return outcomeOf(outcome, values.size(), outcome.isError());
    };
    const std::vector<uint32_t> wavelengths = {5460, 4000, 2600};
    const decfloat from("400"), to("500"), step("1");
    const std::vector<Stream> streams = {
        {"MSPL", 3,
         [&](CellSystem& sys) {
             errorhandling::ErrInfo outcome;
             const auto values = measurePhotometric(sys, 1, wavelengths, outcome);
             return outcomeOf(outcome, values.size(), outcome.isError());
         }},
        {"MBLK", 3,
         [&](CellSystem& sys) {
             return measured(
                 sys, sys.proxy->calibrateBlank(wavelengths), [&] { return sys.proxy->blanksObtained(); },
                 std::vector<SwaveBlank>());
         }},
        {"MENG", 3,
         [&](CellSystem& sys) {
             return measured(
                 sys, sys.proxy->measureEnergy(3, wavelengths), [&] { return sys.proxy->energyObtained(); },
                 std::vector<MeasureCellProxy::SwaveEnergy>());
         }},
        {"SBLK", 101,
         [&](CellSystem& sys) {
             return measured(
                 sys, sys.proxy->scanBlank(from, to, step, 3), [&] { return sys.proxy->blanksObtained(); },
                 std::vector<SwaveBlank>());
         }},
        {"SSPL", 101,
         [&](CellSystem& sys) {
             return measured(
                 sys, sys.proxy->scan(1, from, to, step, 3), [&] { return sys.proxy->resultObtained(); },
                 std::vector<SwaveValue>());
         }},
        // The calibrations tell a refused answer by their verdict.
        {"CDKC", 4,
         [&](CellSystem& sys) {
             MeasureCellProxy::SdarkcurCalib dark;
             EXPECT_TRUE(sys.proxy->darkcurCalib().get(dark, kWaitMs));
             const std::size_t values =
                 dark._value.empty() ? 0 : std::count(dark._value.begin(), dark._value.end(), ',') + 1;
             return outcomeOf(dark._err, values, !dark._ok);
         }},
        {"CSBL", 811,
         [&](CellSystem& sys) {
             MeasureCellProxy::SsysbaselineCalib baseline;
             EXPECT_TRUE(sys.proxy->sysbaselineCalib().get(baseline, kWaitMs));
             return outcomeOf(baseline._err, baseline._values.size(), !baseline._ok);
         }},
    };
    struct Run
    {
        const char* fault; // of the stream's code, at its first package
        bool refused;
    };
    const std::vector<Run> runs = {{"lose", true},  {"lose", true},  {"late", true},    {"lose", true},
                                   {"spoil", true}, {"spoil", true}, {"repeat", false}, {"", false}};
    CellSystem sys;
    ASSERT_TRUE(sys.connected());
    core::future<errorhandling::ErrInfo> watchdog;
    ASSERT_TRUE(sys.cell->setErrorInfoFuture(watchdog));
    std::vector<SwaveBlank> scanBlanks;
    for (uint32_t wl = 4000; wl <= 5000; wl += 10)
        scanBlanks.push_back({wl, "", "100.0"});
    bool accepted = false;
    ASSERT_TRUE(sys.proxy->sendscanblank(scanBlanks).get(accepted, kWaitMs));
    for (const Stream& stream : streams) {
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const std::string fault = runs[i].fault[0] == '\0'
                                          ? std::string("lose=")
                                          : std::string(runs[i].fault) + "=" + stream.code + "@first";
            const std::string where =
                std::string(stream.code) + ", run " + std::to_string(i + 1) + ": " + fault;
            ASSERT_TRUE(sys.rig.control(fault)) << where;
            const Outcome got = stream.run(sys);
            std::printf("  %s -> %s, %zu values, %s\n", where.c_str(), got.refused ? "refused" : "whole",
                        got.values, got.error.c_str());
            EXPECT_EQ(got.refused, runs[i].refused) << where;
            EXPECT_EQ(got.values, runs[i].refused ? 0u : stream.whole) << where;
            testsupport::ChannelLogCapture device(core::log::log_channel_DEVICE(), "cuvette", 0x000FFFFFu);
            bool ok = false;
            uint8_t position = 0;
            sys.proxy->getCuvettePos(ok, position);
            EXPECT_TRUE(ok) << where;
            EXPECT_EQ(position, 1) << where;
            EXPECT_NE(device.text().find("getcuvettepos to sleep? 0"), std::string::npos)
                << where << device.text();
        }
    }
    errorhandling::ErrInfo fired;
    EXPECT_FALSE(watchdog.get(fired, 0)) << fired.getGroup() << "/" << fired.getSub();
}

// The single-wavelength scans, one value a request: a value that comes
// again behind the next request's answer is never taken for that request's
// wavelength; the next request is answered with its own value or refused.
TEST(CellComponent, ASingleWavelengthValueThatComesAgainIsNoValueOfTheNext)
{
    CellSystem sys;
    ASSERT_TRUE(sys.connected());
    struct Scan
    {
        const char* code;
        std::function<std::pair<uint32_t, bool>(uint32_t)> read; // the value's wavelength, refused
    };
    const std::vector<Scan> scans = {
        {"SSSP",
         [&](uint32_t wl) {
             MeasureCellProxy::SscanSampleSingleWL got;
             EXPECT_TRUE(sys.proxy->scanSampleSingleWL({wl, "", "100.0"}).get(got, kWaitMs));
             return std::make_pair(got._wavelength, got._err.isError());
         }},
        {"SSBK",
         [&](uint32_t wl) {
             MeasureCellProxy::SscanBaselineSingleWL got;
             EXPECT_TRUE(sys.proxy->scanBaselineSingleWL(wl).get(got, kWaitMs));
             return std::make_pair(got._blank._wavelength, got._err.isError());
         }},
        {"SSEN",
         [&](uint32_t wl) {
             MeasureCellProxy::SscanEnergySingleWL got;
             EXPECT_TRUE(sys.proxy->scanEnergySingleWL(wl).get(got, kWaitMs));
             return std::make_pair(got._energy._wavelength, got._err.isError());
         }},
    };
    for (const Scan& scan : scans) {
        ASSERT_TRUE(sys.rig.control(std::string("repeat=") + scan.code + ":4000"));
        const auto first = scan.read(4000);
        EXPECT_EQ(first, std::make_pair(4000u, false)) << scan.code;
        const auto next = scan.read(4010);
        std::printf("  %s at 401.0 nm behind a repeated 400.0 nm: %u, %s\n", scan.code, next.first,
                    next.second ? "refused" : "taken");
        EXPECT_TRUE(next.second || next.first == 4010u) << scan.code << " took " << next.first;
        EXPECT_EQ(scan.read(4020), std::make_pair(4020u, false)) << scan.code;
    }
}
