#pragma once
#include <functional>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class TextBase;
}  // namespace Platform

namespace MyProject {
class DrawCharacterComponent;
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

// What the screens answered by a handwritten number share: the canvas takes the writing, runs the
// screen's correct show and reports the right answer itself, so these screens never count a miss.
namespace MyProject::NumberAdditionCore::Handwriting {

// The last setup step: the canvas asks for number (digit by digit, each among its neighbours), never
// forced to succeed. InvalidOperationException when the template lacks the canvas.
Platform::Task<> SetupCanvasAsync(DrawCharacterComponent* canvas, const WorkMixPatternSetupData& setupData, int number,
                                  std::function<Platform::Task<>()> onPlayCorrectAsync);

// The start of a correct show with an answer slot: the number's voice (the title stops), the number
// in the slot, popped in and red. The slot's component, for the screen's own hop.
Platform::Component* ShowWrittenAnswer(const Platform::Component* core, IWorkMixScene* scene, Platform::TextBase* questionText, int number);

}  // namespace MyProject::NumberAdditionCore::Handwriting
