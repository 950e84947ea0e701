/*
 * Gives a parent one awaitable call that opens the dialog and yields the decided row, or nullptr.
 * The child widgets are references listed for PLATFORM_FIELDS, while the selection and the rebuild
 * counter are runtime state that begins at nullptr and 0. The public accessors only read; they let
 * other code reach the widgets and the counter without changing which objects the dialog refers
 * to.
 */
#pragma once
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Base/Scripts/UI/TitleSelectDialog/TitleButton.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// Rows are handled only by pointer here, so the full type is not needed.
class PlayerTitleMaster;

// Where a parent picks the title shown after a child's name.
class TitleSelectDialog final : public Sorvel::CacheableBehaviour {
public:
    // The row chosen on decide (the same row object), or nullptr when closed without deciding.
    Platform::Task<const PlayerTitleMaster*> OpenAsync(std::string playerName, const PlayerTitleMaster* oldPlayerTitleMaster);

    // A raw pointer fetched from the reference on each call; the dialog keeps the reference.
    TitleButtonArray* Buttons() const { return m_titleButtonArray.Get(); }
    ButtonEvent* DecideButton() const { return m_decideButtonEvent.Get(); }
    MyProject::CloseButton* Close() const { return m_closeButton.Get(); }
    int RebuildCount() const { return m_rebuildCount; }

private:
    void Rebuild(const std::string& playerName);

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<MyProject::CloseButton> m_closeButton;
    Platform::Ref<ButtonEvent> m_decideButtonEvent;
    Platform::Ref<TitleButtonArray> m_titleButtonArray;
    // A new widget reference has to be added to this list as well as declared above.
    PLATFORM_FIELDS(TitleSelectDialog, m_dialogAnimation, m_dialogFade, m_closeButton, m_decideButtonEvent, m_titleButtonArray)

    Sorvel::Selectable<const PlayerTitleMaster*> m_selectedTitleMaster{nullptr};
    int m_rebuildCount = 0;
};

}  // namespace MyProject
