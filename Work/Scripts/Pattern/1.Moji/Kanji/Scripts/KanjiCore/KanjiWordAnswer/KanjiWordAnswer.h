#pragma once
#include <functional>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class IWorkMixScene;
class IHasVoiceFileName;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore::KanjiWordAnswer {

// How a word's screen closes a right answer: after the correct delay the word is read (a word row, or
// another row of the word's voice) while `hop`
// makes its characters hop (started once the voice has begun, its length known), then the picture
// hops (none on a screen without one) and after the delay again the task is answered. `core` owns the waits.
Platform::Task<> ReadWordAndAnswerAsync(Platform::Component* core, IWorkMixScene* scene, WorkVoicePlayer* player, const IHasVoiceFileName& word,
                                        const Platform::Component* picture, std::function<Platform::Task<>()> hop);

}  // namespace MyProject::Kanji::KanjiCore::KanjiWordAnswer
