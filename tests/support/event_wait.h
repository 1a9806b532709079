#pragma once
// How long a test waits for something that must happen before it calls the
// behaviour wrong. Every wait ends as soon as the thing happens; the bound
// only tells "never" from "late on a busy machine" (CI may run on two loaded
// cores, where starting a sanitised program alone can take many seconds).

namespace testsupport {

constexpr int kEventWaitMs = 60000;

} // namespace testsupport
