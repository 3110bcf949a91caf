// Two switches for the test driver, which sets them before a run starts: the seasonal event forced open, which this
// build keeps closed, and the sign-in's greeting when a prison is entered, which scripts that play a new game would
// otherwise have to close first. The game itself leaves both as they are.
#pragma once

namespace Gaolwick::CommerceSwitches {

struct Switches {
    bool isActivityForcedOpen = false;
    bool isSignInGreetingMuted = false;
};

inline Switches& Get() {
    static Switches switches;
    return switches;
}

} // namespace Gaolwick::CommerceSwitches
