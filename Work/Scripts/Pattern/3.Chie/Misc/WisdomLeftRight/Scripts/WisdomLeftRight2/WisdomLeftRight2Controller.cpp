/*
 * Gives the child one picture card to drag and accepts it at the left or the right place,
 * whichever SetupAsync drew. SetupAsync stores that place in m_correct, loads the picture and
 * hands the card a test for the drop and a callback for the answer. The card calls back into
 * AnswerAsync, which plays the success effects, waits and reports to the scene. There is no
 * handler here for a wrong drop, so a change to the miss belongs with the card.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomLeftRight/Scripts/WisdomLeftRight2/WisdomLeftRight2Controller.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"

namespace MyProject::WisdomLeftRight2 {

PLATFORM_REGISTER_COMPONENT(WisdomLeftRight2Controller, WisdomLeftRight2Controller);

Platform::Task<> WisdomLeftRight2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept by value because the task number, the row title and the picture's name are used after
    // the load, when the reference may no longer be valid.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    if (m_spritePanels.size() != 2) throw Platform::InvalidOperationException("WisdomLeftRight2 needs a left and a right place");
    const bool isRight = Sorvel::RandomUtils::FalseOrTrue();
    const CommonSpriteMaster* picture = UsedCommonSpriteManager::UnusedElementAtRandom(
        CommonSpriteMasterTable::DistinctAll(), [](const CommonSpriteMaster& p) { return !p.IsIndependent() && p.IsUseWorkNumber(); });
    // The draw gives null when it finds no picture, and the load and the title below both need
    // one.
    if (!picture) throw Platform::InvalidOperationException(data.Row().Id() + ": no picture to carry");
    // Set before the load, as the drop test, the tutorial and AnswerAsync all depend on it.
    m_correct = m_spritePanels[isRight ? 1 : 0].Get();

    const Platform::Ref<Platform::Component> alive(this);
    const std::shared_ptr<Platform::Sprite> sprite = co_await CommonSpriteLoader::LoadSpriteAndAudioClipAsync(this, picture);
    if (!alive) co_return;

    SpritePanel* correct = m_correct;
    // The drop target may sit below its panel, so the test climbs from the target's node to the
    // SpritePanel and compares pointers. A null drop is wrong, as is a target under the other
    // panel.
    m_spriteCard->Setup(
        sprite, [correct](DropComponent* drop) { return drop && drop->GetNode()->GetComponentInParent<SpritePanel>() == correct; }, {}, {},
        [this](DropComponent*) { AnswerAsync().Forget(); });
    m_spriteCard->SetShadowSprite(sprite);
    TweenSequenceInExtensionMethods::TweenSequenceIn(static_cast<const Platform::Component*>(m_spriteCard.Get()));
    // The flag is true for task number 1 alone; the tutorial gets the card and the correct place's
    // drop target as its two ends.
    m_dragTutorial->Setup(data.TaskNumber() == 1, m_spriteCard.Get(), m_correct->GetDropComponent());
    // The side picks the title's case, so the title asks for the same place that the drop test
    // accepts.
    data.SetRowTitle(isRight ? "right" : "left", {{"name", picture->Name(), picture->VoiceFileName()}});
}

Platform::Task<> WisdomLeftRight2Controller::AnswerAsync() {
    auto block = TapBlocker::Block("WisdomLeftRight2.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(true);
    // Cuts off the title if it is still being spoken when the card lands.
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteCard.Get());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(m_correct);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The component may have gone during the delay, and m_scene is read through it.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomLeftRight2
