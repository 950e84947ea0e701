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
class IWorkMixScene;
class SpriteButtonWithNumberSimple;
}  // namespace MyProject

namespace MyProject::NumberSelectTotalCount {

// A group the child may count by touch: count copies of source under parent on the centred grid of rows of
// column, each showing sprite; the first tap of a picture gives it the next number of its group and reads it
// (the title stops), a later tap repeats it.
std::vector<SpriteButtonWithNumberSimple*> MakeCountedGroup(SpriteButtonWithNumberSimple* source, int count, Platform::Node* parent, int column,
                                                            glm::vec2 spacing, const std::shared_ptr<Platform::Sprite>& sprite, IWorkMixScene* scene);

// Counts the group on from startNumber + 1, without reading the last number.
Platform::Task<> CountOnAsync(const Platform::Component* owner, const std::vector<SpriteButtonWithNumberSimple*>& pictures, int startNumber);

}  // namespace MyProject::NumberSelectTotalCount
