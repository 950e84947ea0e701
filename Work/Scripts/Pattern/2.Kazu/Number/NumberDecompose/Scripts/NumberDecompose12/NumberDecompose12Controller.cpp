/*
 * Runs a question where a total and its left part are shown and the right part is dragged in from
 * a few number cards. SetupAsync draws the split, lets CardNumbers choose the cards and gives each
 * a test against the missing number. One right drop is enough to finish, so AnswerAsync needs no
 * counter: it marks the shown numbers, speaks the split in an order set by the handedness flag and
 * then reports the answer. Both steps share an AnswerContext, which the cards' right-drop handlers
 * keep alive.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose12/NumberDecompose12Controller.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposeCards.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposePick.h"

namespace MyProject::NumberDecompose::NumberDecompose12 {

PLATFORM_REGISTER_COMPONENT(NumberDecompose12Controller, NumberDecompose12Controller);


namespace {

const Platform::Component* Of(const Platform::Ref<Platform::TextBase>& text) { return text ? text->AsComponent() : nullptr; }
}  // namespace

// For a total of 2 the missing number is not consulted: the cards are 1 and 2 in random order,
// which covers the split into 1 and 1. For other totals the list has to contain missingNumber, or
// SetupAsync finds no right card and throws.
std::vector<int> CardNumbers(int totalNumber, int missingNumber) {
    if (totalNumber == 2) return Sorvel::EnumerableExtensionMethods::ShuffleSafe(std::vector<int>{1, 2});
    return ChoiceNumbersCreator::Create(missingNumber, 3, 10, 2, 0);
}

Platform::Task<> NumberDecompose12Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberAddition1PatternMaster split = PickSplit2(setupData, SplitRule::TwoSplitsIntoOnes);
    auto context = std::make_shared<AnswerContext>();
    context->totalNumber = split.TotalNumber();
    context->leftNumber = split.LeftNumber();
    context->rightNumber = split.RightNumber();
    context->isLeftHanded = setupData.IsLeftHanded();
    context->workMixScene = setupData.WorkMixScene();
    context->voices = NumberDecomposeReplay::SignVoicesOf(setupData.Row());

    const std::vector<int> numbers = CardNumbers(context->totalNumber, context->rightNumber);
    CountingChoice::ShowNumber(m_totalNumberText.Get(), context->totalNumber);
    NumberDotLayoutExtensionMethods::SetupIfNotNull(m_totalNumberDotLayout.Get(), context->totalNumber);
    CountingChoice::ShowNumber(m_leftNumberText.Get(), context->leftNumber);
    NumberDotLayoutExtensionMethods::SetupIfNotNull(m_leftNumberDotLayout.Get(), context->leftNumber);

    // One card per chosen number, so that cards[k] can take numbers[k] in the loop below; the
    // count follows the list instead of being fixed.
    context->cards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), static_cast<int>(numbers.size()), 2, m_numberButtonLayoutSpacings);
    const WorkArea& area = context->workMixScene->WorkArea();
    // Callbacks that only look at the context take this weak pointer. The right-drop handler takes
    // the shared one, which keeps the context alive once setup has returned.
    std::weak_ptr<AnswerContext> weak = context;
    for (size_t k = 0; k < context->cards.size(); ++k) {
        DraggableNumberCard* card = context->cards[k];
        const int number = numbers[k];
        // The test needs just two integers, captured by value, so it does not depend on the
        // context. The drop box is ignored because the question has a single gap.
        card->Setup(
            number, [number, right = context->rightNumber](DropComponent*) { return number == right; },
            [this, weak, card, number] {
                // Reordering needs the whole list of cards and is skipped if the context has
                // expired; the number is spoken either way.
                if (auto c = weak.lock()) IHasSortingOrderExtensionMethods::SetSortingOrders(c->cards, card, DraggableCardBase::ROW_SORTING_ORDER);
                VoiceNumberTypeExtensionMethods::Play(this, number);
            },
            [this, context, card](DropComponent*) { AnswerAsync(context, card).Forget(); },
            [this](DropComponent*) {
                // A wrong card is answered on the two given numbers, the ones the child has to
                // compare it with.
                TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(Of(m_totalNumberText));
                TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(Of(m_leftNumberText));
            });
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(area);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->cards);
    setupData.SetRowTitle({{"total", std::to_string(context->totalNumber), CountingChoice::NumberVoice(context->totalNumber)}});

    // The tutorial needs the card to drag, and the shuffle hides its position, so it is looked up
    // by number. The null test in the loop keeps the first match.
    DraggableNumberCard* rightCard = nullptr;
    for (DraggableNumberCard* card : context->cards)
        if (!rightCard && card->Number() == context->rightNumber) rightCard = card;
    // Without such a card the question could not be solved, so setup fails instead of leaving the
    // child stuck.
    if (!rightCard) throw Platform::InvalidOperationException("decompose 12: no card shows the missing part");
    if (DragTutorial* tutorial = m_dragTutorial.Get()) tutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), rightCard, m_dropComponent.Get());
    // Nothing is awaited in this function; the co_return is what makes it a coroutine and lets it
    // return a Task.
    co_return;
}

// Started only from the right-drop handler, so the card is taken as right and not tested again.
Platform::Task<> NumberDecompose12Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, DraggableNumberCard* card) {
    IWorkMixScene& scene = *context->workMixScene;
    // Stays in scope until the coroutine ends, and so covers the whole reading and the final
    // report.
    auto block = NumberDecomposeCards::TakeRightCard(scene, card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(Of(m_totalNumberText));
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_totalNumberDotLayout.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(Of(m_leftNumberText));
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_leftNumberDotLayout.Get());

    // A left-handed child reads the card (on the left for them) before the given part; the card's
    // hop is the one under its number.
    const Platform::Component* cardText = card;
    // Both pointers are declared as const Component* so that the two arms of the choices below
    // build the same pair type; passing card itself would give the arms different types, and the
    // code would not compile.
    const Platform::Component* leftText = Of(m_leftNumberText);
    // Number and component are swapped together so that the voice matches what moves. For 5 split
    // into 2 and 3, the usual reading is 5, equal, 2, and, 3; a left-handed one is 5, equal, 3,
    // and, 2.
    const auto [firstNumber, first] = context->isLeftHanded ? std::pair{context->rightNumber, cardText} : std::pair{context->leftNumber, leftText};
    const auto [secondNumber, second] = context->isLeftHanded ? std::pair{context->leftNumber, leftText} : std::pair{context->rightNumber, cardText};

    co_await CountingChoice::CorrectDelayAsync(this);
    // Each hop is awaited before the next starts, which keeps the spoken words in sequence.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(Of(m_totalNumberText), context->totalNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(Of(m_equalText), context->voices.equal);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(first, firstNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(Of(m_andText), context->voices.and_);
    // The last number is spoken and marked as correct without a hop. Neither call is awaited, so
    // the delay that follows is what gives them time before the scene is told.
    VoiceNumberTypeExtensionMethods::Play(this, secondNumber);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(second);
    co_await CountingChoice::CorrectDelayAsync(this);
    co_await scene.Answer();
}

}  // namespace MyProject::NumberDecompose::NumberDecompose12
