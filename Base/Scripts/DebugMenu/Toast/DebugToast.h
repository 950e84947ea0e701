#pragma once
#include <string>
#include "Config/DebugBuild.h"

namespace MyProject {

class DebugToastComponent;

// The static entry to the loaded scenes' toast. Only in builds with the flag ENABLE_SORVEL_DEBUG_MENU;
// elsewhere the call is empty and no toast shows.
class DebugToast final {
public:
    DebugToast() = delete;

#ifdef ENABLE_SORVEL_DEBUG_MENU
    // Shows the text on the toast found in the loaded scenes (kept after the first lookup while it
    // lives). With none, the first call of a run says so in the log; the rest pass quietly.
    static void Open(const std::string& text);
#else
    static void Open(const std::string&) {}
#endif
};

}  // namespace MyProject
