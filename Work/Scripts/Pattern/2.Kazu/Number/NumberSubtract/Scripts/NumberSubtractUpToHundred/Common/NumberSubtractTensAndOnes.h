#pragma once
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
class IWorkMixScene;
class NumberButton;
class SpriteButtonWithNumberSimple;
class WorkMixPatternSetupData;
class WorkNumberSubtract1PatternMaster;
}  // namespace MyProject

// What the within-one-hundred picture screens share: the minuend as tens and ones pictures, and the
// explanation that takes the subtrahend from the ones and counts the tens by tens and the rest by ones.
// The family never borrows, so the result keeps the minuend's tens.
namespace MyProject::NumberSubtractUpToHundred::TensAndOnes {

using Pictures = std::vector<SpriteButtonWithNumberSimple*>;

struct Problem {
    int left = 0;
    int right = 0;
    int result = 0;
    // The result with its ones dropped (40 for 45 - 3 = 42).
    int tens = 0;
};
// InvalidOperationException naming the problem when it borrows (the result leaves the minuend's tens).
Problem Of(const WorkNumberSubtract1PatternMaster& row);

// Where a number's copies go: n / 10 copies of the ten source on their grid, n % 10 of the one source
// on theirs, each showing its sprite, no tap action.
struct Layout {
    SpriteButtonWithNumberSimple* tenSource = nullptr;
    SpriteButtonWithNumberSimple* oneSource = nullptr;
    Platform::Node* tenParent = nullptr;
    Platform::Node* oneParent = nullptr;
    int tenColumn = 1;
    int oneColumn = 1;
    glm::vec2 tenSpacing{1.0f, 1.0f};
    glm::vec2 oneSpacing{1.0f, 1.0f};
};
struct Groups {
    Pictures tens;
    Pictures ones;
};
Groups Clone(const Layout& layout, int number, const std::shared_ptr<Platform::Sprite>& ten, const std::shared_ptr<Platform::Sprite>& one);
// The minuend's copies with the pictures of a row of the picture table not shown yet in this run.
Platform::Task<Groups> ShowMinuendAsync(const Platform::Component* owner, const WorkMixPatternSetupData& setupData, Layout layout, int left);

// A tap on an answer button, under the caller's tap block: the number heard, the chime, the hop or shake
// of the button and of every picture; a wrong number shakes the answer slot and counts one miss. True
// when right.
bool JudgeTap(const Platform::Component* owner, IWorkMixScene& scene, NumberButton* button, int number, int correctNumber, const Groups& groups,
              const Platform::Component* question);
// The start of a right tap: the button's checkmark and the slot showing the answer, popped in and red.
void ShowAnswer(NumberButton* button, Platform::TextBase* question, int number);

// The answer buttons of the take-away screens: the result and two of result - 2 .. result + 2 strictly
// between the tens and the next ten, in random order.
std::vector<int> ResultChoices(const Problem& problem);

// The last `right` ones shrink away one after another from the end, the tens count 10, 20, … and the
// ones left count on from the tens, all with their sounds, and the result is spoken (not awaited).
Platform::Task<> TakeAwayAndCountAsync(const Platform::Component* owner, IWorkMixScene& scene, const Groups& groups, const Problem& problem);

// The close of the take-away sentence: answer jumps while the result is heard (the step ending half a
// second after), a quarter second, then "のこるのは" starts and remain hops, a second, and the answer
// goes to the host.
Platform::Task<> CloseSentenceAsync(const Platform::Component* owner, IWorkMixScene& scene, const Platform::Component* answer,
                                    const Platform::Component* remain);

}  // namespace MyProject::NumberSubtractUpToHundred::TensAndOnes
