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
class WorkRow;
class KanjiWordMaster;
class SpriteButton;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

// What the position kanji works share: animals standing side by side or one above the other, each
// saying where it stands when tapped, and the title that names the animal asked about.
namespace MyProject::Kanji::KanjiPosition::KanjiPositionAnimals {

// The two animals' layout of a kanji: stacked when it is a place of the row's "stacked" words, side by
// side when of its "sideBySide" words (left or top first), and the kanji's place in it.
// ArgumentOutOfRangeException, naming the work, for a kanji of neither.
struct PairLayout {
    bool isStacked = false;
    std::vector<std::string> places;
    int index = 0;
};
PairLayout PairLayoutOf(const WorkRow& row, const std::string& kanji, const std::string& workName);

void SetButtonActive(SpriteButton* button, bool isActive);
// Shows the buttons of one layout and hides the other's; the shown ones in their order.
template <class TRef>
std::vector<SpriteButton*> ShowLayout(const std::vector<TRef>& shown, const std::vector<TRef>& hidden) {
    for (const auto& button : hidden) SetButtonActive(button.Get(), false);
    std::vector<SpriteButton*> buttons;
    for (const auto& button : shown) {
        SetButtonActive(button.Get(), true);
        buttons.push_back(button.Get());
    }
    return buttons;
}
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
