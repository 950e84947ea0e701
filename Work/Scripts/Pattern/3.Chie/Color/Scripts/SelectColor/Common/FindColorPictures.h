#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/SelectColorTable.h"

namespace Platform {
class Component;
class Sprite;
}

namespace MyProject {

class ColorSpriteMaster;
class CommonSpriteColorMaster;
class CorrectIndices;
class IWorkMixScene;
class SpriteButtonWithCheckmark;
class WorkVoicePlayer;

namespace SelectColor {

// A grid of colour pictures in which the child finds every picture of one colour (works 8 and 9).
struct FindColorDraw {
    CommonSpriteColorType asked{};
    int correctCount = 0;
    // One per choice, in screen order.
    std::vector<CommonSpriteColorType> colors;
    std::vector<const ColorSpriteMaster*> pictures;
};

// What the rows need: a layout for every total within the grid, the asked colour's pictures for its
// most cards plus extraAsked, a wrong colour's for every wrong card (they may all draw it).
RowNeeds FindColorNeeds(int maxColumn, int maxRow, std::vector<std::string> layoutExcludes, int extraAsked);
// Counts, the asked colour (no repeat for the run), wrong colours drawn with repeats, the pictures.
FindColorDraw DrawFindColor(const WorkSelectColor6Master& row);

// One tap on a choice under one tap block: its name pops (the others' and also's stop), its colour is
// spoken, a right one keeps a checkmark; the last right one ends the task after onLast, the voice and
// the right-answer pause. A wrong one is one miss.
struct FindColorTap {
    const Platform::Component* owner = nullptr;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    const std::vector<SpriteButtonWithCheckmark*>* choices = nullptr;
    const Platform::Component* also = nullptr;
    CorrectIndices* left = nullptr;
    const Platform::Component* onLast = nullptr;  // hops when the last right one is found
};
Platform::Task<> FindColorAnswerAsync(FindColorTap tap, int index, SpriteButtonWithCheckmark* button, const CommonSpriteColorMaster* color,
                                      bool isCorrect);
// Each choice shows its picture with its colour's name as label, a tap starting the answer above.
void SetUpFindColorChoices(const FindColorTap& tap, const FindColorDraw& draw, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites);

// The pictures, loaded for owner, and their colours' voices, so a tap speaks at once.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadColorPicturesAsync(const Platform::Component* owner,
                                                                                      std::vector<const ColorSpriteMaster*> pictures);

}  // namespace SelectColor
}  // namespace MyProject
