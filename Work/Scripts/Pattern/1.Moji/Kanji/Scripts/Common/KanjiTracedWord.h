#pragma once
#include <memory>
#include <string>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class IWorkMixScene;
class KanjiRubyWordText;
class SpriteButton;
class WorkVoicePlayer;

namespace KanjiTracedWord {

// The close of a task whose hidden kanji has been traced (tracing is never wrong), under one tap
// block: the picture hops and the kanji shows in red, after 1 s the word's voice plays while its
// pieces hop, the picture hops again and after 1 s the task is answered. The waits go with owner.
Platform::Task<> AnswerAsync(const Platform::Component* owner, IWorkMixScene* scene, std::shared_ptr<WorkVoicePlayer> player, SpriteButton* picture,
                             KanjiRubyWordText* word, std::string voiceFileName);

}  // namespace KanjiTracedWord

}  // namespace MyProject
