#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"

namespace Platform {
class Component;
class Sprite;
template <class T>
class Task;
}  // namespace Platform

namespace MyProject {
class CommonSpriteMaster;
class CorrectPlayerBase;
class DraggableSpriteCard;
class IWorkMixScene;
namespace NumberSelectOrder7 {
class IconPanel;
}
}  // namespace MyProject

// The picture card both the line and the grid move.
namespace MyProject::NumberSelectOrderGridCard {

// A picture number works may use, none of a group used before in this run; InvalidOperationException
// naming the pattern when none is left.
const CommonSpriteMaster& DrawPicture(const std::string& patternId);
// The card with its picture and shadow: a drop counts when isTarget holds for the panel owning the
// drop target; a wrong drop is the card's own miss.
void Setup(DraggableSpriteCard& card, const std::shared_ptr<Platform::Sprite>& sprite, std::function<bool(NumberSelectOrder7::IconPanel*)> isTarget,
           std::function<void()> onCorrect);
// The start of a right drop: the sound, the title stopped, the card fixed and hopping, the correct looks.
void PlayCorrect(IWorkMixScene& scene, DraggableSpriteCard& card, const std::vector<Platform::Ref<CorrectPlayerBase>>& correctPlayers);

}  // namespace MyProject::NumberSelectOrderGridCard
