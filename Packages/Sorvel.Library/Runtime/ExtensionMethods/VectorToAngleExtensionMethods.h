#pragma once
#include <cmath>
#include <glm/vec2.hpp>

// Directions as angles and back; angles count counter-clockwise from +x.
namespace Sorvel::VectorToAngleExtensionMethods {

// -pi..pi.
inline float ToRadian(glm::vec2 self) { return std::atan2(self.y, self.x); }
inline float ToDegree(glm::vec2 self) { return ToRadian(self) * 57.29578f; }
inline glm::vec2 RadianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }
inline glm::vec2 DegreeToVector2(float degree) { return RadianToVector2(degree * 0.017453292f); }

}  // namespace Sorvel::VectorToAngleExtensionMethods
