#pragma once
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"

namespace Platform {
class Component;
class SpriteRenderer;
}  // namespace Platform

namespace MyProject {


// What every number line shares: where a number sits on it and the run of hops.
namespace NumberLineHops {

inline constexpr float kDefaultInterval = 0.25f;

// v / step - start / step, each division toward zero. ArgumentOutOfRangeException for step 0.
int IndexOf(int value, int startNumber, int step);
// The numeral at IndexOf; ArgumentOutOfRangeException for a number off the line.
Platform::TextBase* NumberTextOf(const std::vector<Platform::Ref<Platform::TextBase>>& numberTexts, int value, int startNumber, int step);
// Numeral j shows start + j x step.
void WriteNumerals(const std::vector<Platform::Ref<Platform::TextBase>>& numberTexts, int startNumber, int step);
std::vector<Platform::TextBase*> Live(const std::vector<Platform::Ref<Platform::TextBase>>& numberTexts);

// Skips `skip` arrows, plays the next `take` (backwards when reverse), hop i labelled
// (i + 1) x labelStep, with `interval` seconds of game time after each, bound to the owner's node.
// A run outside the arrows throws ArgumentOutOfRangeException at the call, before any hop.
Platform::Task<> PlayAsync(const Platform::Component* owner, const std::vector<Platform::Ref<NumberArrow>>& arrows, int skip, int take,
                           bool reverse, int labelStep, float interval);
void CheckRun(size_t arrowCount, int skip, int take);
// The run, then the correct feedback on the numeral (if it is still there).
Platform::Task<> ThenCorrect(Platform::Task<> run, Platform::TextBase* numeral);

// A line built at run time: n arrows, n + 1 numerals and n + 1 ticks, each a centred row with
// `spacing` between neighbours under its template's parent, so arrow j falls midway between
// numerals j and j + 1.
struct BuiltLine {
    std::vector<Platform::Ref<NumberArrow>> arrows;
    std::vector<Platform::Ref<Platform::TextBase>> numberTexts;
    std::vector<Platform::Ref<Platform::Node>> ticks;
};
BuiltLine Build(NumberArrow* arrowSource, Platform::TextBase* numberTextSource, Platform::Node* scaleSource, int n, float spacing);
// The base line's drawn width.
void SetUnderlineWidth(Platform::SpriteRenderer* underline, float width);

}  // namespace NumberLineHops

}  // namespace MyProject
