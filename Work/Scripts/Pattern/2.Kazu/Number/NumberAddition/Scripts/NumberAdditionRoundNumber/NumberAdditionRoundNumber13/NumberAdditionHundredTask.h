#pragma once
#include <memory>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {
class IWorkMixScene;
class IPlayableNumberSequenceEffect;
class WorkMixPatternSetupData;
}  // namespace MyProject

// What the tens-and-ones screens of both families share: the task's problem, drawn by the row's picker
// ("round_number" or "up_to_hundred"), the row's step (the amount one picture of ten stands for) and
// the two pictures.
namespace MyProject::NumberAdditionRoundNumber::HundredTask {

struct Task {
    int leftNumber = 0;
    int rightNumber = 0;
    int totalNumber = 0;
    // Round tens draw every amount as pictures of ten; up to a hundred the second addend is ones.
    bool isRoundTen = false;
    int step = 10;
    std::shared_ptr<Platform::Sprite> tenSprite;
    std::shared_ptr<Platform::Sprite> oneSprite;
};

// Draws the task and loads its pictures (round tens the picture of ten only). InvalidOperationException
// naming the row when its step is not 10 (NumberAdditionHundred::Step), and naming the task when the
// problem does not fit the pictures: round tens need both addends to be whole tens, up to a hundred the
// ones must not carry.
Platform::Task<Task> BeginAsync(const Platform::Component* core, const WorkMixPatternSetupData& setupData);

// The count of a tens-and-ones amount whose ones may be switchable pictures (NumberTensAndOnes::CountAsync
// counts picture buttons only): the tens from 0 by tensStep and the ones on from the total's tens by
// one, both silent, then the total is spoken (the title stops).
Platform::Task<> CountTensAndOnesAsync(const Platform::Component* core, IWorkMixScene* scene, std::vector<IPlayableNumberSequenceEffect*> tens,
                                       std::vector<IPlayableNumberSequenceEffect*> ones, int totalNumber, int tensStep);

}  // namespace MyProject::NumberAdditionRoundNumber::HundredTask
