#pragma once
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"

namespace Platform {
class Component;
class Node;
}  // namespace Platform

namespace MyProject {

// A hop from the node's resting height (recorded once in its DefaultTransform), so a hop that
// starts during another never leaves the node above its rest.
struct TweenJumpSetting {
    float m_endValue = 1.0f;
    float m_duration = 0.15f;  // one way
    Platform::Ease m_ease = Platform::Ease::OutSine;

    // Ends when the node is back at rest; cancelled when the node goes.
    Platform::Task<> PlayAsync(Platform::Node* node) const;
    Platform::Task<> PlayAsync(const Platform::Component* component) const;
    void Play(const Platform::Component* component) const { PlayAsync(component).Forget(); }

    PLATFORM_RECORD(TweenJumpSetting, m_endValue, m_duration, m_ease)
};

}  // namespace MyProject
