#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class BoxCollider2D;
class Component;
class Node;
}  // namespace Platform

namespace MyProject {
class CircleLineRenderer;
class IWorkMixScene;
class TapBlocker;
class TweenScaleOneShot0To1;
}  // namespace MyProject

// The right part of a large picture, shared by the find-the-part screens: its touch area and the rings
// that pop onto it after a right answer.
namespace MyProject::PicturePart {

// Half the larger side, plus the offset.
float CircleRadius(glm::vec2 size, float sizeOffset);

// The touch area moves to offset (local x and y) and takes the size; the rings get their radius and
// wait on the part at scale 0.
void Place(Platform::BoxCollider2D* area, const std::vector<Platform::Ref<CircleLineRenderer>>& circles, Platform::Node* circlesNode,
           glm::vec2 offset, glm::vec2 size, float circleSizeOffset);

// A tap on the picture answered up to the rings: taps blocked, the title stopped, the right or wrong
// sound. A miss is reported and frees the taps at once; a right tap pops the rings in and waits the
// correct delay, then hands back the block, held over what follows. nullptr after a miss or once the
// owner is gone.
Platform::Task<std::shared_ptr<TapBlocker>> RingAsync(Platform::Component* owner, IWorkMixScene& scene, bool isCorrect,
                                                      TweenScaleOneShot0To1& rings);

}  // namespace MyProject::PicturePart
