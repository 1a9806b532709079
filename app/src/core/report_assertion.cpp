#include "core/report_assertion.h"

#include "core/log.h"

#include <atomic>

namespace core {
namespace {

void defaultAssertionReport(const char* file, int line)
{
    CORE_LOG_ERROR(ALWAYS, log::kLevelError, "CORE ASSERT! FILE: %s, LINE: %d", file != nullptr ? file : "", line);
}

std::atomic<assertion_handler> g_assertionHandler{&defaultAssertionReport};

} // namespace

void setAssertionHandler(assertion_handler handler)
{
    g_assertionHandler = handler != nullptr ? handler : &defaultAssertionReport;
}

int reportAssertion(const char* condition, const char* file, const char* function, int line)
{
    CORE_LOG_ERROR(ALWAYS, log::kLevelErrorOrAny, "\n%s(%d) : CORE_ASSERT COND '%s' failed in function '%s'",
                   file != nullptr ? file : "", line, condition != nullptr ? condition : "",
                   function != nullptr ? function : "");
    g_assertionHandler.load()(file, line);
    return 0;
}

} // namespace core
