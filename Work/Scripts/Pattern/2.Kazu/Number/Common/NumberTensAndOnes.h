#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
}  // namespace Platform

namespace MyProject {
class IWorkMixScene;
class SpriteButtonWithNumberSimple;
class TweenFadeInOneShot;
}  // namespace MyProject

// A quantity drawn as bundles of ten and single ones: its split into the two groups, the gather of both
// groups into one block, and the count that runs through the tens first and then the ones.
namespace MyProject::NumberTensAndOnes {

using Pictures = std::vector<SpriteButtonWithNumberSimple*>;

// n as n / tenStep ten pictures and n mod tenStep one pictures. ArgumentOutOfRangeException for a
// tenStep below 1 or a negative n.
struct Split {
    int tens = 0;
    int ones = 0;
};
Split SplitNumber(int n, int tenStep);

// Where the gathered pictures go: the tens and the ones each on a centred grid of `columns`, under
// their own parent (the frame's node when none is given), scaled to their own scale.
struct Gather {
    TweenFadeInOneShot* frame = nullptr;
    int columns = 5;
    Platform::Node* tenParent = nullptr;
    Pictures tens;
    glm::vec2 tenSpacing{1.0f, 1.0f};
    float tenScale = 1.0f;
    Platform::Node* oneParent = nullptr;
    Pictures ones;
    glm::vec2 oneSpacing{1.0f, 1.0f};
    float oneScale = 1.0f;
};
// The frame fades in (not awaited), the pictures move under their parents keeping where they stand,
// then all of them glide to their places and scale in one tween, awaited; tied to core.
Platform::Task<> GatherAsync(const Platform::Component* core, const Gather& gather);

// The count of a quantity: the tens from 0 by tenStep, then the ones on from tens × tenStep by one,
// both silent but for their sound, then the total (tens × tenStep + ones) spoken, stopping the scene's
// voice first. Tied to core.
Platform::Task<> CountAsync(const Platform::Component* core, IWorkMixScene& scene, const Pictures& tens, const Pictures& ones, int tenStep);

}  // namespace MyProject::NumberTensAndOnes
