/*
 * Leaves one slot of a picture's name empty and offers two cards in random order for it.
 * SetupAsync checks the gap before it loads anything, then builds the slots, allows a drop on the
 * gap alone, builds the cards and hands them the right kana with two callbacks. The cards do the
 * judging: AnswerAsync is the callback for a right drop, while the other one plays the picture's
 * incorrect effect. AnswerAsync relies on m_slots and m_hideIndex from setup and ends with the
 * scene's Answer().
 */
#include "Work/Scripts/Pattern/1.Moji/0.Core/DragCharacterCore/DragCharacterCoreController.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DragCharacterCoreController, DragCharacterCoreController);

using DakutenHandakutenSelect2::CharacterIcon;

Platform::Task<> DragCharacterCoreController::SetupAsync(const WorkMixPatternSetupData& setupData, const CommonSpriteMaster* commonSpriteMaster,
                                                         int hideIndex, std::string correctCharacter, std::string incorrectCharacter) {
    m_scene = setupData.WorkMixScene();
    m_commonSpriteMaster = commonSpriteMaster;
    m_hideIndex = hideIndex;
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    // The right kana is copied, not moved, because it is still needed to find its place, pick the
    // script and set up the cards.
    std::vector<std::string> choices{correctCharacter, std::move(incorrectCharacter)};
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    // Found after the shuffle by looking at the first choice alone, as there are two. If ka and ga
    // come out as ga, ka, the first is not ka and the position is 1.
    const size_t correctPosition = choices[0] == correctCharacter ? 0 : 1;
    const bool isKatakana = KatakanaUtils::IsKatakana(correctCharacter);
    // A name of three kana accepts a hideIndex of 0 to 2; 3 or a negative value throws below, and
    // an empty name rejects any index.
    const std::vector<std::string> name = Sorvel::StringExtensionMethods::SplitByOneCharacter(commonSpriteMaster->GetName(isKatakana));
    // Without a gap no card could ever be dropped.
    if (hideIndex < 0 || static_cast<size_t>(hideIndex) >= name.size())
        throw Platform::InvalidOperationException("no kana " + std::to_string(hideIndex) + " in the name " + commonSpriteMaster->GetName(isKatakana));

    std::shared_ptr<Platform::Sprite> sprite = co_await CommonSpriteLoader::LoadSpriteAndAudioClipAsync(this, commonSpriteMaster);
    m_spriteRenderer->SetSprite(std::move(sprite));
    m_spriteButton->SetOnClick([this] { m_workVoicePlayer->Play(*m_commonSpriteMaster); });

    m_slots = CloneExtensionMethods::Clone(m_characterIconSource.Get(), static_cast<int>(name.size()), m_iconLayoutSpacing);
    DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(m_slots, hideIndex, name);
    // Only the gap takes a card: a filled slot would otherwise accept the right kana too.
    for (size_t i = 0; i < m_slots.size(); ++i)
        if (auto* drop = m_slots[i]->GetNode()->GetComponent<DropComponent>()) drop->SetCanDrop(static_cast<int>(i) == hideIndex);

    m_cards = CloneExtensionMethods::Clone(m_characterCardSource.Get(), static_cast<int>(choices.size()), m_cardLayoutSpacing);
    // The first callback returns the AnswerAsync task to the card code instead of detaching it as
    // a click handler would.
    DraggableTextCardExtensionMethods::Setup(
        m_cards, correctCharacter, choices, [this](DraggableTextCard* card) { return AnswerAsync(card); },
        [this] { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(m_spriteRenderer.Get()); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);

    KanaCoreTitle::Set(setupData, "DragCharacterCore", isKatakana);

    // Comes after the cards and slots are built because it points at one of each. Using
    // correctPosition relies on the cards keeping the order of choices.
    m_dragTutorial->Setup(setupData.TaskId() == 1, m_cards[correctPosition], m_slots[static_cast<size_t>(hideIndex)]);
}

// Does not test the kana again, since the card has compared it with the correctCharacter given at
// setup. It plays the correct feedback at once.
Platform::Task<> DragCharacterCoreController::AnswerAsync(DraggableTextCard* card) {
    auto block = TapBlocker::Block("DragCharacterCore.Answer");
    SeTypeExtensionMethods::Play(true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    // A name reading started by a tap on the picture is cut off here, so that it does not run into
    // the reading below.
    m_workVoicePlayer->Stop();

    // The dropped card takes the place of the gap slot, so that it hops in its turn with the rest
    // of the name. With three slots and a gap at 1 the row is slot 0, card, slot 2. The cast gives
    // both branches of the conditional a common pointer type.
    std::vector<const Platform::Component*> row;
    for (size_t i = 0; i < m_slots.size(); ++i) row.push_back(static_cast<int>(i) == m_hideIndex ? static_cast<const Platform::Component*>(card) : m_slots[i]);

    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_workVoicePlayer->PlayAsync(*m_commonSpriteMaster);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(std::move(row), m_workVoicePlayer.get());
    // The picture's effect already ran at the drop; this second run closes the sequence after the
    // hop.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject
