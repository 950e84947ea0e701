/*
 * Runs a task in which two numeral cards are dragged to the picture groups they count. SetupAsync
 * draws the two numbers, builds a panel for each in that order and the cards in shuffled order,
 * and leaves the matching of drops to the card setup. AnswerAsync runs for each right drop: the
 * first ends after its own effects, the one that completes the pair counts both panels in turn and
 * reports to the scene. Panels, numbers and drop places share one index throughout.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelect/Scripts/NumberSelect2/NumberSelect2Controller.h"
#include <algorithm>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberCountRows/NumberCountRows.h"

namespace MyProject::NumberSelect2 {

PLATFORM_REGISTER_COMPONENT(NumberSelect2Controller, NumberSelect2Controller);

namespace Sprites = SpriteButtonWithNumberSimpleExtensionMethods;
namespace Seq = Sorvel::EnumerableExtensionMethods;

namespace {
// Two full rows of NumberPanel::COLUMNS.
constexpr int kLargestCount = 10;
constexpr float kOverFiveIntervalRate = 0.875f;
}  // namespace

// Runs when the table is loaded, so a bad row stops the task with its table and task id named,
// before any panel is built.
void NumberSelect2Controller::Check(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows) {
    for (const WorkNumberBeginnerPatternMaster& row : rows) {
        const std::string where = path + " task " + std::to_string(row.TaskId());
        // Two different numbers are the least a row needs, as a task shows two groups.
        NumberCountRows::CheckDistinct(where, row.Numbers(), 2);
        for (int n : row.Numbers())
            if (n < 1 || n > kLargestCount) throw Platform::InvalidOperationException(where + ": a panel cannot show " + std::to_string(n) + " pictures");
    }
}

Platform::Task<> NumberSelect2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    // Both fields are indexed with the size class, 0 or 1, further down.
    if (m_spriteButtonScales.size() < 2 || m_spriteButtonLayoutSpacings.size() < 2)
        throw Platform::InvalidOperationException("select the numbers: the template needs two size classes");
    const auto& table = TaskTable::Load<WorkNumberBeginnerPatternMaster>(setup, &Check);
    const WorkNumberBeginnerPatternMaster& row = TaskTable::TaskRow(table.All(), setup);

    m_numbers = UsedValuesStatic::GetMultiple(row.Numbers(), 2);
    const int maxNumber = *std::ranges::max_element(m_numbers);
    // A shuffled copy for the cards; m_numbers keeps the panel order, so a card's place does not
    // give its panel away.
    const std::vector<int> cardNumbers = Seq::ShuffleSafe(m_numbers);
    m_correctIndices = CorrectIndices::Create(2);
    // One number above five makes both panels large, so the two groups are drawn at the same
    // scale: {3, 8} sets both by the large class.
    m_isLarge = std::ranges::any_of(m_numbers, [](int n) { return n > 5; });
    // The large class is index 1 here, the reverse of the pair fields in NumberSelect1.
    const size_t index = m_isLarge ? 1 : 0;

    // Collected in full before drawing, so the draw is made only among small counting pictures.
    std::vector<const CommonSpriteMaster*> candidates;
    for (const CommonSpriteMaster* master : CommonSpriteMasterTable::DistinctAll())
        if (master && master->IsUseWorkNumber() && master->IsSmall()) candidates.push_back(master);
    const std::vector<const CommonSpriteMaster*> pictures = Seq::RandomElements(candidates, 2);
    // Each panel takes a sprite by its index, so one picture would not be enough.
    if (pictures.size() < 2) throw Platform::InvalidOperationException("select the numbers: fewer than two small counting pictures");
    const auto sprites = co_await CommonSpriteLoader::LoadAsyncFromMasters(this, pictures);

    m_panels = CloneExtensionMethods::Clone(m_numberPanelSource.Get(), 2, 1, m_numberPanelLayoutSpacings);
    bool isSoundGiven = false;
    for (size_t i = 0; i < m_panels.size(); ++i) {
        // One entrance sound: the panel of the larger count, the first when both are equal.
        const bool isPlaySe = !isSoundGiven && m_numbers[i] == maxNumber;
        // Stays true once set, so with {4, 4} the second panel is silent although it also equals
        // the largest count.
        isSoundGiven = isSoundGiven || isPlaySe;
        m_panels[i]->Setup(m_scene, m_numbers[i], sprites[i], m_spriteButtonScales[index], m_spriteButtonLayoutSpacings[index], isPlaySe);
    }

    m_cards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), 2, 1, m_numberCardLayoutSpacings);
    // In panel order, so that the index given to AnswerAsync also fits m_panels.
    std::vector<DropComponent*> drops;
    for (NumberPanel* panel : m_panels) drops.push_back(panel->GetDropComponent());
    // Copied for the callback below, which is called after this coroutine has ended.
    const std::vector<NumberPanel*> panels = m_panels;
    // The panel numbers and the card numbers go in separately, and drops are judged from them
    // there. AnswerAsync makes no check of its own; the second callback plays the wrong reaction
    // on both panels and reports no miss.
    DraggableNumberCardExtensionMethods::Setup<DropComponent>(
        m_cards, drops, m_numbers, cardNumbers, [this](int panelIndex, DraggableNumberCard* card) { AnswerAsync(panelIndex, card).Forget(); },
        [panels] {
            for (NumberPanel* panel : panels) panel->PlayAnswer(false);
        },
        DraggableCardBase::LIFTED_SORTING_ORDER);
    setup.SetRowTitle({});

    if (IsDragHintTask(setup.TaskId())) {
        // The hint leads the first card to the panel with its number. With numbers {3, 8} and
        // cards {8, 3} the first card is 8, which differs from the first panel's 3, so the target
        // is panel 1.
        const size_t target = m_numbers[0] == cardNumbers[0] ? 0 : 1;
        m_dragTutorial->Setup(m_cards[0], drops[target]);
    }
}

// Starts from a drop already found right, which is why its effects are played as correct without a
// test.
Platform::Task<> NumberSelect2Controller::AnswerAsync(int panelIndex, DraggableNumberCard* card) {
    // Held until this coroutine ends: briefly for the first card, through the whole closing for
    // the last.
    auto block = TapBlocker::Block("NumberSelect2.Answer");
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // Fixes the card in place, as the task may go on with the other card still to be dragged.
    card->SetCanDrag(false);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
    NumberPanel* panel = m_panels.at(static_cast<size_t>(panelIndex));
    panel->PlayAnswer(true);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(panel);
    // True ends this drop here; the closing below runs only for the drop on which Remove gives
    // false.
    if (m_correctIndices->Remove(panelIndex)) co_return;

    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Both panels are made ready before the first is counted, since they are played one after the
    // other.
    std::vector<const IPlayableNumberSequenceEffects*> holders(m_panels.begin(), m_panels.end());
    IPlayableNumberSequenceEffectsExtensionMethods::ReadySequence(holders);
    std::vector<DraggableNumberCard*> cards = m_cards;
    // Sorts a copy from the highest y to the lowest, because the cards were created in shuffled
    // order and only their dropped places tell which panel each belongs to. A card at y 1 comes
    // before one at y -1, so cards.at(i) goes with panel i.
    std::ranges::stable_sort(cards, [](DraggableNumberCard* a, DraggableNumberCard* b) {
        return a->GetNode()->LocalPosition().y > b->GetNode()->LocalPosition().y;
    });
    IPlayableNumberSequenceEffectsExtensionMethods::SequenceOptions options;
    // Set when either number is above five and then used for both panels, so the two counts run at
    // one pace.
    if (m_isLarge) options.intervalRate = kOverFiveIntervalRate;
    for (size_t i = 0; i < m_panels.size(); ++i) {
        // Awaited within the loop, so the second group starts only after the first is counted and
        // its card has been marked.
        co_await IPlayableNumberSequenceEffectsExtensionMethods::PlaySequenceAsync(m_panels[i], this, options);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(cards.at(i));
        co_await WorkMixConst::DelayCorrectSeconds(this);
    }
    // Reached once a task, after both groups have been counted.
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberSelect2
