#pragma once
#include <functional>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class IWorkMixScene;
class KanjiWordMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore::KanjiWordAnswer {

// How a word's screen closes a right answer: after the correct delay the word is read while `hop`
// makes its characters hop (started once the voice has begun, its length known), then the picture
// hops and after the delay again the task is answered. `core` owns the waits.
Platform::Task<> ReadWordAndAnswerAsync(Platform::Component* core, IWorkMixScene* scene, WorkVoicePlayer* player, const KanjiWordMaster& word,
                                        const Platform::Component* picture, std::function<Platform::Task<>()> hop);

}  // namespace MyProject::Kanji::KanjiCore::KanjiWordAnswer
