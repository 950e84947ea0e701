#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceScreen.h"

namespace Platform {
class Component;
}

// What the word-problem screens built by dragging number cards into the formula share: the cards'
// numbers, which box takes which card, the cards' column and what a card does once a box has taken it.
namespace MyProject::NumberAdditionSubtractSentenceCore::SentenceNumberCards {

// The two cards of the screen with one box: the hidden number and one other number of the formula,
// in random order. Throws when the formula has no other number (0 + 0, 0 - 0) or hideIndex is not one
// of its places.
std::vector<int> HiddenAndOtherNumbers(const std::vector<int>& numbers, int hideIndex);

// The box contents that finish the three-box screen: the formula as it is, and for an addition also
// with its operands swapped.
using Arrangement = std::array<int, 3>;
std::vector<Arrangement> Arrangements(const std::vector<int>& numbers, bool isSubtract);
// Whether box takes a card of number: some arrangement has it there (the filled boxes aside).
bool Fits(const std::vector<Arrangement>& arrangements, int box, int number);

// Why a formula cannot be laid out (empty when it can), for the load checks that name the row.
// The one-box screen needs two different numbers to offer two cards.
std::string WhyNoSecondCard(const std::vector<int>& numbers);
// An addend 0 on the three-box screen leaves its 0 card fitting no box once the two equal numbers
// sit in the operand boxes; the three-box screens take no operand 0 at all.
std::string WhyOperandZero(const std::vector<int>& numbers);

// The cards in one centred column, entering with the sequence-in tween. A drag brings its card to the
// front and says its number; a card let go over a box that does not take it is a miss the card counts
// and the picture shakes.
struct Column {
    DraggableNumberCard* source = nullptr;
    float spacing = 0.0f;
    const Platform::Component* picture = nullptr;
};
// Card i shows numbers[i]; box b of boxes takes it when fits(b, its number), and a taken card runs onDrop.
std::vector<DraggableNumberCard*> Lay(const Column& column, const std::vector<int>& numbers, const std::vector<DropComponent*>& boxes,
                                      std::function<bool(int box, int number)> fits, std::function<void(int box, DraggableNumberCard* card)> onDrop);

// The shared picture, sentence and sentence button, then the sign in symbolText; false when the owner
// went away meanwhile (nothing more may be touched).
Platform::Task<bool> ShowAsync(Platform::Component* owner, SentenceScreen& screen, const WorkMixPatternSetupData& setupData,
                               const IWorkNumberAdditionSubtractPatternMaster& formula, const IWorkNumberAdditionSubtractSentencePatternMaster& pattern,
                               SentenceParts parts, Platform::TextMesh* symbolText);

// The template's boxes, in formula order.
std::vector<DropComponent*> Boxes(const std::vector<Platform::Ref<DropComponent>>& boxes);

// The end of a right answer once the formula is complete: a wait, the formula read aloud part by part
// (left, sign, right[, equals, result]), a wait, and the task solved. Nothing after the owner has gone.
Platform::Task<> FinishAsync(Platform::Component* owner, const SentenceScreen& screen, std::vector<int> numbers,
                             std::vector<const Platform::Component*> parts);

// The card a box has taken: no more dragging, its correct looks, hops and fades.
void Settle(DraggableNumberCard* card);
// A box of a screen whose boxes each hold one operand has taken its card: the correct sound, the card
// settled one step behind the cards still free, and the picture hops.
void PlayPlaced(DraggableNumberCard* card, const Platform::Component* picture);

}  // namespace MyProject::NumberAdditionSubtractSentenceCore::SentenceNumberCards
