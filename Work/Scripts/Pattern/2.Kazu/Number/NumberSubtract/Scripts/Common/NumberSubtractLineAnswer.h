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
class NumberKeypad;
class ResultNumber;
class TweenSpriteCorrect;
}  // namespace MyProject

// The right answer of a number-line screen, whatever took it (buttons, keypad, a written digit, a dragged
// arrow): the result is marked, the correct wait, the hops along the line, the answer's hop, the wait
// again and the report. Each caller judges the way its input asks and then hands over here.
namespace MyProject::NumberSubtractLineAnswer {

// What plays after a right answer; the wait and the report are this namespace's.
struct Show {
    const Platform::Component* core = nullptr;
    std::function<void()> markResult;  // may be empty
    std::function<Platform::Task<>()> hopsAsync;
    const Platform::Component* answer = nullptr;  // hops after the line; may be null
};
// Mark, wait, hops, the answer's hop, wait: the part a handwriting canvas awaits before it reports itself.
Platform::Task<> PlayShowAsync(Show show);
// The show, then the right answer to the host.
Platform::Task<> ReportAsync(Show show, IWorkMixScene* scene);

// Number buttons under a tap block the caller holds: a wrong number shakes the answer slot and is one
// miss; the right one fills the slot (red, and hopping where slotHops), plays the screen's correct piece
// and reports with the show.
struct Screen {
    const Platform::Component* core = nullptr;
    IWorkMixScene* scene = nullptr;
    Platform::TextBase* questionText = nullptr;
    TweenSpriteCorrect* tweenSpriteCorrect = nullptr;  // may be null
    std::function<void()> markResult;                  // may be empty
    std::function<Platform::Task<>()> hopsAsync;
    bool slotHops = false;  // the two-digit screens' slot hops as it fills; the others' only after the line
};
Platform::Task<> AnswerAsync(const Screen& screen, int number, int correctNumber, const NumberButton* button);

// A number typed on the keypad, under the caller's tap block: a wrong one clears the keypad (its hint
// grows) and is one miss; the right one turns the result display red and reports with the show, the
// display hopping after the line.
Platform::Task<> KeypadAnswerAsync(IWorkMixScene* scene, NumberKeypad* keypad, ResultNumber* result, int number, int correctNumber, Show show);

// A written digit the canvas accepted: its voice, the answer slot filled, then the show; the canvas
// reports.
Platform::Task<> WrittenAnswerAsync(IWorkMixScene* scene, Platform::TextBase* questionText, int number, Show show);

}  // namespace MyProject::NumberSubtractLineAnswer
