#pragma once
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class IWorkMixScene;
class IWorkVoicePlayer;
}  // namespace MyProject

// The answer of the screens where the child taps the sentence (or the picture with its sentence)
// that fits: both halves of the tap, shared by the one-picture and the two-picture screens.
namespace MyProject::SentenceChoice {

// The first steps of every tap, after the voices have stopped where the screen stops them: the right
// or wrong sound, the picture's hop or shake; a wrong tap is one miss and leaves the screen as it is.
void PlayTapped(IWorkMixScene& scene, const Platform::Component* picture, bool isCorrect);

// After the right tap's marks: 1.0 s, the sentence read with its characters hopping, the picture's
// second hop, 1.0 s, then Answer(). Ends without Answer() once the owner has gone.
Platform::Task<> FinishRightAsync(Platform::Component* owner, IWorkMixScene& scene, IWorkVoicePlayer& voicePlayer,
                                  const Platform::Component* sentence, std::string voiceFileName, const Platform::Component* picture);
// The same with a sentence read as several voices, one after another.
Platform::Task<> FinishRightAsync(Platform::Component* owner, IWorkMixScene& scene, IWorkVoicePlayer& voicePlayer,
                                  const Platform::Component* sentence, std::vector<std::string> voiceFileNames,
                                  const Platform::Component* picture);

}  // namespace MyProject::SentenceChoice
