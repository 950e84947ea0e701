#pragma once
#include <string>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Node;
}

namespace MyProject {

class ErrorDialogInstance;

// Where the error manager shows a failure. One error at a time is the caller's rule.
class ErrorDialog final {
public:
    ErrorDialog() = delete;

    // Also registers it with the error manager; both registrations clear when node is destroyed.
    static void SetInstance(Platform::Node* node, ErrorDialogInstance* instance);
    static ErrorDialogInstance* Instance();

    // True once shown and closed by the user; false when nothing could be shown (no live
    // instance, no running engine, or an engine failure while showing). Other failures propagate.
    static Platform::Task<bool> OpenAsync(std::string message);
    // Shown until the app quits; ends at the close button. Needs a registered instance
    // (NullReferenceException otherwise).
    static Platform::Task<void> OpenWithoutCloseAsync(std::string message);
};

}  // namespace MyProject
