/*
 * Builds a matching task from two subtractions with a common subtrahend: panels show the minuends,
 * shuffled cards show the results, and each drop is judged until both cards are placed. Setup
 * validates the pair, clones the panels and cards, wires the drop callback, and then sets up the
 * line, title and tutorial. Panels and sampleNumbers share the row order, while cards follow
 * cardNumbers, and the matching depends on keeping these two orders apart. A context shared by the
 * drop callbacks carries the progress from one drop to the next.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore4/NumberSubtractTwoDigitCore4Controller.h"
#include <algorithm>
#include <array>
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore4 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTwoDigitCore4Controller, NumberSubtractTwoDigitCore4Controller);

namespace {
// Sizes the arrays and the clone calls alike, so panels, cards and placed flags stay equal in
// number.
constexpr int kCount = 2;
constexpr int kPanelColumns = 2;

// Writes a problem for the exception message, for example "35-20=15".
std::string Text(const WorkNumberSubtract1PatternMaster& p) {
    return std::to_string(p.LeftNumber()) + "-" + std::to_string(p.RightNumber()) + "=" + std::to_string(p.ResultNumber());
}
}  // namespace

// State of one setup, kept alive by the drop callback and by running answers. The flags start
// false and go to PlaceMatchingCard on each drop; the scene is a plain pointer that is not owned
// here.
struct NumberSubtractTwoDigitCore4Controller::Context {
    IWorkMixScene* scene = nullptr;
    std::array<bool, kCount> placed{};
};

Platform::Task<> NumberSubtractTwoDigitCore4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const std::vector<WorkNumberSubtract1PatternMaster> pair = NumberSubtractRowPicker::PickPair(setupData);
    // The bounds are taken over both problems, since one line serves the two of them.
    const auto bounds = NumberSubtractRowPicker::LineBounds(setupData.Row(), pair);
    co_await SetupAsync(setupData, pair, bounds.min, bounds.max);
}

Platform::Task<> NumberSubtractTwoDigitCore4Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                   const std::vector<WorkNumberSubtract1PatternMaster>& patternMasters, int minNumber,
                                                                   int maxNumber) {
    const std::string work = setupData.Row().Id();
    // Must come before the indexing below. Rows after the second are ignored.
    if (patternMasters.size() < kCount)
        throw Platform::InvalidOperationException(work + ": two rows are needed, " + std::to_string(patternMasters.size()) + " given");
    const WorkNumberSubtract1PatternMaster& first = patternMasters[0];
    const WorkNumberSubtract1PatternMaster& second = patternMasters[1];
    // The title and the panels take the first row's subtrahend: another one would show a wrong minuend.
    if (first.RightNumber() != second.RightNumber())
        throw Platform::InvalidOperationException(work + ": " + Text(first) + " and " + Text(second) + " need one subtrahend");
    const int rightNumber = first.RightNumber();
    // For 35-20 and 48-20 this holds {15, 28} in row order. Only the copy in cardNumbers is
    // shuffled, perhaps to {28, 15}, so index i here still means panel i.
    const std::array<int, kCount> sampleNumbers{first.ResultNumber(), second.ResultNumber()};
    std::vector<int> cardNumbers(sampleNumbers.begin(), sampleNumbers.end());
    Sorvel::EnumerableExtensionMethods::Shuffle(cardNumbers);
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();

    m_numberPanels = CloneExtensionMethods::Clone(m_numberPanelSource.Get(), kCount, kPanelColumns, m_numberPanelLayoutSpacings);
    // Adding the subtrahend gives the minuend back: 15 + 20 = 35 on the first panel, 28 + 20 = 48
    // on the second.
    for (size_t i = 0; i < m_numberPanels.size(); ++i) m_numberPanels[i]->Setup(sampleNumbers[i] + rightNumber);
    m_numberCards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), kCount, 1, m_numberCardLayoutSpacings);
    // Both orders are passed because a card's index says nothing about its panel. The callback
    // can't await, so the answer task is started and detached; its captured context keeps the
    // flags alive after setup returns.
    NumberAdditionSharedSteps::WireCardsOntoPanels(m_numberPanels, m_numberCards, sampleNumbers, cardNumbers,
                                                   [this, context](DraggableNumberCard* card, DroppableNumberPanel* panel) {
                                                       AnswerAsync(context, card, panel).Forget();
                                                   });
    m_numberLine->Setup(minNumber, maxNumber, 1);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_numberCards);
    NumberSubtractRowPicker::SetNumbersTitle(setupData, first.LeftNumber(), rightNumber);
    // Looks up the panel that fits the first card, so the tutorial shows a correct drag. With
    // cards {28, 15}, 28 is found at index 1, the panel showing 48. The search can't fail, as the
    // cards are a permutation of sampleNumbers; with two equal results it takes the first panel,
    // which fits as well.
    const auto target = std::find(sampleNumbers.begin(), sampleNumbers.end(), cardNumbers.front());
    m_dragTutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), m_numberCards.front(),
                          m_numberPanels.at(static_cast<size_t>(target - sampleNumbers.begin()))->DropComponent());
    co_return;
}

// Runs once for each drop. The context is taken by value so that the coroutine holds it across its
// waits.
Platform::Task<> NumberSubtractTwoDigitCore4Controller::AnswerAsync(std::shared_ptr<Context> context, DraggableNumberCard* card,
                                                                    DroppableNumberPanel* panel) {
    // Held until the coroutine ends, so taps stay blocked through the delay and the scene's answer
    // too.
    auto block = TapBlocker::Block("NumberSubtractTwoDigitCore4.Answer");
    // On false the task isn't finished: the block is released here and the child can go on
    // dragging.
    if (!NumberAdditionSharedSteps::PlaceMatchingCard(*context->scene, m_numberCards, context->placed, card, panel)) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore4
