#pragma once
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
}  // namespace Platform

namespace MyProject {

// How the characters of a filled-in word slide together once it is right.
struct WordCloseUpSetting {
    // Gap change between neighbours in world units; negative closes the gaps.
    float m_moveEndValue = -0.2f;
    float m_moveDuration = 0.5f;
    float m_tweenCorrectDelay = 0.25f;
    PLATFORM_RECORD(WordCloseUpSetting, m_moveEndValue, m_moveDuration, m_tweenCorrectDelay)
};

namespace WordCloseUp {
// After the delay, each node leaves its own sorting group and slides symmetrically about the middle
// one; ends once every slide has started. The wait and the slides belong to owner.
Platform::Task<> PlayAsync(Platform::Component* owner, WordCloseUpSetting setting, std::vector<Platform::Ref<Platform::Node>> nodes);
}  // namespace WordCloseUp

}  // namespace MyProject
