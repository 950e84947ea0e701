/*
 * Runs the steps after a right answer as one coroutine, checking after each wait that the core
 * still exists before going on to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/TriangleAnswer.h"

#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberTriangle::TriangleAnswer {

Platform::Task<> PlayRightAsync(const Platform::Component* core, const Platform::Component* button, IWorkMixScene& scene,
                                std::function<Platform::Task<>()> animate, std::optional<int> spokenCount) {
    // Raw pointers could dangle across the awaits, while a Ref gives null once its component is
    // destroyed. The button can go on its own, so it is checked apart from the core.
    const Platform::Ref<const Platform::Component> self(core);
    const Platform::Ref<const Platform::Component> pressed(button);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(core);
    if (!self.Get()) co_return;
    co_await animate();
    if (!self.Get()) co_return;
    // Tests whether a count was given, not its value, so a count of 0 would be spoken too.
    if (spokenCount) VoiceUtils::Play(self.Get(), *spokenCount, &scene);
    if (pressed.Get()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(pressed.Get());
    co_await WorkMixConst::DelayCorrectSeconds(self.Get());
    if (!self.Get()) co_return;
    co_await scene.Answer();
}

}  // namespace MyProject::NumberTriangle::TriangleAnswer
