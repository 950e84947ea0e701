#pragma once
#include <optional>
#include <span>
#include <glm/vec2.hpp>

namespace MyProject::ConnectTheDots {

// A marker's hit area in world units; a reached marker is disabled and answers no hits.
struct MarkerHitCircle {
    int number = 0;
    glm::vec2 center{0.0f, 0.0f};
    float radius = 0.0f;
    bool enabled = true;
};

// The number of the first marker, in array order, whose circle's bounding box holds the point: where
// two dots overlap, the one earlier in the file answers.
std::optional<int> FirstHit(std::span<const MarkerHitCircle> markers, glm::vec2 point);

}  // namespace MyProject::ConnectTheDots
