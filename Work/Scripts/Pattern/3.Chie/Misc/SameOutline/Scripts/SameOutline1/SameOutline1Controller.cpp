/*
 * Shows a picture beside a frame that is either its own outline or one from another group, and
 * judges the same and different buttons by m_fits. SetupAsync picks both rows, loads their sprites
 * together, draws the frame and wires the buttons. AnswerAsync plays the feedback, and after a
 * right answer slides picture and frame together before it reports to the scene, testing after
 * each wait of its own that the component still exists.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SameOutline/Scripts/SameOutline1/SameOutline1Controller.h"

#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameOutline/Scripts/Common/SameOutlineFrame.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SamePicture/Scripts/Common/SamePictureAnswer.h"

namespace MyProject::SameOutline::SameOutline1 {

PLATFORM_REGISTER_COMPONENT(SameOutline1Controller, SameOutline1Controller);

Platform::Task<> SameOutline1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const CommonSpriteMaster* picture =
        UsedCommonSpriteManager::UnusedElementAtRandom(CommonSpriteMasterExtensionMethods::AsPictures(CommonSpriteMasterTable::All()));
    if (!picture) throw Platform::InvalidOperationException("the picture catalogue is empty");
    // Kept in a member because the button handlers read it at tap time, long after setup has
    // returned.
    m_fits = Sorvel::RandomUtils::FalseOrTrue();
    // OtherGroupPictures throws when it cannot supply the one picture asked for, so front() has an
    // element to return.
    const CommonSpriteMaster* frame = m_fits ? picture : OtherGroupPictures(*picture, 1).front();

    // The order fixes the sprite indices used below: 0 is the picture, 1 is the row whose outline
    // becomes the frame. In a fitting round both entries are the same row.
    const std::vector<const CommonSpriteMaster*> shown{picture, frame};
    const auto sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(shown), this);
    DrawFrame(*m_outlineLineRenderer.Get(), *sprites[1]);
    m_spriteRenderer->SetSprite(sprites[0]);

    SameButton* same = m_sameButton.Get();
    DifferentButton* different = m_differentButton.Get();
    // The two handlers pass opposite verdicts. With m_fits true, the same button is right and the
    // different button counts a miss.
    same->SetOnClick([this, same] { AnswerAsync(m_fits, same, VoiceType::SAME).Forget(); });
    different->SetOnClick([this, different] { AnswerAsync(!m_fits, different, VoiceType::DIFFERENT).Forget(); });
    const std::vector<const Platform::Component*> sequence{m_spriteRenderer.Get(), m_outlineLineRenderer.Get()};
    TweenSequenceInExtensionMethods::TweenSequenceIn(sequence);
    setupData.SetRowTitle({});
}

// A wrong answer stops after the shake and the miss, so the buttons can be tried again. A right
// one runs in stages: checkmark, pause, fades and slide, a second flourish, another pause, then
// the scene's answer.
Platform::Task<> SameOutline1Controller::AnswerAsync(bool isCorrect, const Platform::Component* button, VoiceType voiceType) {
    // Lives as long as the coroutine, so taps stay blocked through the whole closing animation and
    // a second answer cannot start in the middle of it.
    auto block = TapBlocker::Block("SameOutline1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SamePicture::StartButtonAnswer(*m_scene, this, isCorrect, voiceType);
    // Frame, picture and tapped button react as one group, for right and wrong answers alike.
    const std::vector<const Platform::Component*> shaken{m_outlineLineRenderer.Get(), m_spriteRenderer.Get(), button};
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(shaken, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The fades are started without being awaited, so they run alongside the slide.
    TweenFadeInOneShotExtensionMethods::PlayFadeIn(m_tweenFadeInOneShot.Get());
    for (const Platform::Ref<TweenFadeOutOneShot>& fade : m_tweenFadeOutOneShots) TweenFadeOutOneShotExtensionMethods::PlayFadeOut(fade.Get());
    // The frame and the picture slide onto each other, so a fitting picture fills its frame.
    const std::vector<Platform::Node*> together{m_outlineLineRenderer->GetNode(), m_spriteRenderer->GetNode()};
    // Both nodes get the target x of 0, one entry per node, so they meet at the same place. The
    // link to this node ties the slide's life to the component's.
    Platform::Sequence slide =
        SequenceExtensionMethods::DOLayoutPositionX(Platform::Sequence::Create(), together, std::vector<float>(together.size(), 0.0f)).SetLink(GetNode());
    co_await slide;
    // The slide can also end because the component went away, so the reference is tested again
    // before the members are used.
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_outlineLineRenderer.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    // A second pause, so the joined picture and frame can be seen before the scene moves on.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SameOutline::SameOutline1
