#pragma once
#include <functional>
#include "Base/Scripts/UI/Button/UISmoothButtonAnimation.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::PlayerDetail {

// One hand of the handedness choice; the chosen hand stays pressed in.
class HandedButton final : public Sorvel::CacheableBehaviour {
public:
    void OnClick(std::function<void()> action);
    // At once, for the page's first drawing.
    void Initialize(bool isSelected);
    // Eased, after a change.
    void Setup(bool isSelected);
    bool IsSelectedLook() const;
    ButtonEvent* Button() const { return m_button.Get(); }

private:
    void ShowBase(bool isSelected);

    Platform::Ref<UISmoothButtonAnimation> m_smoothButtonAnimation;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::Node> m_selectedBase;
    Platform::Ref<Platform::Node> m_unselectedBase;

public:
    PLATFORM_FIELDS(HandedButton, m_smoothButtonAnimation, m_button, m_selectedBase, m_unselectedBase)
};

}  // namespace MyProject::PlayerDetail
