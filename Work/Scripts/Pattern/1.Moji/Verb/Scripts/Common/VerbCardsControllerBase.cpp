/*
 * Prepares the parts that verb card screens have in common and leaves the cards to the derived
 * class. Setup picks a verb from the task's row, splits it into characters, loads its picture and
 * voice, and clones one slot per character. SetupCards then runs with the verb and slots ready and
 * has to fill m_cards, which are animated in right after. Derived classes finish through
 * ReadAndAnswerAsync, which reads the verb, lets the pieces hop and answers the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Common/VerbCardsControllerBase.h"

#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Common/VerbTask.h"

namespace MyProject {

// Accepts every verb; the row lookup calls the override of a derived class through the lambda in
// SetupAsync.
void VerbCardsControllerBase::CheckVerb(const WorkVerbPatternMaster&, const std::string&) const {}

Platform::Task<> VerbCardsControllerBase::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkVerb2Master& row =
        VerbTask::FindTaskRow(setupData, [this](const WorkVerbPatternMaster& verb, const std::string& where) { CheckVerb(verb, where); });
    // Only a pointer is kept, so the master row must stay in place as long as the screen can be
    // clicked or answered.
    m_verb = &VerbTask::ChooseVerb(row);
    m_characters = VerbTask::CharactersOf(*m_verb);

    auto spriteLoad = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_verb, this);
    auto voiceLoad = VoicePlayer::LoadAsync(this, *m_verb);
    std::shared_ptr<Platform::Sprite> sprite = co_await std::move(spriteLoad);
    // The voice's result is not used here; the wait holds setup back until it is loaded as well.
    co_await std::move(voiceLoad);

    Platform::Node* picture = m_spriteRenderer->GetNode();
    const float scale = ScaleOf(m_verb->SizeId());
    // Size 2 gives 0.734375 and every other size 1.25, on x and y alone; z keeps its value.
    picture->SetLocalScale({scale, scale, picture->LocalScale().z});
    m_spriteRenderer->SetSprite(sprite);
    m_spriteButton->SetOnClick([this] { m_workVoicePlayer->Play(*m_verb); });

    m_slots = CloneExtensionMethods::Clone(m_characterIconSource.Get(), m_characters, m_iconLayoutSpacing);
    // Comes after the slots are cloned and before the line below, which reads the cards it makes.
    SetupCards(setupData);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards, true);
    setupData.SetRowTitle({});
}

// The pieces are taken by value so that the coroutine owns the list across its waits, whatever the
// caller does with its own.
Platform::Task<> VerbCardsControllerBase::ReadAndAnswerAsync(std::vector<const Platform::Component*> pieces) {
    const Platform::Ref<Platform::Component> alive(this);
    co_await m_workVoicePlayer->PlayAsync(*m_verb);
    if (!alive) co_return;
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(pieces, m_workVoicePlayer.get());
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject
