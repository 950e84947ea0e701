#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
class Sprite;
}  // namespace Platform

namespace MyProject {
class SpriteButtonWithNumberSimple;
class WorkRow;
}  // namespace MyProject

// What the tens-and-ones layouts of both families share beyond NumberTensAndOnes: the row's family and
// step, the task's pictures, and a quantity cloned as bundles and singles.
namespace MyProject::NumberAdditionRoundNumber::HundredSteps {

using Pictures = std::vector<SpriteButtonWithNumberSimple*>;

// The row's family and the amount one bundle stands for (NumberAdditionHundred: a round-ten row, or
// any row with a step other than 10, is refused there).
struct Family {
    bool isRoundTen = false;
    int step = 10;
};
Family FamilyOf(const WorkRow& row);

// The task's thing: its name and voice for the title, the bundle's picture and (when asked for) the
// single one's, from a row of the hundred picture table not used yet in this run.
struct Picture {
    std::string name;
    std::string voiceFileName;
    std::shared_ptr<Platform::Sprite> ten;
    std::shared_ptr<Platform::Sprite> one;
};
Platform::Task<Picture> ChoosePictureAsync(const Platform::Component* core, bool withOne);

// Where one kind of picture goes: its hidden source, its parent and its grid.
struct Place {
    SpriteButtonWithNumberSimple* source = nullptr;
    Platform::Node* parent = nullptr;
    int columns = 5;
    glm::vec2 spacing{1.0f, 1.0f};
};

// A quantity as bundles and singles: number / step copies of the bundle, number % step of the single.
struct Groups {
    Pictures tens;
    Pictures ones;
};
Groups CloneGroups(int number, int step, const Place& tens, const Place& ones, const Picture& picture);

// Several quantities as one: the bundles of each in order, and the singles of each in order.
Groups Merge(const std::vector<Groups>& groups);

}  // namespace MyProject::NumberAdditionRoundNumber::HundredSteps
