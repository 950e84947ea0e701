/*
 * Turns every kana of the answer word into a card, in another order than the word, to be dragged
 * into its box. SetupCards runs at the end of the base class's setup, lays out the cards and wires
 * them to the boxes. Each right card then goes through AnswerAsync, which strikes its box off
 * m_correctIndices. While boxes are open it stops there, and the card that fills the last one runs
 * the closing and reports to the scene. A wrong card only shakes the pictures.
 */
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/CompareFillMultiple/CompareFillMultipleController.h"

#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"

namespace MyProject::CompareFillMultiple {

PLATFORM_REGISTER_COMPONENT(CompareFillMultipleController, CompareFillMultipleController);

namespace {
// The hint runs on this task only.
constexpr int kTutorialTaskId = 1;
}  // namespace

void CompareFillMultipleController::SetupCards(const WorkMixPatternSetupData& setupData) {
    // The load check keeps out words with no second kana, which have no other order.
    std::vector<std::string> cardCharacters;
    // The shuffle returns indices into m_characters, turned into kana here. For "あつい" the indices
    // 2, 0, 1 give the cards い, あ, つ.
    for (int index : SortPuzzleUtils::ShuffleAllDistinctSafe(m_characters)) cardCharacters.push_back(m_characters[static_cast<size_t>(index)]);
    m_correctIndices = CorrectIndices::Create(m_characters);

    DakutenHandakutenSelect2::CharacterIconExtensionMethods::Setup(m_boxes, true, m_characters);
    std::vector<DropComponent*> drops;
    // Collected in box order, so the box index the cards report back matches m_characters and
    // m_correctIndices.
    for (DakutenHandakutenSelect2::CharacterIcon* box : m_boxes) drops.push_back(box->GetNode()->GetComponent<DropComponent>());

    // Words of up to kOneColumnLength kana get a single column, longer ones two.
    const int columns = m_characters.size() <= kOneColumnLength ? 1 : 2;
    m_cards = CloneExtensionMethods::Clone(m_characterCardSource.Get(), static_cast<int>(cardCharacters.size()), columns, m_cardLayoutSpacing);
    DraggableTextCardExtensionMethods::Setup(
        m_cards, drops, m_characters, cardCharacters, [this](int boxIndex, DraggableTextCard* card, int) { return AnswerAsync(boxIndex, card); },
        [this](int) { PlayPictures(false); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards, true);

    // The hint must drag a card that fits the first box. With cards い, あ, つ for "あつい" the search
    // stops at index 1. It finds a match because the cards are the word's own kana.
    const auto first = std::find(cardCharacters.begin(), cardCharacters.end(), m_characters.front());
    m_dragTutorial->Setup(setupData.TaskId() == kTutorialTaskId, m_cards[static_cast<size_t>(first - cardCharacters.begin())], m_boxes.front());
}

Platform::Task<> CompareFillMultipleController::AnswerAsync(int boxIndex, DraggableTextCard* card) {
    // Held in a local, so it lasts until this coroutine ends: briefly for a card in between,
    // through the whole closing for the last one.
    auto block = TapBlocker::Block("CompareFillMultiple.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(true);
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    CommonSpriteColorTypeExtensionMethods::SetColor(*card->CharacterText(), CommonSpriteColorType::RED);
    // Cuts off a word still playing from a tapped picture, so it does not run into what follows.
    m_workVoicePlayer->Stop();
    // A true result means boxes are still open, so the closing is left to a later card.
    if (m_correctIndices.Remove(boxIndex)) co_return;

    PlayPictures(true);
    // A copy is sorted, so m_cards keeps its order. Cards were created in shuffled order, so their
    // x position gives the reading order: cards at x 2, -2 and 0 are played as the second, third
    // and first.
    std::vector<DraggableTextCard*> row = m_cards;
    std::sort(row.begin(), row.end(), [](DraggableTextCard* a, DraggableTextCard* b) {
        return a->GetNode()->LocalPosition().x < b->GetNode()->LocalPosition().x;
    });
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    // The screen may be gone after any wait, so each one is followed by this test before members
    // are used.
    if (!alive) co_return;
    co_await m_tweenCorrect->PlayAsync(row);
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    if (!alive) co_return;
    co_await m_workVoicePlayer->PlayAsync(*m_answerRow);
    if (!alive) co_return;
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(TweenSequenceInExtensionMethods::AsComponents(row), m_workVoicePlayer.get());
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Comes last, so the scene hears of the answer only after the word's voice and the jump have
    // finished.
    co_await m_scene->Answer();
}

}  // namespace MyProject::CompareFillMultiple
