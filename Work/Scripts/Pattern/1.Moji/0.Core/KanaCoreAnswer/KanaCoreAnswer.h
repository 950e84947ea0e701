#pragma once
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class IWorkMixScene;
}

// What every tap core of the kana works does with a verdict.
namespace MyProject::KanaCoreAnswer {

// The right or wrong chime, and the hop or the shake of the picture and of the tapped piece; a wrong
// tap is one miss, reported before the task ends. True when the tap was right.
Platform::Task<bool> JudgeTapAsync(IWorkMixScene* scene, const Platform::Component* picture, const Platform::Component* piece, bool isCorrect);

}  // namespace MyProject::KanaCoreAnswer
