#pragma once
#include <span>
#include <glm/vec3.hpp>

namespace Sorvel::Vector3ExtensionMethods {

// Centre of the bounding box on all three axes; an empty set throws the no-elements error.
glm::vec3 GetCenter(std::span<const glm::vec3> self);

}  // namespace Sorvel::Vector3ExtensionMethods
