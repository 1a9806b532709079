#pragma once
// Work of the first frame that needs no component, done on a thread of its
// own while the GUI thread starts the components (and waits out the pause
// after the schedulers start): the font database (fontconfig's configuration
// and font list) and the libraries of the QML modules the screens import.
// The font database locks itself, so a GUI-thread use meanwhile waits for it;
// a plugin library loaded here is found loaded when the engine imports it.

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
