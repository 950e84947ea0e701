#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class IWorkMixScene;
}

// The answer of the screens where one tap on a word, a piece or a sentence is the whole answer (the
// question, reading and long-sentence works).
namespace MyProject::SentenceChoice {

// Taps stay blocked until it ends. The title stops speaking; the right or wrong sound plays and every
// target (the picture, the tapped button) hops or shakes. Wrong: one miss, the task stays open. Right:
// markRight shows the answer on the screen, then after 1.0 s Answer(), handing the host fadeOut when
// given. Ends without Answer() once the owner has gone.
Platform::Task<> AnswerTapAsync(Platform::Component* owner, IWorkMixScene& scene, std::string blockName, bool isCorrect,
                                std::vector<const Platform::Component*> targets, std::function<void()> markRight,
                                std::function<Platform::Task<>()> fadeOut = nullptr);

}  // namespace MyProject::SentenceChoice
