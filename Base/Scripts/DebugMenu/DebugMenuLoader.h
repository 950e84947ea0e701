#pragma once
#include "Config/DebugBuild.h"

namespace Platform {
class Node;
}

namespace MyProject {

// The developer debug menu's entry points. They exist only in builds with the flag
// ENABLE_SORVEL_DEBUG_MENU; elsewhere every call is empty and no menu opens.
class DebugMenuLoader final {
public:
    DebugMenuLoader() = delete;

    static constexpr const char* TEMPLATE_PATH = "UI/DebugMenu/DebugMenu";

#ifdef ENABLE_SORVEL_DEBUG_MENU
    // Builds the menu (panel, toast, profiler) under the node; a second call while one stands there
    // shows its panel again.
    static void Load(Platform::Node* node);
    // The log view: there is none yet.
    static void OpenLog() {}
#else
    static void Load(Platform::Node*) {}
    static void OpenLog() {}
#endif
};

}  // namespace MyProject
