/*
 * Hides some inner cells of a number table behind panels and lets the child drag number cards onto
 * them. SetupAsync builds the table, draws the cells to hide, mixes their numbers with nearby
 * wrong ones and deals the result to the cards. The drop callback runs AnswerAsync once per
 * accepted card, and a counter in the shared Context tells when the last panel is filled. Only
 * then does the scene get the answer, after a formula read-out if a single cell was hidden.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridCore4/NumberGridCore4Controller.h"
#include <algorithm>
#include <numeric>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridProblem.h"

namespace MyProject::NumberGrid::NumberGridCore4 {

PLATFORM_REGISTER_COMPONENT(NumberGridCore4Controller, NumberGridCore4Controller);

namespace {
// The one task whose setup also starts the drag tutorial.
constexpr int kTutorialTaskId = 6;
}

// State of one task. hideIndexes and hideNumbers run in parallel with the panels: entry k of each
// belongs to panel k. currentIndex counts the cards placed so far.
struct NumberGridCore4Controller::Context {
    GridTable::Built<ClickableCharacterText> grid;
    int hideCount = 0;
    std::vector<int> hideIndexes;
    std::vector<int> hideNumbers;
    int currentIndex = 0;
    IWorkMixScene* scene = nullptr;
};

// Candidates lie from two below the smallest hidden number to two above the largest, from 1 up to
// and including maxNumber. Hidden 4 and 7 with maxNumber 10 give 2, 3, 5, 6, 8, 9. hideNumbers
// must not be empty, since both ends of the range are read from its elements.
std::vector<int> NumberGridCore4Controller::WrongCandidates(const std::vector<int>& hideNumbers, int maxNumber) {
    const auto [smallest, largest] = std::minmax_element(hideNumbers.begin(), hideNumbers.end());
    const int minChoiceNumber = *smallest - 2;
    const int maxChoiceNumber = *largest + 2;
    std::vector<int> out;
    for (int n = 1; n <= maxNumber; ++n)
        if (std::find(hideNumbers.begin(), hideNumbers.end(), n) == hideNumbers.end() && n >= minChoiceNumber && n <= maxChoiceNumber) out.push_back(n);
    return out;
}

Platform::Task<> NumberGridCore4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const GridProblem problem = Pick(setupData, Screen::Drag);
    // Awaited so that problem, passed by reference, stays alive until the setup is done.
    co_await SetupAsync(setupData, problem, setupData.Row().Int("max_number"));
}

Platform::Task<> NumberGridCore4Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const GridProblem& problem, int maxNumber) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    const Shape& shape = problem.shape;
    context->hideCount = shape.answerCount;
    context->grid = GridTable::Build(problem.table,
                                     {m_squareSource.Get(), m_signText.Get(), SignTextOf(setupData), m_numberTextLayoutSpacing,
                                      {m_plusSquareColor, m_horizontalSquareColor, m_verticalSquareColor, m_answerSquareColor}},
                                     m_numberTextSource.Get());
    const GridTable::Table& table = context->grid.table;
    const GridTable::Places& places = context->grid.places;
    // The cards carry the answers here, so no table cell needs to react to a tap.
    for (const auto* list : {&context->grid.texts.top, &context->grid.texts.left, &context->grid.texts.inner})
        ClickableCharacterTextExtensionMethods::SetCollider2DEnabled(*list, false);

    const int cellCount = static_cast<int>(table.answerNumbers.size());
    // Has to come before the draw: with no hidden cell, WrongCandidates and the front() calls
    // would read from empty lists, and more than cellCount cells cannot be hidden.
    if (context->hideCount < 1 || context->hideCount > cellCount)
        throw Platform::InvalidOperationException("number grid: " + std::to_string(context->hideCount) + " hidden cells of " + std::to_string(cellCount));
    // Places are drawn rather than numbers, because the same number can stand in two cells and
    // only the index tells them apart.
    std::vector<int> indexes(static_cast<size_t>(cellCount));
    std::iota(indexes.begin(), indexes.end(), 0);
    context->hideIndexes = Sorvel::EnumerableExtensionMethods::RandomElements(indexes, context->hideCount);
    std::vector<glm::vec2> boxPlaces;
    // One pass fills the numbers and the panel places in the same order, which keeps each panel
    // matched with its number.
    for (int index : context->hideIndexes) {
        context->hideNumbers.push_back(table.answerNumbers[static_cast<size_t>(index)]);
        // The real cell is switched off and a panel is put at the same place.
        context->grid.texts.inner[static_cast<size_t>(index)]->GetNode()->SetActive(false);
        boxPlaces.push_back(places.inner[static_cast<size_t>(index)]);
    }
    m_hidePanels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_hideNumberPanelSource.Get(), boxPlaces);

    std::vector<int> wrongs = Sorvel::EnumerableExtensionMethods::ShuffleSafe(WrongCandidates(context->hideNumbers, maxNumber));
    // Leaves room for the hidden numbers: with choiceCount 5 and two hidden cells, at most three
    // wrong numbers stay. Shuffling first makes the choice of those three random.
    if (static_cast<int>(wrongs.size()) > shape.choiceCount - context->hideCount) wrongs.resize(static_cast<size_t>(shape.choiceCount - context->hideCount));
    std::vector<int> numbers = wrongs;
    // All hidden numbers go in, repeats included, so a number hidden in two cells gets two cards.
    numbers.insert(numbers.end(), context->hideNumbers.begin(), context->hideNumbers.end());
    Sorvel::EnumerableExtensionMethods::Shuffle(numbers);
    // A card without a number would leave the child a blank to drag.
    if (static_cast<int>(numbers.size()) != shape.choiceCount)
        throw Platform::InvalidOperationException("number grid: " + std::to_string(numbers.size()) + " numbers for " + std::to_string(shape.choiceCount) +
                                                  " cards");
    m_numberCards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), shape.choiceCount, 1, m_numberCardLayoutSpacing);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_numberCards);
    // hideNumbers follows the order of the panels and numbers that of the cards. The callback
    // stands for a right drop, as AnswerAsync does no check of its own.
    DraggableNumberCardExtensionMethods::Setup<DropComponent>(
        m_numberCards, m_hidePanels, context->hideNumbers, numbers,
        [this, context](int, DraggableNumberCard* card) { AnswerAsync(context, card).Forget(); }, {});

    setupData.SetRowTitle(context->hideCount > 1 ? "all" : "one", {});

    if (setupData.TaskId() == kTutorialTaskId) {
        // The tutorial needs a card that fits the panel it points to, so it looks for the number
        // behind the first panel. With repeated numbers the first matching card is taken.
        const auto card = std::find_if(m_numberCards.begin(), m_numberCards.end(),
                                       [&](const DraggableNumberCard* c) { return c->Number() == context->hideNumbers.front(); });
        if (card != m_numberCards.end()) m_dragTutorial->Setup(*card, m_hidePanels.front());
    }
    co_return;
}

Platform::Task<> NumberGridCore4Controller::AnswerAsync(std::shared_ptr<Context> context, DraggableNumberCard* card) {
    // Held until the coroutine ends; the early return below releases it so that the next card can
    // be dragged.
    auto block = TapBlocker::Block("NumberGridCore4.Answer");
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    // A placed card must not be dragged again, or it could be counted twice.
    card->SetCanDrag(false);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
    SetColorComponentExtensionMethods::MarkAsRed2(card);
    // Counts first, then compares: with three hidden cells the first two drops give 1 and 2 and
    // stop here, and the third gives 3 and goes on to the ending.
    if (++context->currentIndex < context->hideCount) co_return;

    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Only a single hidden cell has its formula read and its number voiced; with several, the
    // answer follows right after the pause.
    if (context->hideCount == 1) {
        co_await GridTable::ReadCellFormulaAsync(context->grid, context->hideIndexes.front(), m_signText.Get(), m_equalText.Get());
        VoiceUtils::Play(this, context->hideNumbers.front(), nullptr);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
        co_await WorkMixConst::DelayCorrectSeconds(this);
    }
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberGrid::NumberGridCore4
