#pragma once
#include <array>
#include <functional>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposeSignVoices.h"

namespace Platform {
class Component;
class Node;
}  // namespace Platform

namespace MyProject {
class IWorkMixScene;
class SpriteButtonWithNumberSimple;
}  // namespace MyProject

// The replay after the last card of the matching screens: the total counted, the equals sign said,
// the two parts gathered into the shape of the total and each counted with the and sign between,
// then the report to the host.
namespace MyProject::NumberDecompose::NumberDecomposeReplay {

struct Replay {
    // What is counted: the total, the first part, the second part.
    std::array<std::vector<SpriteButtonWithNumberSimple*>, 3> groups;
    // What hops after each count (the card or the numeral of that box).
    std::array<const Platform::Component*, 3> hops{};
    const Platform::Component* equalText = nullptr;
    const Platform::Component* andText = nullptr;
    SignVoices voices;
    // Where the parts gather, and their places there.
    Platform::Node* gatherParent = nullptr;
    std::vector<glm::vec2> gatherTargets;
    // Run just before the parts move (a frame fading in, say).
    std::function<void()> beforeGather;
};

Platform::Task<> PlayAsync(const Platform::Component* core, IWorkMixScene& scene, Replay replay);

}  // namespace MyProject::NumberDecompose::NumberDecomposeReplay
