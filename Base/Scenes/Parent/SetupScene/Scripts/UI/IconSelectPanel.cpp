/*
 * Lets an avatar be picked and returns its master row, or null on Back. A tap changes the
 * selection, the change handler calls Setup, and Setup rebuilds the button list and the state of
 * Next from that selection. OpenAsync waits on a completion source that Back, Next or destruction
 * settles, and the panel remains visible until the caller calls Close.
 */
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/IconSelectPanel.h"
#include <vector>
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Player/PlayerIconButton.h"
#include "Packages/Sorvel.Library/Runtime/Components/OpenableComponent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(IconSelectPanel, IconSelectPanel);

Platform::Task<const PlayerIconMaster*> IconSelectPanel::OpenAsync(const PlayerIconMaster* oldPlayerIconMaster) {
    if (!m_initializer || !m_backButton || !m_nextButton || !m_playerIconButtonArray) throw Platform::NullReferenceException();
    Platform::Ref<IconSelectPanel> self(this);
    // Reset for each opening, since the previous answer left it true and the voice's condition
    // below would then refuse to play.
    m_isDecide = false;
    m_initializer->Initialize();
    GetNode()->SetActive(true);
    m_voice.Play(this, "setup/006_setup.ogg", [self] { return self && !self->m_isDecide; });

    m_selectedPlayerIconMaster.OnChange() = [self] {
        if (auto* panel = self.Get()) panel->Setup();
    };
    // The first layout comes from this assignment through the handler, as OpenAsync never calls
    // Setup itself, so the handler has to be attached first.
    m_selectedPlayerIconMaster.SetValue(oldPlayerIconMaster);
    AndroidBackKey::Add(this, m_backButton.Get());

    Platform::TaskCompletionSource<const PlayerIconMaster*> answer;
    m_backButton->SetOnClick([answer]() mutable { answer.TrySetResult(nullptr); });
    m_nextButton->SetOnClick([answer, self]() mutable {
        if (auto* panel = self.Get()) answer.TrySetResult(panel->m_selectedPlayerIconMaster.Value());
    });
    // Ends the wait when the node is destroyed; otherwise the caller would never resume.
    GetNode()->DestroyToken().Register([answer]() mutable { answer.TrySetCanceled(); });

    const PlayerIconMaster* chosen = co_await answer.GetTask();
    if (auto* panel = self.Get()) {
        // Set before the stop, so a voice that asks its condition after this point finds that it
        // is no longer wanted.
        panel->m_isDecide = true;
        panel->m_voice.Stop();
    }
    co_return chosen;
}

void IconSelectPanel::Setup() {
    // Counts layouts, which lets a caller see through SetupCount whether a tap caused a new one.
    ++m_setupCount;
    Platform::Ref<IconSelectPanel> self(this);
    const PlayerIconMaster* selected = m_selectedPlayerIconMaster.Value();
    std::vector<PlayerIconButtonData> list;
    for (const PlayerIconMaster& row : PlayerIconMasterTable::All()) {
        // Rows are compared by address, so an old selection is highlighted only if it points into
        // this same table. The button callbacks keep the pointer too, which requires the table's
        // rows to stay in place while the buttons live.
        const PlayerIconMaster* rowPtr = &row;
        // A second tap on the chosen avatar lays nothing out again.
        list.emplace_back(rowPtr, rowPtr == selected, [self, rowPtr] {
            if (auto* panel = self.Get()) panel->m_selectedPlayerIconMaster.SetValueIfNotEqual(rowPtr);
        });
    }
    if (auto* buttons = m_playerIconButtonArray.Get()) buttons->Setup(list);
    if (auto* next = m_nextButton.Get()) {
        // With nothing selected Next is greyed out, so a null result normally means Back.
        next->SetRaycastTargetWithGrayOut(selected != nullptr);
    }
}

void IconSelectPanel::Close() {
    if (auto* initializer = m_initializer.Get()) initializer->Close();
    if (auto* buttons = m_playerIconButtonArray.Get()) buttons->Dispose();
}

}  // namespace MyProject
