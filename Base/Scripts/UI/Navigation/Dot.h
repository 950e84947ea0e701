#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// One page dot: the filled picture for the current page, the empty one for the others.
class Dot final : public Sorvel::CacheableBehaviour {
public:
    void Setup(bool isOn) {
        if (auto* on = m_onImage.Get()) on->SetEnabled(isOn);
        if (auto* off = m_offImage.Get()) off->SetEnabled(!isOn);
    }

private:
    Platform::Ref<Platform::UI::Image> m_onImage;
    Platform::Ref<Platform::UI::Image> m_offImage;

public:
    PLATFORM_FIELDS(Dot, m_onImage, m_offImage)
};

}  // namespace MyProject
