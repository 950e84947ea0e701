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
// One character: the element whose sorting group goes, and the node that slides (the element itself
// for a plain text, a card's text for a card).
struct Character {
    Platform::Ref<Platform::Node> element;
    Platform::Ref<Platform::Node> moving;
};
// After the delay, each element leaves its own sorting group and its moving node slides symmetrically
// about the middle one; ends once every slide has started. The wait and the slides belong to owner.
Platform::Task<> PlayAsync(Platform::Component* owner, WordCloseUpSetting setting, std::vector<Character> characters);
}  // namespace WordCloseUp

}  // namespace MyProject
