/*
 * Runs a sorting puzzle in which the cards of a kanji word start out of order beside the word's
 * picture. SetupAsync takes a word from the task row, clones one card per piece, scrambles where
 * they stand and gives each card callbacks that reorder the row and call AnswerAsync. AnswerAsync
 * turns the row back into piece indexes, lets the rules judge them, and reports to the scene only
 * after the closing sequence. Both rely on one numbering: a card's index in m_numberCards is its
 * piece's index in the word, wherever the card stands.
 */
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/KanjiWordSortPuzzle/KanjiWordSortPuzzle1/KanjiWordSortPuzzle1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiWordPuzzleMaster/Master/Generated/Scripts/Runtime/WorkKanjiWordSortPuzzle1Master.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleClose.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/KanjiWordSortPuzzle/KanjiWordSortPuzzle1/KanjiWordSortPuzzleRules.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(KanjiWordSortPuzzle1Controller, KanjiWordSortPuzzle1Controller);
PLATFORM_REGISTER_COMPONENT(KanjiWordSortPuzzle1::DragCard, KanjiWordSortPuzzle1DragCard);

using SortPuzzle::NumberCard;
namespace Rules = KanjiWordSortPuzzleRules;

void KanjiWordSortPuzzle1::DragCard::Setup(const KanjiRubyData& piece) {
    // A piece without a reading or a character sets an empty text, so whatever the card showed
    // before does not stay on it.
    if (Platform::TextBase* ruby = m_rubyText.Get()) ruby->SetText(piece.Ruby().value_or(""));
    if (Platform::TextBase* character = m_characterText.Get()) character->SetText(piece.Kanji().value_or(""));
}

void KanjiWordSortPuzzle1Controller::SetMasterTable(std::shared_ptr<const Table> table) {
    // Checked before it is stored: a table that fails throws here and leaves the earlier m_table
    // in place. The pointer is dereferenced, so it must not be null.
    Rules::Validate(*table, KanaTaskTable::kGivenTable);
    m_table = std::move(table);
}

Platform::Task<> KanjiWordSortPuzzle1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // m_table is read only here, so a table given through SetMasterTable counts only if it was set
    // before this call.
    const WorkKanjiWordSortPuzzle1Master& row = KanaTaskTable::FindTaskRow(m_table, setupData, &Rules::Validate);
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    m_word = KanjiWordMasterTable::FindByKanjiWord(UsedCharacters::UnusedElementAtRandom(row.KanjiWords()));
    const std::vector<KanjiRubyData>& pieces = m_word->KanjiRubyDatas();
    const int count = static_cast<int>(pieces.size());
    // Both lists are fields of the component, so a word longer than they cover is stopped here,
    // before m_scales is indexed and colours are drawn. Five cards need at least five scales and
    // five colour types.
    if (static_cast<size_t>(count) > m_scales.size() || static_cast<size_t>(count) > m_colorTypes.size())
        throw Platform::InvalidOperationException("KanjiWordSortPuzzle1: no scale or colours for " + std::to_string(count) + " cards");

    // Place k shows character order[k]: card i starts at the place that shows it.
    const std::vector<int> order = SortPuzzleUtils::ShuffleAllDistinctSafe(m_word->KanjiWordCharacters());
    // The inverse of order: with order {2, 0, 1}, place 0 shows character 2, so startPlace is {1,
    // 2, 0}.
    std::vector<int> startPlace;
    m_numberCards = NumberCard::CloneScrambled(m_numberCardSource.Get(), order, m_layoutSpacing, m_layoutPositions, startPlace);
    // One arrow for each gap between neighbours: three cards take two.
    m_arrows = CloneExtensionMethods::Clone(m_arrowSpriteRendererSource.Get(), count - 1, m_layoutSpacing);

    const std::vector<CommonSpriteColorType> colorTypes = UsedColorTypes::UnusedElementsAtRandom(m_colorTypes, count);
    const std::vector<Platform::Color> colors = CommonSpriteColorTypeExtensionMethods::GetMostLightColors(colorTypes);

    // setupData is held by reference and read again after this wait, so the caller's object has to
    // outlive the task.
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_word, this);
    // The list starts at one card, so three cards read m_scales[2].
    const float scale = m_scales[static_cast<size_t>(count - 1)];
    if (Platform::Node* scaleBase = m_scaleBase.Get()) scaleBase->SetLocalScale({scale, scale, 1.0f});
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    if (auto* button = m_spriteRenderer->GetNode()->GetComponent<ButtonEvent>())
        button->SetOnClick([this] { m_workVoicePlayer->Play(*m_word, true); });

    for (size_t i = 0; i < m_numberCards.size(); ++i) {
        // The first callback silences the tutorial and the voice, the second reorders the row
        // around the given card, and the last starts the check without waiting for it.
        m_numberCards[i]->Setup(
            m_numberCards, startPlace[i], m_layoutPositions,
            [this] {
                m_dragTutorial->Stop();
                m_workVoicePlayer->Stop();
            },
            [this](NumberCard* card) { NumberCard::Reorder(m_numberCards, card, m_layoutPositions); }, [this] { AnswerAsync().Forget(); });
        SetColorComponentExtensionMethods::SetColor2(m_numberCards[i], i < colors.size() ? colors[i] : Platform::Color::White());
        if (auto* face = m_numberCards[i]->GetNode()->GetComponentInChildren<KanjiWordSortPuzzle1::DragCard>()) face->Setup(pieces[i]);
    }

    setupData.SetRowTitle({});

    // Left to right as they stand: popping in the word's order would spell the answer.
    TweenSequenceInExtensionMethods::TweenSequenceIn(NumberCard::InPlaceOrder(m_numberCards));
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_arrows, false);

    // There may be no card to hint at; from is then null and no tutorial is set up.
    const auto [from, to] = NumberCard::HintMove(m_numberCards, order);
    if (from) m_dragTutorial->Setup(setupData.IsFirstMissionAndFirstTask(), from, to);
}

Platform::Task<> KanjiWordSortPuzzle1Controller::AnswerAsync() {
    // Lives until the coroutine ends, so the block spans the closing sequence and the scene's
    // answer, and is dropped on each early return.
    auto block = TapBlocker::Block("KanjiWordSortPuzzle1.Answer");
    if (std::any_of(m_numberCards.begin(), m_numberCards.end(), [](const NumberCard* card) { return card->IsDown; })) co_return;
    const std::vector<NumberCard*> row = NumberCard::InPlaceOrder(m_numberCards);
    std::vector<int> shown;
    // A card's position in m_numberCards is its piece index. If card 1 stands leftmost, then card
    // 0, then card 2, shown is {1, 0, 2}.
    for (NumberCard* card : row) shown.push_back(static_cast<int>(std::find(m_numberCards.begin(), m_numberCards.end(), card) - m_numberCards.begin()));
    if (!Rules::Spells(m_word->KanjiRubyDatas(), shown)) co_return;
    NumberCard::Lock(m_numberCards);
    // The cards go in as they stand, not as m_numberCards lists them: when two pieces are alike, a
    // solved row can have those two cards exchanged.
    co_await SortPuzzle::CloseSolvedAsync(this, row, m_arrows, m_spriteRenderer.Get(), m_tweenCheckmark.Get(), m_workVoicePlayer.get(), m_correctLayoutSpacing,
                                          *m_word);
    co_await m_scene->Answer();
}

}  // namespace MyProject
