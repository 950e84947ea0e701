/*
 * Asks for the largest or smallest number from three drawn digits. SetupAsync fixes the answer as
 * digits in slot order, deals the same digits to the cards in shuffled order and gives both lists
 * to the shared card setup, which reports a placed card with its slot. AnswerAsync collects the
 * cards by slot in the shared Context, and the one that fills the last slot starts the ending: the
 * digits gather, the number is spoken and the scene is told.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberPair/Scripts/NumberPair2/NumberPair2Controller.h"
#include <algorithm>
#include <array>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/NumberReading/NumberVoiceConst.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberPair/Scripts/Common/NumberPairRules.h"

namespace MyProject::NumberPair::NumberPair2 {

PLATFORM_REGISTER_COMPONENT(NumberPair2Controller, NumberPair2Controller);

namespace {
// Sets the number of digits drawn, of cards and of places together, so the three always agree.
constexpr int kDigits = 3;
// The task id on which the drag tutorial is set to show.
constexpr int kHintTaskId = 6;
// The finished number's digits draw by their own orders, beside the panel's pictures.
void RemoveSortingGroup(DraggableNumberCard* card) {
    if (auto* group = card->GetNode()->GetComponent<Platform::SortingGroup>()) Platform::Destroy(group);
}
}  // namespace

// State of one task, shared by the card callback and the running answers. placed is indexed by
// slot, with null for a slot not yet filled.
struct NumberPair2Controller::Context {
    std::vector<DropComponent*> slots;
    std::vector<DraggableNumberCard*> cards;
    std::vector<DraggableNumberCard*> placed = std::vector<DraggableNumberCard*>(kDigits, nullptr);
    // Kept here for the ending, since the answer digits are local to SetupAsync.
    int correctNumber = 0;
    IWorkMixScene* scene = nullptr;
};

// The answer is sorted before its key is made, so the key carries the side as well as the digits:
// 3, 5 and 7 give "pair2:753" when the largest is asked and "pair2:357" when the smallest is. The
// same digits may thus return for the other side.
Platform::Task<> NumberPair2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const std::vector<int>& candidates = NumberPairRules::Digits(setupData, kDigits);
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    // Odd task numbers ask for the largest number, even ones for the smallest.
    const bool isLargest = setupData.TaskNumber() % 2 == 1;
    // The digit pool turns over after three tasks: a later task draws again while it would ask a side and
    // digits asked before.
    const std::vector<int> answer = AskedInScene::DrawNew(
        [&] { return NumberPairRules::AnswerDigits(UsedValuesStatic::GetMultiple(candidates, kDigits), isLargest); },
        [](const std::vector<int>& digits) { return "pair2:" + std::to_string(NumberPairRules::NumberOf(digits)); });
    // Shuffled into a separate list, as answer itself must stay in slot order for the card setup
    // and the number below.
    const std::vector<int> cardDigits = Sorvel::EnumerableExtensionMethods::ShuffleDistinctSafe(answer);
    context->correctNumber = NumberPairRules::NumberOf(answer);

    context->slots = CloneExtensionMethods::Clone(m_dropComponentSource.Get(), kDigits, kDigits, glm::vec2(m_dropComponentLayoutSpacing));
    context->cards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), kDigits, kDigits, glm::vec2(m_numberCardLayoutSpacing));
    DraggableNumberCardExtensionMethods::Setup<DropComponent>(
        context->cards, context->slots, answer, cardDigits,
        [this, context](int slot, DraggableNumberCard* card) { AnswerAsync(context, slot, card).Forget(); }, {});
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->cards);
    // Finds the card that belongs in the first place, as the tutorial must show a drop that is
    // accepted. With answer 7, 5, 3 and cards 3, 7, 5 it is the second card. The digits are
    // distinct, so just one card fits.
    const auto first = std::find(cardDigits.begin(), cardDigits.end(), answer.front());
    m_dragTutorial->Setup(setupData.TaskId() == kHintTaskId, context->cards.at(static_cast<size_t>(first - cardDigits.begin())),
                          context->slots.front());
    setupData.SetRowTitle(isLargest ? "largest" : "smallest", {});
    co_return;
}

// Called for each placed card and not awaited by the callback; taking the context by value keeps
// it alive across the delays below.
Platform::Task<> NumberPair2Controller::AnswerAsync(std::shared_ptr<Context> context, int slot, DraggableNumberCard* card) {
    // The local holds the block until the coroutine returns, so input stays blocked through the
    // whole ending after the last card.
    auto block = TapBlocker::Block("NumberPair2.Answer");
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(true);
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
    // Must come before the search for an empty slot, or the last card would not count and the
    // ending would never start.
    context->placed.at(static_cast<size_t>(slot)) = card;
    if (std::find(context->placed.begin(), context->placed.end(), nullptr) != context->placed.end()) co_return;

    co_await WorkMixConst::DelayCorrectSeconds(this);
    for (DraggableNumberCard* c : context->cards) RemoveSortingGroup(c);
    // The drop places are switched off before the digits gather, leaving the number to stand
    // without them.
    for (DropComponent* dropSlot : context->slots) dropSlot->GetNode()->SetActive(false);
    std::vector<Platform::Node*> nodes;
    for (DraggableNumberCard* placed : context->placed) {
        // All digits move under one parent, so that they are laid out together as a single number.
        // The loop goes by slot, so nodes runs left to right whatever the order of the drops.
        placed->GetNode()->SetParent(m_correctParent.Get(), true);
        nodes.push_back(placed->GetNode());
    }
    Platform::Sequence sequence = Platform::Sequence::Create();
    // One position for each digit, matched by index with nodes.
    SequenceExtensionMethods::DOLayoutPositions(sequence, nodes, LayoutPositionCalculator::GetPositions(kDigits, glm::vec2(m_correctNumberTextLayoutSpacing)));
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);

    // Also in slot order, so the texts passed to the jump read as the number does.
    const std::vector<const Platform::Component*> texts(context->placed.begin(), context->placed.end());
    // The number's voice comes as two file names, copied into a vector to be passed on as one
    // list.
    const std::array<std::string, 2> voices = NumberVoiceConst::GetVoiceFileNames(context->correctNumber);
    const std::vector<std::string> voiceList(voices.begin(), voices.end());
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(texts, m_workVoicePlayer.Get(), voiceList);
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberPair::NumberPair2
