#pragma once
#include <vector>

namespace Platform {
class Component;
class TextBase;
}  // namespace Platform

namespace MyProject {
class IWorkMixScene;
class NumberButton;
class NumberLineSubtractLessThan;
class TweenSpriteCorrect;
class WorkNumberSubtract1PatternMaster;
}  // namespace MyProject

// The number-line screen with number buttons: the formula, the line from minNumber to maxNumber with
// the minuend in red, and one button per choice in a centred row; a tap is judged by
// NumberSubtractLineAnswer (a wrong one a miss, the right one hops back from the minuend).
namespace MyProject::NumberSubtractLineButtons {

struct Parts {
    const Platform::Component* owner = nullptr;
    Platform::TextBase* leftText = nullptr;
    Platform::TextBase* rightText = nullptr;
    Platform::TextBase* questionText = nullptr;
    NumberButton* buttonSource = nullptr;
    TweenSpriteCorrect* tweenSpriteCorrect = nullptr;  // may be null
    NumberLineSubtractLessThan* numberLine = nullptr;
    float layoutSpacing = 2.0f;
    int step = 1;              // the amount between two numerals
    float hopSeconds = 0.25f;  // between the hops back to the result
    bool slotHops = false;     // the answer slot hops as the right number fills it
};

void Setup(const Parts& parts, IWorkMixScene* scene, const WorkNumberSubtract1PatternMaster& problem, int minNumber, int maxNumber,
           const std::vector<int>& choiceNumbers);

}  // namespace MyProject::NumberSubtractLineButtons
