#pragma once
#include <functional>
#include <memory>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class TextBase;
}  // namespace Platform

namespace Sorvel {
template <class T>
class Selectable;
}  // namespace Sorvel

namespace MyProject {
class ButtonEvent;
class IWorkMixScene;
}  // namespace MyProject

// The plus-and-minus counter of the number-line screens: only a change of the value is judged, so a
// press at a bound does nothing, a value short of the answer only sounds and pulses (never a miss),
// and the answer plays the line's show and reports.
namespace MyProject::NumberSubtractCounter {

// Plus and minus step value within minNumber .. maxNumber; both pop in, minus first. value must outlive
// the buttons' actions (the controller's task context holds both).
void WireButtons(ButtonEvent* plus, ButtonEvent* minus, Sorvel::Selectable<int>* value, int minNumber, int maxNumber);

struct Screen {
    const Platform::Component* owner = nullptr;
    IWorkMixScene* scene = nullptr;
    Platform::TextBase* currentText = nullptr;
    Platform::TextBase* questionText = nullptr;
    std::function<void(int value)> follow;  // may be empty: the line points at the value
    std::function<void()> markAnswer;       // may be empty: before the first wait
    std::function<void()> beforeHops;       // may be empty: after the first wait
    std::function<Platform::Task<>()> hopsAsync;
};

// One change of the value, under taps blocked until it ends.
Platform::Task<> OnValueAsync(Screen screen, int value, int correctNumber);

}  // namespace MyProject::NumberSubtractCounter
