#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenOneShotSearch.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenScaleOneShot1To1, TweenScaleOneShot1To1);

Platform::Tween TweenScaleOneShot1To1::PlayTween() {
    // z passes through 0 on the way: harmless for flat pictures, and the loop brings it back.
    Platform::Tween pulse = Platform::DOScale(transform(), glm::vec3(1.25f, 1.25f, 0.0f), kDuration)
                                .SetEase(Platform::Ease::OutCubic)
                                .SetLoops(2, Platform::LoopType::Yoyo)
                                .SetUpdate(true);
    return TweenOneShotSearch::LinkAndReset(pulse, this);
}

namespace TweenScaleOneShot1To1ExtensionMethods {
void PlayScaleOneShot1To1(const Platform::Component* target) { TweenOneShotSearch::Play<TweenScaleOneShot1To1>(target); }
}  // namespace TweenScaleOneShot1To1ExtensionMethods

}  // namespace MyProject
