/*
 * Lets a form set the label and the tap action of its honorific button separately. The button
 * finds the components behind both by itself, so it has no serialised fields.
 */
#pragma once
#include <functional>
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/UI/Common/TextComponentCache.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"

namespace MyProject {

class ButtonEvent;

// The form's button that shows the chosen honorific ("くん", "ちゃん", ...).
class TitleSelectButton final : public Sorvel::CacheableBehaviour {
public:
    void SetOnClick(std::function<void()> action);
    // Reads the display name during the call and keeps no pointer to the title.
    void Setup(const PlayerTitleMaster& title);

private:
    // Empty until the first SetOnClick looks it up.
    Platform::Ref<ButtonEvent> m_buttonEvent;
    TextComponentCache m_textCache;
};

}  // namespace MyProject
