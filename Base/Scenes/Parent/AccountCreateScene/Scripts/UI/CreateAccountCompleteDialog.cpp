/*
 * Opens the completion dialog and suspends the caller until the parent finishes it. The ways out
 * share one completion source, so the first ends the wait and later ones change nothing; sending
 * the mail again leaves the wait running.
 */
#include "Base/Scenes/Parent/AccountCreateScene/Scripts/UI/CreateAccountCompleteDialog.h"
#include <memory>
#include <utility>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/SendMailVerification/SendMailVerification.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CreateAccountCompleteDialog, CreateAccountCompleteDialog);

Platform::Task<void> CreateAccountCompleteDialog::OpenAsync(std::string mailAddress) {
    if (!m_dialogAnimation || !m_dialogFade || !m_closeButton || !m_messageText || !m_sendButton || !m_okButton || !m_dialogParent)
        throw Platform::NullReferenceException();
    Platform::Ref<CreateAccountCompleteDialog> self(this);
    m_dialogAnimation->Open();
    Platform::TaskCompletionSource<bool> finished;
    // The handle is kept so that the back key entry can be removed once the wait is over.
    std::shared_ptr<Sorvel::IDisposable> backKey = AndroidBackKey::Add(this, m_closeButton.Get());
    // Captures the source by value, because the buttons may still hold this callback after the
    // coroutine has ended.
    auto finish = [finished]() mutable { finished.TrySetResult(true); };
    m_dialogFade->SetOnClick(finish);
    m_closeButton->SetOnClick(finish);
    m_okButton->SetOnClick(finish);
    m_sendButton->SetOnClick([self] {
        if (auto* dialog = self.Get()) SendMailVerification::Run(dialog, dialog->m_dialogParent.Get());
    });
    m_messageText->SetText(mailAddress);
    // Without this, a scene change under the open dialog would leave the caller waiting for good.
    GetNode()->DestroyToken().Register([finished]() mutable { finished.TrySetCanceled(); });

    co_await finished.GetTask();
    if (backKey) backKey->Dispose();
}

}  // namespace MyProject
