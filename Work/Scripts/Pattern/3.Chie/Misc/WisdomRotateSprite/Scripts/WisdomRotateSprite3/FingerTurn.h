#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>

namespace MyProject::WisdomRotateSprite3 {

// x brought into 0 ... 360.
float Normalize360(float x);

// The angle in degrees from u to v, positive counter-clockwise; 0 when either is of no length.
float SignedAngle(glm::vec2 u, glm::vec2 v);

// Whether the turned picture at `angle` matches the sample at `correctAngle`: nearer than `threshold`,
// measured without wrapping round 360.
bool Matches(float angle, float correctAngle, float threshold);

// What keeps the row's angle lists from being played ("" when nothing): an offset that starts the pictures
// matching would solve the task at the first touch.
std::string AnglesFault(const std::vector<int>& startAngles, const std::vector<int>& offsets, float threshold);

}  // namespace MyProject::WisdomRotateSprite3
