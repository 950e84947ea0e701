/*
 * Asks a yes/no question on a fresh copy of the registered template and turns the first answer
 * into a task result. Both ways of asking go through Show, which ties the buttons to one
 * completion source. OpenAsync waits for the answer, plays the closing animation and destroys the
 * copy. Open returns at once with a handle that holds the copy and the pending answer. SetInstance
 * supplies the template and so has to come before the first question.
 */
#include "Base/Scripts/UI/YesNoDialog/YesNoDialog.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/InstanceSlot/InstanceSlot.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialogHandle.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialogInstance.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(YesNoDialogInstance, YesNoDialogInstance);

namespace {
using YesNoSlot = InstanceSlot<YesNoDialog, YesNoDialogInstance>;

YesNoDialogInstance* Copy(Platform::Component* parent) {
    if (!parent) throw Platform::ArgumentNullException("parent");
    return Platform::Instantiate(YesNoSlot::Get(), parent->GetNode());
}
}  // namespace

Platform::TaskCompletionSource<bool> YesNoDialogInstance::Show(const std::string& message) {
    // Checked before anything is opened or registered, so a template without these parts fails
    // with nothing changed. The message text and the backdrop are optional.
    if (!m_dialogAnimation || !m_yesButton || !m_noButton) throw Platform::NullReferenceException();
    if (auto* text = m_messageText.Get()) text->SetText(message);
    m_dialogAnimation->Open();
    // The callbacks hold copies of this source that share one result. The first TrySet call
    // decides it, and later taps change nothing.
    Platform::TaskCompletionSource<bool> result;
    AndroidBackKey::Add(this, m_noButton.Get());
    if (auto* fade = m_dialogFade.Get()) fade->SetOnClick([result]() mutable { result.TrySetResult(false); });
    m_yesButton->SetOnClick([result]() mutable { result.TrySetResult(true); });
    m_noButton->SetOnClick([result]() mutable { result.TrySetResult(false); });
    // If the node is destroyed before an answer, the waiting caller gets a cancellation instead of
    // waiting forever; after an answer this has no effect.
    GetNode()->DestroyToken().Register([result]() mutable { result.TrySetCanceled(); });
    return result;
}

Platform::Task<bool> YesNoDialogInstance::OpenAsync(std::string message) {
    Platform::Ref<YesNoDialogInstance> self(this);
    auto result = Show(message);
    const bool answer = co_await result.GetTask();
    // The dialog may be gone by the time the wait resumes. The caller then gets a cancellation,
    // even if an answer was given, and CloseAsync is not run on a dead object.
    if (!self) throw Platform::OperationCanceledException();
    co_await CloseAsync();
    co_return answer;
}

std::shared_ptr<YesNoDialogHandle> YesNoDialogInstance::Open(std::string message) {
    return std::make_shared<YesNoDialogHandle>(this, Show(message));
}

Platform::Task<void> YesNoDialogInstance::CloseAsync() {
    // This method is public and can be called without Show, so it makes its own check.
    if (!m_dialogAnimation) throw Platform::NullReferenceException();
    co_await m_dialogAnimation->CloseAsync();
}

template class DialogHandle<YesNoDialogInstance, bool>;

void YesNoDialog::SetInstance(Platform::Node* node, YesNoDialogInstance* dialogTemplate) {
    YesNoSlot::Set(node, dialogTemplate);
}
YesNoDialogInstance* YesNoDialog::Instance() { return YesNoSlot::Get(); }

Platform::Task<bool> YesNoDialog::OpenAsync(std::string message, Platform::Component* parent) {
    YesNoDialogInstance* copy = Copy(parent);
    // Held by reference because the node can be destroyed, for example along with its parent,
    // while the question is open or closing.
    Platform::Ref<Platform::Node> node(copy->GetNode());
    const bool answer = co_await copy->OpenAsync(std::move(message));
    if (node) Platform::Destroy(node.Get());
    co_return answer;
}

std::shared_ptr<YesNoDialogHandle> YesNoDialog::Open(std::string message, Platform::Component* parent) {
    return Copy(parent)->Open(std::move(message));
}

}  // namespace MyProject
