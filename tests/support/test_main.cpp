// main() of every test program that links the test support.
//
// The cases of a program share its process. A case that needs a process of
// its own (tests/own-process.txt) runs, when the program's filter takes it,
// in a child process the program starts after its other cases, with the
// cases of the same line together, as ctest runs them; the program's verdict
// is that of all. ctest's shards leave those cases out by their filter, so
// they start no child, and neither does a run of such a case alone.

#include "support/own_process.h"
#include "support/testsupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace own = testsupport::own_process;

// Starts the program again with the library its tests need preloaded ahead
// of everything else; returns only when that is not needed or not possible.
void startWithPreload(char** argv)
{
    const char* library = own::preloadedLibrary();
    if (library == nullptr)
        return;
    const char* preload = std::getenv("LD_PRELOAD");
    if (preload != nullptr && std::strstr(preload, library) != nullptr)
        return;
    std::string value = testsupport::programPath(library);
    if (preload != nullptr && *preload != '\0')
        value += std::string(":") + preload;
    ::setenv("LD_PRELOAD", value.c_str(), 1);
    // The sanitizer runtime no longer comes first.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0";
    ::setenv("ASAN_OPTIONS", options.c_str(), 1);
    ::execv("/proc/self/exe", argv);
    std::fprintf(stderr, "could not start again with %s preloaded: %s\n", library, std::strerror(errno));
}

std::vector<std::string> caseNames()
{
    std::vector<std::string> names;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j)
            names.push_back(std::string(suite.name()) + "." + suite.GetTestInfo(j)->name());
    }
    return names;
}

bool disabled(const std::string& name)
{
    return name.rfind("DISABLED_", 0) == 0 || name.find(".DISABLED_") != std::string::npos;
}

// The runs of their own: the cases of each line that the filter takes.
std::vector<std::vector<std::string>> ownRuns(const std::string& area, const std::string& filter)
{
    std::ifstream file(testsupport::sourcePath("tests/own-process.txt"));
    std::stringstream text;
    text << file.rdbuf();
    const std::vector<std::string> patterns = own::patterns(area, text.str());
    std::vector<std::vector<std::string>> runs;
    if (patterns.empty())
        return runs;
    const std::vector<std::string> names = caseNames();
    std::vector<bool> taken(names.size(), false);
    for (const std::string& pattern : patterns) {
        // The case alone as ctest runs it: this is its own process.
        if (filter == pattern)
            return {};
        std::vector<std::string> run;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!taken[i] && !disabled(names[i]) && own::matchesFilter(names[i], pattern) &&
                own::matchesFilter(names[i], filter)) {
                taken[i] = true;
                run.push_back(names[i]);
            }
        }
        if (!run.empty())
            runs.push_back(std::move(run));
    }
    return runs;
}

// The program with its own arguments but its filter, which names the run's cases.
int runChild(const std::vector<std::string>& arguments, const std::vector<std::string>& run)
{
    std::string filter = "--gtest_filter=";
    for (std::size_t i = 0; i < run.size(); ++i)
        filter += (i == 0 ? "" : ":") + run[i];
    std::vector<std::string> kept;
    for (const std::string& argument : arguments) {
        if (argument.rfind("--gtest_filter", 0) != 0)
            kept.push_back(argument);
    }
    std::vector<char*> args;
    for (std::string& argument : kept)
        args.push_back(argument.data());
    args.push_back(filter.data());
    args.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv(own::kChildVariable, "1", 1);
        ::unsetenv("GTEST_FILTER");
        ::execv("/proc/self/exe", args.data());
        ::_exit(127);
    }
    if (pid < 0)
        return 1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// What ctest sets for every test program (tests/CMakeLists.txt), unless the
// run sets its own: a program run by hand, and the programs its tests start,
// render as under ctest. OpenGL would leave leak reports from the GL
// driver's modules, unloaded at exit, that no suppression can name.
void ctestEnvironment()
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("QT_QUICK_BACKEND", "software", 0);
}

} // namespace

int main(int argc, char** argv)
{
    ctestEnvironment();
    startWithPreload(argv);
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);

    std::vector<std::vector<std::string>> runs;
    const bool sharded = std::getenv("GTEST_TOTAL_SHARDS") != nullptr;
    if (std::getenv(own::kChildVariable) == nullptr && !sharded && !GTEST_FLAG_GET(list_tests))
        runs = ownRuns(own::areaOf(argv[0]), GTEST_FLAG_GET(filter));
    if (!runs.empty()) {
        std::vector<std::string> alone;
        for (const auto& run : runs)
            alone.insert(alone.end(), run.begin(), run.end());
        GTEST_FLAG_SET(filter, own::excluding(GTEST_FLAG_GET(filter), alone));
    }

    int result = RUN_ALL_TESTS();
    for (const auto& run : runs) {
        std::printf("[ OWN PROC ] %s (%zu cases)\n", run.front().c_str(), run.size());
        std::fflush(stdout);
        const int status = runChild(arguments, run);
        std::printf("[ OWN PROC ] %s: %s (exit %d)\n", run.front().c_str(), status == 0 ? "passed" : "FAILED",
                    status);
        if (status != 0)
            result = 1;
    }
    return result;
}
