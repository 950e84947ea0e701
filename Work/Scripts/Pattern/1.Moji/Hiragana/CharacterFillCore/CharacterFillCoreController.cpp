/*
 * Runs a puzzle in which a picture's name is put together from cards. SetupAsync splits the name
 * once and derives the slots, the card order and the set of open slots from that one split, so
 * their indices agree. Each right drop reaches AnswerAsync, which closes a slot; the drop that
 * closes the last one plays the feedback and then tells the scene. The members set during setup
 * are what AnswerAsync works on later.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/CharacterFillCore/CharacterFillCoreController.h"

#include <algorithm>
#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterFillCoreController, CharacterFillCoreController);

using DakutenHandakutenSelect2::CharacterIcon;

namespace {
constexpr double kCloseUpPauseSeconds = 0.5;
// From this many kana the cards never start in the name's own order.
constexpr size_t kMinScrambledLength = 3;
}  // namespace

std::vector<std::string> CharacterFillCoreController::CardOrder(const std::vector<std::string>& characters) {
    // A name of one or two kana gets a plain shuffle, so a pair may well appear in its own order.
    if (characters.size() < kMinScrambledLength) return Sorvel::EnumerableExtensionMethods::ShuffleSafe(characters);
    std::vector<std::string> order;
    // The shuffle yields positions, not kana: for "さくら" the positions 2, 0, 1 give the cards "ら",
    // "さ", "く".
    for (int index : SortPuzzleUtils::ShuffleAllDistinctSafe(characters)) order.push_back(characters[static_cast<size_t>(index)]);
    return order;
}

Platform::Task<> CharacterFillCoreController::SetupAsync(const WorkMixPatternSetupData& setupData, const CommonSpriteMaster* commonSpriteMaster,
                                                         bool isKatakana, bool isDragTutorial) {
    // Kept as a plain pointer for AnswerAsync, which runs after this setup has ended, so the scene
    // must outlive the puzzle.
    m_scene = setupData.WorkMixScene();
    m_commonSpriteMaster = commonSpriteMaster;
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const std::vector<std::string> name = Sorvel::StringExtensionMethods::SplitByOneCharacter(commonSpriteMaster->GetName(isKatakana));
    const std::vector<std::string> cardOrder = CardOrder(name);
    // Holds the slots still to be filled, one for each kana of the name; AnswerAsync takes them
    // out one by one.
    m_correctIndices = CorrectIndices::Create(name);

    std::shared_ptr<Platform::Sprite> sprite = co_await CommonSpriteLoader::LoadSpriteAndAudioClipAsync(this, commonSpriteMaster);
    m_spriteRenderer->SetSprite(std::move(sprite));
    m_spriteButton->SetOnClick([this] { m_workVoicePlayer->Play(*m_commonSpriteMaster); });

    m_slots = CloneExtensionMethods::Clone(m_characterIconSource.Get(), static_cast<int>(name.size()), m_iconLayoutSpacing);
    DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(m_slots, true, name);
    // The slots and their drop targets must exist before the cards, whose setup takes the targets
    // along with the kana each one expects.
    std::vector<DropComponent*> drops;
    for (CharacterIcon* slot : m_slots) drops.push_back(slot->GetNode()->GetComponent<DropComponent>());

    m_cards = CloneExtensionMethods::Clone(m_characterCardSource.Get(), static_cast<int>(cardOrder.size()), m_cardLayoutSpacing);
    DraggableTextCardExtensionMethods::Setup(
        m_cards, drops, name, cardOrder, [this](int, DraggableTextCard* card, int slotIndex) { return AnswerAsync(slotIndex, card); },
        [this](int) { m_tweenSpriteCorrect->PlayIncorrect(); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);

    KanaCoreTitle::Set(setupData, "CharacterFillCore", isKatakana);

    // An empty name has no first kana, card or slot to point the hint at.
    if (!name.empty()) {
        // Finds the first card with the name's first kana. The order is a rearrangement of the
        // name, so the search succeeds: with "さくら" dealt as "ら", "さ", "く" the hint leads from card
        // 1 to slot 0.
        const auto first = std::find(cardOrder.begin(), cardOrder.end(), name.front());
        m_dragTutorial->Setup(isDragTutorial, m_cards[static_cast<size_t>(first - cardOrder.begin())], m_slots.front());
    }
}

Platform::Task<> CharacterFillCoreController::AnswerAsync(int slotIndex, DraggableTextCard* card) {
    // Held in the coroutine frame, so it lasts until this method ends: briefly for an ordinary
    // card, through the whole feedback for the last one.
    auto block = TapBlocker::Block("CharacterFillCore.Answer");
    SeTypeExtensionMethods::Play(true);
    // The card is locked before the first wait, so a placed card can't be dragged out of its slot
    // again.
    card->SetCanDrag(false);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    // Cuts off a name voice the picture button may have started, so that it doesn't run into the
    // feedback.
    m_workVoicePlayer->Stop();
    // Remove returns true while other slots are still open. With three kana the first two right
    // drops end here and the third goes on to the feedback.
    if (m_correctIndices.Remove(slotIndex)) co_return;

    // The same component plays the miss animation, so one that is still running is stopped before
    // the success animation starts.
    m_tweenSpriteCorrect->Stop();
    m_tweenSpriteCorrect->Play();
    // Cards with the same kana can swap slots, so the dealt order doesn't tell which card lies
    // where; the x position does. A copy is sorted because Cards() hands out m_cards in dealt
    // order.
    std::vector<DraggableTextCard*> row = m_cards;
    std::sort(row.begin(), row.end(), [](DraggableTextCard* a, DraggableTextCard* b) {
        return a->GetNode()->LocalPosition().x < b->GetNode()->LocalPosition().x;
    });
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kCloseUpPauseSeconds);
    co_await m_tweenCorrect->PlayAsync(row);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kCloseUpPauseSeconds);
    co_await m_workVoicePlayer->PlayAsync(*m_commonSpriteMaster);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(TweenSequenceInExtensionMethods::AsComponents(row), m_workVoicePlayer.get());
    m_tweenSpriteCorrect->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last, so the scene hears of the answer only after the feedback has played out.
    co_await m_scene->Answer();
}

}  // namespace MyProject
