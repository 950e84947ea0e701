#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {

// The minute hand of a world clock: turns its sprite's node about the face centre. Angles are local Z
// degrees, counter-clockwise positive, so clockwise positions are negative; 0 points to 12.
class ClockLongHand final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int minute) { Setup(static_cast<float>(minute)); }
    void Setup(float minute);
    static float GetEulerAngleZ(float minute) { return -6.0f * minute; }

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    PLATFORM_FIELDS(ClockLongHand, m_spriteRenderer)
};

// The hour hand of a world clock. Hours past 12 turn on (the angle is never reduced).
class ClockShortHand final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int hour, int minute);
    void Setup(float totalMinutes);
    // From minutes since 0:00.
    static float GetEulerAngleZ(float totalMinutes) { return -30.0f * totalMinutes / 60.0f; }
    static float GetEulerAngleZ(int hour, int minute) { return -30.0f * static_cast<float>(hour) - 30.0f * static_cast<float>(minute) / 60.0f; }

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    PLATFORM_FIELDS(ClockShortHand, m_spriteRenderer)
};

namespace ClockHand {
// Sets the local Z angle of node, keeping its other angles.
void Turn(Platform::Node* node, float eulerAngleZ);
}  // namespace ClockHand

}  // namespace MyProject
