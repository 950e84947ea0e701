#pragma once
#include <memory>
#include "Platform/Tween/Tween.h"

namespace Platform {
class Component;
class SpriteRenderer;
class TextBase;
}  // namespace Platform

namespace MyProject {
class ButtonEvent;
class IWorkMixScene;
class NumberLineSubtractLessThan;
class WorkNumberSubtract1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberSubtractCounter {
struct Counter;
}

// The counter screen of the number line: the formula, the line from minNumber to maxNumber with the
// minuend in red, and an arrow under the counter's numeral that glides after it (a new move stops the
// running one); the counter starts at the minuend and reaching the result hops back from it.
namespace MyProject::NumberSubtractArrowCounter {

struct Parts {
    const Platform::Component* owner = nullptr;  // the tweens end with it
    Platform::TextBase* leftText = nullptr;
    Platform::TextBase* rightText = nullptr;
    Platform::TextBase* currentText = nullptr;
    Platform::TextBase* questionText = nullptr;
    ButtonEvent* plusButton = nullptr;
    ButtonEvent* minusButton = nullptr;
    NumberLineSubtractLessThan* numberLine = nullptr;
    Platform::SpriteRenderer* arrow = nullptr;
    int step = 1;              // the amount between two numerals, and of one press
    float hopSeconds = 0.25f;  // between the hops back to the result
};

// What the screen keeps for its task; the controller holds it as long as its buttons live and
// Stop()s it when destroyed.
class Screen {
public:
    void Stop() { m_tween.Kill(); }

private:
    friend std::shared_ptr<Screen> Start(const Parts& parts, IWorkMixScene* scene, const WorkNumberSubtract1PatternMaster& problem, int minNumber,
                                         int maxNumber);
    void Follow(int value);

    Parts m_parts;
    int m_minNumber = 0;
    int m_step = 1;
    Platform::Tween m_tween;
    std::shared_ptr<NumberSubtractCounter::Counter> m_counter;
};

std::shared_ptr<Screen> Start(const Parts& parts, IWorkMixScene* scene, const WorkNumberSubtract1PatternMaster& problem, int minNumber, int maxNumber);

}  // namespace MyProject::NumberSubtractArrowCounter
