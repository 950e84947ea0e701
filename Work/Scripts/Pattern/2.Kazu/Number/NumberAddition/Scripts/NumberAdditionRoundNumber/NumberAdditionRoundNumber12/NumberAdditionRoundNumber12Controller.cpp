/*
 * Runs a question in which two round tens must be found among three candidates. SetupAsync loads
 * the task, draws the choices and builds either buttons or cards, depending on the row's layout.
 * Taps go through TapAsync and drops through DropAsync, and both record progress in a shared
 * Context. Once both addends are found, either path hands the pictures to CompleteAsync, which
 * gathers and counts them and then tells the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber12/NumberAdditionRoundNumber12Controller.h"
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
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
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableData.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber13/NumberAdditionHundredTask.h"

namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber12 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionRoundNumber12Controller, NumberAdditionRoundNumber12Controller);

namespace {
// Must match the size of the list from ChoiceNumbers, two addends and one distractor, because both
// setup methods index that list by clone.
constexpr int kCandidateCount = 3;
using DropData = DraggableDataCallbacks<DropComponent>;
}  // namespace

// Progress of one question, shared by the callbacks and the tasks they start. It serves both
// layouts, and each uses only its own part.
struct NumberAdditionRoundNumber12Controller::Context {
    HundredTask::Task task;
    std::vector<int> choiceNumbers;
    IWorkMixScene* scene = nullptr;
    // Layout 12: the choices still to find, and the buttons found in the order found.
    CorrectIndices correctIndices = CorrectIndices::Create(0);
    // Holds each button at most once. TapAsync checks before adding.
    std::vector<NumberSpriteButton*> found;
    // Layout 14: the card in each slot.
    std::array<DraggableNumberSpriteCard*, 2> placed{};
    // Number of filled slots in layout 14. It goes up only when an empty slot receives a card.
    int currentIndex = 0;
    // Judges by value, so when both addends are equal, both of their choices are right.
    bool IsAddend(int n) const { return n == task.leftNumber || n == task.rightNumber; }
};

std::vector<int> NumberAdditionRoundNumber12Controller::ChoiceNumbers(int leftNumber, int rightNumber, int step) {
    std::vector<int> distractors;
    // Stops at nine steps, so with step 10 the largest distractor is 90 and 100 is not offered.
    for (int k = 1; k <= 9; ++k) {
        const int n = k * step;
        // For 20 + 50 with step 10, this keeps 10, 30, 40 and 60. The addends themselves are
        // skipped, and 70 is two steps from 50.
        if (n != leftNumber && n != rightNumber && (std::abs(n - leftNumber) <= step || std::abs(n - rightNumber) <= step)) distractors.push_back(n);
    }
    // Happens when both addends lie far outside the nine steps, as with 200 + 300 at step 10.
    // Picking from an empty list would have no result to give.
    if (distractors.empty())
        throw Platform::InvalidOperationException("no distractor for " + std::to_string(leftNumber) + " + " + std::to_string(rightNumber));
    // Both addends go in even when they are equal, so the list has three entries in either case.
    std::vector<int> choices{leftNumber, rightNumber, Sorvel::EnumerableExtensionMethods::ElementAtRandom(distractors)};
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return choices;
}

Platform::Task<> NumberAdditionRoundNumber12Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy, because the caller's record may be gone by the time the task has loaded, and the row
    // is read again after that.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->scene = data.WorkMixScene();
    context->task = co_await HundredTask::BeginAsync(this, data);
    // The shared task also serves rows with single ones, but this screen only uses the picture of
    // ten and could not show them.
    if (!context->task.isRoundTen) throw Platform::InvalidOperationException("addition work " + data.Row().Id() + ": this screen draws round tens only");
    context->choiceNumbers = ChoiceNumbers(context->task.leftNumber, context->task.rightNumber, context->task.step);
    // Only layout 14 gets cards. Any other value falls through to the buttons.
    if (data.Row().Is("layout", "14")) SetupCards(context, data);
    else SetupButtons(context);
    data.SetRowTitle({{"total", std::to_string(context->task.totalNumber), VoiceUtils::GetVoiceFileName(context->task.totalNumber)}});
}

void NumberAdditionRoundNumber12Controller::SetupButtons(const std::shared_ptr<Context>& context) {
    const std::vector<int>& choices = context->choiceNumbers;
    // Tracks positions, not numbers. For 30 + 30 with choices 30, 20, 30, positions 0 and 2 must
    // both be found.
    context->correctIndices = CorrectIndices::Create(choices, [&](int n) { return context->IsAddend(n); });
    // Safe to dereference because ChoiceNumbers returns three entries or throws.
    const int largest = *std::max_element(choices.begin(), choices.end());
    m_numberSpriteButtons = CloneExtensionMethods::Clone(m_numberSpriteButtonSource.Get(), kCandidateCount, 1, m_numberButtonLayoutSpacing);
    for (size_t i = 0; i < m_numberSpriteButtons.size(); ++i) {
        NumberSpriteButton* button = m_numberSpriteButtons[i];
        const int number = choices[i];
        // The position goes along with the number because equal addends can be told apart only by
        // index.
        button->Setup(number, context->task.tenSprite, [this, context, i, button, number] { TapAsync(context, static_cast<int>(i), button, number).Forget(); },
                      context->task.step);
        // The flag marks the button with the most pictures: with 20, 50 and 60, only the 60 button
        // passes true. A button without pictures is skipped.
        if (!button->SpriteButtons().empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(button->SpriteButtons(), number == largest);
    }
}

void NumberAdditionRoundNumber12Controller::SetupCards(const std::shared_ptr<Context>& context, const WorkMixPatternSetupData& setupData) {
    std::vector<DropComponent*> drops;
    // Plain pointers in field order, shared by the wrapped callbacks and the hint.
    for (const auto& drop : m_dropComponents) drops.push_back(drop.Get());
    m_numberCards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), kCandidateCount, m_numberCardLayoutSpacings);
    for (size_t i = 0; i < m_numberCards.size(); ++i) {
        DraggableNumberSpriteCard* card = m_numberCards[i];
        const int number = context->choiceNumbers[i];
        // Ignores the slot, so either addend may go into either one: for 20 + 50, the 50 is right
        // in the first slot too.
        auto isCorrect = DropData::WrapIsCorrect(drops, [number, context](DraggableData<DropComponent>) { return context->IsAddend(number); });
        // The wrapper supplies the index of the drop component, which DropAsync takes as its slot.
        auto onCorrect = DropData::WrapAction(drops, [this, card, context](DraggableData<DropComponent> data) { DropAsync(context, data.Index, card).Forget(); });
        // The empty braces stand where a wrong-drop callback would go, so a wrong drop adds no
        // action from this screen.
        card->Setup(number, context->task.tenSprite, std::move(isCorrect),
                    [this, card, number] {
                        IHasSortingOrderExtensionMethods::SetSortingOrders(m_numberCards, card, DraggableCardBase::ROW_SORTING_ORDER);
                        VoiceNumberTypeExtensionMethods::Play(this, number);
                    },
                    std::move(onCorrect), {}, context->task.step);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_numberCards);
    // The hint shows the left addend going to the first slot. With equal addends, the first
    // matching card is used.
    const auto hinted = std::find(context->choiceNumbers.begin(), context->choiceNumbers.end(), context->task.leftNumber);
    // The tutorial is optional here: without it, or without any slot, the screen works with no
    // hint.
    if (m_dragTutorial && hinted != context->choiceNumbers.end() && !drops.empty())
        m_dragTutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), m_numberCards[static_cast<size_t>(hinted - context->choiceNumbers.begin())],
                              drops[0]);
}

Platform::Task<> NumberAdditionRoundNumber12Controller::TapAsync(std::shared_ptr<Context> context, int index, NumberSpriteButton* button, int number) {
    // Held until the coroutine ends: briefly for a wrong or first tap, but through the whole
    // gathering and count for the last one.
    auto block = TapBlocker::Block("NumberAdditionRoundNumber12.Tap");
    const bool isCorrect = context->IsAddend(number);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    SeTypeExtensionMethods::Play(isCorrect);
    VoiceUtils::Play(this, number, nullptr);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    if (!isCorrect) {
        // A wrong tap is reported to the scene and ends here, leaving the found buttons and
        // remaining indices untouched.
        context->scene->Miss();
        co_return;
    }
    auto& found = context->found;
    // Without this check, tapping 20 twice and then 50 would gather 2 + 2 + 5 pictures instead of
    // 7.
    if (std::find(found.begin(), found.end(), button) == found.end()) found.push_back(button);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    // A button found again finds nothing new.
    if (context->correctIndices.Remove(index)) co_return;
    // Collected in the order the buttons were found: for 20 + 50 tapped as 50 then 20, five
    // pictures come first and then two.
    std::vector<SpriteButtonWithNumberSimple*> pictures;
    for (NumberSpriteButton* b : found) pictures.insert(pictures.end(), b->SpriteButtons().begin(), b->SpriteButtons().end());
    co_await CompleteAsync(context, std::move(pictures));
}

Platform::Task<> NumberAdditionRoundNumber12Controller::DropAsync(std::shared_ptr<Context> context, int slot, DraggableNumberSpriteCard* card) {
    auto block = TapBlocker::Block("NumberAdditionRoundNumber12.Drop");
    // A placed card stays where it is for good: it is never made draggable again, so it counts once.
    NumberAdditionSharedSteps::SettleRightCard(*context->scene, card);
    // Only slots 0 and 1 exist, and a filled one keeps its first card, so neither case changes the
    // count.
    if (slot < 0 || slot >= 2 || context->placed[static_cast<size_t>(slot)]) co_return;
    context->placed[static_cast<size_t>(slot)] = card;
    // The first card makes the count 1 and returns. The second makes it 2, and by then both
    // entries of placed are set, so the loop below meets no null.
    if (++context->currentIndex < 2) co_return;
    std::vector<SpriteButtonWithNumberSimple*> pictures;
    // Follows slot order, not the order in which the cards were dropped.
    for (DraggableNumberSpriteCard* placed : context->placed) pictures.insert(pictures.end(), placed->SpriteButtons().begin(), placed->SpriteButtons().end());
    co_await CompleteAsync(context, std::move(pictures));
}

// Common ending of both layouts. It takes the list by value so that the pointers stay available
// across the awaits.
Platform::Task<> NumberAdditionRoundNumber12Controller::CompleteAsync(std::shared_ptr<Context> context, std::vector<SpriteButtonWithNumberSimple*> pictures) {
    const int step = context->task.step;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The number of pictures is the total divided by the step: 70 at step 10 makes seven.
    co_await CountingChoice::GatherAsync(
        this, CountingChoice::GatherInto(m_tweenFadeInOneShot.Get(), nullptr, pictures, context->task.totalNumber / step,
                                                    m_correctSpriteButtonColumn, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonScale));
    SpriteButtonWithNumberSimpleExtensionMethods::FastOptions options;
    // Each picture adds a whole step, so seven pictures count up to 70 rather than 7.
    options.addNumber = step;
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceFastAsync(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(pictures), this,
                                                                                  options);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber12
