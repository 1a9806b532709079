// sorn-upgrade run as a user runs it: a real process on a temporary data root,
// the fake RAUC and fake systemd services on a private dbus-daemon.

#include "support/private_bus.h"
#include "support/testsupport.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using testsupport::readFile;

bool exists(const std::string& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0;
}

// The request as a fresh record writes it: "rescue" then "update", "url"
// before "timestamp", every value a string.
std::string requestFile(const std::string& writtenUrl)
{
    return testsupport::regexQuote("{\n"
                                   "    \"rescue\": {\n"
                                   "        \"stage\": \"trigger\"\n"
                                   "    },\n"
                                   "    \"update\": {\n"
                                   "        \"url\": \"" +
                                   writtenUrl +
                                   "\",\n"
                                   "        \"timestamp\": \"") +
           "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z" +
           testsupport::regexQuote("\"\n    }\n}\n");
}

struct Outcome
{
    int exitCode = -1;
    std::string errors;
};

Outcome runSornUpgrade(const QStringList& arguments, const std::string& dataRoot,
                       const std::string& busAddress)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("BRELANTIS_DATA_ROOT", QString::fromStdString(dataRoot));
    env.insert("BRELANTIS_SYSTEM_BUS_ADDRESS", QString::fromStdString(busAddress));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QString::fromStdString(testsupport::programPath("sorn-upgrade")), arguments);
    Outcome outcome;
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit) {
        program.kill();
        program.waitForFinished(10000);
        return outcome;
    }
    outcome.exitCode = program.exitCode();
    outcome.errors = program.readAllStandardError().toStdString();
    EXPECT_EQ(program.readAllStandardOutput().toStdString(), "");
    return outcome;
}

enum class DataRoot
{
    kPresent,
    kMissing,       // the data root folder does not exist
    kFileIsAFolder, // a folder stands where the state file goes
};

// What answers on the bus.
enum class Services
{
    kBoth,
    kNoRauc,
    kMarkRefused,
    kRebootRefused,
    kNoSystemd,
};

struct Expected
{
    // Standard error; "<program>" and "<file>" stand for the program's path
    // and the state file's.
    std::string errors;
    int exitCode;
    // The URL as written into the file; none when no file is expected.
    const char* writtenUrl;
    // The calls that reached the fake services.
    const char* calls;
};

struct ProgramCase
{
    const char* name;
    QStringList arguments;
    Services services;
    DataRoot dataRoot;
    Expected expected;
};

void startServices(testsupport::PrivateBus& bus, Services services, const std::string& record)
{
    const QStringList recordTo{"--record", QString::fromStdString(record)};
    if (services != Services::kNoRauc)
        bus.start("fake-rauc",
                  services == Services::kMarkRefused ? recordTo + QStringList{"--fail-mark"} : recordTo);
    if (services != Services::kNoSystemd)
        bus.start("fake-systemd",
                  services == Services::kRebootRefused ? recordTo + QStringList{"--fail-reboot"} : recordTo);
}

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

class SornUpgradeRun : public ::testing::TestWithParam<ProgramCase>
{
};

TEST_P(SornUpgradeRun, ExitStatusMessagesStateFileAndCalls)
{
    const ProgramCase& c = GetParam();
    const Expected& expected = c.expected;
    testsupport::TempDir folder;
    const std::string record = folder.file("calls.txt");
    testsupport::PrivateBus bus(folder.path());
    startServices(bus, c.services, record);

    std::string dataRoot = folder.file("data/");
    ASSERT_EQ(::mkdir(dataRoot.c_str(), 0755), 0);
    if (c.dataRoot == DataRoot::kMissing)
        dataRoot = folder.file("missing/");
    const std::string stateFile = dataRoot + "update_state.json";
    if (c.dataRoot == DataRoot::kFileIsAFolder) {
        ASSERT_EQ(::mkdir(stateFile.c_str(), 0755), 0);
    }

    const Outcome outcome = runSornUpgrade(c.arguments, dataRoot, bus.address);

    std::string errors = expected.errors;
    replaceAll(errors, "<program>", testsupport::programPath("sorn-upgrade"));
    replaceAll(errors, "<file>", stateFile);
    EXPECT_EQ(outcome.errors, errors);
    EXPECT_EQ(outcome.exitCode, expected.exitCode);
    if (expected.writtenUrl != nullptr) {
        const std::string text = readFile(stateFile);
        EXPECT_TRUE(testsupport::regexMatch(text, requestFile(expected.writtenUrl))) << text;
    } else if (c.dataRoot == DataRoot::kFileIsAFolder) {
        EXPECT_EQ(readFile(stateFile), "");
    } else {
        EXPECT_FALSE(exists(stateFile));
    }
    EXPECT_EQ(exists(record) ? readFile(record) : std::string(), expected.calls);
}

const char* const kBundle = "/media/usb/a.raucb";
const char* const kBundleWritten = R"(\/media\/usb\/a.raucb)";
const char* const kMarked = "Mark active rescue.0\n";
const char* const kMarkedAndRebooted = "Mark active rescue.0\nReboot\n";

std::string refused(const std::string& url)
{
    return "Error: invalid URL '" + url +
           "' (an http, https or file URL, or the absolute path of a bundle)\n";
}
std::string handedOn(const std::string& url)
{
    return "Update request for '" + url + "' stored in <file>; slot rescue.0 marked active\n";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SornUpgradeRun, ::testing::Values(
    // The usage line and nothing else: no file, no call.
    ProgramCase{"NoArgument", {}, Services::kBoth, DataRoot::kPresent,
                {"Usage: <program> <url>\n", 1, nullptr, ""}},
    ProgramCase{"TwoArguments", {kBundle, "b"}, Services::kBoth, DataRoot::kPresent,
                {"Usage: <program> <url>\n", 1, nullptr, ""}},
    // Only what the rescue system can fetch: an http, https or file URL, or
    // the absolute path of a bundle.
    ProgramCase{"EmptyUrl", {""}, Services::kBoth, DataRoot::kPresent, {refused(""), 1, nullptr, ""}},
    ProgramCase{"RelativePath", {"a.raucb"}, Services::kBoth, DataRoot::kPresent, {refused("a.raucb"), 1, nullptr, ""}},
    ProgramCase{"OtherScheme", {"ftp://host/a.raucb"}, Services::kBoth, DataRoot::kPresent,
                {refused("ftp://host/a.raucb"), 1, nullptr, ""}},
    ProgramCase{"HttpWithoutHost", {"http:/a.raucb"}, Services::kBoth, DataRoot::kPresent,
                {refused("http:/a.raucb"), 1, nullptr, ""}},
    ProgramCase{"FullUrl", {"https://op@update.example:8443/fw/zorazovedirer.raucb?v=1.1&x=\"q\"#part"},
                Services::kBoth, DataRoot::kPresent,
                {handedOn("https://op@update.example:8443/fw/zorazovedirer.raucb?v=1.1&x=\"q\"#part"), 0,
                 R"(https:\/\/op@update.example:8443\/fw\/zorazovedirer.raucb?v=1.1&x=\"q\"#part)",
                 kMarkedAndRebooted}},
    ProgramCase{"FileUrl", {"FILE:///media/usb/a.raucb"}, Services::kBoth, DataRoot::kPresent,
                {handedOn("FILE:///media/usb/a.raucb"), 0, R"(FILE:\/\/\/media\/usb\/a.raucb)", kMarkedAndRebooted}},
    ProgramCase{"Utf8PathKept", {"/media/usb/Prüfung ñ.raucb"}, Services::kBoth, DataRoot::kPresent,
                {handedOn("/media/usb/Prüfung ñ.raucb"), 0, R"(\/media\/usb\/Prüfung ñ.raucb)", kMarkedAndRebooted}},
    // A request that cannot be stored is not handed on.
    ProgramCase{"DataRootMissing", {kBundle}, Services::kBoth, DataRoot::kMissing,
                {"Could not store update state in <file>\n", 1, nullptr, ""}},
    ProgramCase{"StateFileUnwritable", {kBundle}, Services::kBoth, DataRoot::kFileIsAFolder,
                {"Could not store update state in <file>\n", 1, nullptr, ""}},
    // The request stays written; without a marked slot there is no reboot.
    ProgramCase{"RaucAbsent", {kBundle}, Services::kNoRauc, DataRoot::kPresent,
                {"Could not activate rescue rootfs\n", 1, kBundleWritten, ""}},
    ProgramCase{"MarkRefused", {kBundle}, Services::kMarkRefused, DataRoot::kPresent,
                {"Could not activate rescue rootfs\n", 1, kBundleWritten, "Mark active rescue.0 refused\n"}},
    // Once the slot is marked the request is handed on, even when the reboot
    // call fails.
    ProgramCase{"RebootRefused", {kBundle}, Services::kRebootRefused, DataRoot::kPresent,
                {handedOn(kBundle) + "Call to reboot failed\n", 0, kBundleWritten, kMarkedAndRebooted}},
    ProgramCase{"SystemdAbsent", {kBundle}, Services::kNoSystemd, DataRoot::kPresent,
                {handedOn(kBundle) + "Call to reboot failed\n", 0, kBundleWritten, kMarked}}),
    [](const ::testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(SornUpgradeNoBus, EndsWithOneMessageAndWritesNothing)
{
    testsupport::TempDir folder;
    const Outcome outcome =
        runSornUpgrade({"/media/usb/a.raucb"}, folder.path(), "unix:path=" + folder.file("nobus"));
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.errors.rfind("Could not connect to DBus: ", 0), 0u) << outcome.errors;
    EXPECT_EQ(outcome.errors.find('\n'), outcome.errors.size() - 1) << outcome.errors;
    EXPECT_FALSE(exists(folder.file("update_state.json")));
}

} // namespace
