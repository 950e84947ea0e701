#pragma once
#include <memory>
#include <string_view>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
class Sprite;
class TextBase;
}  // namespace Platform

namespace MyProject {
class IWorkMixScene;
class SpriteButtonWithNumberSimple;
class WorkMixPatternSetupData;
}  // namespace MyProject

// What the two-digit picture and keypad cores share: the problem as they read it, their answer choices,
// the title, the choice buttons, the formula read out, the spread of the pictures after a right answer
// and the take-away with the count of what is left.
namespace MyProject::NumberSubtractTwoDigitCore::Pictures {

using Group = std::vector<SpriteButtonWithNumberSimple*>;

// The row's three numbers as given (a core never works the difference out), the host, and the amount
// one picture stands for (a core's caller may set it: 10 for the round tens).
struct Problem {
    int left = 0;
    int right = 0;
    int result = 0;
    IWorkMixScene* scene = nullptr;
    int step = 1;
};
Problem Read(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row);

// The task's picture: a thing of the number works for a step of 1, else the picture of ten of a row of
// the hundred picture table not used yet in this run; loaded for the owner.
Platform::Task<std::shared_ptr<Platform::Sprite>> ChoosePictureAsync(const Platform::Component* owner, const Problem& problem);

// The work row's title, or the core kind's own when the row gives none, with "left" and "right".
void SetNumbersTitle(const WorkMixPatternSetupData& setupData, std::string_view coreKind, const Problem& problem);

// How many remain: 0, 1, 2 for a result of 0; 1, 2, 3 for 1 or 2; otherwise the result and two of
// result - 2 .. result + 2 strictly between 0 and 19. Shuffled.
std::vector<int> RemainChoices(int result);
// The result and two of result - 2 .. result + 2 within 1 .. maxChoice (all there are when fewer), shuffled.
std::vector<int> AroundChoices(int result, int maxChoice);

// Where the taken group stands: the minuend's rows (y of its first pictures) in columns centred on their own.
std::vector<glm::vec2> TakenPositions(const std::vector<glm::vec2>& minuendPositions, int count, int columns, glm::vec2 spacing);

// "left − right =" read out, each text hopping with its voice, each awaited.
struct FormulaTexts {
    Platform::TextBase* left = nullptr;
    Platform::TextBase* minus = nullptr;
    Platform::TextBase* right = nullptr;
    Platform::TextBase* equal = nullptr;
};
Platform::Task<> ReadFormulaAsync(const FormulaTexts& texts, const Problem& problem);

// The first result / step pictures counted (by the step above 1) and the count spoken.
Platform::Task<> CountRemainAsync(const Platform::Component* owner, const Group& pictures, const Problem& problem);

// How many remain with a step above 1: the result and two multiples of the step near it.
std::vector<int> RemainChoices(const Problem& problem);

// The last right / step pictures shrink away, then the first result / step are counted (by the step)
// and the count spoken.
// fastNumber: what picks the shrink's pace (above 10 the shorter step); the result when not given.
Platform::Task<> TakeAwayAndCountAsync(const Platform::Component* owner, const Group& pictures, const Problem& problem, int fastNumber = -1);

// Where the pictures go after a right answer: under parent, on the centred grid of columns, their scale
// bases scaled to scale.
struct Spread {
    Platform::Node* parent = nullptr;
    int columns = 1;
    glm::vec2 spacing{1.0f, 1.0f};
    float scale = 1.0f;
};
// The pictures glide to the spread (keeping where they stand as they change parent; not awaited, ended
// with the owner) while the formula is read, then the take-away and the count.
Platform::Task<> SpreadReadAndCountAsync(const Platform::Component* owner, const Group& pictures, Spread spread, FormulaTexts formula,
                                         const Problem& problem, int fastNumber = -1);

}  // namespace MyProject::NumberSubtractTwoDigitCore::Pictures
