#pragma once
#include <memory>
#include <string>
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
}  // namespace Platform

namespace MyProject {

class CloseDialogHandle;
class CloseDialogInstance;

// The app's close dialog: a copy of the registered template per message, made under the caller's node.
class CloseDialog final {
public:
    CloseDialog() = delete;

    // The registration clears when node is destroyed.
    static void SetInstance(Platform::Node* node, CloseDialogInstance* dialogTemplate);
    static CloseDialogInstance* Instance();

    // Copies, shows, waits for the answer, closes and destroys the copy. Without a registered
    // template the copy fails (ArgumentNullException).
    static Platform::Task<void> OpenAsync(std::string message, Platform::Component* parent);
    static std::shared_ptr<CloseDialogHandle> Open(std::string message, Platform::Component* parent);

    // Shared with the child close dialog.
    static CloseDialogInstance* Copy(CloseDialogInstance* dialogTemplate, Platform::Component* parent);
    static Platform::Task<void> OpenCopyAsync(CloseDialogInstance* dialogTemplate, std::string message, bool isRuby,
                                              Platform::Component* parent);
};

}  // namespace MyProject
