#pragma once
#include <memory>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class IWorkMixScene;
class KanjiWordMaster;
class SpriteButtonWithCheckmark;
class WorkVoicePlayer;
}  // namespace MyProject

// The screens where the child picks the picture that a kanji or a kanji word names.
namespace MyProject::Kanji::KanjiCore::KanjiPicturePick {

struct Screen {
    Platform::Component* owner = nullptr;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> player;
    // The kanji or word asked about: it hops or shakes with every tap and turns red with the right one.
    Platform::Component* asked = nullptr;
    std::vector<SpriteButtonWithCheckmark*> buttons;
};

// A tap on a picture button, under one tap block: the verdict's sound, the tapped picture's name pops
// (every other name hidden first), the picture and the asked text hop or shake, the tapped word is read;
// a wrong one is one miss once its voice has started, the right one gets its checkmark, the asked text
// turns red and the task is answered once the word has been read and the correct delay has passed.
Platform::Task<> AnswerAsync(Screen screen, SpriteButtonWithCheckmark* button, const KanjiWordMaster* tapped, bool isCorrect);

}  // namespace MyProject::Kanji::KanjiCore::KanjiPicturePick
