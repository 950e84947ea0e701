#pragma once
#include <string_view>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/HintController/Scripts/HintButton.h"
#include "Work/Scripts/Common/Common/Component/HintController/Scripts/HintSprites.h"

namespace MyProject::Work::Machigaisagashi2Controller {

// The hint of a spot-the-difference task: after a while a button slides in, and tapping it
// highlights the part of the picture where the difference lies.
class HintController final : public Sorvel::CacheableBehaviour {
public:
    // A position text that names no part turns the hint off for the task. isDebug shows the
    // highlight at once, in a development run only.
    void Setup(bool isDebug, std::string_view correctPosition);
    // The difference was found.
    void Hide();

private:
    void HideHintButton();
    void HideHintSprites();

    Platform::Ref<HintButton> m_hintButton;
    Platform::Ref<HintSprites> m_hintSprites;
    PLATFORM_FIELDS(HintController, m_hintButton, m_hintSprites)
};

}  // namespace MyProject::Work::Machigaisagashi2Controller
