#pragma once
#include <functional>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"

namespace MyProject::BasicNumber3 {

// The add or the remove button of the box.
class AddRemoveButton final : public Sorvel::CacheableBehaviour {
public:
    void SetOnClick(std::function<void()> action);

private:
    Platform::Ref<ButtonEvent> m_button;
    PLATFORM_FIELDS(AddRemoveButton, m_button)
};

// The count to reach: its numeral and as many dots.
class TargetCountComponent final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int count);

private:
    Platform::Ref<Platform::TextMesh> m_countText;
    Platform::Ref<NumberDotLayout> m_numberDotLayout;
    PLATFORM_FIELDS(TargetCountComponent, m_countText, m_numberDotLayout)
};

}  // namespace MyProject::BasicNumber3
