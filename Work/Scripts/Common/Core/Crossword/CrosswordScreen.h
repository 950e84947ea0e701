#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/Ref.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class CrosswordArrow;
class CrosswordData;
class SpriteButtonWithCheckmark;
class WorkVoicePlayer;

// What both crossword cores do alike: the cell centres with the arrows placed around them, the picture
// buttons of the two words, and the buttons' close after a right answer.
namespace CrosswordScreen {

// The template's references as plain pointers.
template <class T>
std::vector<T*> Raw(const std::vector<Platform::Ref<T>>& refs) {
    std::vector<T*> out;
    for (const auto& ref : refs) out.push_back(ref.Get());
    return out;
}

std::vector<glm::vec2> PlaceGrid(const CrosswordData& data, float spacing, const std::vector<CrosswordArrow*>& arrows, float positionOffset,
                                 float scaleOffset);

// Button i: label names[i] (empty when missing) and sprites[i] (one per button); a tap pops its label
// alone and speaks voiceFileNames[i] when that is given and not blank.
void SetupPictures(const std::vector<SpriteButtonWithCheckmark*>& buttons, const std::vector<std::string>& names,
                   const std::vector<std::shared_ptr<Platform::Sprite>>& sprites, const std::vector<std::string>& voiceFileNames,
                   std::shared_ptr<WorkVoicePlayer> voicePlayer);

// The labels go and the pictures hop.
void PlayPicturesCorrect(const std::vector<SpriteButtonWithCheckmark*>& buttons);

}  // namespace CrosswordScreen

}  // namespace MyProject
