/*
 * Takes the password for a deletion and reports the parent's choice as an Answer. The ways out
 * share one completion source and the first result wins, so a tap on delete after a cancel changes
 * nothing. The dialog stays open after the answer until the caller awaits CloseAsync, which leaves
 * room for a service call in between.
 */
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/UI/DeleteAccountCheckDialog.h"
#include <memory>
#include <utility>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DeleteAccountCheckDialog, DeleteAccountCheckDialog);

void DeleteAccountCheckDialog::Setup() {
    auto* password = m_passwordInputField.Get();
    auto* button = m_deleteButton.Get();
    if (!password || !button) return;
    button->SetRaycastTargetWithGrayOut(password->IsValid());
}

Platform::Task<DeleteAccountCheckDialog::Answer> DeleteAccountCheckDialog::OpenAsync() {
    if (!m_dialogAnimation || !m_dialogFade || !m_closeButton || !m_passwordInputField || !m_deleteButton) throw Platform::NullReferenceException();
    Platform::Ref<DeleteAccountCheckDialog> self(this);
    m_dialogAnimation->Open();
    // The same component is opened again for a new try, so an earlier password would otherwise
    // still stand in the field.
    m_passwordInputField->Clear();
    std::shared_ptr<Sorvel::IDisposable> backKey = AndroidBackKey::Add(this, m_closeButton.Get());
    Platform::TaskCompletionSource<Answer> answer;
    auto cancel = [answer]() mutable { answer.TrySetResult(Answer{}); };
    m_dialogFade->SetOnClick(cancel);
    m_closeButton->SetOnClick(cancel);
    m_deleteButton->SetOnClick([answer, self]() mutable {
        // Reads the text at the tap, so the answer carries the password as it stands then.
        if (auto* dialog = self.Get()) answer.TrySetResult(Answer{true, dialog->m_passwordInputField->Text()});
    });
    m_passwordInputField->SetOnChanged([self] {
        if (auto* dialog = self.Get()) dialog->Setup();
    });
    // Sets the delete button's state for the emptied field without relying on a change callback.
    Setup();
    GetNode()->DestroyToken().Register([answer]() mutable { answer.TrySetCanceled(); });
    Answer result = co_await answer.GetTask();
    // Released with the answer, although the dialog is still open, so Back no longer reaches its
    // close button during the service call.
    if (backKey) backKey->Dispose();
    co_return result;
}

Platform::Task<void> DeleteAccountCheckDialog::CloseAsync() {
    if (auto* animation = m_dialogAnimation.Get()) {
        Platform::Task<void> close = animation->CloseAsync();
        co_await std::move(close);
    }
}

}  // namespace MyProject
