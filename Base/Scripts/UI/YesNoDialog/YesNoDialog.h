#pragma once
#include <memory>
#include <string>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
}  // namespace Platform

namespace MyProject {

class YesNoDialogHandle;
class YesNoDialogInstance;

// The app's yes/no question: a copy of the registered template per question.
class YesNoDialog final {
public:
    YesNoDialog() = delete;

    static void SetInstance(Platform::Node* node, YesNoDialogInstance* dialogTemplate);
    static YesNoDialogInstance* Instance();

    // Copies, asks, closes, destroys the copy and gives the answer.
    static Platform::Task<bool> OpenAsync(std::string message, Platform::Component* parent);
    static std::shared_ptr<YesNoDialogHandle> Open(std::string message, Platform::Component* parent);
};

}  // namespace MyProject
