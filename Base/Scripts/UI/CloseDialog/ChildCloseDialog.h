#pragma once
#include <memory>
#include <string>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
}  // namespace Platform

namespace MyProject {

class CloseDialogHandle;
class CloseDialogInstance;

// The close dialog of the child-facing screens: larger, friendlier, with optional reading aids.
class ChildCloseDialog final {
public:
    ChildCloseDialog() = delete;

    static void SetInstance(Platform::Node* node, CloseDialogInstance* dialogTemplate);
    static CloseDialogInstance* Instance();

    static Platform::Task<void> OpenAsync(std::string message, bool isRuby, Platform::Component* parent);
    static std::shared_ptr<CloseDialogHandle> Open(std::string message, Platform::Component* parent);
};

}  // namespace MyProject
