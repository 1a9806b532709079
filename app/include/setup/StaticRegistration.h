#pragma once
// Registration of the resource handlers before main runs.
//
// One routine, run during static initialisation, registers every handler
// with resource::ResourceHandlerManager in the fixed order that wildcard
// lookups depend on (the first registered handler that accepts a requested
// type wins): the settings records, the device proxies, the adjustment
// record, the methods, then the result racks and the further device proxies.
// Nothing registers later and nothing is removed.

namespace setup {

// Link anchor: the program refers to it so that the registering unit is part
// of the program. True once every handler was registered.
bool staticRegistrationDone();

} // namespace setup
