#pragma once
#include <functional>
#include "Platform/Core/EngineLocal.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}
namespace Sorvel {
class TextId;
}

namespace MyProject {

// Asks the account service for a new verification mail and tells the parent how it went. It sits below
// the UI and reaches the common dialogs through the hooks the global instance installs.
class SendMailVerification final {
public:
    // Opens the common close dialog with the text under the parent and completes once it is closed.
    using OpenCloseDialog = std::function<Platform::Task<void>(const Sorvel::TextId& text, Platform::Component* parent)>;
    // Shows the offline message under the parent when the device is offline; true when it did.
    using OpenIfOffline = std::function<Platform::Task<bool>(Platform::Component* parent)>;
    static Platform::EngineLocal<OpenCloseDialog> OpenCloseDialogAsync;
    static Platform::EngineLocal<OpenIfOffline> OpenIfOfflineAsync;

    // Starts a send and returns at once; the run ends quietly with its owner. A call while the owner's
    // last send is under way is dropped, so a double tap asks for one mail.
    static void Run(Platform::Component* owner, Platform::Component* dialogParent);
    static bool IsRunning(const Platform::Component* owner);

private:
    static Platform::Task<void> RunAsync(Platform::Component* owner, Platform::Component* dialogParent);
};

}  // namespace MyProject
