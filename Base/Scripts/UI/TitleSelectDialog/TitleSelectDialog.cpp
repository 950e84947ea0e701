/*
 * Shows a list of titles and returns the chosen one through a task. OpenAsync fills the list,
 * connects the handlers and waits on one completion source, which the decide button, the close
 * button, the backdrop or the node's destruction can finish; the first to do so wins. A tap on a
 * title changes m_selectedTitleMaster, whose change callback calls Rebuild so that the highlight
 * follows. Closing without deciding returns null.
 */
#include "Base/Scripts/UI/TitleSelectDialog/TitleSelectDialog.h"
#include <memory>
#include <vector>
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TitleButton, TitleButton);
PLATFORM_REGISTER_COMPONENT(TitleButtonArray, TitleButtonArray);
PLATFORM_REGISTER_COMPONENT(TitleSelectDialog, TitleSelectDialog);

void TitleButton::Setup(const TitleButtonData& data) {
    Show(data.PlayerName() + (data.PlayerTitleMasterRow() ? data.PlayerTitleMasterRow()->DisplayName() : ""), data.IsSelected(), data.OnClick());
}

void TitleSelectDialog::Rebuild(const std::string& playerName) {
    ++m_rebuildCount;
    Platform::Ref<TitleSelectDialog> self(this);
    std::vector<TitleButtonData> list;
    for (const PlayerTitleMaster& row : PlayerTitleMasterTable::All()) {
        const PlayerTitleMaster* rowPtr = &row;
        // Rows are compared by address, so the old title shows as selected only if it points into
        // this same table. The handler holds a Ref, not this, and does nothing once the dialog is
        // gone.
        list.emplace_back(playerName, rowPtr, rowPtr == m_selectedTitleMaster.Value(), [self, rowPtr] {
            if (auto* dialog = self.Get()) dialog->m_selectedTitleMaster.SetValueIfNotEqual(rowPtr);
        });
    }
    m_titleButtonArray->Setup(list);
}

Platform::Task<const PlayerTitleMaster*> TitleSelectDialog::OpenAsync(std::string playerName,
                                                                      const PlayerTitleMaster* oldPlayerTitleMaster) {
    // Checked before anything opens, so a missing part throws with the dialog unchanged.
    if (!m_dialogAnimation || !m_dialogFade || !m_closeButton || !m_decideButtonEvent || !m_titleButtonArray)
        throw Platform::NullReferenceException();
    Platform::Ref<TitleSelectDialog> self(this);
    m_dialogAnimation->Open();
    // Set silently because OnChange may still hold the handler of an earlier opening, with that
    // call's player name. The Rebuild below uses the current name.
    m_selectedTitleMaster.SetValueWithoutCallback(oldPlayerTitleMaster);
    Rebuild(playerName);

    Platform::TaskCompletionSource<const PlayerTitleMaster*> result;
    struct BackKeyScope {
        std::shared_ptr<Sorvel::IDisposable> handle;
        // Runs however the coroutine is left, by return or exception, so the Back-key entry lasts
        // through the closing animation and no longer.
        ~BackKeyScope() { handle->Dispose(); }
    } backKey{AndroidBackKey::Add(this, m_closeButton.Get())};
    auto closeWithoutDeciding = [result]() mutable { result.TrySetResult(nullptr); };
    m_dialogFade->SetOnClick(closeWithoutDeciding);
    m_closeButton->SetOnClick(closeWithoutDeciding);
    m_decideButtonEvent->SetOnClick([result, self]() mutable {
        // Reads the selection at the moment of the click, so taps made since opening count.
        if (auto* dialog = self.Get()) result.TrySetResult(dialog->m_selectedTitleMaster.Value());
    });
    m_selectedTitleMaster.OnChange() = [self, playerName] {
        if (auto* dialog = self.Get()) dialog->Rebuild(playerName);
    };
    // Without this, destroying the dialog would leave the caller waiting forever, as no button
    // remains to finish the task.
    GetNode()->DestroyToken().Register([result]() mutable { result.TrySetCanceled(); });

    const PlayerTitleMaster* chosen = co_await result.GetTask();
    // The dialog may be gone by the time the wait resumes, so this comes before m_dialogAnimation
    // is used.
    if (!self) throw Platform::OperationCanceledException();
    // The caller gets the result only after the closing animation has ended.
    co_await m_dialogAnimation->CloseAsync();
    co_return chosen;
}

}  // namespace MyProject
