#pragma once
#include <functional>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class TextBase;
}  // namespace Platform

namespace MyProject {
class IWorkMixScene;
class NumberButton;
class TweenSpriteCorrect;
}  // namespace MyProject

// The answer of a number-line screen with number buttons, under a tap block the caller holds: a wrong
// number shakes the answer slot and is one miss; the right one fills the slot, plays the screen's
// correct piece, marks the line, waits, hops along the line and reports.
namespace MyProject::NumberSubtractLineAnswer {

struct Screen {
    const Platform::Component* core = nullptr;
    IWorkMixScene* scene = nullptr;
    Platform::TextBase* questionText = nullptr;
    TweenSpriteCorrect* tweenSpriteCorrect = nullptr;  // may be null
    std::function<void()> markResult;                  // may be empty
    std::function<Platform::Task<>()> hopsAsync;
};
Platform::Task<> AnswerAsync(const Screen& screen, int number, int correctNumber, const NumberButton* button);

}  // namespace MyProject::NumberSubtractLineAnswer
