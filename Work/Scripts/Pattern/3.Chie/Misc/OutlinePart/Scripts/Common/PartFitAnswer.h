#pragma once
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class DraggableSpriteCard;
class IWorkMixScene;
class TweenCheckmark;
class TweenSpriteCorrect;
}  // namespace MyProject

// The end of a part card dropped right on its place in an illustration, for the outline-part and the
// shadow-part works: under a tap block, the right sound, the title voice stopped, the card held still
// with the checkmark, moved under the hop node (keeping its place on screen) to hop with it after a
// second, and the answer a second later. Ends early when the owner goes.
namespace MyProject::PartFitAnswer {
Platform::Task<> FitAsync(const Platform::Component* owner, IWorkMixScene& scene, DraggableSpriteCard* card, TweenCheckmark* checkmark,
                          TweenSpriteCorrect* hop);
}  // namespace MyProject::PartFitAnswer
