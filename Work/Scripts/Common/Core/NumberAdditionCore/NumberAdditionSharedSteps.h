#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
class Sprite;
class TextBase;
}  // namespace Platform

namespace MyProject {

class DraggableCardBase;
class DraggableNumberCard;
class DroppableNumberPanel;

class CommonSpriteMaster;
class IWorkMixScene;
class NumberButton;
class SpriteButtonWithNumberSimple;
class TweenFadeInOneShot;
enum class NumberEffectSpeedType : int;

// Steps that several addition screens share beyond the counting steps (CountingChoice): choice
// buttons on a grid, the two groups of a formula screen, judging a tapped choice, a stepped counter
// and the finale of a gathered right answer.
namespace NumberAdditionSharedSteps {

// The left and right groups of a formula screen, and both together, left first.
struct Groups {
    std::vector<SpriteButtonWithNumberSimple*> left;
    std::vector<SpriteButtonWithNumberSimple*> right;
    std::vector<SpriteButtonWithNumberSimple*> all;
};
Groups MakeGroups(SpriteButtonWithNumberSimple* source, int leftNumber, Platform::Node* leftParent, int rightNumber, Platform::Node* rightParent,
                  int column, glm::vec2 spacing, const std::shared_ptr<Platform::Sprite>& sprite);

// One button per choice on the centred grid, in random strong colours (else the template's), popping in
// once the task is played in unless told otherwise; a tap starts onTap(index, button) and does not wait for it.
using OnTap = std::function<Platform::Task<>(int, NumberButton*)>;
std::vector<NumberButton*> MakeChoiceButtons(NumberButton* source, const std::vector<int>& choiceNumbers, int column, float spacing, OnTap onTap,
                                             bool isSequenceIn = true, bool isColorAtRandom = true);
// The same on buttons that stand in the template already, one per choice.
void SetupChoiceButtons(const std::vector<NumberButton*>& buttons, const std::vector<int>& choiceNumbers, OnTap onTap, bool isSequenceIn = true,
                        bool isColorAtRandom = true);

// The right choice in the answer slot: the checkmark under the tapped button; the slot stops its
// shake and shows the number, popping in, in red.
void ShowRightChoice(const NumberButton* button, Platform::TextBase* answerSlot, int number);

// The judging of a tapped choice under a tap block the caller holds: its voice (the title stops), the
// right or wrong sound, the hop or shake of the button and of the pictures; when wrong the answer
// slot (when there is one) shakes and one miss is reported. Whether it was right.
Platform::Task<bool> JudgeChoiceAsync(const Platform::Component* core, IWorkMixScene* scene, int number, int correctNumber, const NumberButton* button,
                                      const std::vector<SpriteButtonWithNumberSimple*>& pictures, const Platform::Component* questionText);

// A counter stepped to a value: its voice (the title stops), the counter and the answer slot show it
// in black; a value that is not the answer pulses both, the answer sounds right and marks both red
// with a hop. Never a miss. Whether it was the answer.
bool ShowCounter(const Platform::Component* core, IWorkMixScene* scene, int value, int correctNumber, Platform::TextBase* currentText,
                 Platform::TextBase* questionText);

// The end of a right answer: the correct delay, the gather, the count over the gathered pictures, the
// correct delay again and the report to the host.
struct Gather {
    TweenFadeInOneShot* frame = nullptr;
    Platform::Node* parent = nullptr;
    int totalNumber = 0;
    int column = 1;
    glm::vec2 spacing{1.0f, 1.0f};
    float scale = 1;
    NumberEffectSpeedType numberEffectSpeedType{};
    // What one picture stands for: the count steps by it.
    int addNumber = 1;
};
Platform::Task<> GatherCountAndAnswerAsync(const Platform::Component* core, IWorkMixScene* scene, std::vector<SpriteButtonWithNumberSimple*> pictures,
                                           Gather gather);

// A card dropped right: the correct sound, the title voice stopped, the card taken off the drag for
// good (it stays where it settled) and its correct looks, hop and fade-outs.
void SettleRightCard(IWorkMixScene& scene, DraggableCardBase* card);

// A right drop on a screen of two cards for two panels: the card settled, the panel's correct looks, the
// card marked in placed. Only the cards still to place open again, so a placed card cannot be dragged
// off. True once the drop placed the last card.
bool PlaceMatchingCard(IWorkMixScene& scene, const std::vector<DraggableNumberCard*>& cards, std::array<bool, 2>& placed,
                       DraggableNumberCard* card, DroppableNumberPanel* panel);

// The two cards of such a screen: card i shows choiceNumbers[i] and is right on the panel whose sample
// number it shows; a right drop runs onRight, a wrong one shakes the panel. Leaves the cards draggable,
// the first on top.
void WireCardsOntoPanels(const std::vector<DroppableNumberPanel*>& panels, const std::vector<DraggableNumberCard*>& cards,
                         std::array<int, 2> sampleNumbers, const std::vector<int>& choiceNumbers,
                         std::function<void(DraggableNumberCard*, DroppableNumberPanel*)> onRight);

}  // namespace NumberAdditionSharedSteps
}  // namespace MyProject
