#pragma once
#include <functional>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {

// One tab of a tab row: the selected look, or the plain look with taps on.
class TabButton : public Sorvel::CacheableBehaviour {
public:
    void SetOnClick(std::function<void()> action);
    // The selected tab cannot be tapped again.
    void Setup(bool isSelected);
    ButtonEvent* Button() const { return m_button.Get(); }

protected:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::CanvasGroup> m_selectedBaseImage;
    Platform::Ref<Platform::CanvasGroup> m_offIcon;
    Platform::Ref<Platform::CanvasGroup> m_onIcon;

public:
    PLATFORM_FIELDS(TabButton, m_button, m_selectedBaseImage, m_offIcon, m_onIcon)
};

}  // namespace MyProject
