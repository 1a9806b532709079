// The program runs with tools/fullroot-shim preloaded (support/full_root.h):
// started without it, it starts itself again with it.

#include "support/own_process.h"

namespace {

const testsupport::own_process::Preload kShim("libfullroot-shim.so");

} // namespace
