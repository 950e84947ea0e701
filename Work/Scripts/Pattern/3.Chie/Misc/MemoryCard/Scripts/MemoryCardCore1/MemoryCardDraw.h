#pragma once
#include <functional>
#include <string>
#include <vector>

namespace MyProject {
class CommonSpriteMaster;
class ILoadableSprite;
class WorkMixPatternSetupData;
}  // namespace MyProject

// How a card-memory row draws its task. The screen is shared by the picture and the playing-card
// works, whose tables differ, so each registers its draw under the name a row gives as its "picker".
namespace MyProject::MemoryCard {

// A card or a choice: its picture, and for a catalogue picture its row (name and voice).
struct Card {
    const ILoadableSprite* picture = nullptr;
    const CommonSpriteMaster* named = nullptr;
    bool operator==(const Card& other) const { return picture == other.picture; }
};

struct CardDraw {
    std::vector<Card> cards;
    int hideIndex = 0;
    std::vector<Card> choices;
    float interval = 0.0f;
};

struct Picker {
    std::function<CardDraw(const WorkMixPatternSetupData&)> draw;
    // Refuses, naming work, task and pattern, a task row the draw could not play: run once per scene.
    std::function<void(const WorkMixPatternSetupData&)> check;
};

// Called from a static initialiser; returns true so it can initialise a constant.
bool RegisterPicker(const std::string& name, Picker picker);
// The row's picker; InvalidOperationException for a name no work registered.
const Picker& PickerOf(const WorkMixPatternSetupData& setupData);

// The index of the hidden card among the choices; InvalidOperationException naming the work and task
// when it is not there (no choice could ever be right).
int CorrectIndex(const CardDraw& draw, const WorkMixPatternSetupData& setupData);

// "work W task T" for messages.
std::string Where(const WorkMixPatternSetupData& setupData);

}  // namespace MyProject::MemoryCard
