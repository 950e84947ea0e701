#pragma once
#include <span>
#include <vector>
#include <glm/vec2.hpp>

// Measures and shifts of 2D point sets. Members taking a minimum or maximum throw the
// no-elements error on an empty set.
namespace Sorvel::Vector2ExtensionMethods {

// Sum / count; an empty set gives NaN components (0 / 0).
glm::vec2 Average(std::span<const glm::vec2> self);
// Mean of x (of y); an empty set counts as one zero point and gives 0.
float AverageX(std::span<const glm::vec2> self);
float AverageY(std::span<const glm::vec2> self);

std::vector<glm::vec2> AddX(std::span<const glm::vec2> self, float value);
std::vector<glm::vec2> AddY(std::span<const glm::vec2> self, float value);
std::vector<glm::vec2> WithX(std::span<const glm::vec2> self, float x);
std::vector<glm::vec2> WithY(std::span<const glm::vec2> self, float y);

// The point nearest to target; ties keep the first; an empty set gives (0, 0).
glm::vec2 FindNearest(std::span<const glm::vec2> self, const glm::vec2& target);

// Centre of the bounding box.
glm::vec2 GetCenter(std::span<const glm::vec2> self);
// The same centre in one pass seeded with element 0; an empty set throws IndexOutOfRangeException.
glm::vec2 GetBoundingBoxCenter(std::span<const glm::vec2> self);
// (largest x, smallest y).
glm::vec2 GetRightBottom(std::span<const glm::vec2> self);
float MaxX(std::span<const glm::vec2> self);
float MaxY(std::span<const glm::vec2> self);
float MinX(std::span<const glm::vec2> self);
float MinY(std::span<const glm::vec2> self);

// Each axis clamped to min..max; a value below the minimum takes the minimum even when the
// bounds cross.
glm::vec2 Clamp(glm::vec2 self, const glm::vec2& min, const glm::vec2& max);

}  // namespace Sorvel::Vector2ExtensionMethods
