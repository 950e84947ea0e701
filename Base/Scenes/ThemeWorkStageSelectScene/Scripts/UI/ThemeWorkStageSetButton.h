#pragma once
#include <functional>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"


namespace MyProject {

namespace ThemeWorkStageSelect {

// One of the four page buttons: off for a page not reached yet, its stars once the page is cleared.
class ThemeWorkStageSetButton final : public Sorvel::CacheableBehaviour {
public:
    void Setup(bool canSelect, bool isCleared, bool isSelected, std::function<void()> onClick);

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::Node> m_disabledBase;
    Platform::Ref<Platform::Node> m_selectedBase;
    Platform::Ref<Platform::Node> m_unselectedBase;
    std::vector<Platform::Ref<Platform::Node>> m_stars;

public:
    PLATFORM_FIELDS(ThemeWorkStageSetButton, m_button, m_disabledBase, m_selectedBase, m_unselectedBase, m_stars)
};

}  // namespace ThemeWorkStageSelect

}  // namespace MyProject
