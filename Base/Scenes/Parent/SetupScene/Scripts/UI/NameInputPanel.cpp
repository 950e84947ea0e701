/*
 * Collects the first child's name and title and returns them together. OpenAsync prepares the
 * field and title button, then waits while two detached coroutines serve the taps: one checks the
 * name and settles the answer, the other runs the title dialog and stores its choice in the panel.
 * Both hold the panel by reference and test it again after each await, because it can be destroyed
 * meanwhile. Back and destruction settle the same completion source.
 */
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/NameInputPanel.h"
#include <memory>
#include <utility>
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/ShownScope.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Player/PlayerNameInputField.h"
#include "Base/Scripts/UI/Player/TitleSelectButton.h"
#include "Base/Scripts/UI/TitleSelectDialog/TitleSelectDialog.h"
#include "Packages/Sorvel.Library/Runtime/Components/OpenableComponent.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NameInputPanel, NameInputPanel);

// Draws the stored title on its button; with no title set, the button keeps what it showed before.
void NameInputPanel::RefreshTitleButton() {
    if (auto* button = m_titleSelectButton.Get(); button && m_playerTitleMaster) button->Setup(*m_playerTitleMaster);
}

Platform::Task<NameInputPanel::Answer> NameInputPanel::OpenAsync(std::string oldPlayerName, const PlayerTitleMaster* playerTitleMaster) {
    if (!m_initializer || !m_backButton || !m_inputField || !m_titleSelectButton || !m_playerCreateButton || !m_titleSelectDialog)
        throw Platform::NullReferenceException();
    Platform::Ref<NameInputPanel> self(this);
    // Hides the panel when this coroutine finishes, whether by an answer, a cancellation or an
    // exception.
    ShownScope shown(m_initializer->Open());
    m_voice.Play(this, "setup/005_setup.ogg");
    m_inputField->SetText(oldPlayerName);
    m_playerTitleMaster = playerTitleMaster;
    AndroidBackKey::Add(this, m_backButton.Get());
    // Attached after the old name was put in, so the direct RefreshTitleButton call below covers
    // the first drawing.
    m_inputField->SetOnChanged([self] {
        if (auto* panel = self.Get()) panel->RefreshTitleButton();
    });
    RefreshTitleButton();

    Platform::TaskCompletionSource<Answer> answer;
    m_backButton->SetOnClick([answer]() mutable { answer.TrySetResult(Answer{}); });
    m_playerCreateButton->SetOnClick([self, answer] {
        // The panel and the completion source are passed as parameters because a coroutine copies
        // its parameters into its frame but not a lambda's captures. This lambda is a temporary,
        // so captures would be gone after the first suspension.
        [](Platform::Ref<NameInputPanel> panelRef, Platform::TaskCompletionSource<Answer> result) -> Platform::Task<void> {
            auto* panel = panelRef.Get();
            if (!panel) co_return;
            std::string name = panel->m_inputField->Text();
            // The child gets a stand-in name the parent can change later in the child's profile.
            if (name.empty()) {
                result.TrySetResult(Answer{TextIds::SETUP_DUMMY_NAME().Value(), panel->m_playerTitleMaster});
                co_return;
            }
            Platform::Task<bool> check = panel->m_playerNameValidator.ValidateAsync(name, [panelRef] {
                if (auto* p = panelRef.Get()) p->m_voice.Stop();
            });
            const bool isValid = co_await std::move(check);
            // A rejected name settles nothing, so the panel stays open and the parent can edit the
            // text and tap again.
            if (!isValid || !panelRef) co_return;
            // The title is read after the check, so a title changed while it ran is the one
            // returned.
            result.TrySetResult(Answer{std::move(name), panelRef->m_playerTitleMaster});
        }(self, answer)
                                                                                              .Forget();
    });
    m_titleSelectButton->SetOnClick([self] {
        [](Platform::Ref<NameInputPanel> panelRef) -> Platform::Task<void> {
            auto* panel = panelRef.Get();
            if (!panel) co_return;
            panel->m_voice.Stop();
            Platform::Task<const PlayerTitleMaster*> choose =
                panel->m_titleSelectDialog->OpenAsync(panel->m_inputField->Text(), panel->m_playerTitleMaster);
            const PlayerTitleMaster* chosen = co_await std::move(choose);
            // Closing the dialog without a choice keeps the current title.
            if (!chosen || !panelRef) co_return;
            panelRef->m_playerTitleMaster = chosen;
            panelRef->RefreshTitleButton();
        }(self)
                                                       .Forget();
    });
    GetNode()->DestroyToken().Register([answer]() mutable { answer.TrySetCanceled(); });

    Answer result = co_await answer.GetTask();
    if (auto* panel = self.Get()) panel->m_voice.Stop();
    co_return result;
}

}  // namespace MyProject
