#include "Base/Scripts/System/ErrorHandling/GlobalErrorDialog.h"
#include "Base/Scripts/System/GlobalInstance/InstanceSlot.h"
#include "Platform/Core/Engine.h"

namespace MyProject {

namespace {

Platform::Ref<Platform::Component> g_component;
IErrorDialog* g_dialog = nullptr;

}  // namespace

void GlobalErrorDialog::SetInstance(Platform::Node* node, Platform::Component* component, IErrorDialog* dialog) {
    InstanceSlot::Set(g_component, node, component);
    g_dialog = dialog;
}

IErrorDialog* GlobalErrorDialog::Instance() {
    // The interface pointer is only good while the component behind it lives.
    if (!g_component.Get()) return nullptr;
    return g_dialog;
}

Platform::Task<bool> GlobalErrorDialog::OpenAsync(std::string message) {
    IErrorDialog* dialog = Instance();
    auto* engine = Platform::Engine::CurrentOrNull();
    if (dialog == nullptr || engine == nullptr || !engine->IsPlaying()) co_return false;
    co_return co_await dialog->OpenAsync(std::move(message));
}

Platform::Task<void> GlobalErrorDialog::OpenWithoutCloseAsync(std::string message) {
    IErrorDialog* dialog = Instance();
    if (dialog == nullptr) co_return;
    co_await dialog->OpenWithoutCloseAsync(std::move(message));
}

}  // namespace MyProject
