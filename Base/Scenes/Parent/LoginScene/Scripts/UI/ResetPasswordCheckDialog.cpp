#include "Base/Scenes/Parent/LoginScene/Scripts/UI/ResetPasswordCheckDialog.h"
#include <utility>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ResetPasswordCheckDialog, ResetPasswordCheckDialog);

void ResetPasswordCheckDialog::Setup() {
    auto* mail = m_mailAddressInputField.Get();
    auto* button = m_resetButton.Get();
    if (!mail || !button) return;
    const bool isValid = !mail->Text().empty();
    button->SetRaycastTargetWithGrayOut(isValid);
}

Platform::Task<ResetPasswordCheckDialog::Answer> ResetPasswordCheckDialog::OpenAsync() {
    if (!m_dialogAnimation || !m_dialogFade || !m_closeButton || !m_mailAddressInputField || !m_resetButton)
        throw Platform::NullReferenceException();
    Platform::Ref<ResetPasswordCheckDialog> self(this);
    // Later passes of the same reset keep the dialog and the typed address as they are.
    if (!m_isOpening) {
        m_isOpening = true;
        m_dialogAnimation->Open();
        m_mailAddressInputField->Clear();
        m_backKey = AndroidBackKey::Add(this, m_closeButton.Get());
    }
    Platform::TaskCompletionSource<Answer> answer;
    auto cancel = [answer]() mutable { answer.TrySetResult(Answer{}); };
    m_dialogFade->SetOnClick(cancel);
    m_closeButton->SetOnClick(cancel);
    m_resetButton->SetOnClick([answer, self]() mutable {
        if (auto* dialog = self.Get()) answer.TrySetResult(Answer{true, dialog->m_mailAddressInputField->Text()});
    });
    m_mailAddressInputField->SetOnChanged([self] {
        if (auto* dialog = self.Get()) dialog->Setup();
    });
    Setup();
    GetNode()->DestroyToken().Register([answer]() mutable { answer.TrySetCanceled(); });
    Answer result = co_await answer.GetTask();
    co_return result;
}

Platform::Task<void> ResetPasswordCheckDialog::CloseAsync() {
    if (!m_isOpening) co_return;
    m_isOpening = false;
    if (auto backKey = std::move(m_backKey)) backKey->Dispose();
    if (auto* animation = m_dialogAnimation.Get()) {
        Platform::Task<void> close = animation->CloseAsync();
        co_await std::move(close);
    }
}

}  // namespace MyProject
