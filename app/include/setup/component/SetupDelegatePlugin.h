#pragma once
// The setup delegate: the plug-in that prepares the instrument while the
// component system starts and tells the rest of the program when it is ready.

namespace setup::component {

class SetupDelegatePlugin
{
public:
    // Called by the program entry once every component has started: logs
    // "SetupDelegatePlugin::systemIsReady:  OK!" and sets the system-ready
    // flag.
    static void systemIsReady();
    // The system-ready flag, polled by the home screen's warm-up thread.
    static bool isSystemReady();
};

} // namespace setup::component
