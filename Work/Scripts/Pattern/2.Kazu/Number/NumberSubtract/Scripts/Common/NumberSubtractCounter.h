#pragma once
#include <functional>
#include <memory>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class TextBase;
}  // namespace Platform

namespace MyProject {
class ButtonEvent;
class IWorkMixScene;
}  // namespace MyProject

// The plus-and-minus counter of the number-line screens: only a change of the value is judged, so a
// press at a bound does nothing, a value short of the answer only sounds and pulses (never a miss),
// and the answer plays the line's show and reports.
namespace MyProject::NumberSubtractCounter {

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

// A counter of one task: its value and the answer that ends it.
struct Counter;

// The counter from startNumber: plus and minus step it by step within minNumber .. maxNumber (both pop in,
// minus first), and each stored change runs the screen's routine. The buttons' actions point at the counter, so
// the controller keeps the returned counter for as long as the buttons live.
std::shared_ptr<Counter> Start(Screen screen, ButtonEvent* plus, ButtonEvent* minus, int startNumber, int minNumber, int maxNumber, int correctNumber,
                               int step = 1);

}  // namespace MyProject::NumberSubtractCounter
