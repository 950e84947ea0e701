/*
 * Keeps the app's error dialog as two records set together: the component, which tells whether the
 * dialog still lives, and the interface pointer that calls go through. Both open functions start
 * from Instance(), so a destroyed dialog counts as none.
 */
#include "Base/Scripts/System/ErrorHandling/GlobalErrorDialog.h"
#include "Base/Scripts/System/InstanceSlot/InstanceSlot.h"
#include "Platform/Core/Engine.h"

namespace MyProject {

namespace {

using ComponentSlot = InstanceSlot<GlobalErrorDialog, Platform::Component>;

// The dialog face registered with the component in ComponentSlot.
struct RegisteredFace final : Platform::EngineSystem {
    // Not owned, and not cleared when the component dies, so read it through Instance() only.
    IErrorDialog* dialog = nullptr;
};

}  // namespace

void GlobalErrorDialog::SetInstance(Platform::Node* node, Platform::Component* component, IErrorDialog* dialog) {
    ComponentSlot::Set(node, component);
    Platform::Engine::Current().GetSystem<RegisteredFace>().dialog = dialog;
}

IErrorDialog* GlobalErrorDialog::Instance() {
    // The interface pointer is only good while the component behind it lives.
    if (!ComponentSlot::Get()) return nullptr;
    return Platform::Engine::Current().GetSystem<RegisteredFace>().dialog;
}

Platform::Task<bool> GlobalErrorDialog::OpenAsync(std::string message) {
    IErrorDialog* dialog = Instance();
    auto* engine = Platform::Engine::CurrentOrNull();
    // On false the error manager skips loading the title scene.
    if (dialog == nullptr || engine == nullptr || !engine->IsPlaying()) co_return false;
    co_return co_await dialog->OpenAsync(std::move(message));
}

Platform::Task<void> GlobalErrorDialog::OpenWithoutCloseAsync(std::string message) {
    IErrorDialog* dialog = Instance();
    // Returning without a wait lets the error manager go straight on to quitting the app.
    if (dialog == nullptr) co_return;
    co_await dialog->OpenWithoutCloseAsync(std::move(message));
}

}  // namespace MyProject
