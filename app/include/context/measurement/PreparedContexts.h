#pragma once
// Screens made in advance by the screen before them (a blank screen makes
// its result screen, the result screen its sample screen) and not pushed
// yet. The maker lists what it made; a listed screen takes itself off the
// list when it is pushed, and from then on the context stack owns it. A
// maker that goes away deletes what is still listed: it was never shown.
// GUI thread only.

namespace context {

class ContextBase;

// Lists the screen; a null screen is ignored.
void listPreparedContext(ContextBase* screen);
// Takes the screen off the list; true when it was listed.
bool unlistPreparedContext(const ContextBase* screen);
bool isPreparedContext(const ContextBase* screen);
// Deletes the screen when it is still listed (never pushed) and clears the
// pointer in any case.
template <typename Screen> void releasePreparedContext(Screen*& screen)
{
    if (screen != nullptr && unlistPreparedContext(screen))
        delete screen;
    screen = nullptr;
}

} // namespace context
