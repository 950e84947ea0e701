#pragma once
#include <glm/fwd.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The process-wide engine-style random state behind RandomUtils. Kept apart from the sequence
// generator: seeding or drawing from one never changes the other. Main thread only.
namespace Sorvel::EngineRandom {

// Reseeds the state; the same seed gives the same draws afterwards.
void InitState(int seed);

// Unit draw: 0 to 1, both ends included.
float Value();
// min included, max excluded; min when equal; with min above max the result lies in (max, min].
int Range(int minInclusive, int maxExclusive);
// Both ends included.
float Range(float minInclusive, float maxInclusive);

glm::vec2 InsideUnitCircle();
glm::vec3 InsideUnitSphere();
glm::vec3 OnUnitSphere();
// Any unit quaternion; not evenly spread over the rotations.
glm::quat Rotation();
// A unit quaternion evenly spread over the rotations.
glm::quat RotationUniform();

}  // namespace Sorvel::EngineRandom
