#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {
class IWorkMixScene;
class NumberSpriteButton;
class SpriteButtonWithNumberSimple;
}  // namespace MyProject

// The choice buttons that show their number as pictures (how many fewer, how many remain): made, judged
// and closed the same way, each screen choosing where a button's pictures stand and what it explains.
namespace MyProject::NumberSubtractPictureButtons {

using Pictures = std::vector<SpriteButtonWithNumberSimple*>;

// One copy of the source per choice in a centred column, button i showing choices[i] pictures of the sprite
// at places(choices[i]) and its number; a tap starts onTap(button, number). The source is hidden.
std::vector<NumberSpriteButton*> Clone(NumberSpriteButton* source, const std::vector<int>& choices, float spacing,
                                       const std::function<std::vector<glm::vec2>(int number)>& places, const std::shared_ptr<Platform::Sprite>& sprite,
                                       const std::function<void(NumberSpriteButton*, int)>& onTap);

// A tap, under the caller's tap block: the number's voice and chime, and the hop or shake on every picture of
// the groups and on the button. Wrong: one miss, false. Right: the button hops, is checked and turns red,
// then the correct delay; true.
Platform::Task<bool> JudgeAsync(const Platform::Component* owner, IWorkMixScene& scene, NumberSpriteButton* button, int number, int correctNumber,
                                std::vector<Pictures> groups);

// The close of a right answer: the button's numeral hops, a short wait, the word's voice starts and the
// button's word (at wordPath) hops, the correct delay, and the answer is reported.
Platform::Task<> CloseAsync(const Platform::Component* owner, IWorkMixScene& scene, NumberSpriteButton* button, std::string voice, std::string wordPath);

}  // namespace MyProject::NumberSubtractPictureButtons
