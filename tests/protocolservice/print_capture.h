#pragma once
// What the simulated line printer of a PrintRig receives from one print:
// marks printed before and after bound it in the printer's record.

#include "print_rig.h"

#include "device/component/DeviceResource.h"
#include "device/component/peripherals/LinePrinterVDD.h"
#include "setup/SystemInfo.h"
#include "support/qmlrig.h"

#include <QtGlobal>

#include <functional>
#include <string>

namespace printouttest {

// Prints a line of its own on the leased, opened printer; false when the
// printer did not take it.
inline bool printMark(PrintRig& rig, const std::string& mark)
{
    device::component::DeviceLease<resource::LinePrinterProxy_ExecuteSession> lease(
        rig.serviceProxy.get(), device::component::LinePrinterVDD::kResourceName);
    bool opened = false;
    bool printed = false;
    const bool done = lease.isActive() && lease.proxy()->open().get(opened, 30000) && opened &&
                      lease.proxy()->printText(mark).get(printed, 30000) && printed;
    if (lease.isActive())
        lease.proxy()->close();
    return done;
}

// Forwards every Qt message but the debug lines to the handler before it:
// the printer's layout traces each printed row as one.
class DebugLinesSwallowed
{
public:
    DebugLinesSwallowed() { s_previous = qInstallMessageHandler(&forward); }
    ~DebugLinesSwallowed() { qInstallMessageHandler(s_previous); }
    DebugLinesSwallowed(const DebugLinesSwallowed&) = delete;
    DebugLinesSwallowed& operator=(const DebugLinesSwallowed&) = delete;

private:
    static void forward(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type != QtDebugMsg && s_previous != nullptr)
            s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

// The bytes the printer received from a print that the action starts, once
// the activity word has come back to idle, without the printer's
// identification queries of each opening: marks printed before and after
// bound them in the printer's record, so the wait ends when the second mark
// has arrived.
inline std::string printedDuring(PrintRig& rig, const std::function<void()>& action)
{
    const std::string before = "<<before>>";
    const std::string after = "<<after>>";
    const DebugLinesSwallowed quiet;
    EXPECT_TRUE(printMark(rig, before));
    action();
    EXPECT_TRUE(testsupport::waitUntil([] { return g_JobActivity == 1; }, 60000)) << "the print ended";
    EXPECT_TRUE(printMark(rig, after));
    std::string record;
    EXPECT_TRUE(testsupport::waitUntil(
        [&] {
            record = rig.record();
            return record.find(after) != std::string::npos;
        },
        60000));
    const std::size_t start = record.rfind(before);
    const std::size_t end = record.rfind(after);
    if (start == std::string::npos || end == std::string::npos || end < start)
        return std::string();
    const std::size_t from = start + before.size() + 2; // the mark's line end
    std::string printed = record.substr(from, end - from);
    const std::string query = "I2\r\n";
    for (std::size_t at = printed.find(query); at != std::string::npos; at = printed.find(query, at))
        printed.erase(at, query.size());
    return printed;
}

} // namespace printouttest

