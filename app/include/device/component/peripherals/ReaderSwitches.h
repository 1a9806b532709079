#pragma once
// Switches of the built-in reader that its users hand off (a change of scan
// mode waits 300 ms in the thread that asks for it, a lease may be held
// meanwhile): they run one after another, in the order handed, on one thread
// that outlives the screens that hand them. A screen shown or gone never
// holds the GUI thread for one, a later switch never overtakes an earlier
// one, and a job that takes the reader waits until those handed before it
// have run.

#include <functional>

namespace device::component::readerswitches {

void post(std::function<void()> work);
// Returns once every switch handed so far has run.
void waitIdle();

} // namespace device::component::readerswitches
