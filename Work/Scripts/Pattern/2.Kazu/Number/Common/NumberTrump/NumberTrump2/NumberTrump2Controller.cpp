/*
 * Runs the task in which three shuffled number cards are dragged to the three playing cards of a
 * formula. SetupAsync picks the problem, puts pictures on the panels, clones the number cards and
 * hands NumberCardPile two callbacks, one that answers a card and one that marks a slot's panel as
 * wrong. AnswerAsync records each card by slot and ends early until the pile is through; the last
 * card makes it read the formula aloud and answer the scene. Both methods work on one shared
 * Context.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrump2/NumberTrump2Controller.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpProblem.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberCardPile.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpCards.h"

namespace MyProject::NumberTrump::NumberTrump2 {

PLATFORM_REGISTER_COMPONENT(NumberTrump2Controller, NumberTrump2Controller);

struct NumberTrump2Controller::Context {
    NumberTrumpProblem::Problem problem;
    std::vector<int> choiceNumbers;
    std::vector<DraggableNumberCard*> numberCards;
    // Three null entries: 3 is no pointer, so the braces pick the count-and-value constructor.
    // Indexed by slot, not by the order of dragging, so the final reading finds the card of each
    // part of the formula.
    std::vector<DraggableNumberCard*> correctNumberCards{3, nullptr};
    int currentIndex = 0;
    const char* signKey = "formula.minus";
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> workVoicePlayer;
};

Platform::Task<> NumberTrump2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->workVoicePlayer = WorkVoicePlayer::Create(this, context->scene);
    context->problem = NumberTrumpProblem::Pick(setupData);
    context->signKey = NumberTrumpProblem::SignTextKey(setupData);
    context->choiceNumbers = Sorvel::EnumerableExtensionMethods::ShuffleSafe(context->problem.sampleNumbers);
    context->numberCards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), 3, 1, m_numberCardLayoutSpacings);

    // Slot order: index 0 is the first number, 1 the second, 2 the result. Panels, pictures and
    // drops follow it. The tap handler captures its own copy and so needs no share in the context.
    const std::vector<int> sampleNumbers = context->problem.sampleNumbers;
    const auto cards = NumberTrumpCards::FindAllByNumbersUnique(NumberTrumpCards::Load(setupData), sampleNumbers);
    const auto sprites = co_await NumberTrumpCards::LoadSpritesAsync(cards, this);
    std::vector<SetSpriteComponent*> panels;
    for (const auto& panel : m_trumpPanels) panels.push_back(panel.Get());
    for (size_t i = 0; i < panels.size(); ++i) panels[i]->Apply(sprites.at(i));
    // Weak, so a panel's tap handler does not keep the player alive; a tap after the player is
    // gone does nothing.
    std::weak_ptr<WorkVoicePlayer> voice = context->workVoicePlayer;
    ButtonEventExtensionMethods::SetOnClick2(panels, std::function<void(int)>([voice, sampleNumbers](int i) {
                                                 if (auto player = voice.lock())
                                                     player->PlayAsync(VoiceUtils::GetVoiceFileName(sampleNumbers.at(static_cast<size_t>(i))), true).Forget();
                                             }));

    std::vector<DropComponent*> drops;
    for (const auto& drop : m_dropComponents) drops.push_back(drop.Get());
    // The drops hold the task's state: nothing else keeps it once the set-up has returned.
    NumberCardPile::Setup(
        context->numberCards, drops, context->choiceNumbers, sampleNumbers, this, context->scene->WorkArea(),
        [this, context](int slot, DraggableNumberCard* card) { AnswerAsync(context, slot, card).Forget(); },
        [this](int slot) { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(m_trumpPanels.at(static_cast<size_t>(slot)).Get(), false); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->numberCards);
    setupData.SetRowTitle({});
    // The hint needs the drop that fits the first number card. With numbers 7, 3, 4 shuffled to 4,
    // 7, 3 the front is 4, found at index 2, so the hint points to drop 2. A number that appears
    // twice gives its first slot.
    const size_t slot = static_cast<size_t>(std::find(sampleNumbers.begin(), sampleNumbers.end(), context->choiceNumbers.front()) - sampleNumbers.begin());
    if (DragTutorial* tutorial = m_dragTutorial.Get())
        tutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), context->numberCards.front(), drops.at(slot));
}

// Started for each card taken, without being awaited. The context taken by value keeps the task's
// state alive across the waits below, and with it the reference to the problem.
Platform::Task<> NumberTrump2Controller::AnswerAsync(std::shared_ptr<Context> context, int slotIndex, DraggableNumberCard* card) {
    // Lives in the coroutine frame, so it spans the whole reading after the last card but only a
    // moment when the early co_return is taken.
    auto block = TapBlocker::Block("NumberTrump2.Answer");
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    const size_t slot = static_cast<size_t>(slotIndex);
    NumberCardPile::Place(card);
    context->correctNumberCards.at(slot) = card;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(m_trumpPanels.at(slot).Get());

    // The count is raised before the call, so it goes 1, 2, 3. On a false result there are cards
    // still to come and nothing below may run, or the scene would be answered too early.
    if (!NumberCardPile::UnlockNext(context->numberCards, ++context->currentIndex)) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    const NumberTrumpProblem::Problem& problem = context->problem;
    // Not awaited, so the panel hops along with its number card while the awaited jump sets the
    // pace for the next part.
    TweenJumpOneShotExtensionMethods::PlayJumpOneShot(m_trumpPanels.at(0).Get());
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(context->correctNumberCards.at(0), problem.firstNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_symbolText->AsComponent(), WorkTexts::Shipped(context->signKey).voice);
    TweenJumpOneShotExtensionMethods::PlayJumpOneShot(m_trumpPanels.at(1).Get());
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(context->correctNumberCards.at(1), problem.secondNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(m_equalText->AsComponent(), WorkTexts::Shipped("formula.equal").voice);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_trumpPanels.at(2).Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(context->correctNumberCards.at(2));
    co_await context->workVoicePlayer->PlayAsync(VoiceUtils::GetVoiceFileName(problem.resultNumber), false);

    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberTrump::NumberTrump2
