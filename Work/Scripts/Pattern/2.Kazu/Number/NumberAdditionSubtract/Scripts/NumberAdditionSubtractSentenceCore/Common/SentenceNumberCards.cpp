/*
 * Supplies the rules and steps for screens where number cards are dragged into a formula's boxes.
 * The early functions are plain calculations on the formula's numbers: which cards to offer, which
 * box accepts which number, and why a formula cannot be used. The rest drives the screen in order:
 * ShowAsync prepares it, Lay creates the cards and wires their drops, Settle or PlayPlaced handles
 * an accepted card, and FinishAsync reads the formula and ends the task. No state is kept here, so
 * tracking which boxes are filled is up to the caller.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceNumberCards.h"
#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberAdditionSubtractTweenCorrect.h"

namespace MyProject::NumberAdditionSubtractSentenceCore::SentenceNumberCards {

namespace {
std::string FormulaText(const std::vector<int>& numbers) {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) text += (i ? ", " : "") + std::to_string(numbers[i]);
    return "[" + text + "]";
}
}  // namespace

// Numbers are compared by value, not by place, so the two cards always differ. With 3, 5, 8 and
// index 1, the hidden 5 is paired with 3 or 8; with 4, 4, 8 and index 0, the other 4 is skipped
// and only 8 is left.
std::vector<int> HiddenAndOtherNumbers(const std::vector<int>& numbers, int hideIndex) {
    if (hideIndex < 0 || hideIndex >= static_cast<int>(numbers.size()))
        throw Platform::ArgumentOutOfRangeException("hide index " + std::to_string(hideIndex) + " of the formula " + FormulaText(numbers));
    const int hidden = numbers[static_cast<size_t>(hideIndex)];
    std::vector<int> others;
    for (int n : numbers)
        if (n != hidden && std::find(others.begin(), others.end(), n) == others.end()) others.push_back(n);
    if (others.empty()) throw Platform::InvalidOperationException("the formula " + FormulaText(numbers) + " has no second number for a card");
    std::vector<int> cards{Sorvel::EnumerableExtensionMethods::ElementAtRandom(others), hidden};
    Sorvel::EnumerableExtensionMethods::Shuffle(cards);
    return cards;
}

// 3 + 5 = 8 gives {3, 5, 8} and {5, 3, 8}, while 8 - 5 = 3 gives only itself. Equal operands give
// the same arrangement twice, which does not change what Fits returns.
std::vector<Arrangement> Arrangements(const std::vector<int>& numbers, bool isSubtract) {
    if (numbers.size() != 3) throw Platform::ArgumentException("a formula of " + std::to_string(numbers.size()) + " numbers for three boxes");
    std::vector<Arrangement> out{{numbers[0], numbers[1], numbers[2]}};
    if (!isSubtract) out.push_back({numbers[1], numbers[0], numbers[2]});
    return out;
}

// Each box is judged alone. For 3 + 5 = 8, boxes 0 and 1 both take 3 or 5 and box 2 takes only 8,
// so after a 3 lands in box 0 this still accepts a 3 for box 1. The caller has to rule that out.
bool Fits(const std::vector<Arrangement>& arrangements, int box, int number) {
    if (box < 0 || box >= 3) return false;
    return std::any_of(arrangements.begin(), arrangements.end(), [&](const Arrangement& a) { return a[static_cast<size_t>(box)] == number; });
}

std::string WhyNoSecondCard(const std::vector<int>& numbers) {
    // The empty test comes first because the comparison reads front(). 4 + 4 = 8 passes, since 8
    // can be the second card; 0 + 0 = 0 does not.
    if (numbers.empty() || std::all_of(numbers.begin(), numbers.end(), [&](int n) { return n == numbers.front(); }))
        return "the formula " + FormulaText(numbers) + " has one number only: the second card would have none";
    return {};
}

std::string WhyOperandZero(const std::vector<int>& numbers) {
    // Only the operands count: 5 - 5 = 0 passes with its result 0, while 5 + 0 = 5 is reported.
    if (numbers.size() >= 2 && (numbers[0] == 0 || numbers[1] == 0))
        return "the formula " + FormulaText(numbers) + " has an operand 0: a card would fit no box";
    return {};
}

std::vector<DraggableNumberCard*> Lay(const Column& column, const std::vector<int>& numbers, const std::vector<DropComponent*>& boxes,
                                      std::function<bool(int box, int number)> fits, std::function<void(int box, DraggableNumberCard* card)> onDrop) {
    std::vector<DraggableNumberCard*> cards = CloneExtensionMethods::Clone(column.source, static_cast<int>(numbers.size()), 1, column.spacing);
    // Copied out of column, which is a reference, because the callbacks run after this function
    // has returned. They hold fits, onDrop and the full list of cards by value for the same
    // reason.
    const Platform::Component* picture = column.picture;
    for (size_t i = 0; i < cards.size(); ++i) {
        DraggableNumberCard* card = cards[i];
        card->Setup<DropComponent>(
            boxes, numbers[i], [card, fits](DraggableData<DropComponent> data) { return fits(data.Index, card->Number()); },
            [cards, card] { DraggableNumberCardExtensionMethods::Detail::BringToFrontAndSay(cards, card, false); },
            [card, onDrop](DraggableData<DropComponent> data) { onDrop(data.Index, card); },
            [picture](DraggableData<DropComponent>) { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(picture); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(cards);
    return cards;
}

Platform::Task<bool> ShowAsync(Platform::Component* owner, SentenceScreen& screen, const WorkMixPatternSetupData& setupData,
                               const IWorkNumberAdditionSubtractPatternMaster& formula, const IWorkNumberAdditionSubtractSentencePatternMaster& pattern,
                               SentenceParts parts, Platform::TextMesh* symbolText) {
    // Tested after the wait, before symbolText is touched. A caller that gets false must stop
    // there as well.
    const Platform::Ref<Platform::Component> alive(owner);
    Platform::Task<> shown = screen.SetupAsync(owner, setupData, formula, pattern, parts);
    co_await shown;
    if (!alive) co_return false;
    symbolText->SetText(screen.Symbol());
    co_return true;
}

// The order is kept because a drop reports its box by position in this list, and that position
// goes to fits and onDrop.
std::vector<DropComponent*> Boxes(const std::vector<Platform::Ref<DropComponent>>& boxes) {
    std::vector<DropComponent*> out;
    for (const auto& box : boxes) out.push_back(box.Get());
    return out;
}

// screen is a reference, and both of its uses come after a test that the owner is still there.
// numbers and parts are held by value across the waits.
Platform::Task<> FinishAsync(Platform::Component* owner, const SentenceScreen& screen, std::vector<int> numbers,
                             std::vector<const Platform::Component*> parts) {
    const Platform::Ref<Platform::Component> alive(owner);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    if (!alive) co_return;
    Platform::Task<> readOut = NumberAdditionSubtractTweenCorrect::PlayCorrectAsync(owner, screen.IsSubtract(), screen.Scene(), numbers, parts);
    co_await readOut;
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    if (!alive) co_return;
    co_await screen.Scene()->Answer();
}

void Settle(DraggableNumberCard* card) {
    // Dragging ends before the effects start, so the card cannot be pulled out of its box while
    // they play.
    card->SetCanDrag(false);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
}

void PlayPlaced(DraggableNumberCard* card, const Platform::Component* picture) {
    SeTypeExtensionMethods::Play(true);
    // The change is relative, for example from 10 to 8, so this should run once per card; a second
    // call would lower it again.
    card->SetSortingOrder(card->SortingOrder() - 2);
    Settle(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(picture);
}

}  // namespace MyProject::NumberAdditionSubtractSentenceCore::SentenceNumberCards
