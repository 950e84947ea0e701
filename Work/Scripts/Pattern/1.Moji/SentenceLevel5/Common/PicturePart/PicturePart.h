#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/Ref.h"

namespace Platform {
class BoxCollider2D;
class Node;
}  // namespace Platform

namespace MyProject {
class CircleLineRenderer;
}

// The right part of a large picture, shared by the find-the-part screens: its touch area and the rings
// that pop onto it after a right answer.
namespace MyProject::SentenceLevel5::PicturePart {

// Half the larger side, plus the offset.
float CircleRadius(glm::vec2 size, float sizeOffset);

// The touch area moves to offset (local x and y) and takes the size; the rings get their radius and
// wait on the part at scale 0.
void Place(Platform::BoxCollider2D* area, const std::vector<Platform::Ref<CircleLineRenderer>>& circles, Platform::Node* circlesNode,
           glm::vec2 offset, glm::vec2 size, float circleSizeOffset);

}  // namespace MyProject::SentenceLevel5::PicturePart
