#pragma once
#include <vector>
#include <glm/vec3.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"

namespace MyProject {
class IHasTaskId;
}

namespace MyProject::NumberSolid {

// A solid work's colours and turns, set in its template.
struct NumberSolidSetting {
    // The colours the tasks of a mission step through.
    std::vector<Platform::Color> m_colors;
    // Seconds of one full turn of the endless spin.
    float m_updateRotateDuration = 8.0f;
    // The world rotation every solid turns to on a right answer (Euler angles, degrees).
    glm::vec3 m_correctRotateEndValue{0.0f};
    float m_correctRotateDuration = 0.75f;
    Platform::Ease m_correctRotateEase = Platform::Ease::OutCubic;

    float UpdateRotateDuration() const { return m_updateRotateDuration; }
    glm::vec3 CorrectRotateEndValue() const { return m_correctRotateEndValue; }
    float CorrectRotateDuration() const { return m_correctRotateDuration; }
    Platform::Ease CorrectRotateEase() const { return m_correctRotateEase; }

    // White without useColor; otherwise colour ((task id - 1) mod 50) mod the colour count, so the tasks
    // of a work (ids 1 to 50) step through the list and wrap. ArgumentOutOfRangeException for an empty list.
    Platform::Color GetColor(const IHasTaskId& task, bool useColor) const;

    PLATFORM_RECORD(NumberSolidSetting, m_colors, m_updateRotateDuration, m_correctRotateEndValue, m_correctRotateDuration, m_correctRotateEase)
};

}  // namespace MyProject::NumberSolid
