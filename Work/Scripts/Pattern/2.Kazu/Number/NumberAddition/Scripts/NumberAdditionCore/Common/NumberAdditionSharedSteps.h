#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
class Sprite;
}  // namespace Platform

namespace MyProject {

class CommonSpriteMaster;
class SpriteButtonWithNumberSimple;
class TweenFadeInOneShot;
enum class NumberEffectSpeedType : int;

// Steps the picture screens of the addition share: one picture for the task, the gather of the
// counted pictures into the answer's grid, and the count over them.
namespace NumberAdditionSharedSteps {

struct Picture {
    const CommonSpriteMaster* row = nullptr;
    std::shared_ptr<Platform::Sprite> sprite;
};
// A small picture fit for number works, by the run-wide no-repeat rule, loaded for the core.
// InvalidOperationException when the catalogue has none.
Platform::Task<Picture> ChoosePictureAsync(const Platform::Component* core);

// Moves the pictures, keeping where they stand, under the parent, then to the centred grid of
// totalNumber places (picture k to place k) and to the scale, 0.75 s together; bound to the core.
// A frame given fades in first and is the parent.
Platform::Task<> GatherAsync(const Platform::Component* core, const std::vector<SpriteButtonWithNumberSimple*>& pictures, Platform::Node* parent,
                             TweenFadeInOneShot* frame, int totalNumber, int column, glm::vec2 spacing, float scale);

// The count of the gathered pictures from 1, with sound and the voice of the last number.
Platform::Task<> CountUpAsync(const Platform::Component* core, const std::vector<SpriteButtonWithNumberSimple*>& pictures,
                              NumberEffectSpeedType numberEffectSpeedType);

}  // namespace NumberAdditionSharedSteps
}  // namespace MyProject
