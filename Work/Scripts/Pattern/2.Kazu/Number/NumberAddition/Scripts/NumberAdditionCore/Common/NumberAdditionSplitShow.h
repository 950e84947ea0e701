#pragma once
#include <functional>
#include <string_view>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Sequence.h"

namespace Platform {
class Component;
class Node;
}  // namespace Platform

namespace MyProject {

class SpriteButtonWithNumberSimple;
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;
class WorkRow;
enum class NumberEffectSpeedType : int;

// How a total splits into two parts, shown after the right part is found: the total is read out,
// each part moves to a grid of its own and is counted, the left number and the joining word hop
// between the two counts.
namespace NumberAdditionSplitShow {

struct Part {
    std::vector<SpriteButtonWithNumberSimple*> pictures;
    std::vector<glm::vec2> targets;
    // Taken as the part's parent just before it moves; none keeps the parent it has.
    Platform::Node* parent = nullptr;
};
// The first leftNumber pictures and the rest, each bound for the centred grid of its own count.
struct Parts {
    Part left;
    Part right;
};
Parts Split(const std::vector<SpriteButtonWithNumberSimple*>& pictures, int leftNumber, int column, glm::vec2 spacing, Platform::Node* leftParent,
            Platform::Node* rightParent);
struct Texts {
    const Platform::Component* total = nullptr;
    const Platform::Component* equal = nullptr;
    const Platform::Component* left = nullptr;
    const Platform::Component* joining = nullptr;
};
Platform::Task<> PlayAsync(const Platform::Component* core, int totalNumber, Texts texts, Part left, Part right,
                           NumberEffectSpeedType numberEffectSpeedType);
// The same without the total read out: the parts move (with whatever alongside adds to their
// sequence), then each is counted with the left number and the joining word hopping between.
Platform::Task<> MoveAndCountAsync(const Platform::Component* core, Texts texts, Part left, Part right, NumberEffectSpeedType numberEffectSpeedType,
                                   std::function<Platform::Sequence(Platform::Sequence)> alongside = {});

// The question of the split screens (what two numbers the total splits into): the row's title with the
// total, or that of the screen's own core kind for a work without a title of its own.
void SetTitle(const WorkMixPatternSetupData& setupData, std::string_view coreKind, int totalNumber);
// The choices of a split screen for the row's problem: the right part and numbers near it, "choices"
// within_ten or up_to_twenty.
std::vector<int> ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem);

}  // namespace NumberAdditionSplitShow
}  // namespace MyProject
