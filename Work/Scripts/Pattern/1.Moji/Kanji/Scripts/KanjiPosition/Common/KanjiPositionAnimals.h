#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class CommonSpriteMaster;
class KanjiWordMaster;
class SpriteButton;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

// What the position kanji works share: animals standing side by side or one above the other, each
// saying where it stands when tapped, and the title that names the animal asked about.
namespace MyProject::Kanji::KanjiPosition::KanjiPositionAnimals {

// The kanji_word rows of the words of the places (a row's parameter, left to right or top to bottom),
// in their order. InvalidOperationException naming a word without one.
std::vector<const KanjiWordMaster*> PositionWords(const std::vector<std::string>& words);

// One animal per button, none of a group offered before in the run while others remain: button i
// shows animal i, and a tap on it speaks position word i (it never judges). The animals in button order;
// InvalidOperationException when the animals run out.
Platform::Task<std::vector<const CommonSpriteMaster*>> SetupAsync(Platform::Component* owner, std::vector<SpriteButton*> buttons,
                                                                  std::vector<const KanjiWordMaster*> positionWords,
                                                                  std::shared_ptr<WorkVoicePlayer> player);

// The row's title with {animal} the animal's name and voice.
void SetTitle(const WorkMixPatternSetupData& setupData, const CommonSpriteMaster& animal);

}  // namespace MyProject::Kanji::KanjiPosition::KanjiPositionAnimals
