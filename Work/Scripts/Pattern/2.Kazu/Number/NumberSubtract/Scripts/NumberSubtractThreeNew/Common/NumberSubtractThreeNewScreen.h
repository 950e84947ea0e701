#pragma once
#include <array>
#include <vector>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/Common/NumberAdditionThreeScreen.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/Common/NumberSubtractThreeNewUtils.h"

namespace Platform {
class Component;
}

namespace MyProject {
class SpriteButtonWithNumberSimple;
}

// What the three-term subtraction screens share beyond the draw: the terms, the formula read with the
// shared minus and equals words, and the take-away acted out on the first number's pictures.
namespace MyProject::NumberSubtractThreeNew::Screen {

using Pictures = std::vector<SpriteButtonWithNumberSimple*>;
using NumberAdditionThree::Screen::FormulaTexts;

// first, second and third of the problem.
std::array<int, 3> Terms(const Problem& problem);

// The formula first − second − third =, each part hopping while its voice plays, one after another.
Platform::Task<> ReadFormulaAsync(FormulaTexts texts, std::array<int, 3> terms);

// The take-away on the pictures of the first number, in layout order: the last second-many shrink away
// one after another from the end, then (after the short wait) the last third-many of those still shown,
// and after another short wait the result-many left are counted, the total spoken. Silhouettes standing
// for the second and the third group, when given, shrink silently together with their pictures.
struct TakeAway {
    Pictures pictures;
    int second = 0;
    int third = 0;
    int result = 0;
    Pictures secondSilhouettes;
    Pictures thirdSilhouettes;
};
Platform::Task<> TakeAwayAndCountAsync(const Platform::Component* owner, TakeAway takeAway);

}  // namespace MyProject::NumberSubtractThreeNew::Screen
