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

// Draws the task and loads its pictures. InvalidOperationException, naming the row and the task, when
// the step is not 10 (a picture of ten stands for ten; 0 would divide by zero) or when the problem does
// not fit the pictures: round tens need both addends to be whole tens, up to a hundred the ones must
// not carry.
Platform::Task<Task> BeginAsync(const Platform::Component* core, const WorkMixPatternSetupData& setupData);

// The round-ten choices: k x step for k from 1 to 9 without the correct number, within spread steps of
// it (0: any), two of them at random with the correct number, shuffled.
std::vector<int> RoundTenChoices(int correctNumber, int step, int spread);

// The count of a tens-and-ones amount: the tens from 0 by tensStep and the ones on from the total's
// tens by one, both silent, then the total is spoken (the title stops).
Platform::Task<> CountTensAndOnesAsync(const Platform::Component* core, IWorkMixScene* scene, std::vector<IPlayableNumberSequenceEffect*> tens,
                                       std::vector<IPlayableNumberSequenceEffect*> ones, int totalNumber, int tensStep);

}  // namespace MyProject::NumberAdditionRoundNumber::HundredTask
