#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// Lets taps on the see-through pixels of an image pass through.
class ImageAlphaHitTestMinimumThresholdComponent final : public Platform::Component {
protected:
    void Awake() override;

private:
    Platform::Ref<Platform::UI::Image> m_image;
    float m_alphaHitTestMinimumThreshold = 0.5f;

public:
    PLATFORM_FIELDS(ImageAlphaHitTestMinimumThresholdComponent, m_image, m_alphaHitTestMinimumThreshold)
};

}  // namespace MyProject
