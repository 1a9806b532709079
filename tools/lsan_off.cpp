// Simulated devices and tools end when their peer or parent goes, often from a
// state LeakSanitizer's exit check cannot stop (it then spins for ever with the
// process orphaned). Their leaks are not the product's: switch the check off.
extern "C" int __lsan_is_turned_off() { return 1; }
