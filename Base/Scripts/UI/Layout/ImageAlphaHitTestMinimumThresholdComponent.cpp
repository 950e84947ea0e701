/*
 * Hands the threshold to the referenced image once, in Awake; a missing image is skipped, and
 * later changes to the field do not reach it.
 */
#include "Base/Scripts/UI/Layout/ImageAlphaHitTestMinimumThresholdComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ImageAlphaHitTestMinimumThresholdComponent, ImageAlphaHitTestMinimumThresholdComponent);

void ImageAlphaHitTestMinimumThresholdComponent::Awake() {
    if (auto* image = m_image.Get()) image->SetAlphaHitTestMinimumThreshold(m_alphaHitTestMinimumThreshold);
}

}  // namespace MyProject
