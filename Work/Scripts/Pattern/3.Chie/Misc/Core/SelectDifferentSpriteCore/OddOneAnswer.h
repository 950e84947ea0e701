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
class SpriteButtonWithCheckmark;
class WorkVoicePlayer;

// The answer to a tap on an odd-one-out button, shared by the core and the works that build their own
// board: taps blocked until it ends, the title stopped, the button's name popped (the others' stopped),
// its hop or shake and sound, its voice (blank: none) once started; a wrong one is a miss and the task
// stays open, the right one shows the checkmark, waits for the voice and the right-answer delay and answers.
Platform::Task<> AnswerOddOneAsync(Platform::Component* owner, IWorkMixScene& scene, WorkVoicePlayer& voicePlayer, SpriteButtonWithCheckmark* button,
                                   const std::vector<SpriteButtonWithCheckmark*>& buttons, bool isCorrect, std::string voiceFileName);

// The end of an odd-one-out answer once the button has answered: a wrong one is a miss and the task stays
// open; the right one shows the button's checkmark, awaits beforeDelay (empty: nothing to wait for, such
// as the tapped thing's voice or the pictures' reveal), waits the right-answer delay and answers.
Platform::Task<> FinishOddOneAnswerAsync(Platform::Component* owner, IWorkMixScene& scene, const Platform::Component* button, bool isCorrect,
                                         std::function<Platform::Task<>()> beforeDelay);

}  // namespace MyProject
