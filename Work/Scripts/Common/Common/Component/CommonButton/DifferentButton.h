#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"

namespace MyProject {


// The "different" answer of the comparison works.
class DifferentButton final : public Sorvel::CacheableBehaviour {
public:
    // Its label is sized by a content-size fitter: laid out at once so it never shows a frame unsized.
    void Awake() override;
    void SetOnClick(std::function<void()> onClick);

private:
    Platform::Ref<ButtonEvent> m_button;
    PLATFORM_FIELDS(DifferentButton, m_button)
};

}  // namespace MyProject
