/*
 * Shows error messages in the one registered dialog and waits for its close button. The static
 * ErrorDialog finds the instance through ErrorSlot and passes the message on; the instance sets
 * the text, opens and waits. SetInstance also gives GlobalErrorDialog an adapter, so the error
 * manager ends up in the same static functions.
 */
#include "Base/Scripts/UI/ErrorDialog/ErrorDialog.h"
#include "Base/Scripts/System/ErrorHandling/GlobalErrorDialog.h"
#include "Base/Scripts/System/ErrorHandling/IErrorDialog.h"
#include "Base/Scripts/System/InstanceSlot/InstanceSlot.h"
#include "Base/Scripts/UI/ErrorDialog/ErrorDialogInstance.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ErrorDialogInstance, ErrorDialogInstance);

namespace {
using ErrorSlot = InstanceSlot<ErrorDialog, ErrorDialogInstance>;

// The error manager's face of this dialog.
class ErrorDialogFace final : public IErrorDialog {
public:
    Platform::Task<bool> OpenAsync(std::string message) override { return ErrorDialog::OpenAsync(std::move(message)); }
    Platform::Task<void> OpenWithoutCloseAsync(std::string message) override {
        return ErrorDialog::OpenWithoutCloseAsync(std::move(message));
    }
};
// Has no state and lives as long as the program, so the pointer handed out in SetInstance stays
// valid.
ErrorDialogFace s_face;
}  // namespace

// The message refers to a string in the calling coroutine's frame; both callers await this task,
// which keeps it alive.
Platform::Task<void> ErrorDialogInstance::ShowAndWaitAsync(const std::string& message) {
    // Without an animation or close button it fails before anything is shown; a missing text field
    // only leaves the message out.
    if (!m_dialogAnimation || !m_closeButton) throw Platform::NullReferenceException();
    if (auto* text = m_messageText.Get()) text->SetText(message);
    // Not awaited, so the wait for the click begins while the dialog is still animating in.
    m_dialogAnimation->Open();
    co_await m_closeButton->OnClickAsync();
}

Platform::Task<void> ErrorDialogInstance::OpenAsync(std::string message) {
    Platform::Ref<ErrorDialogInstance> self(this);
    co_await ShowAndWaitAsync(message);
    // The dialog may have been destroyed during the wait, and the next line would then read a dead
    // member.
    if (!self) throw Platform::OperationCanceledException();
    co_await m_dialogAnimation->CloseAsync();
}

Platform::Task<void> ErrorDialogInstance::OpenWithoutCloseAsync(std::string message) {
    co_await ShowAndWaitAsync(message);
}

void ErrorDialog::SetInstance(Platform::Node* node, ErrorDialogInstance* instance) {
    ErrorSlot::Set(node, instance);
    GlobalErrorDialog::SetInstance(node, instance, &s_face);
}

ErrorDialogInstance* ErrorDialog::Instance() { return ErrorSlot::Get(); }

Platform::Task<bool> ErrorDialog::OpenAsync(std::string message) {
    Platform::Ref<ErrorDialogInstance> instance(ErrorSlot::Get());
    auto* engine = Platform::Engine::CurrentOrNull();
    if (!instance || !engine || !engine->IsPlaying()) co_return false;
    try {
        co_await instance->OpenAsync(std::move(message));
    } catch (const Platform::Exception&) {
        co_return false;
    }
    co_return true;
}

Platform::Task<void> ErrorDialog::OpenWithoutCloseAsync(std::string message) {
    ErrorDialogInstance* instance = ErrorSlot::Get();
    // Unlike OpenAsync, failures are not turned into a result here; they reach the caller.
    if (!instance) throw Platform::NullReferenceException();
    co_await instance->OpenWithoutCloseAsync(std::move(message));
}

}  // namespace MyProject
