/*
 * Runs a puzzle in which three cards of money are sorted from the largest amount to the smallest.
 * SetupAsync finds the task's pattern, sorts its three groups of values by total, clones the cards
 * in a scrambled row and fills each card's MoneyPanel. Card i holds the i-th largest amount and
 * m_totals[i] its total, and this shared index is what AnswerAsync uses to read the amounts aloud.
 * The cards' callbacks reorder the row and call AnswerAsync, which does nothing until the row is
 * solved and otherwise ends by answering the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/MoneyCoinLargeSortPuzzle1/MoneyCoinLargeSortPuzzle1Controller.h"
#include <algorithm>
#include <numeric>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringFullWidthHalfWidthExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/Money/MoneyTotalRows.h"

namespace MyProject::MoneyCoinLargeSortPuzzle::MoneyCoinLargeSortPuzzle1 {

PLATFORM_REGISTER_COMPONENT(MoneyPanel, MoneyCoinLargeSortPuzzle1MoneyPanel);
PLATFORM_REGISTER_COMPONENT(MoneyCoinLargeSortPuzzle1Controller, MoneyCoinLargeSortPuzzle1Controller);

using SortPuzzle::NumberCard;

namespace {
// An empty list gives 0.
int Sum(const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }

}  // namespace

void MoneyPanel::Setup(const std::vector<const MoneyMaster*>& moneyMasters, const std::vector<glm::vec2>& layoutPositions, float scale) {
    // The scale goes on the source before the pictures are made from it, so it has to stay ahead
    // of the next call.
    m_spriteRendererSource->GetNode()->SetLocalScale({scale, scale, 1.0f});
    const std::vector<Platform::SpriteRenderer*> pictures = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteRendererSource.Get(), layoutPositions);
    // Picture i shows moneyMasters[i], so there must be at least as many masters as pictures.
    for (size_t i = 0; i < pictures.size(); ++i) pictures[i]->SetSprite(m_moneySpriteSetting.SharedSprite(moneyMasters[i]->GetMoneyType()));
}

void MoneyPanel::SetAmount(int total, const std::string& unit) {
    // Only the number is converted to full-width digits; the unit is appended as it was given.
    m_amountText->SetText(StringFullWidthHalfWidthExtensionMethods::HalfWidthNumberToFullWidth(total) + unit);
}

// Gives the numbers 0 to count - 1 in an order that is never the ascending one, since that order
// is the solved row.
std::vector<int> MoneyCoinLargeSortPuzzle1Controller::Scramble(int count) {
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // Zero or one element has no other order, and the loop below would never end.
    if (count < 2) return order;
    // Starts equal to order, so the loop shuffles at least once. For a count of 3 it repeats on
    // {0, 1, 2} and accepts the other five orders.
    std::vector<int> shuffled = order;
    while (shuffled == order) Sorvel::EnumerableExtensionMethods::Shuffle(shuffled);
    return shuffled;
}

Platform::Task<> MoneyCoinLargeSortPuzzle1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    WorkRowTables& tables = setupData.Tables();
    const std::string& tasksPath = setupData.Row().TablePath("tasks");
    const std::string& patternsPath = setupData.Row().TablePath("patterns");
    const auto& table = tables.Get<WorkTaskPatternMaster>("tasks");
    const WorkTaskPatternMaster* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table.All(), setupData.TaskId());
    if (!row) throw Platform::InvalidOperationException(tasksPath + ": no row for task id " + std::to_string(setupData.TaskId()));
    const auto& patterns = tables.Get<WorkMoneyCoinLargeSortPuzzle1PatternMaster>("patterns");
    // The check runs before a pattern is picked, so a bad pattern table is reported even if this
    // task would not have drawn the faulty row.
    tables.CheckOnce([&] { MoneyTotalRows::Check(patternsPath, patterns.All()); });
    const int patternId = UsedPatternIds::GetUnusedPatternId(*row);
    const WorkMoneyCoinLargeSortPuzzle1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), patternId);
    if (!pattern) throw Platform::InvalidOperationException(patternsPath + ": no pattern " + std::to_string(patternId));
    const std::string& unit = setupData.Row().String("unit");

    // The right order: largest amount first (the load check keeps the three apart).
    std::vector<std::vector<int>> groups{pattern->Values1(), pattern->Values2(), pattern->Values3()};
    // Sorting fixes the card numbers: groups with totals 150, 500 and 60 become 500, 150, 60, so
    // card 0 is the 500 one.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return Sum(a) > Sum(b); });
    const int count = static_cast<int>(groups.size());
    // Place k shows card order[k]. With {2, 0, 1} the smallest amount stands leftmost, and
    // startPlace, the inverse, is {1, 2, 0}.
    const std::vector<int> order = Scramble(count);
    std::vector<int> startPlace;
    m_numberCards = NumberCard::CloneScrambled(m_numberCardSource.Get(), order, m_layoutSpacing, m_layoutPositions, startPlace);
    m_arrows = CloneExtensionMethods::Clone(m_arrowSpriteRendererSource.Get(), count - 1, m_layoutSpacing);

    // Emptied first because totals are appended below; leftovers from an earlier setup would shift
    // them away from the card indexes.
    m_totals.clear();
    for (size_t i = 0; i < m_numberCards.size(); ++i) {
        const int total = Sum(groups[i]);
        m_totals.push_back(total);
        // The layout is chosen by the number of pieces found, not by the amount: a group of four
        // coins asks for a layout of four within the pattern's columns and rows.
        const std::vector<const MoneyMaster*> masters = MoneyMasterTable::FindByValues(groups[i]);
        const CommonLayoutMaster* layout =
            CommonLayoutLoaderStatic::Load(static_cast<int>(masters.size()), ColumnRowData(pattern->Column(), pattern->Row()));
        if (!layout) throw Platform::InvalidOperationException(patternsPath + ": no layout for " + std::to_string(masters.size()) + " pieces");
        // The spacing grows with the pattern's scale, in step with the pictures, which are scaled
        // by the same factor.
        std::vector<glm::vec2> positions = layout->GetLocalPositions(pattern->Scale() * m_moneyCoinLayoutSpacing);
        // Mixes which coin lies where, so the pieces do not lie in the order the pattern lists
        // them.
        Sorvel::EnumerableExtensionMethods::Shuffle(positions);
        MoneyPanel* panel = m_numberCards[i]->GetNode()->GetComponentInChildren<MoneyPanel>(true);
        panel->Setup(masters, positions, pattern->Scale());
        panel->SetAmount(total, unit);
        // total is captured by value because it is a local of this loop pass and the callback runs
        // later. That callback stops the tutorial and speaks the card's amount; the others reorder
        // the row and start the check without waiting for it.
        m_numberCards[i]->Setup(
            m_numberCards, startPlace[i], m_layoutPositions,
            [this, total] {
                m_dragTutorial->Stop();
                m_workVoicePlayer->Play(MoneyCoinVoicePlayer::GetVoiceFileNames(total), true);
            },
            [this](NumberCard* card) { NumberCard::Reorder(m_numberCards, card, m_layoutPositions); }, [this] { AnswerAsync().Forget(); });
    }

    setupData.SetRowTitle({});
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_numberCards);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_arrows, false);

    // The hand runs from the leftmost card out of place to the card standing in that card's place.
    if (setupData.MissionNumber().Value() == 1 && setupData.IsFirst()) {
        // Only the first task of the first mission shows the hand, and only if HintMove names a
        // card.
        if (const auto [from, to] = NumberCard::HintMove(m_numberCards, order); from) m_dragTutorial->Setup(from, to);
    }
    // Nothing above waits, so this statement is what makes the function a coroutine that can
    // return a Task.
    co_return;
}

Platform::Task<> MoneyCoinLargeSortPuzzle1Controller::AnswerAsync() {
    // Held to the end of the coroutine, so taps stay blocked while the amounts are read out; an
    // unsolved row drops it at once.
    auto block = TapBlocker::Block("MoneyCoinLargeSortPuzzle1.Answer");
    if (!NumberCard::IsSolved(m_numberCards)) co_return;
    NumberCard::Lock(m_numberCards);
    // In a solved row the card order is also the order from left to right, so no sorting by place
    // is needed.
    const std::vector<NumberCard*>& row = m_numberCards;

    SeTypeExtensionMethods::Play(SeType::CORRECT);
    // Cuts off an amount that may still be sounding from the card's own callback.
    m_workVoicePlayer->Stop();
    for (NumberCard* card : row) card->IsStop = true;
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_arrows);
    m_tweenCheckmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);

    // One card at a time, largest amount first: each pass waits for the voice and a short pause
    // before the next card is animated.
    for (size_t i = 0; i < row.size(); ++i) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(row[i]);
        MoneyPanel* panel = row[i]->GetNode()->GetComponentInChildren<MoneyPanel>(true);
        TweenTextInOutExtensionMethods::PlayTweenTextInOutInOnly(panel->m_amountText.Get());
        m_workVoicePlayer->Stop();
        // The index must match the card's; m_totals was filled in the same loop that set up the
        // cards.
        co_await m_workVoicePlayer->PlayAsync(MoneyCoinVoicePlayer::GetVoiceFileNames(m_totals[i]));
        co_await m_workVoicePlayer->Task();
        co_await WorkMixConst::DelayCorrectSecondsShort(this);
    }
    // Reached only after the last amount has been read, so the scene does not move on in the
    // middle of the reading.
    co_await m_scene->Answer();
}

}  // namespace MyProject::MoneyCoinLargeSortPuzzle::MoneyCoinLargeSortPuzzle1
