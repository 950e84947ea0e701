/*
 * Runs a drag round in which the cards matching a sample hiragana are moved into slots, one slot
 * per match. Setup draws the card count, the match count and the sample from the task row, then
 * lays out the sample and slots, clones and colours the cards and arms the drag callbacks. Each
 * right card enters AnswerAsync, which raises m_foundCount and calls the scene's Answer when it
 * reaches m_correctCount. Validate guards the combinations of counts that setup relies on without
 * checking them again.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/SelectSameHiragana/SelectSameHiragana1/SelectSameHiragana1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/KanaSmallMaster/Master/Generated/Scripts/Runtime/KanaSmallMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::SelectSameHiragana1 {

PLATFORM_REGISTER_COMPONENT(SelectSameHiragana1Controller, SelectSameHiragana1Controller);

namespace {
bool IsHiragana(const std::string& kana) {
    const auto& all = HiraganaUtils::Hiraganas();
    return std::find(all.begin(), all.end(), kana) != all.end();
}
}  // namespace

// The table must not be null, as it is dereferenced at once. Checking comes before storing, so a
// table that throws leaves the earlier one in place.
void SelectSameHiragana1Controller::SetMasterTable(std::shared_ptr<const Table> table) {
    Validate(*table, KanaTaskTable::kGivenTable);
    m_table = std::move(table);
}

// Checks extremes instead of single values, because setup draws the card count and the match count
// independently and any pair from the two lists can meet.
void SelectSameHiragana1Controller::Validate(const Table& table, const std::string& tableName) {
    const int colours = static_cast<int>(SelectAnyHiragana::CharacterColors::COLORS().size());
    for (const WorkCharacterSelectSameHiragana1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.CorrectCounts().empty() || row.TotalCounts().empty() || row.Hiraganas().empty())
            throw Platform::InvalidOperationException(where + "no counts or no hiragana");
        const int fewestCards = *std::min_element(row.TotalCounts().begin(), row.TotalCounts().end());
        const int mostCards = *std::max_element(row.TotalCounts().begin(), row.TotalCounts().end());
        const int fewestMatches = *std::min_element(row.CorrectCounts().begin(), row.CorrectCounts().end());
        const int mostMatches = *std::max_element(row.CorrectCounts().begin(), row.CorrectCounts().end());
        // At least one match is needed: setup uses the first slot and the first matching card for
        // the tutorial.
        if (fewestMatches < 1) throw Platform::InvalidOperationException(where + "a match count below 1");
        // Example: card counts 4 and 6 with match counts 2 and 5 are rejected, since drawing 4
        // cards and 5 matches would ask for -1 wrong cards.
        if (fewestCards < mostMatches)
            throw Platform::InvalidOperationException(where + std::to_string(fewestCards) + " cards cannot hold " + std::to_string(mostMatches) + " matches");
        // Setup gives each card a colour by index, so there must be at least as many colours as
        // cards.
        if (mostCards > colours)
            throw Platform::InvalidOperationException(where + std::to_string(mostCards) + " cards, but only " + std::to_string(colours) + " colours");
        // The row holds its hiragana as one string, so it is split and each character checked by
        // itself.
        for (const std::string& kana : Sorvel::StringExtensionMethods::SplitByOneCharacter(row.Hiraganas()))
            if (!IsHiragana(kana)) throw Platform::InvalidOperationException(where + kana + " is none of the 46 hiragana");
    }
}

// Not a coroutine: the whole setup runs before the call returns, and a validation error is thrown
// straight to the caller instead of through the task.
Platform::Task<> SelectSameHiragana1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkCharacterSelectSameHiragana1Master& row = KanaTaskTable::FindTaskRow(m_table, setupData, &Validate);
    m_scene = setupData.WorkMixScene();
    const int cardCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.TotalCounts());
    m_correctCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.CorrectCounts());
    // Starts the count afresh, so that a repeated setup does not inherit earlier finds.
    m_foundCount = 0;
    m_sample = UsedCharacters::UnusedElementAtRandom(row.Hiraganas());

    std::vector<std::string> others;
    for (const std::string& kana : HiraganaUtils::Hiraganas())
        if (kana != m_sample) others.push_back(kana);
    // With 5 cards and 2 matches, three other hiragana are drawn and two copies of the sample
    // appended. The sample was left out of the candidates, so the number of matching cards is
    // exactly m_correctCount.
    std::vector<std::string> characters = Sorvel::EnumerableExtensionMethods::RandomElements(others, cardCount - m_correctCount);
    characters.insert(characters.end(), static_cast<size_t>(m_correctCount), m_sample);
    Sorvel::EnumerableExtensionMethods::Shuffle(characters);

    // The sample heads the row; the slots take the places after it.
    const std::vector<glm::vec2> row1 = LayoutPositionCalculator::GetPositions(m_correctCount + 1, m_iconLayoutSpacing);
    Platform::Node* sample = m_sampleCharacterIcon->GetNode();
    const glm::vec3 at = sample->LocalPosition();
    // Only x comes from the computed row; y and z stay as placed in the scene. With 3 matches
    // there are four positions: the first for the sample and the other three for the slots.
    sample->SetLocalPosition(glm::vec3(row1[0].x, at.y, at.z));
    m_slots = CloneExtensionMethods::Clone(m_characterIconSource.Get(), m_correctCount);
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Platform::Node* slot = m_slots[i]->GetNode();
        const glm::vec3 p = slot->LocalPosition();
        slot->SetLocalPosition(glm::vec3(row1[i + 1].x, p.y, p.z));
    }

    m_cards = CloneExtensionMethods::Clone(m_characterCardSource.Get(), cardCount, m_cardLayoutSpacing);
    const std::vector<Platform::Color> colors = SelectAnyHiragana::CharacterColors::Get(cardCount);
    // A right card goes to AnswerAsync, while the second callback plays the wrong-answer reaction
    // on the sample.
    DraggableTextCardExtensionMethods::Setup(
        m_cards, m_sample, characters, [this](DraggableTextCard* card) { return AnswerAsync(card); },
        [this] { m_tweenSpriteCorrect->PlayAnswer(false); });
    for (size_t i = 0; i < m_cards.size(); ++i) m_cards[i]->CharacterText()->SetColor(colors[i]);

    m_sampleCharacterText->SetText(m_sample);
    // The title's speech is stopped first so that it does not talk over the sample. The handler
    // reads m_sample when clicked, not when it is set.
    m_sampleCharacterButton->SetOnClick([this] {
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
        VoiceUtils::Play(this, m_sample, m_scene);
    });

    // Sorted as a copy, so the cards enter from left to right while m_cards keeps the order of the
    // characters, which the tutorial lookup below depends on.
    std::vector<DraggableTextCard*> byX = m_cards;
    std::sort(byX.begin(), byX.end(), [](DraggableTextCard* a, DraggableTextCard* b) { return a->GetNode()->LocalPosition().x < b->GetNode()->LocalPosition().x; });
    TweenSequenceInExtensionMethods::TweenSequenceIn(byX);

    setupData.SetRowTitle(m_correctCount > 1 ? "all" : "one", {});

    const auto first = std::find(characters.begin(), characters.end(), m_sample);
    // The search above finds a match because at least one sample copy was added. For the
    // characters い, あ, う and the sample あ the index is 1, so the tutorial points from the second
    // card to the first slot. The flag is true for task 1 alone.
    m_dragTutorial->Setup(setupData.TaskId() == 1, m_cards[static_cast<size_t>(first - characters.begin())], m_slots[0]);
    return Platform::Tasks::CompletedTask();
}

// Called once for each right card, so it does not compare characters again.
Platform::Task<> SelectSameHiragana1Controller::AnswerAsync(DraggableTextCard* card) {
    auto block = TapBlocker::Block("SelectSameHiragana1.Answer");
    SeTypeExtensionMethods::Play(true);
    // A found card must not be dragged again, or it would be counted twice.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(card);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    m_tweenSpriteCorrect->PlayAnswer(true);
    // With 3 matches the first two cards give 1 and 2 and return here, which also releases the tap
    // block. The third gives 3 and goes on to finish the round.
    if (++m_foundCount < m_correctCount) co_return;

    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_tweenFadeOutOneShot.Get());
    // The component may be destroyed during the delay, and this reference shows it before m_scene
    // is read.
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectSameHiragana1
