/*
 * Runs one close dialog from opening to closing. Show wires the ways to answer to one shared
 * result; OpenAsync waits for that result and closes, while Open hands it to a handle and leaves
 * closing for later.
 */
#include "Base/Scripts/UI/CloseDialog/CloseDialogInstance.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialogHandle.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CloseDialogInstance, CloseDialogInstance);

Platform::TaskCompletionSource<void> CloseDialogInstance::Show(const std::string& message, bool isRuby) {
    // Checked before anything opens, so a template without these parts throws with nothing shown.
    if (!m_dialogAnimation || !m_closeButton) throw Platform::NullReferenceException();
    if (auto* ruby = m_messageTextRuby.Get(); ruby && isRuby) ruby->SetText(message);
    else if (auto* text = m_messageText.Get()) text->SetText(message);
    m_dialogAnimation->Open();
    Platform::TaskCompletionSource<void> result;
    AndroidBackKey::Add(this, m_closeButton.Get());
    // The copies of the result share one state. The first answer completes it, and a second tap or
    // a later destroy changes nothing.
    auto answer = [result]() mutable { result.TrySetResult(); };
    if (auto* fade = m_dialogFade.Get()) fade->SetOnClick(answer);
    m_closeButton->SetOnClick(answer);
    // A copy that goes with its screen before an answer cancels the wait instead of leaving it hanging.
    GetNode()->DestroyToken().Register([result]() mutable { result.TrySetCanceled(); });
    return result;
}

Platform::Task<void> CloseDialogInstance::OpenAsync(std::string message, bool isRuby) {
    // The dialog can be destroyed during the wait, so it is tested through this reference before a
    // member is touched again.
    Platform::Ref<CloseDialogInstance> self(this);
    auto result = Show(message, isRuby);
    // In the automatic run nobody taps, so the dialog answers itself and goes straight on to
    // closing.
    if (WorkAgingTest::IsEnable()) result.TrySetResult();
    co_await result.GetTask();
    if (!self) throw Platform::OperationCanceledException();
    co_await CloseAsync();
}

std::shared_ptr<CloseDialogHandle> CloseDialogInstance::Open(std::string message) {
    // The handle form uses the reading aids whenever the template has them.
    return std::make_shared<CloseDialogHandle>(this, Show(message, true));
}

Platform::Task<void> CloseDialogInstance::CloseAsync() {
    if (!m_dialogAnimation) throw Platform::NullReferenceException();
    co_await m_dialogAnimation->CloseAsync();
}

// Matches the extern template declaration in the handle's header, so the handle's code is
// generated here, where the dialog type is complete.
template class DialogHandle<CloseDialogInstance, void>;

}  // namespace MyProject
