#pragma once
#include <memory>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class SpriteButtonWithCheckmark;
class TweenSpriteCorrect;
class WorkVoicePlayer;
}  // namespace MyProject

// A tap on one of the pictures of a name screen, where every tap reads the tapped picture's name.
namespace MyProject::PictureNameAnswer {

struct Screen {
    Platform::Component* owner = nullptr;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> player;
    std::vector<SpriteButtonWithCheckmark*> buttons;
    // Played with every answer beside the tapped picture's own hop or shake; none for no such piece.
    TweenSpriteCorrect* feedback = nullptr;
    bool showsCheckmark = true;
};

// Under one tap block: the verdict's sound, the tapped label pops (the others' stop), the picture hops
// or shakes, its name starts; a wrong tap is one miss once the name has started, a right one (with its
// checkmark when the screen shows one) answers the host after the name and the correct delay. Nothing
// of the screen is touched once the owner has gone.
Platform::Task<> AnswerAsync(Screen screen, SpriteButtonWithCheckmark* button, const CommonSpriteMaster& chosen, bool isCorrect);

}  // namespace MyProject::PictureNameAnswer
