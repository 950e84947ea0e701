/*
 * Asks the parent to type a child's name before a deletion and returns the answer as an awaited
 * bool. OpenAsync wires the buttons, the backdrop and the name field to one completion source,
 * then waits on it. Setup compares the field with m_playerName, so that name is stored before the
 * first comparison. The caller closes the dialog itself with CloseAsync.
 */
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/UI/DeletePlayerCheckDialog.h"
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

PLATFORM_REGISTER_COMPONENT(DeletePlayerCheckDialog, DeletePlayerCheckDialog);

void DeletePlayerCheckDialog::Setup() {
    auto* field = m_playerNameInputField.Get();
    auto* button = m_deleteButton.Get();
    if (!field || !button) return;
    // The comparison is exact: for the name "Mio", both "mio" and "Mio " leave the button greyed
    // out.
    button->SetRaycastTargetWithGrayOut(field->Text() == m_playerName);
}

Platform::Task<bool> DeletePlayerCheckDialog::OpenAsync(std::string playerName) {
    if (!m_dialogAnimation || !m_dialogFade || !m_closeButton || !m_playerNameInputField || !m_deleteButton) throw Platform::NullReferenceException();
    Platform::Ref<DeletePlayerCheckDialog> self(this);
    m_playerName = std::move(playerName);
    m_dialogAnimation->Open();
    m_playerNameInputField->Clear();
    std::shared_ptr<Sorvel::IDisposable> backKey = AndroidBackKey::Add(this, m_closeButton.Get());
    // The handlers hold copies of this source and share its one result. TrySet keeps the first
    // answer and ignores later ones, so a second tap does no harm.
    Platform::TaskCompletionSource<bool> answer;
    auto cancel = [answer]() mutable { answer.TrySetResult(false); };
    m_dialogFade->SetOnClick(cancel);
    m_closeButton->SetOnClick(cancel);
    m_deleteButton->SetOnClick([answer]() mutable { answer.TrySetResult(true); });
    m_playerNameInputField->SetOnChanged([self] {
        if (auto* dialog = self.Get()) dialog->Setup();
    });
    // The field was cleared before its change handler was attached, so the button's first state
    // has to be set here.
    Setup();
    // If the node is destroyed while the dialog waits, the await ends as cancelled instead of
    // hanging.
    GetNode()->DestroyToken().Register([answer]() mutable { answer.TrySetCanceled(); });
    const bool result = co_await answer.GetTask();
    if (backKey) backKey->Dispose();
    co_return result;
}

Platform::Task<void> DeletePlayerCheckDialog::CloseAsync() {
    if (auto* animation = m_dialogAnimation.Get()) {
        Platform::Task<void> close = animation->CloseAsync();
        co_await std::move(close);
    }
}

}  // namespace MyProject
