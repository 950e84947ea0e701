/*
 * Splits a tap into an immediate half, PlayTapped, and a waiting half, FinishRightAsync, which a
 * screen starts only for a right tap. Both public overloads feed one template coroutine that
 * differs only in the type of its voices. The scene and voice player are passed by reference and
 * have to outlive the returned task.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SentenceChoiceAnswer.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::SentenceChoice {

void PlayTapped(IWorkMixScene& scene, const Platform::Component* picture, bool isCorrect) {
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(picture, isCorrect);
    if (!isCorrect) scene.Miss();
}

namespace {

// Voices is one file name or a list, taken by value so that it survives the first delay inside the
// coroutine.
template <class Voices>
Platform::Task<> FinishRightWithAsync(Platform::Component* owner, IWorkMixScene& scene, IWorkVoicePlayer& voicePlayer,
                                      const Platform::Component* sentence, Voices voices, const Platform::Component* picture) {
    // Checked after each wait before the sentence, picture or scene is used. Only the owner is
    // tracked, so the sentence and picture must live as long as it does.
    const Platform::Ref<Platform::Component> alive(owner);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    if (!alive) co_return;
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(sentence, &voicePlayer, std::move(voices));
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(picture);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    if (!alive) co_return;
    co_await scene.Answer();
}

}  // namespace

Platform::Task<> FinishRightAsync(Platform::Component* owner, IWorkMixScene& scene, IWorkVoicePlayer& voicePlayer,
                                  const Platform::Component* sentence, std::string voiceFileName, const Platform::Component* picture) {
    // Not a coroutine itself: the voices move into the inner one, whose task is handed straight to
    // the caller.
    return FinishRightWithAsync(owner, scene, voicePlayer, sentence, std::move(voiceFileName), picture);
}

Platform::Task<> FinishRightAsync(Platform::Component* owner, IWorkMixScene& scene, IWorkVoicePlayer& voicePlayer,
                                  const Platform::Component* sentence, std::vector<std::string> voiceFileNames,
                                  const Platform::Component* picture) {
    return FinishRightWithAsync(owner, scene, voicePlayer, sentence, std::move(voiceFileNames), picture);
}

}  // namespace MyProject::SentenceChoice
