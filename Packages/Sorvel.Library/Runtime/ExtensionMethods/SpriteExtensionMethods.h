#pragma once
#include <vector>
#include <glm/vec2.hpp>

namespace Platform {
class Sprite;
}

// A sprite's physics outlines as point arrays in its local units. Plain forms: an empty sprite is a
// null-reference error; a missing shape fails in the sprite's shape lookup.
namespace Sorvel::SpriteExtensionMethods {

std::vector<glm::vec2> GetFirstPhysicsShape(const Platform::Sprite* self);
// Shape 0 closed: its first point again at the end. An empty first shape is an index-out-of-range error.
std::vector<glm::vec2> GetFirstPhysicsShapeLooped(const Platform::Sprite* self);
std::vector<std::vector<glm::vec2>> GetAllPhysicsShape(const Platform::Sprite* self);

}  // namespace Sorvel::SpriteExtensionMethods
