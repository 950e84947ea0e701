#pragma once
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Base/Scripts/UI/Player/PlayerNameInputField.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// The second confirmation of deleting a child: the parent types the child's name. It opens with an
// empty field every time.
class DeletePlayerCheckDialog final : public Sorvel::CacheableBehaviour {
public:
    // True for the delete button, false for close, the backdrop or Back; the dialog stays open until
    // CloseAsync.
    Platform::Task<bool> OpenAsync(std::string playerName);
    Platform::Task<void> CloseAsync();
    // The delete button takes taps only while the field holds exactly the name.
    void Setup();

    PlayerNameInputField* NameField() const { return m_playerNameInputField.Get(); }
    ButtonEvent* DeleteButton() const { return m_deleteButton.Get(); }

private:
    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<MyProject::CloseButton> m_closeButton;
    Platform::Ref<PlayerNameInputField> m_playerNameInputField;
    Platform::Ref<ButtonEvent> m_deleteButton;
    std::string m_playerName;

public:
    PLATFORM_FIELDS(DeletePlayerCheckDialog, m_dialogAnimation, m_dialogFade, m_closeButton, m_playerNameInputField, m_deleteButton)
};

}  // namespace MyProject
