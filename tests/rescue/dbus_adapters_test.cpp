// The RAUC and systemd clients against the fake services on a private bus:
// the installer's signals as the fake RAUC sends them, and the reboot call.

#include "sorn/sys/rescue/RaucAdapter.h"
#include "sorn/sys/rescue/SystemdAdapter.h"
#include "support/private_bus.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace sorn::sys::rescue;
using Changes = std::map<std::string, sdbus::Variant>;
using Progress = sdbus::Struct<std::int32_t, std::string, std::int32_t>;

// What the adapter's three signals raise, as text, in order of arrival.
class SignalLog
{
public:
    explicit SignalLog(RaucAdapter& adapter)
    {
        adapter.completed.connect(
            [this](std::int32_t result) { add("completed " + std::to_string(result)); });
        adapter.progress.connect(
            [this](std::int32_t percentage, const std::string& message, std::int32_t depth) {
                add("progress " + std::to_string(percentage) + " " + message + " " + std::to_string(depth));
            });
        adapter.lastError.connect([this](const std::string& text) { add("lastError " + text); });
    }

    // Waits for the entry (generous: the machine may be busy) and returns and
    // forgets what came before it.
    std::vector<std::string> takeUntil(const std::string& entry)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const bool seen = m_changed.wait_for(lock, std::chrono::seconds(60),
                                             [&] { return !m_entries.empty() && m_entries.back() == entry; });
        EXPECT_TRUE(seen) << "no '" << entry << "'";
        std::vector<std::string> before(m_entries.begin(), m_entries.end() - (seen ? 1 : 0));
        m_entries.clear();
        return before;
    }

private:
    void add(const std::string& entry)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_entries.push_back(entry);
        }
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_entries;
};

// The fake RAUC's test interface, which makes it send the installer's
// signals.
class FakeRaucControl
{
public:
    explicit FakeRaucControl(const std::string& address)
        : m_proxy(sdbus::createProxy(sdbus::createSessionBusConnectionWithAddress(address), kRaucBusName,
                                     kRaucObjectPath))
    {
    }
    void completed(std::int32_t result)
    {
        m_proxy->callMethod("EmitCompleted").onInterface("org.brelantis.FakeRauc").withArguments(result);
    }
    void propertiesChanged(const std::string& interfaceName, const Changes& changes)
    {
        m_proxy->callMethod("EmitPropertiesChanged")
            .onInterface("org.brelantis.FakeRauc")
            .withArguments(interfaceName, changes);
    }

private:
    std::unique_ptr<sdbus::IProxy> m_proxy;
};

struct SignalCase
{
    const char* name;
    std::function<void(FakeRaucControl&)> send;
    std::vector<std::string> raised;
};

TEST(RaucAdapterSignals, InstallerSignalsBecomeProgramSignals)
{
    testsupport::TempDir folder;
    testsupport::PrivateBus bus(folder.path());
    bus.start("fake-rauc");
    auto adapter = makeRaucAdapter();
    SignalLog log(*adapter);
    FakeRaucControl rauc(bus.address);

    const SignalCase cases[] = {
        {"Completed 0", [](FakeRaucControl& r) { r.completed(0); }, {"completed 0"}},
        {"Completed non-zero",
         [](FakeRaucControl& r) {
             for (std::int32_t result : {1, 7, -3})
                 r.completed(result);
         },
         {"completed 1", "completed 1", "completed 1"}},
        {"another interface",
         [](FakeRaucControl& r) {
             r.propertiesChanged("de.pengutronix.rauc.Other",
                                 {{"LastError", sdbus::Variant(std::string("x"))},
                                  {"Progress", sdbus::Variant(Progress{1, "a", 1})}});
         },
         {}},
        {"LastError and Progress in name order",
         [](FakeRaucControl& r) {
             r.propertiesChanged(kRaucInstallerInterface,
                                 {{"Progress", sdbus::Variant(Progress{40, "Installing", 2})},
                                  {"LastError", sdbus::Variant(std::string("Installation failed"))},
                                  {"Operation", sdbus::Variant(std::string("installing"))}});
         },
         {"lastError Installation failed", "progress 40 Installing 2"}},
        {"empty LastError",
         [](FakeRaucControl& r) {
             r.propertiesChanged(kRaucInstallerInterface, {{"LastError", sdbus::Variant(std::string())}});
         },
         {}},
        // A property of another type than the installer's is skipped, the
        // others of the same change still count.
        {"properties of other types than the installer's",
         [](FakeRaucControl& r) {
             r.propertiesChanged(kRaucInstallerInterface,
                                 {{"LastError", sdbus::Variant(std::int32_t{5})},
                                  {"Progress", sdbus::Variant(Progress{60, "Writing", 1})}});
             r.propertiesChanged(kRaucInstallerInterface,
                                 {{"LastError", sdbus::Variant(std::string("No space"))},
                                  {"Progress", sdbus::Variant(std::string("50%"))}});
         },
         {"progress 60 Writing 1", "lastError No space"}},
    };
    for (const SignalCase& c : cases) {
        c.send(rauc);
        // Signals of one sender arrive in order: the marker comes after
        // everything the case raised.
        rauc.propertiesChanged(kRaucInstallerInterface, {{"LastError", sdbus::Variant(std::string("end"))}});
        EXPECT_EQ(log.takeUntil("lastError end"), c.raised) << c.name;
    }
}

// Standard error captured while the object lives.
class ClogCapture
{
public:
    ClogCapture() : m_saved(std::clog.rdbuf(m_text.rdbuf())) {}
    ~ClogCapture() { std::clog.rdbuf(m_saved); }
    std::string text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
    std::streambuf* m_saved;
};

TEST(SystemdAdapter, RebootReachesTheBusUnlessWithheld)
{
    testsupport::TempDir folder;
    const std::string record = folder.file("calls.txt");
    testsupport::PrivateBus bus(folder.path());
    bus.start("fake-systemd", {"--record", QString::fromStdString(record)});

    {
        ClogCapture errors;
        SystemdAdapter withheld(sdbus::createProxy(connectSystemBus(), kSystemdBusName, kSystemdObjectPath),
                                true);
        EXPECT_FALSE(withheld.reboot());
        EXPECT_EQ(errors.text(), "withheld: reboot\n");
    }
    EXPECT_FALSE(std::ifstream(record).is_open());

    // A private bus in place of the system bus takes the real call.
    SystemdAdapter onPrivateBus;
    EXPECT_FALSE(onPrivateBus.reboot());
    EXPECT_EQ(testsupport::readFile(record), "Reboot\n");
}

} // namespace
