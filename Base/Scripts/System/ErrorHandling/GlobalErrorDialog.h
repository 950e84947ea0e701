#pragma once
#include <concepts>
#include <string>
#include "Base/Scripts/System/ErrorHandling/IErrorDialog.h"
#include "Platform/Core/Component.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Node;
}

namespace MyProject {

// The one registered error dialog, reached app-wide. The slot empties when the registering node is
// destroyed.
class GlobalErrorDialog final {
public:
    GlobalErrorDialog() = delete;

    template <class T>
        requires std::derived_from<T, Platform::Component> && std::derived_from<T, IErrorDialog>
    static void SetInstance(Platform::Node* node, T* dialog) {
        SetInstance(node, dialog, dialog);
    }
    // The component and its dialog face, when only the component's type is known.
    static void SetInstance(Platform::Node* node, Platform::Component* component, IErrorDialog* dialog);
    // The registered dialog while it lives; nullptr otherwise.
    static IErrorDialog* Instance();

    // False at once when no dialog is registered or the engine is not playing.
    static Platform::Task<bool> OpenAsync(std::string message);
    // Completes at once when no dialog is registered.
    static Platform::Task<void> OpenWithoutCloseAsync(std::string message);
};

}  // namespace MyProject
