/*
 * Runs the name sort puzzle from the task row to the solved row. Setup draws a picture that fits
 * the row, deals its kana onto cards in a scrambled order and wires each card to speak, to reorder
 * the row and to check the answer. Card i carries kana i of the name throughout; sorting changes
 * its place, not its index in m_numberCards. AnswerAsync compares kana place by place and, on a
 * match, locks the cards, plays the closing and reports to the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/CharacterNameSortPuzzle1/CharacterNameSortPuzzle1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Setter/SetActiveComponent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleClose.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/CharacterNameSortPuzzle1/CharacterNameSortPuzzleRules.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterNameSortPuzzle1Controller, CharacterNameSortPuzzle1Controller);

using SortPuzzle::NumberCard;
namespace Rules = CharacterNameSortPuzzleRules;

// Copies the rows into the rules' plain struct, so that the limits can be checked without the
// master's type.
void CharacterNameSortPuzzle1Controller::Validate(const Table& table, const std::string& tableName) {
    std::vector<Rules::TaskRow> rows;
    for (const WorkCharacterNameSortPuzzle1Master& row : table) rows.push_back({row.TaskId(), row.MojiType(), row.NameLength(), row.IsEasy()});
    Rules::Validate(rows, tableName);
}

// The check comes before the store: if it throws, the table held until then stays in use.
void CharacterNameSortPuzzle1Controller::SetMasterTable(std::shared_ptr<const Table> table) {
    Validate(*table, KanaTaskTable::kGivenTable);
    m_table = std::move(table);
}

Platform::Task<> CharacterNameSortPuzzle1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkCharacterNameSortPuzzle1Master& row = KanaTaskTable::FindTaskRow(m_table, setupData, &Validate);
    const bool isKatakana = row.MojiType() == Rules::kKatakana;
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    const std::vector<const CommonSpriteMaster*> candidates = Rules::Candidates(isKatakana, row.NameLength());
    m_commonSpriteMaster = UsedCommonSpriteManager::UnusedElementAtRandom(candidates);
    if (!m_commonSpriteMaster) throw Platform::InvalidOperationException(KanaTaskTable::TableName(m_table != nullptr, setupData) + " task " + std::to_string(row.TaskId()) + ": no picture to sort");
    m_name = m_commonSpriteMaster->GetNameCharacters(isKatakana);
    const int count = static_cast<int>(m_name.size());
    // Both lists are filled in from outside, so their sizes are checked before any card is cloned.
    // Five cards need at least five scales, as the fifth is read at index 4, and at least five
    // colour types to draw from.
    if (count < 1 || static_cast<size_t>(count) > m_scales.size() || static_cast<size_t>(count) > m_colorTypes.size())
        throw Platform::InvalidOperationException("CharacterNameSortPuzzle1: no scale or colours for " + std::to_string(count) + " cards");

    // Place k shows kana order[k]: card i starts at the place that shows it.
    const std::vector<int> order = Rules::Scramble(m_name, row.IsEasy());
    // The inverse of order. With order {2, 0, 1}, place 0 shows kana 2, place 1 kana 0 and place 2
    // kana 1, so cards 0, 1 and 2 start at places 1, 2 and 0.
    std::vector<int> startPlace;
    m_numberCards = NumberCard::CloneScrambled(m_numberCardSource.Get(), order, m_layoutSpacing, m_layoutPositions, startPlace);
    // One arrow fewer than cards, one for each step from a card to its neighbour.
    m_arrows = CloneExtensionMethods::Clone(m_arrowSpriteRendererSource.Get(), count - 1, m_layoutSpacing);

    const std::vector<CommonSpriteColorType> colorTypes = UsedColorTypes::UnusedElementsAtRandom(m_colorTypes, count);
    const std::vector<Platform::Color> colors = CommonSpriteColorTypeExtensionMethods::GetMostLightColors(colorTypes);

    // The cards exist by now but get their text, colours and callbacks after this wait.
    std::shared_ptr<Platform::Sprite> sprite = co_await CommonSpriteLoader::LoadSpriteAndAudioClipAsync(this, m_commonSpriteMaster);
    const float scale = m_scales[static_cast<size_t>(count - 1)];
    // The scale base may be left unset, in which case the picture keeps its scale. Depth stays at
    // 1.
    if (Platform::Node* scaleBase = m_scaleBase.Get()) scaleBase->SetLocalScale({scale, scale, 1.0f});
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    if (auto* button = m_spriteRenderer->GetNode()->GetComponent<ButtonEvent>())
        button->SetOnClick([this] { m_workVoicePlayer->Play(*m_commonSpriteMaster, true); });

    for (size_t i = 0; i < m_numberCards.size(); ++i) {
        // A copy for the press callback, which outlives this turn of the loop.
        const std::string kana = m_name[i];
        m_numberCards[i]->Setup(
            m_numberCards, startPlace[i], m_layoutPositions,
            [this, kana] {
                m_dragTutorial->Stop();
                // A kana without a voice file stays silent; the press still ends the tutorial.
                if (std::optional<std::string> voice = VoiceUtils::GetVoiceFileName(kana)) m_workVoicePlayer->Play(*voice, true);
            },
            [this](NumberCard* card) { NumberCard::Reorder(m_numberCards, card, m_layoutPositions); }, [this] { AnswerAsync().Forget(); });
        // White stands in if fewer colours were drawn than there are cards.
        SetColorComponentExtensionMethods::SetColor2(m_numberCards[i], i < colors.size() ? colors[i] : Platform::Color::White());
        SetTextComponentExtensionMethods::SetText2(m_numberCards[i], kana);
    }

    setupData.SetRowTitle(isKatakana ? "katakana" : "hiragana", {});

    TweenSequenceInExtensionMethods::TweenSequenceIn(m_numberCards);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_arrows, false);

    // The hand runs from the leftmost card out of place to the card standing where its kana belongs.
    for (size_t place = 0; place < order.size(); ++place) {
        // Kana are compared, not indexes, so a card showing the right kana from the other of two
        // equal places gets no hint.
        if (m_name[static_cast<size_t>(order[place])] == m_name[place]) continue;
        NumberCard* from = m_numberCards[static_cast<size_t>(order[place])];
        // The card now standing at the place where the moved card belongs. With order {2, 0, 1},
        // place 0 holds card 2, which belongs at place 2; order[2] is 1, so the hand runs from
        // card 2 to card 1.
        NumberCard* to = m_numberCards[static_cast<size_t>(order[static_cast<size_t>(order[place])])];
        m_dragTutorial->Setup(setupData.IsFirstMissionAndFirstTask(), from, to);
        break;
    }
}

Platform::Task<> CharacterNameSortPuzzle1Controller::AnswerAsync() {
    // Kept in a local so that it lasts through the closing and the scene's answer, up to the end
    // of this coroutine.
    auto block = TapBlocker::Block("CharacterNameSortPuzzle1.Answer");
    // While a card is still held the order can change, so nothing is judged yet.
    if (std::any_of(m_numberCards.begin(), m_numberCards.end(), [](const NumberCard* card) { return card->IsDown; })) co_return;
    const std::vector<NumberCard*> row = NumberCard::InPlaceOrder(m_numberCards);
    for (size_t place = 0; place < row.size(); ++place) {
        // The card's index in m_numberCards is also its index in the name. For ばなな with cards 0,
        // 2, 1 in the row, place 1 yields index 2; both are な, so the place counts as right.
        const size_t kana = static_cast<size_t>(std::find(m_numberCards.begin(), m_numberCards.end(), row[place]) - m_numberCards.begin());
        // Equal kana stand for each other, so a repeated kana may sit in either place.
        if (m_name[kana] != m_name[place]) co_return;
    }
    // Lock before the first wait, or the row could still be changed while it is closing.
    NumberCard::Lock(m_numberCards);
    // The closing gets the cards by place, as equal kana may have traded places and m_numberCards
    // would then give another order.
    co_await SortPuzzle::CloseSolvedAsync(this, row, m_arrows, m_spriteRenderer.Get(), m_tweenCheckmark.Get(), m_workVoicePlayer.get(), m_correctLayoutSpacing,
                                          *m_commonSpriteMaster);
    co_await m_scene->Answer();
}

}  // namespace MyProject
