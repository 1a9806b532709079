#pragma once
// Work of the first frame that needs no component, done on a thread of its
// own while the GUI thread starts the components (and waits out the pause
// after the schedulers start): the font database (fontconfig's configuration
// and font list), the libraries of the QML modules the screens import and
// those modules' type registrations, which the first engine to import a
// module makes for the whole process. The font database and the registry of
// imported plugins lock themselves, so a GUI-thread use meanwhile waits; a
// plugin loaded and registered here is found so when the engine imports it.

#include <thread>

namespace setup {

class StartupWarmUp
{
public:
    StartupWarmUp();
    ~StartupWarmUp();
    StartupWarmUp(const StartupWarmUp&) = delete;
    StartupWarmUp& operator=(const StartupWarmUp&) = delete;

private:
    std::thread m_thread;
};

} // namespace setup
