/*
 * Plays the round in which the child judges whether two halves belong to one picture. SetupAsync
 * tosses for same or different, fills the left and right renderers to match and binds both buttons
 * to AnswerAsync, each with its own notion of right. AnswerAsync speaks the pressed word first and
 * only then reports a miss or goes on to the slide and the end of the round. m_isSame links the
 * two and stays fixed after setup.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectHiddenPart/Scripts/SelectHiddenPart3/SelectHiddenPart3Controller.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/SetLocalScaleComponent/SetLocalScaleComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectHiddenPart/Master/Generated/Scripts/Runtime/WorkSelectHiddenPart1PatternMaster.h"

namespace MyProject::SelectHiddenPart::SelectHiddenPart3 {

PLATFORM_REGISTER_COMPONENT(SelectHiddenPart3Controller, SelectHiddenPart3Controller);

Platform::Task<> SelectHiddenPart3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // Both words are copied into members, because AnswerAsync runs later, when the setup data may
    // no longer exist.
    m_yesVoice = setupData.Row().String("yes_voice");
    m_noVoice = setupData.Row().String("no_voice");
    const WorkSelectHiddenPart1PatternMaster& pattern = DrawPattern(setupData);
    const Pictures pair = DrawPair(pattern);
    const float scale = pattern.Scale3();
    m_isSame = Sorvel::RandomUtils::FalseOrTrue();
    Pictures shown = pair;
    // With the pair A, B, "same" shows A, A or B, B, and "different" shows A, B or B, A. DrawPair
    // returns two different pictures, so "different" cannot end up with equal halves.
    if (m_isSame) {
        const CommonSpriteMaster* picture = Sorvel::EnumerableExtensionMethods::ElementAtRandom(pair);
        shown = {picture, picture};
    } else {
        shown = Sorvel::EnumerableExtensionMethods::RandomElements(pair, 2);
    }
    const std::vector<SpritePtr> sprites = co_await LoadSpritesAsync(shown, this);

    SameButton* yes = m_sameButton.Get();
    DifferentButton* no = m_differentButton.Get();
    // "Yes" is right when m_isSame is true and "no" when it is false, so exactly one button is
    // right. With two different pictures, yes passes false and no passes true. The second argument
    // only tells which word to speak.
    yes->SetOnClick([this, yes] { AnswerAsync(m_isSame, true, yes).Forget(); });
    no->SetOnClick([this, no] { AnswerAsync(!m_isSame, false, no).Forget(); });

    m_sampleSpriteRenderer->SetSprite(sprites[0]);
    m_shadowSpriteRenderer->SetSprite(sprites[1]);
    // Both halves take the same factor, or their edges would not line up when they meet.
    SetLocalScaleComponentExtensionMethods::MultiplyLocalScale2(m_sampleSpriteRenderer.Get(), scale);
    SetLocalScaleComponentExtensionMethods::MultiplyLocalScale2(m_shadowSpriteRenderer.Get(), scale);
    // The buttons have different types, so the list is spelled out with their common base.
    TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<const Platform::Component*>{yes, no});
    setupData.SetRowTitle({});
}

Platform::Task<> SelectHiddenPart3Controller::AnswerAsync(bool isCorrect, bool isYes, Platform::Component* button) {
    auto block = TapBlocker::Block("SelectHiddenPart3.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // Sound and effects start before the voice is awaited, so the press is answered at once.
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_sampleSpriteRenderer.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_shadowSpriteRenderer.Get(), isCorrect);
    // The word of the button pressed, right or not.
    co_await m_voicePlayer->PlayAsync(isYes ? m_yesVoice : m_noVoice, false);
    if (!alive) co_return;
    // The miss is counted after the word has been spoken, with taps still blocked. The buttons
    // keep their callbacks, so the child can try again.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Not awaited, so the fade runs alongside the slide below.
    TweenFadeInOneShotExtensionMethods::PlayFadeIn(m_tweenFadeInOneShot.Get());
    // Also after a right "no": the halves that do not join are shown side by side.
    Platform::Sequence slide =
        Platform::Sequence::Create()
            .Join(Platform::DOLocalMoveX(m_sampleSpriteRenderer->GetNode(), 0.0f, SLIDE_SECONDS).SetEase(Platform::Ease::OutCubic))
            .Join(Platform::DOLocalMoveX(m_shadowSpriteRenderer->GetNode(), 0.0f, SLIDE_SECONDS).SetEase(Platform::Ease::OutCubic))
            .SetLink(GetNode());
    // Both moves are joined and take SLIDE_SECONDS together, ending at local x 0, so the halves
    // meet only if their parents are placed for it. The link ties the sequence to this node, and
    // the test after the wait covers the case that the node went away meanwhile.
    co_await slide;
    if (!alive) co_return;
    // The second "correct" sound of a right answer: the first came with the press, this one marks
    // the end of the slide.
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_sampleSpriteRenderer.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_shadowSpriteRenderer.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectHiddenPart::SelectHiddenPart3
