#pragma once
// Work of the first frame that needs no component, done on a thread of its
// own while the GUI thread starts the components (and waits out the pause
// after the schedulers start): the font database (fontconfig's configuration
// and font list), the application's fonts and the fallback lists of the faces
// the first frame draws in, the image format plugins, and the QML modules the
// screens import (their plugin libraries and type registrations, which the
// first engine to import a module makes for the whole process). The font
// database, the plugin loaders and the registry of imported plugins lock
// themselves, so a GUI-thread use meanwhile waits; what is made here is found
// made when the window's engine needs it.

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
