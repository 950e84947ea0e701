#pragma once
#include <vector>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::SelectPattern {

// The end of an answer: a wrong one is one miss; a right one shows the checkmark under checked and answers
// the host after the delay (taps stay blocked by the caller throughout).
Platform::Task<> FinishAnswerAsync(const Platform::Component* owner, IWorkMixScene& scene, const Platform::Component* checked, bool isCorrect);

// A press of the same or the different button: taps blocked throughout, the title voice stopped, the
// answer's sound, the button's hop or shake and its word (waited for until it has started when
// waitVoiceStart), then the pictures that decide the answer hop or shake; a wrong press is one miss, a
// right one shows the button's checkmark and answers the host after the delay.
Platform::Task<> AnswerSameOrDifferentAsync(const Platform::Component* owner, IWorkMixScene& scene, const Platform::Component* button, bool isCorrect,
                                            AudioSeam::VoiceType word, std::vector<const Platform::Component*> pictures, bool waitVoiceStart);

}  // namespace MyProject::SelectPattern
