#pragma once
#include <functional>
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"

namespace MyProject {

class ButtonEvent;
class PlayerNameInputField;

// The form's create button: greyed out and deaf to taps until a name and an avatar are chosen.
class PlayerCreateButton final : public Sorvel::CacheableBehaviour {
public:
    void SetOnClick(std::function<void()> action);
    void Setup(PlayerNameInputField* playerNameInputField, const PlayerIconMaster* playerIconMaster);

private:
    ButtonEvent* Button();
    Platform::Ref<ButtonEvent> m_buttonEvent;
};

}  // namespace MyProject
