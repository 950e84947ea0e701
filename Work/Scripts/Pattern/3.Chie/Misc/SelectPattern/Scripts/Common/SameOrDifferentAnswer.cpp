/*
 * Plays the reaction to a pressed answer and reports the result to the scene.
 * AnswerSameOrDifferentAsync blocks taps, gives sound, motion and voice, then hands over to
 * FinishAnswerAsync, which counts a miss at once or shows the checkmark, waits and answers. After
 * a wait of their own, both test that the owner still exists before going on.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/SameOrDifferentAnswer.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Component.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::SelectPattern {

Platform::Task<> FinishAnswerAsync(const Platform::Component* owner, IWorkMixScene& scene, const Platform::Component* checked, bool isCorrect) {
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }
    const Platform::Ref<const Platform::Component> alive(owner);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(checked);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    // The owner may have gone during the delay; the scene is then left without an answer.
    if (!alive) co_return;
    co_await scene.Answer();
}

Platform::Task<> AnswerSameOrDifferentAsync(const Platform::Component* owner, IWorkMixScene& scene, const Platform::Component* button, bool isCorrect,
                                            AudioSeam::VoiceType word, std::vector<const Platform::Component*> pictures, bool waitVoiceStart) {
    // A local of the coroutine, so it lives across the waits below and ends on either way out, the
    // early return included.
    auto block = TapBlocker::Block("SelectPattern.SameOrDifferent");
    const Platform::Ref<const Platform::Component> alive(owner);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (waitVoiceStart) {
        co_await VoiceTypeExtensionMethods::PlayAsync(word, owner);
        if (!alive) co_return;
    } else {
        VoiceTypeExtensionMethods::Play(word, owner);
    }
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(pictures, isCorrect);
    co_await FinishAnswerAsync(owner, scene, button, isCorrect);
}

}  // namespace MyProject::SelectPattern
